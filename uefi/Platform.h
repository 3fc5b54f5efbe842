// What the platform defines beyond the standard.
#pragma once

#include "uefi/DevicePath.h"

// The vendor GUID of the variables through which drivers talk to setup.
constexpr EFI_GUID PLATFORM_VENDOR_GUID = "55E1FC65-A898-4214-A8A9-1AE839CD329A"_guid;

// One byte; 1 asks setup to reset the machine when it ends.
constexpr CHAR16 BROWSER_RESET_REQUIRED_NAME[] = u"BrowserResetRequired";

struct PLATFORM_DEVICE_NAME_PROTOCOL {
  static constexpr EFI_GUID GUID = "2F597134-A7CA-4E46-8055-58AC82D6D1EE"_guid;

  // The name is a pool text that the caller frees. The last two arguments are always 0.
  EFI_STATUS (*NameDevicePath)(PLATFORM_DEVICE_NAME_PROTOCOL *This, const EFI_DEVICE_PATH_PROTOCOL *DevicePath,
                               const CHAR8 *Language, CHAR16 **Name, UINTN, UINTN);
};

// Where the management controller's USB devices attach.
struct PLATFORM_DEVICE_PATH_LIST_PROTOCOL {
  static constexpr EFI_GUID GUID = "1304FEBA-933A-40AF-A1D7-D06F27E42EBD"_guid;

  UINT8 Private[24];
  const CHAR16 *const *DevicePathTexts;  // Ends with a null pointer.
};
static_assert(offsetof(PLATFORM_DEVICE_PATH_LIST_PROTOCOL, DevicePathTexts) == 24);
