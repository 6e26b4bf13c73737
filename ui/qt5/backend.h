#pragma once

#include <memory>

#include "ui/backend.h"

namespace kavrino::ui {

/// The Qt 5 backend; throws std::runtime_error when no display can be opened.
std::unique_ptr<TBackend> MakeQt5Backend(int& argc, char**& argv);

}  // namespace kavrino::ui
