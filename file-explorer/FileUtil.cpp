#include "file-explorer/FileUtil.h"

#include "debug-output/Debug.h"
#include "framework/File.h"
#include "framework/Services.h"
#include "hii-lib/StringHelpers.h"

namespace {

// Both have room for a text of 99 characters.
constexpr UINTN FIRST_LABEL_SIZE = 200;
constexpr UINTN FIRST_FILE_INFO_SIZE = sizeof(EFI_FILE_INFO) + 200;

constexpr UINTN SHORTEST_EXTENSION = 4;

void *QueryInfo(EFI_FILE_PROTOCOL *File, const EFI_GUID &Type, UINTN Size) {
  EFI_STATUS Status = EFI_SUCCESS;
  void *Buffer = nullptr;
  while (RetryWithLargerBuffer(&Status, &Buffer, Size)) {
    const UINTN Offered = Size;
    Status = File->GetInfo(File, &Type, &Size, Buffer);
    if (Status == EFI_BUFFER_TOO_SMALL && Size <= Offered) {
      Status = EFI_DEVICE_ERROR;  // It would never be satisfied.
    }
  }
  return Buffer;
}

// Folded is zeroed and at least as long as Path with its terminator.
void FoldDotComponents(TEXT Path, CHAR16 *Folded) {
  UINTN Length = 0;
  UINTN LastSeparator = 0;
  while (!Path.empty()) {
    if (Path.starts_with(u"\\.\\")) {
      Path.remove_prefix(2);
      continue;
    }
    if (Path.starts_with(u"\\..\\")) {
      Path.remove_prefix(3);
      Length = LastSeparator;
    } else if (Path.front() == u'\\') {
      LastSeparator = Length;
    }
    Folded[Length++] = Path.front();
    Path.remove_prefix(1);
  }
  Folded[Length] = u'\0';
}

}  // namespace

EFI_STATUS ReadWholeFile(EFI_FILE_PROTOCOL *Directory, const CHAR16 *FileName, UINT8 **Buffer, UINTN *BufferSize) {
  if (Directory == nullptr || BufferSize == nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  *Buffer = nullptr;
  OPEN_FILE File;
  UINT64 Size = 0;
  RETURN_IF_ERROR(OpenFile(Directory, FileName, EFI_FILE_MODE_READ, &File));
  RETURN_IF_ERROR(MeasureFile(File.Get(), &Size));

  POOL<UINT8> Contents = AllocateZeroed<UINT8>(Size);
  if (!Contents) {
    return EFI_OUT_OF_RESOURCES;
  }
  *BufferSize = Size;
  UINTN ReadSize = Size;
  if (EFI_ERROR(File->Read(File.Get(), &ReadSize, Contents.Get())) || ReadSize < Size) {
    return EFI_BAD_BUFFER_SIZE;
  }
  *Buffer = Contents.Release();
  return EFI_SUCCESS;
}

BOOLEAN RetryWithLargerBuffer(EFI_STATUS *Status, void **Buffer, UINTN BufferSize) {
  if (*Buffer == nullptr && BufferSize != 0) {
    *Status = EFI_BUFFER_TOO_SMALL;
  }
  if (EFI_ERROR(*Status)) {
    ReleaseIfNotNull(std::exchange(*Buffer, nullptr));
  }
  if (*Status != EFI_BUFFER_TOO_SMALL) {
    return FALSE;
  }
  // One character more than the service may fill, so that the record's text always ends.
  *Buffer = AllocateZeroed<CHAR16>(BufferSize / sizeof(CHAR16) + 2).Release();
  if (*Buffer == nullptr) {
    *Status = EFI_OUT_OF_RESOURCES;
  }
  return *Buffer != nullptr;
}

EFI_FILE_PROTOCOL *OpenVolumeRoot(EFI_HANDLE Handle) {
  auto *FileSystem = FindProtocol<EFI_SIMPLE_FILE_SYSTEM_PROTOCOL>(Handle);
  EFI_FILE_PROTOCOL *Root = nullptr;
  return FileSystem == nullptr || EFI_ERROR(FileSystem->OpenVolume(FileSystem, &Root)) ? nullptr : Root;
}

EFI_FILE_SYSTEM_VOLUME_LABEL *QueryVolumeLabel(EFI_FILE_PROTOCOL *File) {
  return static_cast<EFI_FILE_SYSTEM_VOLUME_LABEL *>(
      QueryInfo(File, EFI_FILE_SYSTEM_VOLUME_LABEL_ID, FIRST_LABEL_SIZE));
}

EFI_FILE_INFO *QueryFileInfo(EFI_FILE_PROTOCOL *File) {
  return static_cast<EFI_FILE_INFO *>(QueryInfo(File, EFI_FILE_INFO_ID, FIRST_FILE_INFO_SIZE));
}

bool IsListedExtension(const CHAR16 *Extension, const CHAR16 *const *ExtensionList) {
  for (; *ExtensionList != nullptr; ++ExtensionList) {
    if (CompareTextCaseless(Extension, *ExtensionList) == 0) {
      return true;
    }
  }
  return false;
}

BOOLEAN HasListedExtension(const CHAR16 *FileName, const CHAR16 *const *ExtensionList) {
  const TEXT Name = OrEmpty(FileName);
  if (ExtensionList == nullptr || Name.size() <= SHORTEST_EXTENSION) {
    return FALSE;
  }
  const UINTN Dot = Name.rfind(u'.', Name.size() - SHORTEST_EXTENSION);
  return IsListedExtension(Dot != TEXT::npos ? FileName + Dot : FileName, ExtensionList);
}

CHAR16 *JoinFilePath(const CHAR16 *Path, const CHAR16 *Name) {
  const TEXT Directory = Path;
  const TEXT Separator = Directory == u"\\" ? u"" : u"\\";
  const UINTN Length = Directory.size() + Separator.size() + TEXT{Name}.size() + 1;
  POOL<CHAR16> Str = AllocateZeroed<CHAR16>(Length);
  ASSERT_NOT_NULL(Str);
  const POOL<CHAR16> TmpStr = AllocateZeroed<CHAR16>(Length);
  ASSERT_NOT_NULL(TmpStr);
  if (!Str || !TmpStr) {
    return nullptr;
  }
  FoldDotComponents(Print({TmpStr.Get(), Length}, u"%s%s%s", Directory, Separator, Name), Str.Get());
  return Str.Release();
}
