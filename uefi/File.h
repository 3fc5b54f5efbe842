// Simple File System and File.
#pragma once

#include "uefi/Types.h"

constexpr UINT64 EFI_FILE_MODE_READ = 0x1;
constexpr UINT64 EFI_FILE_MODE_WRITE = 0x2;
constexpr UINT64 EFI_FILE_MODE_CREATE = UINT64{1} << 63;

constexpr UINT64 EFI_FILE_DIRECTORY = 0x10;

// The position that SetPosition takes for the end of the file.
constexpr UINT64 EFI_FILE_POSITION_END = ~UINT64{0};

constexpr EFI_GUID EFI_FILE_INFO_ID = "09576E92-6D3F-11D2-8E39-00A0C969723B"_guid;
constexpr EFI_GUID EFI_FILE_SYSTEM_VOLUME_LABEL_ID = "DB47D7D3-FE81-11D3-9A35-0090273FC14D"_guid;

// The file's name follows.
struct EFI_FILE_INFO {
  UINT64 Size;
  UINT64 FileSize;
  UINT64 PhysicalSize;
  EFI_TIME CreateTime;
  EFI_TIME LastAccessTime;
  EFI_TIME ModificationTime;
  UINT64 Attribute;
};
static_assert(sizeof(EFI_FILE_INFO) == 80);

// The record is nothing but the label's text.
using EFI_FILE_SYSTEM_VOLUME_LABEL = CHAR16;

struct EFI_FILE_PROTOCOL {
  UINT64 Revision;
  EFI_STATUS (*Open)(EFI_FILE_PROTOCOL *This, EFI_FILE_PROTOCOL **New, const CHAR16 *Name, UINT64 Mode,
                     UINT64 Attributes);
  EFI_STATUS (*Close)(EFI_FILE_PROTOCOL *This);
  EFI_STATUS (*Delete)(EFI_FILE_PROTOCOL *This);
  EFI_STATUS (*Read)(EFI_FILE_PROTOCOL *This, UINTN *Size, void *Buffer);
  EFI_STATUS (*Write)(EFI_FILE_PROTOCOL *This, UINTN *Size, const void *Buffer);
  EFI_STATUS (*GetPosition)(EFI_FILE_PROTOCOL *This, UINT64 *Position);
  EFI_STATUS (*SetPosition)(EFI_FILE_PROTOCOL *This, UINT64 Position);
  EFI_STATUS (*GetInfo)(EFI_FILE_PROTOCOL *This, const EFI_GUID *Type, UINTN *Size, void *Buffer);
  UNUSED_MEMBER SetInfo;
  EFI_STATUS (*Flush)(EFI_FILE_PROTOCOL *This);
};
static_assert(sizeof(EFI_FILE_PROTOCOL) == 88);

struct EFI_SIMPLE_FILE_SYSTEM_PROTOCOL {
  static constexpr EFI_GUID GUID = "964E5B22-6459-11D2-8E39-00A0C969723B"_guid;

  UINT64 Revision;
  EFI_STATUS (*OpenVolume)(EFI_SIMPLE_FILE_SYSTEM_PROTOCOL *This, EFI_FILE_PROTOCOL **Root);
};
static_assert(sizeof(EFI_SIMPLE_FILE_SYSTEM_PROTOCOL) == 16);
