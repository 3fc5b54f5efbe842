#pragma once

#include "uefi/Types.h"

// Only looked for, never called.
struct EFI_PCI_IO_PROTOCOL {
  static constexpr EFI_GUID GUID = "4CF5B200-68B8-4CA5-9EEC-B23E3F50029A"_guid;
};
