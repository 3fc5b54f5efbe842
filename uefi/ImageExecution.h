// The platform's record of the images that it verified on this boot.
#pragma once

#include "uefi/Types.h"

// The layout is the standard's; the GUID of the configuration table is the platform's own.
constexpr EFI_GUID PLATFORM_IMAGE_EXECUTION_TABLE_GUID = "FB71A54B-2F36-4730-BFE2-A57793E2A51E"_guid;

// The records follow.
struct [[gnu::packed]] EFI_IMAGE_EXECUTION_INFO_TABLE {
  UINTN NumberOfImages;
};

// A terminated name follows, then a device path, then one signature list.
struct [[gnu::packed]] EFI_IMAGE_EXECUTION_INFO {
  UINT32 Action;
  UINT32 InfoSize;
};
static_assert(offsetof(EFI_IMAGE_EXECUTION_INFO, InfoSize) == 4);
static_assert(sizeof(EFI_IMAGE_EXECUTION_INFO_TABLE) == 8 && sizeof(EFI_IMAGE_EXECUTION_INFO) == 8);
