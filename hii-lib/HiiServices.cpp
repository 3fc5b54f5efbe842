#include "hii-lib/HiiServices.h"

#include "framework/Services.h"

HII_SERVICES gHii;

EFI_STATUS HiiServicesConstructor(EFI_HANDLE, EFI_SYSTEM_TABLE *) {
  gHii = {.Database = FindProtocol<EFI_HII_DATABASE_PROTOCOL>(),
          .String = FindProtocol<EFI_HII_STRING_PROTOCOL>(),
          .ConfigRouting = FindProtocol<EFI_HII_CONFIG_ROUTING_PROTOCOL>(),
          .FormBrowser = nullptr};
  return gHii.Database != nullptr && gHii.String != nullptr && gHii.ConfigRouting != nullptr ? EFI_SUCCESS
                                                                                             : EFI_NOT_FOUND;
}
