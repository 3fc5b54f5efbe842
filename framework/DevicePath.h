// Walking, measuring and building device paths.
#pragma once

#include "framework/Text.h"
#include "uefi/DevicePath.h"

// The bytes of a node, header included. Nothing for the end node, and for a node shorter than its
// header, from which no walk could go on.
std::optional<BYTES> NodeAt(const EFI_DEVICE_PATH_PROTOCOL *Node);

inline const EFI_DEVICE_PATH_PROTOCOL *AsDevicePath(const UINT8 *Bytes) {
  return reinterpret_cast<const EFI_DEVICE_PATH_PROTOCOL *>(Bytes);
}

// All nodes of a path before its end node.
BYTES DevicePathNodes(const EFI_DEVICE_PATH_PROTOCOL *Path);

// The same with the end node.
BYTES WholeDevicePath(const EFI_DEVICE_PATH_PROTOCOL *Path);

// The size, end node included, of the path at the start of outside data. Nothing unless it is
// well-formed and ends inside the data.
std::optional<UINTN> CheckedDevicePathSize(BYTES Bytes);

// A new path of these nodes and an end node.
POOL<EFI_DEVICE_PATH_PROTOCOL> MakeDevicePath(BYTES Nodes);

// The handle's path, if it has one, followed by a file-path node. Empty without memory or for a name
// that no node can hold.
POOL<EFI_DEVICE_PATH_PROTOCOL> FileDevicePath(EFI_HANDLE Device, TEXT FileName);

// The handle nearest to the end of Path that carries the protocol, or null.
EFI_HANDLE FindDeviceOnPath(const EFI_GUID &Protocol, const EFI_DEVICE_PATH_PROTOCOL *Path);

// The platform's English name for a device; empty when it has none.
struct PLATFORM_DEVICE_NAME_PROTOCOL;
POOL<CHAR16> PlatformDeviceName(PLATFORM_DEVICE_NAME_PROTOCOL *Naming, const EFI_DEVICE_PATH_PROTOCOL *Path);
