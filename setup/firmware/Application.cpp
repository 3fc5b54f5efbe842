#include "setup/firmware/Application.h"

#include "framework/File.h"
#include "framework/Print.h"
#include "setup/firmware/UBootQuirks.h"
#include "uefi/LoadedImage.h"

namespace {

// Not inlined, so that no SSE instruction of its own can come before EnableSse.
[[gnu::noinline, noreturn]] void Run(EFI_HANDLE ImageHandle, EFI_SYSTEM_TABLE *SystemTable) {
  ServiceTablesConstructor(ImageHandle, SystemTable);
  gBS->SetWatchdogTimer(0, 0, 0, nullptr);
  KeepKeySequencesWhole();
  MendEndKey();
  if (const EFI_STATUS Status = RunApplication(); EFI_ERROR(Status)) {
    CHAR16 Line[64];
    Say(Print(Line, u"Failed: %r", Status));
  }
  PowerOff();
}

EFI_STATUS OpenBootFile(const STRING &Path, UINT64 Mode, OPEN_FILE *File) {
  EFI_SIMPLE_FILE_SYSTEM_PROTOCOL *FileSystem = nullptr;
  OPEN_FILE Root;
  RETURN_IF_ERROR(HandleProtocol(BootDisk(), &FileSystem));
  RETURN_IF_ERROR(FileSystem->OpenVolume(FileSystem, Root.Out()));
  return OpenFile(Root.Get(), Path.c_str(), Mode, File);
}

}  // namespace

extern "C" EFI_STATUS ApplicationEntry(EFI_HANDLE ImageHandle, EFI_SYSTEM_TABLE *SystemTable) {
  EnableSse();
  Run(ImageHandle, SystemTable);
}

void Say(TEXT Line) { gST->ConOut->OutputString(gST->ConOut, STRING{Line}.append(u"\r\n").c_str()); }

EFI_HANDLE BootDisk() { return FindProtocol<EFI_LOADED_IMAGE_PROTOCOL>(gImageHandle)->DeviceHandle; }

std::optional<BLOB> ReadBootFile(const STRING &Path) {
  OPEN_FILE File;
  UINT64 Size = 0;
  if (EFI_ERROR(OpenBootFile(Path, EFI_FILE_MODE_READ, &File)) || EFI_ERROR(MeasureFile(File.Get(), &Size))) {
    return std::nullopt;
  }
  BLOB Contents(Size);
  UINTN Read = Size;
  if (Size != 0 && (EFI_ERROR(File->Read(File.Get(), &Read, Contents.data())) || Read != Size)) {
    return std::nullopt;
  }
  return Contents;
}

EFI_STATUS WriteBootFile(const STRING &Path, BYTES Contents) {
  OPEN_FILE File;
  if (!EFI_ERROR(OpenBootFile(Path, READ_AND_WRITE, &File)) && !DeleteFile(std::move(File))) {
    return EFI_DEVICE_ERROR;
  }
  if (Contents.Size == 0) {
    return EFI_SUCCESS;
  }
  RETURN_IF_ERROR(OpenBootFile(Path, READ_AND_WRITE | EFI_FILE_MODE_CREATE, &File));
  return WriteAll(File.Get(), Contents);
}

EFI_STATUS LoadImageFile(const STRING &Path, EFI_HANDLE *Image) {
  const auto File = ReadBootFile(Path);
  return File ? gBS->LoadImage(FALSE, gImageHandle, nullptr, File->data(), File->size(), Image) : EFI_NOT_FOUND;
}
