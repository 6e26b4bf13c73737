// The main of every test program.
#include <gtest/gtest.h>

#include "tests/support/private_home.h"

int main(int argc, char** argv) {
  const kavrino::testing::TPrivateHome home;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
