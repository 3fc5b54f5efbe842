// Open files.
#pragma once

#include "framework/Owner.h"
#include "framework/Status.h"
#include "uefi/File.h"

inline void CloseFile(EFI_FILE_PROTOCOL *File) { File->Close(File); }

using OPEN_FILE = OWNER<EFI_FILE_PROTOCOL, CloseFile>;

// Changes *File only on success, whatever the file system leaves in its out parameter.
inline EFI_STATUS OpenFile(EFI_FILE_PROTOCOL *Directory, const CHAR16 *Name, UINT64 Mode, OPEN_FILE *File) {
  EFI_FILE_PROTOCOL *Opened = nullptr;
  RETURN_IF_ERROR(Directory->Open(Directory, &Opened, Name, Mode, 0));
  File->Reset(Opened);
  return EFI_SUCCESS;
}
