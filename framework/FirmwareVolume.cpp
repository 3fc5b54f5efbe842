#include "framework/FirmwareVolume.h"

#include "framework/Services.h"
#include "uefi/FirmwareVolume.h"
#include "uefi/LoadedImage.h"

EFI_STATUS ReadSectionFromAnyVolume(const EFI_GUID &File, UINT8 SectionType, UINTN Instance, BUFFER *Section) {
  EFI_STATUS Failure = EFI_NOT_FOUND;
  const auto ReadFrom = [&](EFI_HANDLE Handle) {
    const auto *Volume = FindProtocol<EFI_FIRMWARE_VOLUME2_PROTOCOL>(Handle);
    if (Volume == nullptr) {
      return false;
    }
    void *Data = nullptr;
    UINTN Size = 0;
    UINT32 Authentication = 0;
    const EFI_STATUS Status = Volume->ReadSection(Volume, &File, SectionType, Instance, &Data, &Size, &Authentication);
    if (EFI_ERROR(Status)) {
      Failure = Status != EFI_NOT_FOUND ? Status : Failure;
      return false;
    }
    *Section = {POOL<UINT8>{static_cast<UINT8 *>(Data)}, Size};
    return true;
  };

  const auto *Image = FindProtocol<EFI_LOADED_IMAGE_PROTOCOL>(gImageHandle);
  const EFI_HANDLE OwnVolume = Image != nullptr ? Image->DeviceHandle : nullptr;
  if (OwnVolume != nullptr && ReadFrom(OwnVolume)) {
    return EFI_SUCCESS;
  }
  for (const EFI_HANDLE Handle : FindHandles(EFI_FIRMWARE_VOLUME2_PROTOCOL::GUID)) {
    if (Handle != OwnVolume && ReadFrom(Handle)) {
      return EFI_SUCCESS;
    }
  }
  return Failure;
}
