// A file system that behaves like FAT, and can fail, write short or vanish.
#pragma once

#include <memory>

#include "tests/firmware/Firmware.h"
#include "uefi/File.h"

struct FILE_NODE {
  STRING Name;
  bool IsDirectory = false;
  FILE_NODE *Parent = nullptr;
  BLOB Data;
  std::vector<std::shared_ptr<FILE_NODE>> Children;
};

struct VOLUME;

struct FILE_HANDLE : EFI_FILE_PROTOCOL {
  VOLUME *Volume;
  FILE_NODE *Node;
  UINT64 Mode;
  UINT64 Position = 0;
  bool Closed = false;
};

struct VOLUME : EFI_SIMPLE_FILE_SYSTEM_PROTOCOL {
  // Installs itself on the device, or on a new handle without a path.
  explicit VOLUME(EFI_HANDLE Device, std::optional<STRING> Name = u"");
  VOLUME(const VOLUME &) = delete;

  // Makes the directories on the way. A path that ends in a backslash makes only those.
  void Add(TEXT Path, BLOB Data = {});
  std::optional<BLOB> Contents(TEXT Path);
  FILE_NODE *Find(FILE_NODE *From, TEXT Path);

  std::optional<STRING> Label;
  bool Vanished = false;
  bool DeleteFails = false;
  bool FlushFails = false;
  UINTN TransferLimit = SIZE_MAX;  // Of a file's read or write.

  FILE_NODE Root{.IsDirectory = true};
  std::list<FILE_HANDLE> Handles;                   // Closed ones too, so that a late use is seen.
  std::vector<std::shared_ptr<FILE_NODE>> Deleted;  // Handles may still point at them.
};
