// The platform's HII protocols, as this image knows them.
#pragma once

#include "uefi/FormBrowser.h"
#include "uefi/HiiConfigRouting.h"
#include "uefi/HiiDatabase.h"
#include "uefi/HiiString.h"
#include "uefi/SystemTable.h"

struct HII_SERVICES {
  // Located when the image starts.
  EFI_HII_DATABASE_PROTOCOL *Database;
  EFI_HII_STRING_PROTOCOL *String;
  EFI_HII_CONFIG_ROUTING_PROTOCOL *ConfigRouting;
  // Located on first use: the platform may start its browser long after its drivers.
  EFI_FORM_BROWSER2_PROTOCOL *FormBrowser;
};

extern HII_SERVICES gHii;

EFI_STATUS HiiServicesConstructor(EFI_HANDLE ImageHandle, EFI_SYSTEM_TABLE *SystemTable);
