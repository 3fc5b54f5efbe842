#include "policy-driver/ImageEntry.h"

#include "crypto/Library.h"
#include "debug-output/Debug.h"
#include "debug-output/LevelMask.h"
#include "debug-output/SerialPorts.h"
#include "framework/Services.h"
#include "hii-lib/HiiServices.h"
#include "policy-driver/Tamsel.h"
#include "uefi/LoadedImage.h"

namespace {

EFI_STATUS SerialPortsConstructor(EFI_HANDLE, EFI_SYSTEM_TABLE *) {
  if constexpr (DEBUG_BUILD) {
    return InitDebugSerialPorts();
  }
  return EFI_SUCCESS;
}

// Debug output comes first, so that the others can report.
constexpr EFI_STATUS (*CONSTRUCTORS[])(EFI_HANDLE, EFI_SYSTEM_TABLE *) = {
    DebugLevelMaskConstructor,
    SerialPortsConstructor,
    ServiceTablesConstructor,
    HiiServicesConstructor,
};

EFI_STATUS RunDestructors(EFI_HANDLE ImageHandle) {
  if (FindProtocol<DEBUG_LEVEL_MASK_PROTOCOL>(ImageHandle) == nullptr) {
    return EFI_SUCCESS;  // Its constructor failed, which must not keep the image loaded.
  }
  const EFI_STATUS Status = DebugLevelMaskDestructor(ImageHandle, gST);
  ASSERT_EFI_ERROR(Status);
  return Status;
}

// After an error the image stays in memory, and the platform may try again.
EFI_STATUS UnloadImage(EFI_HANDLE ImageHandle) {
  RETURN_IF_ERROR(PolicyDriverUnload(ImageHandle));
  RETURN_IF_ERROR(RunDestructors(ImageHandle));
  ReleaseCryptoLibrary();
  return EFI_SUCCESS;
}

}  // namespace

EFI_STATUS TamselImageEntry(EFI_HANDLE ImageHandle, EFI_SYSTEM_TABLE *SystemTable) {
  for (const auto Constructor : CONSTRUCTORS) {
    const EFI_STATUS Status = Constructor(ImageHandle, SystemTable);
    ASSERT_EFI_ERROR(Status);
  }
  if (auto *Image = FindProtocol<EFI_LOADED_IMAGE_PROTOCOL>(ImageHandle)) {
    Image->Unload = UnloadImage;
  }
  const EFI_STATUS Status = PolicyDriverEntryPoint(ImageHandle, SystemTable);
  if (EFI_ERROR(Status)) {
    RunDestructors(ImageHandle);
  }
  return Status;
}
