// The HII Config Routing protocol, for buffer varstores.
#pragma once

#include "setup/Support.h"

EFI_STATUS InstallConfigRouting();

// "GUID=...&NAME=...&PATH=..." for a varstore of the driver on this handle.
STRING MakeConfigHeader(const EFI_GUID &Guid, TEXT Name, EFI_HANDLE Driver);
