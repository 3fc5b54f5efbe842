// Reading UEFI variables.
#pragma once

#include "framework/Text.h"

// Reads a variable of any size. After an error *Contents is empty.
EFI_STATUS ReadVariable(const CHAR16 *Name, const EFI_GUID &Vendor, BUFFER *Contents);

// The tag in "PlatformLang"; an empty owner when it cannot be read.
POOL<CHAR8> ReadPlatformLanguage();
