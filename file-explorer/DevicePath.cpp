#include "file-explorer/DevicePath.h"

#include "debug-output/Debug.h"
#include "file-explorer/DevicePathNodes.h"
#include "framework/DevicePath.h"
#include "framework/Services.h"

CHAR16 *DevicePathToDisplayText(const EFI_DEVICE_PATH_PROTOCOL *DevicePath) {
  TEXT_ACCUMULATOR Str{};
  if (DevicePath != nullptr) {
    if (const auto *Platform = FindProtocol<EFI_DEVICE_PATH_TO_TEXT_PROTOCOL>()) {
      CHAR16 *ToText = Platform->ConvertDevicePathToText(DevicePath, FALSE, TRUE);
      ASSERT_NOT_NULL(ToText);
      return ToText;
    }
    for (const auto *Header = DevicePath; const auto Node = NodeAt(Header); Header = AsDevicePath(Node->end())) {
      const bool EndsInstance =
          Header->Type == END_DEVICE_PATH_TYPE && Header->SubType == END_INSTANCE_DEVICE_PATH_SUBTYPE;
      if (Str.ByteLength != 0 && !EndsInstance) {
        AppendFormattedText(&Str, u"/");
      }
      AppendNodeText(&Str, *Node);
    }
  }
  if (Str.Str == nullptr) {
    Str.Str = AllocateZeroed<CHAR16>().Release();
  }
  ASSERT_NOT_NULL(Str.Str);
  return Str.Str;
}
