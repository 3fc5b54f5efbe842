#include "policy-driver/pages/FirmwarePage.h"

#include "hii-lib/HiiLanguage.h"
#include "policy-driver/forms/FormIds.h"
#include "policy-driver/pages/DynamicPages.h"

namespace {

FIRMWARE_IMAGE_ENTRY *FirmwarePageList;  // Borrowed.
UINTN FirmwarePageCount;
BOOLEAN FirmwarePageBuilt;

}  // namespace

void OpenFirmwarePage(POLICY_PRIVATE_DATA *Private) {
  Private->CurrentDb = CURRENT_DB_FIRMWARE;
  if (FirmwarePageBuilt) {
    return;
  }
  GetFirmwareImageList(&FirmwarePageList, &FirmwarePageCount);
  const UINT16 Count = FirmwarePageCount;
  for (FIRMWARE_IMAGE_ENTRY &Image : std::span{FirmwarePageList, Count}) {
    Image.StringId = StoreHiiString(Private->HiiHandle, 0, Image.Name, nullptr);
  }
  FirmwarePageBuilt = !EFI_ERROR(
      BuildFirmwareImageListForm(FirmwarePageList, Count, FIRMWARE_LIST.Label, FORM_FIRMWARE, Private->HiiHandle));
  // Without its list the page must not offer to export "the selected entry".
  Private->NoCommitValues.FirmwareImagesListed = FirmwarePageBuilt ? Count : 0;
  PushPageState(Private);
}

std::optional<BYTES> SelectedFirmwareDigest(const POLICY_PRIVATE_DATA *Private) {
  const UINT16 Selection = Private->NoCommitValues.FirmwareImageSelection;
  if (Selection >= FirmwarePageCount) {
    return std::nullopt;
  }
  return BytesOf(FirmwarePageList[Selection].Digest);
}

void ForgetFirmwarePage() {
  FirmwarePageList = nullptr;
  FirmwarePageCount = 0;
  FirmwarePageBuilt = FALSE;
}
