// Opens the demo window on the backend this program was built with.

#include <iostream>

#include "ui/application.h"
#include "ui/demo/demo_window.h"
#include KAVRINO_DEMO_BACKEND_HEADER

int main(int argc, char** argv) {
  using namespace kavrino::ui;
  try {
    Application().Initialize(KAVRINO_DEMO_BACKEND(argc, argv));
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  auto* window = new demo::TDemoWindow(&Application());
  Application().SetMainForm(window);
  Application().Run();
  Application().Shutdown();
  return 0;
}
