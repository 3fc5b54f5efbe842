#pragma once

#include "uefi/HiiPackage.h"

struct EFI_HII_DATABASE_PROTOCOL {
  static constexpr EFI_GUID GUID = "EF9FC172-A1B2-4693-B327-6D32FC416042"_guid;

  EFI_STATUS (*NewPackageList)(const EFI_HII_DATABASE_PROTOCOL *This, const EFI_HII_PACKAGE_LIST_HEADER *List,
                               EFI_HANDLE DriverHandle, EFI_HII_HANDLE *Handle);
  EFI_STATUS (*RemovePackageList)(const EFI_HII_DATABASE_PROTOCOL *This, EFI_HII_HANDLE Handle);
  EFI_STATUS (*UpdatePackageList)(const EFI_HII_DATABASE_PROTOCOL *This, EFI_HII_HANDLE Handle,
                                  const EFI_HII_PACKAGE_LIST_HEADER *List);
  EFI_STATUS (*ListPackageLists)(const EFI_HII_DATABASE_PROTOCOL *This, UINT8 PackageType, const EFI_GUID *PackageGuid,
                                 UINTN *Size, EFI_HII_HANDLE *Handles);
  EFI_STATUS (*ExportPackageLists)(const EFI_HII_DATABASE_PROTOCOL *This, EFI_HII_HANDLE Handle, UINTN *Size,
                                   EFI_HII_PACKAGE_LIST_HEADER *Buffer);
  UNUSED_MEMBER RegisterPackageNotify, UnregisterPackageNotify;
  UNUSED_MEMBER FindKeyboardLayouts, GetKeyboardLayout, SetKeyboardLayout;
  EFI_STATUS (*GetPackageListHandle)(const EFI_HII_DATABASE_PROTOCOL *This, EFI_HII_HANDLE Handle,
                                     EFI_HANDLE *DriverHandle);
};
static_assert(offsetof(EFI_HII_DATABASE_PROTOCOL, NewPackageList) == 0);
static_assert(offsetof(EFI_HII_DATABASE_PROTOCOL, RemovePackageList) == 8);
static_assert(offsetof(EFI_HII_DATABASE_PROTOCOL, UpdatePackageList) == 16);
static_assert(offsetof(EFI_HII_DATABASE_PROTOCOL, ListPackageLists) == 24);
static_assert(offsetof(EFI_HII_DATABASE_PROTOCOL, ExportPackageLists) == 32);
static_assert(offsetof(EFI_HII_DATABASE_PROTOCOL, GetPackageListHandle) == 80);
static_assert(sizeof(EFI_HII_DATABASE_PROTOCOL) == 88);
