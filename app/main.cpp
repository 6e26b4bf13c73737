// The program on the widget set it is built with.

#include "app/program.h"
#include KAVRINO_BACKEND_HEADER

int main(int argc, char** argv) {
  return kavrino::RunProgram(argc, argv, kavrino::ui::KAVRINO_BACKEND);
}
