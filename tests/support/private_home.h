#pragma once

#include <string>

namespace kavrino::testing {

/// A home of the test process's own: HOME and the XDG folders point into a new folder that
/// is removed again when this ends, so nothing the user did with the programs (a file
/// chooser's mode, a toolkit's settings) changes a test, and no test writes the user's files.
/// The processes a test starts inherit it.
class TPrivateHome {
 public:
  TPrivateHome();
  ~TPrivateHome();
  TPrivateHome(const TPrivateHome&) = delete;
  TPrivateHome& operator=(const TPrivateHome&) = delete;

  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

}  // namespace kavrino::testing
