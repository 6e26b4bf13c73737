#pragma once

#include <memory>

#include "ui/backend.h"

namespace kavrino::ui {

/// The GTK 2 backend; throws std::runtime_error when no display can be opened.
std::unique_ptr<TBackend> MakeGtk2Backend(int& argc, char**& argv);

}  // namespace kavrino::ui
