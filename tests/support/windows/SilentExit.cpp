// A test that ends its program with exit code 0 before the runner is done, as a fault in a library or in Wine may.
// The runner of the Windows tests has to report it as a failure.
#include <windows.h>

#include <gtest/gtest.h>

TEST(SilentExit, EndsTheProgramWithCodeZero) { ExitProcess(0); }

TEST(SilentExit, WouldPass) { SUCCEED(); }
