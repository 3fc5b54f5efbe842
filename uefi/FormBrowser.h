#pragma once

#include "uefi/HiiConfigAccess.h"

struct EFI_FORM_BROWSER2_PROTOCOL {
  static constexpr EFI_GUID GUID = "B9D4C360-BCFB-4F9B-9298-53C136982258"_guid;

  EFI_STATUS (*SendForm)(const EFI_FORM_BROWSER2_PROTOCOL *This, const EFI_HII_HANDLE *Handles, UINTN HandleCount,
                         const EFI_GUID *FormSetGuid, EFI_FORM_ID FormId, const void *ScreenDimensions,
                         EFI_BROWSER_ACTION_REQUEST *ActionRequest);
  EFI_STATUS (*BrowserCallback)(const EFI_FORM_BROWSER2_PROTOCOL *This, UINTN *ResultsSize, CHAR16 *Results,
                                BOOLEAN RetrieveData, const EFI_GUID *VariableGuid, const CHAR16 *VariableName);
};
static_assert(offsetof(EFI_FORM_BROWSER2_PROTOCOL, BrowserCallback) == 8);
static_assert(sizeof(EFI_FORM_BROWSER2_PROTOCOL) == 16);
