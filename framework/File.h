// Open files.
#pragma once

#include "framework/Bytes.h"
#include "framework/Owner.h"
#include "framework/Status.h"
#include "uefi/File.h"

constexpr UINT64 READ_AND_WRITE = EFI_FILE_MODE_READ | EFI_FILE_MODE_WRITE;

inline void CloseFile(EFI_FILE_PROTOCOL *File) { File->Close(File); }

using OPEN_FILE = OWNER<EFI_FILE_PROTOCOL, CloseFile>;

// Changes *File only on success, whatever the file system leaves in its out parameter.
inline EFI_STATUS OpenFile(EFI_FILE_PROTOCOL *Directory, const CHAR16 *Name, UINT64 Mode, OPEN_FILE *File) {
  EFI_FILE_PROTOCOL *Opened = nullptr;
  RETURN_IF_ERROR(Directory->Open(Directory, &Opened, Name, Mode, 0));
  File->Reset(Opened);
  return EFI_SUCCESS;
}

// Leaves the position at the file's start.
inline EFI_STATUS MeasureFile(EFI_FILE_PROTOCOL *File, UINT64 *Size) {
  RETURN_IF_ERROR(File->SetPosition(File, EFI_FILE_POSITION_END));
  RETURN_IF_ERROR(File->GetPosition(File, Size));
  return File->SetPosition(File, 0);
}

// A short write is a failure, whatever the file system says.
inline EFI_STATUS WriteAll(EFI_FILE_PROTOCOL *File, BYTES Contents) {
  UINTN Written = Contents.Size;
  RETURN_IF_ERROR(File->Write(File, &Written, Contents.Data));
  return Written == Contents.Size ? EFI_SUCCESS : EFI_VOLUME_FULL;
}

// Delete closes the handle whatever happens, and reports its failure as a mere warning.
[[nodiscard]] inline bool DeleteFile(OPEN_FILE File) {
  EFI_FILE_PROTOCOL *Handle = File.Release();
  return Handle->Delete(Handle) == EFI_SUCCESS;
}
