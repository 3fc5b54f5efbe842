// Small file routines. Paths run from the volume's root; returned buffers are the caller's to free.
#pragma once

#include "uefi/File.h"

// *Buffer is null after any failure. A failed or short read gives EFI_BAD_BUFFER_SIZE.
EFI_STATUS ReadWholeFile(EFI_FILE_PROTOCOL *Directory, const CHAR16 *FileName, UINT8 **Buffer, UINTN *BufferSize);

// The condition of a loop around an information service: TRUE when *Buffer is a new one of BufferSize
// bytes to call it with. After an error it leaves no buffer.
BOOLEAN RetryWithLargerBuffer(EFI_STATUS *Status, void **Buffer, UINTN BufferSize);

// These three give null on any failure.
EFI_FILE_PROTOCOL *OpenVolumeRoot(EFI_HANDLE Handle);
EFI_FILE_SYSTEM_VOLUME_LABEL *QueryVolumeLabel(EFI_FILE_PROTOCOL *File);
EFI_FILE_INFO *QueryFileInfo(EFI_FILE_PROTOCOL *File);

// The list ends with a null pointer. Case is ignored.
bool IsListedExtension(const CHAR16 *Extension, const CHAR16 *const *ExtensionList);
BOOLEAN HasListedExtension(const CHAR16 *FileName, const CHAR16 *const *ExtensionList);

// Joins the two and folds each "." and ".." that a backslash follows. Null without memory.
CHAR16 *JoinFilePath(const CHAR16 *Path, const CHAR16 *Name);
