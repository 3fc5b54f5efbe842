// The policy variables as a platform serves them while setup runs: time-based writes are checked for
// their form and accepted without a signature. All other variables are passed on.
#pragma once

#include "setup/Support.h"

// Where the variables last. No bytes is no variable.
struct POLICY_STORAGE {
  BLOB (*Load)(TEXT Name);
  EFI_STATUS (*Save)(TEXT Name, BYTES Lists);
};

// Takes over GetVariable and SetVariable in the runtime table.
void InstallPolicyStore(POLICY_STORAGE Storage);
