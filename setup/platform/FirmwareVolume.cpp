#include "setup/platform/FirmwareVolume.h"

#include "uefi/FirmwareVolume.h"

namespace {

FIRMWARE_FILE_SOURCE mSource;

EFI_STATUS ReadSection(const EFI_FIRMWARE_VOLUME2_PROTOCOL *, const EFI_GUID *File, UINT8 SectionType, UINTN Instance,
                       void **Buffer, UINTN *Size, UINT32 *AuthenticationStatus) {
  if (File == nullptr || Buffer == nullptr || Size == nullptr || AuthenticationStatus == nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  const auto Section = SectionType == EFI_SECTION_RAW && Instance == 0 ? mSource(*File) : std::nullopt;
  if (!Section) {
    return EFI_NOT_FOUND;
  }
  *AuthenticationStatus = 0;
  if (*Buffer != nullptr) {
    return Deliver(View(*Section), *Buffer, Size);
  }
  *Buffer = Concatenate({View(*Section)}).Release();
  *Size = Section->size();
  return *Buffer != nullptr ? EFI_SUCCESS : EFI_OUT_OF_RESOURCES;
}

constinit EFI_FIRMWARE_VOLUME2_PROTOCOL mProtocol{Unsupported, Unsupported, Unsupported, ReadSection, Unsupported,
                                                  Unsupported, 0,           nullptr,     Unsupported, Unsupported};

}  // namespace

EFI_STATUS InstallFirmwareVolume(FIRMWARE_FILE_SOURCE Source) {
  mSource = Source;
  return ProvideProtocol(&mProtocol);
}
