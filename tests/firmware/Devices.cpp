#include "tests/firmware/Devices.h"

#include <cstdio>

namespace {

constexpr UINT8 USB_INTERFACE_NUMBER = 3;
constexpr UINT8 USB_PRODUCT_STRING = 2;

EFI_STATUS ReadFirstBlock(EFI_BLOCK_IO_PROTOCOL *This, UINT32 MediaId, UINT64 Lba, UINTN Size, void *Buffer) {
  auto &Disk = *static_cast<BLOCK_DEVICE *>(This);
  std::memset(Buffer, 0, Size);
  Disk.FirstBlockReads += MediaId == Disk.Medium.MediaId && Lba == 0 && Size == Disk.Medium.BlockSize ? 1 : 0;
  return EFI_SUCCESS;
}

USB_DEVICE &Usb(EFI_USB_IO_PROTOCOL *This) { return *static_cast<USB_DEVICE *>(This); }

void Note(EFI_USB_IO_PROTOCOL *This, const char *Format, UINTN First, UINTN Second = 0) {
  char Word[32];
  std::snprintf(Word, sizeof(Word), Format, First, Second);
  Usb(This).Log += Word;
}

EFI_STATUS ControlTransfer(EFI_USB_IO_PROTOCOL *This, EFI_USB_DEVICE_REQUEST *Request, EFI_USB_DATA_DIRECTION Direction,
                           UINT32 Timeout, void *, UINTN, UINT32 *) {
  const auto Is = [&](UINT8 Type, UINT8 Code, UINT32 WantedTimeout) {
    return Request->RequestType == Type && Request->Request == Code && Request->Value == 0 && Request->Length == 0 &&
           Direction == EfiUsbNoData && Timeout == WantedTimeout;
  };
  Note(This, Is(0x02, 0x01, 7000) ? "clear%02zX " : Is(0x21, 0xFF, 3000) ? "reset%zu " : "unknown ", Request->Index);
  return Usb(This).RefusesRequests ? EFI_DEVICE_ERROR : EFI_SUCCESS;
}

EFI_STATUS BulkTransfer(EFI_USB_IO_PROTOCOL *This, UINT8 Endpoint, void *Data, UINTN *Size, UINTN Timeout,
                        UINT32 *Result) {
  USB_DEVICE &Device = Usb(This);
  const bool In = (Endpoint & 0x80) != 0;
  Note(This, Timeout != 7000 ? "impatient " : In ? "in%02zX/%zu " : "out%02zX ", Endpoint, *Size);
  if (!In) {
    Device.LastCommand = Copy({Data, *Size});
  }
  if (Device.Script.empty()) {
    return EFI_TIMEOUT;
  }
  const USB_REPLY Reply = Device.Script.front();
  Device.Script.pop_front();
  if (In) {
    *Size = std::min(*Size, Reply.Data.size());
    View(Reply.Data).Slice(0, *Size)->CopyTo(Data);
  }
  *Result = Reply.Result;
  return Reply.Status;
}

EFI_STATUS NameDisk(EFI_COMPONENT_NAME_PROTOCOL *This, EFI_HANDLE Controller, EFI_HANDLE Child, const CHAR8 *Language,
                    const CHAR16 **Name) {
  const auto &Driver = *static_cast<PCI_CONTROLLER *>(This);
  if (Language == nullptr || Controller != Driver.Controller || Child == nullptr || Child == Controller) {
    return EFI_INVALID_PARAMETER;
  }
  if (!Driver.DiskNames.contains(Language)) {
    return EFI_UNSUPPORTED;
  }
  *Name = Driver.DiskNames.at(Language).c_str();
  return EFI_SUCCESS;
}

}  // namespace

BLOCK_DEVICE::BLOCK_DEVICE(EFI_HANDLE Device, bool Removable)
    : EFI_BLOCK_IO_PROTOCOL{.Media = &Medium, .ReadBlocks = ReadFirstBlock},
      Medium{.MediaId = 7, .RemovableMedia = Removable, .BlockSize = 2048} {
  FIRMWARE::Install<EFI_BLOCK_IO_PROTOCOL>(this, Device);
}

USB_DEVICE::USB_DEVICE(EFI_HANDLE Device) : EFI_USB_IO_PROTOCOL{ControlTransfer, BulkTransfer} {
  UsbGetDeviceDescriptor = [](EFI_USB_IO_PROTOCOL *, EFI_USB_DEVICE_DESCRIPTOR *Descriptor) {
    *Descriptor = {.StrManufacturer = 1, .StrProduct = USB_PRODUCT_STRING};
    return EFI_SUCCESS;
  };
  UsbGetInterfaceDescriptor = [](EFI_USB_IO_PROTOCOL *This, EFI_USB_INTERFACE_DESCRIPTOR *Descriptor) {
    *Descriptor = {.InterfaceNumber = USB_INTERFACE_NUMBER,
                   .NumEndpoints = static_cast<UINT8>(Usb(This).Endpoints.size()),
                   .InterfaceProtocol = Usb(This).Protocol};
    return EFI_SUCCESS;
  };
  UsbGetEndpointDescriptor = [](EFI_USB_IO_PROTOCOL *This, UINT8 Index, EFI_USB_ENDPOINT_DESCRIPTOR *Descriptor) {
    const auto [Address, Attributes] = Usb(This).Endpoints.at(Index);
    *Descriptor = {.EndpointAddress = Address, .Attributes = Attributes};
    return EFI_SUCCESS;
  };
  UsbGetStringDescriptor = [](EFI_USB_IO_PROTOCOL *This, UINT16 Language, UINT8 Index, CHAR16 **Text) {
    const auto &Known = Usb(This).Product;
    return Language == 0x0409 && Index == USB_PRODUCT_STRING && Known ? DeliverInPool(*Known, Text) : EFI_NOT_FOUND;
  };
  FIRMWARE::Install<EFI_USB_IO_PROTOCOL>(this, Device);
}

void USB_DEVICE::AnswerInquiry(ASCII ProductId) {
  Script.insert(Script.end(), {{}, InquiryData(ProductId), CommandStatus(0)});
}

USB_REPLY InquiryData(ASCII ProductId) {
  BLOB Data(16, 'v');
  Append(Data, TextBytes(ProductId));
  Data.resize(32, ' ');
  Data.resize(36, 'r');
  return {Data};
}

USB_REPLY CommandStatus(UINT8 Status) { return {{'U', 'S', 'B', 'S', 0, 0, 0, 0, 0, 0, 0, 0, Status}}; }

PCI_CONTROLLER::PCI_CONTROLLER(EFI_HANDLE Device, DRIVER Driver, std::map<std::string, STRING> NamesByLanguage)
    : EFI_COMPONENT_NAME2_PROTOCOL{{.GetControllerName = NameDisk}},
      Controller(FIRMWARE::Install(&PciIo, Device)),
      DiskNames(std::move(NamesByLanguage)) {
  const EFI_HANDLE Agent = Driver == COMPONENT_NAME_2 ? FIRMWARE::Install<EFI_COMPONENT_NAME2_PROTOCOL>(this)
                           : Driver == COMPONENT_NAME ? FIRMWARE::Install<EFI_COMPONENT_NAME_PROTOCOL>(this)
                                                      : Device;
  void *Interface = nullptr;
  gBS->OpenProtocol(Device, &EFI_PCI_IO_PROTOCOL::GUID, &Interface, Device, Device, EFI_OPEN_PROTOCOL_GET_PROTOCOL);
  if (Driver != UNMANAGED) {
    gBS->OpenProtocol(Device, &EFI_PCI_IO_PROTOCOL::GUID, &Interface, Agent, Device, EFI_OPEN_PROTOCOL_BY_DRIVER);
  }
}
