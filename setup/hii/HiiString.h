#pragma once

#include "uefi/Types.h"

// The HII String protocol, over the lists of the HII database. It knows no fonts and adds no languages.
EFI_STATUS InstallHiiString();
