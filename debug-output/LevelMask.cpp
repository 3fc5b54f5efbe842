#include "debug-output/LevelMask.h"

#include "debug-output/BuildSettings.h"
#include "framework/Chipset.h"
#include "framework/Services.h"
#include "uefi/Hob.h"

namespace {

constexpr EFI_GUID DEBUG_MASK_HOB_GUID = "59D1C24F-50F1-401A-B101-F33E0DAED443"_guid;
constexpr UINT8 CMOS_DEBUG_MASK = 0x7A;  // Four bytes, lowest first.
constexpr UINT64 PROTOCOL_REVISION = 0x00010000;

UINT32 mMask;
bool mSettled;
EFI_SYSTEM_TABLE *mSystemTable;

EFI_STATUS GetLevelMask(DEBUG_LEVEL_MASK_PROTOCOL *, UINTN *Mask) {
  if (Mask == nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  *Mask = mMask;
  return EFI_SUCCESS;
}

EFI_STATUS SetLevelMask(DEBUG_LEVEL_MASK_PROTOCOL *, UINTN Mask) {
  mMask = static_cast<UINT32>(Mask);
  return EFI_SUCCESS;
}

DEBUG_LEVEL_MASK_PROTOCOL mProtocol{PROTOCOL_REVISION, GetLevelMask, SetLevelMask};

std::optional<UINT32> FindMaskInHobs(const void *Next) {
  while (const auto *Header = static_cast<const EFI_HOB_GENERIC_HEADER *>(Next)) {
    if (Header->HobType == EFI_HOB_TYPE_END_OF_HOB_LIST || Header->HobLength < sizeof(*Header)) {
      break;
    }
    const BYTES Hob{Header, Header->HobLength};
    const auto Mask = Hob.Read<UINT32>(sizeof(EFI_HOB_GUID_TYPE));
    if (Header->HobType == EFI_HOB_TYPE_GUID_EXTENSION && Mask &&
        Hob.Read<EFI_HOB_GUID_TYPE>()->Name == DEBUG_MASK_HOB_GUID) {
      return Mask;
    }
    Next = Hob.end();
  }
  return std::nullopt;
}

UINT32 ReadMaskFromCmos() {
  UINT32 Mask = 0;
  for (UINTN Byte = 0; Byte < sizeof(Mask); ++Byte) {
    Mask |= UINT32{CmosRead8(CMOS_DEBUG_MASK + Byte)} << (8 * Byte);
  }
  return Mask;
}

EFI_TPL CurrentTpl() {
  const EFI_TPL Tpl = mSystemTable->BootServices->RaiseTPL(TPL_HIGH_LEVEL);
  mSystemTable->BootServices->RestoreTPL(Tpl);
  return Tpl;
}

}  // namespace

std::optional<UINT32> FindMaskAtLoad(UINT32 BuildMask, UINT64 BuildEarlyMask, const EFI_SYSTEM_TABLE *SystemTable) {
  if (BuildMask != 0) {
    return BuildMask;
  }
  if (SystemTable->NumberOfTableEntries == 0 && (BuildEarlyMask & EARLY_DEBUG_MASK_VALID) != 0) {
    return static_cast<UINT32>(BuildEarlyMask);
  }
  return FindMaskInHobs(FindConfigurationTable(SystemTable, EFI_HOB_LIST_GUID));
}

EFI_STATUS DebugLevelMaskConstructor(EFI_HANDLE ImageHandle, EFI_SYSTEM_TABLE *SystemTable) {
  const auto Mask = FindMaskAtLoad(BUILD_DEBUG_MASK, BUILD_EARLY_DEBUG_MASK, SystemTable);
  mMask = Mask.value_or(0);
  mSettled = Mask.has_value();
  mSystemTable = SystemTable;

  const EFI_STATUS Status = SystemTable->BootServices->InstallMultipleProtocolInterfaces(
      &ImageHandle, &DEBUG_LEVEL_MASK_PROTOCOL::GUID, &mProtocol, nullptr);
  QueryDebugLevelMask();
  return Status;
}

EFI_STATUS DebugLevelMaskDestructor(EFI_HANDLE ImageHandle, EFI_SYSTEM_TABLE *SystemTable) {
  return SystemTable->BootServices->UninstallMultipleProtocolInterfaces(ImageHandle, &DEBUG_LEVEL_MASK_PROTOCOL::GUID,
                                                                        &mProtocol, nullptr);
}

UINT32 QueryDebugLevelMask() {
  if (mSystemTable == nullptr) {
    return BUILD_DEBUG_MASK;
  }
  if (!mSettled && CurrentTpl() <= TPL_CALLBACK) {
    mSettled = true;
    if (mMask == 0) {
      mMask = ReadMaskFromCmos();
    }
  }
  return mMask;
}
