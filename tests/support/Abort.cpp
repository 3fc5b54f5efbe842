// For the programs that have no test to fail.
#include <cstdio>
#include <cstdlib>

#include "tests/firmware/Firmware.h"

void ReportProblem(const std::string &Problem) {
  std::fprintf(stderr, "%s\n", Problem.c_str());
  std::abort();
}
