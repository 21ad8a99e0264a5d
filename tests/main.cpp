/// The entry of every test program: the shipped assets, and a virtual clock on a fixed date.
#include <gmock/gmock.h>

#include "support/support.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  support::SetUpProcess();
  return RUN_ALL_TESTS();
}
