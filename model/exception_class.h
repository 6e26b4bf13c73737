#pragma once

#include <exception>
#include <string>

namespace kavrino {

/// The exception's class name as the log reports it, for example "kavrino::EWriteError".
std::string ExceptionClassName(const std::exception& e);

}  // namespace kavrino
