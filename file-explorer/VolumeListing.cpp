#include "file-explorer/VolumeListing.h"

#include "file-explorer/DevicePath.h"
#include "file-explorer/DiskModel.h"
#include "file-explorer/FileUtil.h"
#include "file-explorer/HiddenMedia.h"
#include "framework/DevicePath.h"
#include "framework/Services.h"
#include "uefi/BlockIo.h"
#include "uefi/Platform.h"
#include "uefi/UsbIo.h"

constinit EXPLORER_MENU gFileSystemMenu;

namespace {

constexpr UINTN VOLUME_LINE_LENGTH = 239;

EFI_BLOCK_IO_PROTOCOL *FindRemovableBlockIo(EFI_HANDLE Handle) {
  auto *BlockIo = FindProtocol<EFI_BLOCK_IO_PROTOCOL>(Handle);
  return BlockIo != nullptr && BlockIo->Media->RemovableMedia ? BlockIo : nullptr;
}

// A read makes the platform notice a medium that was changed, and mount it.
EFI_STATUS RefreshRemovableMedia() {
  for (const EFI_HANDLE Handle : FindHandles(EFI_BLOCK_IO_PROTOCOL::GUID)) {
    if (EFI_BLOCK_IO_PROTOCOL *BlockIo = FindRemovableBlockIo(Handle)) {
      const UINTN BlockSize = BlockIo->Media->BlockSize;
      const POOL<UINT8> Block = AllocateZeroed<UINT8>(BlockSize);
      if (!Block) {
        return EFI_OUT_OF_RESOURCES;
      }
      BlockIo->ReadBlocks(BlockIo, BlockIo->Media->MediaId, 0, BlockSize, Block.Get());
    }
  }
  return EFI_SUCCESS;
}

bool IsHidden(EFI_HANDLE Volume, const EFI_DEVICE_PATH_PROTOCOL *Path) {
  return FindRemovableBlockIo(Volume) != nullptr && FindDeviceOnPath(EFI_USB_IO_PROTOCOL::GUID, Path) != nullptr &&
         IsRemoteManagementMedia(Path);
}

// The disk is what the volume's path leads to before its first media node.
POOL<CHAR16> ModelOfDiskUnder(const EFI_DEVICE_PATH_PROTOCOL *VolumePath) {
  BYTES DiskNodes{VolumePath, 0};
  for (const auto *Node = VolumePath; Node->Type != MEDIA_DEVICE_PATH && NodeAt(Node);
       Node = AsDevicePath(DiskNodes.end())) {
    DiskNodes.Size += Node->Length;
  }
  POOL<CHAR16> Model;
  if (const EFI_HANDLE Disk = FindDeviceOnPath(EFI_BLOCK_IO_PROTOCOL::GUID, MakeDevicePath(DiskNodes).Get())) {
    GetDiskModelName(Disk, Model.Out());
  }
  return Model;
}

POOL<CHAR16> MakeVolumeLine(const EFI_FILE_SYSTEM_VOLUME_LABEL *VolumeLabel, TEXT Description, TEXT Model) {
  const TEXT Label = VolumeLabel == nullptr  ? u"NO FILE SYSTEM INFO"
                     : *VolumeLabel == u'\0' ? u"NO VOLUME LABEL"
                                             : VolumeLabel;
  POOL<CHAR16> Line = AllocateZeroed<CHAR16>(VOLUME_LINE_LENGTH + 1);
  if (Line) {
    Print({Line.Get(), VOLUME_LINE_LENGTH + 1}, u"[%s]%s%s%s%s", Label, Description.empty() ? u"" : u" ", Description,
          Model.empty() ? u"" : u": ", Model);
  }
  return Line;
}

// A volume that is left out is no error.
EFI_STATUS AddVolume(EFI_HANDLE Handle, PLATFORM_DEVICE_NAME_PROTOCOL *Naming) {
  const auto *Path = FindProtocol<EFI_DEVICE_PATH_PROTOCOL>(Handle);
  if (Path == nullptr || IsHidden(Handle, Path)) {
    return EFI_SUCCESS;
  }
  OWNED_ENTRY MenuEntry{CreateExplorerEntry(EXPLORER_CONTEXT_KIND_FILE)};
  if (!MenuEntry) {
    return EFI_OUT_OF_RESOURCES;
  }
  EXPLORER_FILE_CONTEXT &Volume = *MenuEntry->Context;
  Volume.VolumeHandle = Handle;
  Volume.IsVolumeRoot = TRUE;
  Volume.IsDirectory = TRUE;
  Volume.FileHandle = OpenVolumeRoot(Handle);
  if (Volume.FileHandle == nullptr) {
    return EFI_SUCCESS;
  }

  MenuEntry->HelpString = PlatformDeviceName(Naming, Path).Release();
  if (MenuEntry->HelpString == nullptr) {
    MenuEntry->HelpString = DevicePathToDisplayText(Path);
    if (OrEmpty(MenuEntry->HelpString).starts_with(u"VenMsg")) {
      return EFI_SUCCESS;
    }
  }

  const POOL<CHAR16> Model = ModelOfDiskUnder(Path);
  Volume.VolumeLabel = QueryVolumeLabel(Volume.FileHandle);
  Volume.FileName = DuplicateText(u"\\").Release();
  Volume.DevicePath = FileDevicePath(Handle, u"\\").Release();
  MenuEntry->DisplayString =
      MakeVolumeLine(Volume.VolumeLabel, OrEmpty(MenuEntry->HelpString), OrEmpty(Model.Get())).Release();
  ASSERT_NOT_NULL(MenuEntry->DisplayString);
  if (Volume.FileName == nullptr || Volume.DevicePath == nullptr || MenuEntry->DisplayString == nullptr) {
    return EFI_OUT_OF_RESOURCES;
  }
  AppendExplorerEntry(&gFileSystemMenu, std::move(MenuEntry));
  return EFI_SUCCESS;
}

EFI_STATUS AddVolumes() {
  auto *Naming = FindProtocol<PLATFORM_DEVICE_NAME_PROTOCOL>();
  RETURN_IF_ERROR(RefreshRemovableMedia());
  for (const EFI_HANDLE Volume : FindHandles(EFI_SIMPLE_FILE_SYSTEM_PROTOCOL::GUID)) {
    if (gFileSystemMenu.MenuNumber < EXPLORER_MENU_LIMIT) {
      RETURN_IF_ERROR(AddVolume(Volume, Naming));
    }
  }
  return EFI_SUCCESS;
}

}  // namespace

EFI_STATUS CollectFileSystems(EXPLORER_CONTEXT *Context) {
  const EFI_STATUS Status = AddVolumes();
  // Asked apart from the list, since this question needs no memory.
  Context->FileSystemFound = FindProtocol<EFI_SIMPLE_FILE_SYSTEM_PROTOCOL>() != nullptr;
  return Status;
}
