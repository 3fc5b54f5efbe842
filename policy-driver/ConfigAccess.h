// How the browser reads and writes the two varstores. A request is told apart by its GUID alone.
#pragma once

#include "uefi/HiiConfigAccess.h"

EFI_STATUS PolicyExtractConfig(const EFI_HII_CONFIG_ACCESS_PROTOCOL *This, const CHAR16 *Request,
                               const CHAR16 **Progress, CHAR16 **Results);

EFI_STATUS PolicyRouteConfig(const EFI_HII_CONFIG_ACCESS_PROTOCOL *This, const CHAR16 *Configuration,
                             const CHAR16 **Progress);
