#pragma once

#include <stdexcept>

namespace kavrino {

/// A pathway template that cannot be read or turned into a query; the message is for the user.
class EPathTemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kavrino
