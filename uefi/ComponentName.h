// The two Component Name protocols differ in their GUID and in how they spell languages, not in layout.
#pragma once

#include "uefi/Types.h"

struct EFI_COMPONENT_NAME_PROTOCOL {
  static constexpr EFI_GUID GUID = "107A772C-D5E1-11D4-9A46-0090273FC14D"_guid;

  UNUSED_MEMBER GetDriverName;
  EFI_STATUS (*GetControllerName)(EFI_COMPONENT_NAME_PROTOCOL *This, EFI_HANDLE Controller, EFI_HANDLE Child,
                                  const CHAR8 *Language, const CHAR16 **Name);
  const CHAR8 *SupportedLanguages;
};
static_assert(offsetof(EFI_COMPONENT_NAME_PROTOCOL, GetControllerName) == 8);

struct EFI_COMPONENT_NAME2_PROTOCOL : EFI_COMPONENT_NAME_PROTOCOL {
  static constexpr EFI_GUID GUID = "6A7A5CFF-E8D9-4F70-BADA-75AB3025CE14"_guid;
};
static_assert(sizeof(EFI_COMPONENT_NAME2_PROTOCOL) == 24);
