#include "file-explorer/DiskModel.h"

#include <algorithm>

#include "file-explorer/UsbInquiry.h"
#include "framework/DevicePath.h"
#include "framework/Services.h"
#include "framework/Variable.h"
#include "uefi/ComponentName.h"
#include "uefi/PciIo.h"

namespace {

constexpr UINT16 USB_LANGUAGE_US_ENGLISH = 0x0409;
constexpr CHAR8 ISO_639_ENGLISH[] = "eng";

UINT8 LogicalUnitAt(const EFI_DEVICE_PATH_PROTOCOL *Path) {
  const auto Node = NodeAt(Path);
  if (!Node || Path->Type != MESSAGING_DEVICE_PATH || Path->SubType != MSG_DEVICE_LOGICAL_UNIT_DP) {
    return 0;
  }
  return Node->Read<UINT8>(sizeof(*Path)).value_or(0);
}

EFI_STATUS NameUsbDisk(EFI_HANDLE UsbHandle, UINT8 Lun, POOL<CHAR16> *Name) {
  auto *UsbIo = FindProtocol<EFI_USB_IO_PROTOCOL>(UsbHandle);
  if (UsbIo == nullptr) {
    return EFI_DEVICE_ERROR;
  }
  POOL<CHAR16> ProductId = AllocateZeroed<CHAR16>(INQUIRY_PRODUCT_ID_LENGTH + 1);
  if (ProductId && !EFI_ERROR(GetUsbInquiryProductId(UsbIo, Lun, ProductId.Get()))) {
    *Name = std::move(ProductId);
    return EFI_SUCCESS;
  }
  EFI_USB_DEVICE_DESCRIPTOR Device{};
  CHAR16 *Product = nullptr;
  if (!EFI_ERROR(UsbIo->UsbGetDeviceDescriptor(UsbIo, &Device)) &&
      !EFI_ERROR(UsbIo->UsbGetStringDescriptor(UsbIo, USB_LANGUAGE_US_ENGLISH, Device.StrProduct, &Product))) {
    Name->Reset(Product);
  }
  return *Name ? EFI_SUCCESS : EFI_DEVICE_ERROR;
}

// *Name stays the driver's own text.
EFI_STATUS AskDriverForName(const EFI_OPEN_PROTOCOL_INFORMATION_ENTRY &Opening, EFI_HANDLE Disk, const CHAR16 **Name) {
  EFI_COMPONENT_NAME_PROTOCOL *Names = FindProtocol<EFI_COMPONENT_NAME2_PROTOCOL>(Opening.AgentHandle);
  const bool TakesPlatformLanguage = Names != nullptr;
  if (Names == nullptr) {
    RETURN_IF_ERROR(HandleProtocol(Opening.AgentHandle, &Names));
  }
  if (Names->GetControllerName == nullptr) {
    return EFI_NOT_FOUND;
  }
  const auto Ask = [&](const CHAR8 *Language) {
    return Names->GetControllerName(Names, Opening.ControllerHandle, Disk, Language, Name);
  };
  if (TakesPlatformLanguage && !EFI_ERROR(Ask(ReadPlatformLanguage().Get()))) {
    return EFI_SUCCESS;
  }
  return Ask(ISO_639_ENGLISH);
}

EFI_STATUS NamePciDisk(EFI_HANDLE Disk, const EFI_DEVICE_PATH_PROTOCOL *Path, POOL<CHAR16> *Name) {
  EFI_HANDLE Controller = nullptr;
  RETURN_IF_ERROR(gBS->LocateDevicePath(&EFI_PCI_IO_PROTOCOL::GUID, &Path, &Controller));
  EFI_OPEN_PROTOCOL_INFORMATION_ENTRY *Openings = nullptr;
  UINTN Count = 0;
  RETURN_IF_ERROR(gBS->OpenProtocolInformation(Controller, &EFI_PCI_IO_PROTOCOL::GUID, &Openings, &Count));
  const POOL<EFI_OPEN_PROTOCOL_INFORMATION_ENTRY> Owner{Openings};

  const auto *ByDriver = std::find_if(Openings, Openings + Count, [](const auto &Opening) {
    return (Opening.Attributes & EFI_OPEN_PROTOCOL_BY_DRIVER) != 0;
  });
  const CHAR16 *DriversText = nullptr;
  RETURN_IF_ERROR(ByDriver != Openings + Count ? AskDriverForName(*ByDriver, Disk, &DriversText) : EFI_NOT_FOUND);
  if (DriversText == nullptr) {
    return EFI_NOT_FOUND;
  }
  *Name = DuplicateText(DriversText);
  return *Name ? EFI_SUCCESS : EFI_OUT_OF_RESOURCES;
}

// The first character always stays.
void TrimTrailingBlanks(CHAR16 *Text) {
  for (UINTN Length = TEXT{Text}.size(); Length > 1 && Text[Length - 1] == u' '; --Length) {
    Text[Length - 1] = u'\0';
  }
}

}  // namespace

EFI_STATUS GetDiskModelName(EFI_HANDLE DiskHandle, CHAR16 **ModelName) {
  *ModelName = nullptr;
  EFI_DEVICE_PATH_PROTOCOL *Path = nullptr;
  RETURN_IF_ERROR(HandleProtocol(DiskHandle, &Path));

  const EFI_DEVICE_PATH_PROTOCOL *BehindUsb = Path;
  EFI_HANDLE UsbHandle = nullptr;
  const bool IsUsb = !EFI_ERROR(gBS->LocateDevicePath(&EFI_USB_IO_PROTOCOL::GUID, &BehindUsb, &UsbHandle));
  POOL<CHAR16> Name;
  RETURN_IF_ERROR(IsUsb ? NameUsbDisk(UsbHandle, LogicalUnitAt(BehindUsb), &Name)
                        : NamePciDisk(DiskHandle, Path, &Name));
  TrimTrailingBlanks(Name.Get());
  *ModelName = Name.Release();
  return EFI_SUCCESS;
}
