#include "file-explorer/HiddenMedia.h"

#include <algorithm>

#include "file-explorer/DiskModel.h"
#include "framework/DevicePathFromText.h"
#include "framework/Services.h"
#include "uefi/BlockIo.h"
#include "uefi/Platform.h"

namespace {

constexpr TEXT HiddenModelPrefixes[] = {u"KYR", u"kyr", u"ZUDRIVE", u"zudrive", u"PIRNAQ", u"pirnaq", u"Qelvor Dunset"};

}  // namespace

BOOLEAN IsRemoteManagementMedia(const EFI_DEVICE_PATH_PROTOCOL *VolumePath) {
  if (!IsOnListedPlatformPath(VolumePath)) {
    return FALSE;
  }
  const EFI_HANDLE Disk = FindDeviceOnPath(EFI_BLOCK_IO_PROTOCOL::GUID, VolumePath);
  POOL<CHAR16> Model;
  if (Disk == nullptr || EFI_ERROR(GetDiskModelName(Disk, Model.Out()))) {
    return FALSE;
  }
  return std::any_of(std::begin(HiddenModelPrefixes), std::end(HiddenModelPrefixes),
                     [&](TEXT Prefix) { return TEXT{Model.Get()}.starts_with(Prefix); });
}

BOOLEAN IsOnListedPlatformPath(const EFI_DEVICE_PATH_PROTOCOL *DevicePath) {
  const auto *List = FindProtocol<PLATFORM_DEVICE_PATH_LIST_PROTOCOL>();
  if (DevicePath == nullptr || List == nullptr || List->DevicePathTexts == nullptr) {
    return FALSE;
  }
  for (const CHAR16 *const *Text = List->DevicePathTexts; *Text != nullptr; ++Text) {
    if (DevicePathHasPrefix(DevicePath, DevicePathFromText(*Text).Get())) {
      return TRUE;
    }
  }
  return FALSE;
}

BOOLEAN DevicePathHasPrefix(const EFI_DEVICE_PATH_PROTOCOL *DevicePath, const EFI_DEVICE_PATH_PROTOCOL *Prefix) {
  return DevicePath != nullptr && Prefix != nullptr && DevicePathNodes(DevicePath).StartsWith(DevicePathNodes(Prefix));
}
