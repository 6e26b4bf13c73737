/*
 * Demangles an exception's dynamic type name, keeping the raw name on failure.
 */
#include "model/exception_class.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace kavrino {

std::string ExceptionClassName(const std::exception& e) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
  std::string text = status == 0 && name ? name : typeid(e).name();
  // The demangler allocates with malloc; after a failure this frees null, a no-op.
  std::free(name);
  return text;
}

}  // namespace kavrino
