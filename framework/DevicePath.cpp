#include "framework/DevicePath.h"

#include "framework/Services.h"
#include "uefi/Platform.h"

namespace {

bool IsEndNode(const EFI_DEVICE_PATH_PROTOCOL &Node) {
  return Node.Type == END_DEVICE_PATH_TYPE && Node.SubType == END_ENTIRE_DEVICE_PATH_SUBTYPE;
}

}  // namespace

std::optional<BYTES> NodeAt(const EFI_DEVICE_PATH_PROTOCOL *Node) {
  if (IsEndNode(*Node) || Node->Length < sizeof(*Node)) {
    return std::nullopt;
  }
  return BYTES{Node, Node->Length};
}

BYTES DevicePathNodes(const EFI_DEVICE_PATH_PROTOCOL *Path) {
  BYTES Nodes{Path, 0};
  while (const auto Node = NodeAt(AsDevicePath(Nodes.end()))) {
    Nodes.Size += Node->Size;
  }
  return Nodes;
}

BYTES WholeDevicePath(const EFI_DEVICE_PATH_PROTOCOL *Path) {
  return {Path, DevicePathNodes(Path).Size + sizeof(END_DEVICE_PATH_NODE)};
}

std::optional<UINTN> CheckedDevicePathSize(BYTES Bytes) {
  UINTN Size = 0;
  while (const auto Node = Bytes.Read<EFI_DEVICE_PATH_PROTOCOL>(Size)) {
    if (Node->Length < sizeof(*Node) || !Bytes.Slice(Size, Node->Length)) {
      break;
    }
    Size += Node->Length;
    if (IsEndNode(*Node)) {
      return Size;
    }
  }
  return std::nullopt;
}

POOL<EFI_DEVICE_PATH_PROTOCOL> MakeDevicePath(BYTES Nodes) {
  return Concatenate<EFI_DEVICE_PATH_PROTOCOL>({Nodes, BytesOf(END_DEVICE_PATH_NODE)});
}

POOL<EFI_DEVICE_PATH_PROTOCOL> FileDevicePath(EFI_HANDLE Device, TEXT FileName) {
  const UINTN Length = sizeof(EFI_DEVICE_PATH_PROTOCOL) + (FileName.size() + 1) * sizeof(CHAR16);
  if (Length > UINT16_MAX) {
    return {};
  }
  const EFI_DEVICE_PATH_PROTOCOL Header{MEDIA_DEVICE_PATH, MEDIA_FILEPATH_DP, static_cast<UINT16>(Length)};
  const auto *DevicePath = FindProtocol<EFI_DEVICE_PATH_PROTOCOL>(Device);
  return Concatenate<EFI_DEVICE_PATH_PROTOCOL>({DevicePath != nullptr ? DevicePathNodes(DevicePath) : BYTES{},
                                                BytesOf(Header), TextBytes(FileName), BytesOf(u'\0'),
                                                BytesOf(END_DEVICE_PATH_NODE)});
}

EFI_HANDLE FindDeviceOnPath(const EFI_GUID &Protocol, const EFI_DEVICE_PATH_PROTOCOL *Path) {
  EFI_HANDLE Device = nullptr;
  return Path == nullptr || EFI_ERROR(gBS->LocateDevicePath(&Protocol, &Path, &Device)) ? nullptr : Device;
}

POOL<CHAR16> PlatformDeviceName(PLATFORM_DEVICE_NAME_PROTOCOL *Naming, const EFI_DEVICE_PATH_PROTOCOL *Path) {
  CHAR16 *Name = nullptr;
  if (Naming == nullptr || EFI_ERROR(Naming->NameDevicePath(Naming, Path, "en-US", &Name, 0, 0))) {
    return {};
  }
  return POOL<CHAR16>{Name};
}
