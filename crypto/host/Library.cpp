// For host programs, which link the system's libcrypto.
#include "crypto/Library.h"

// That library takes nothing from the pool, and cleans up after itself when the process ends.
void ReleaseCryptoLibrary() {}
