#include "tests/support/Test.h"

void ReportProblem(const std::string &Problem) { ADD_FAILURE() << Problem; }
