#include "file-explorer/UsbInquiry.h"

#include "framework/Services.h"

namespace {

constexpr UINT8 BULK_ONLY_PROTOCOL = 0x50;
constexpr UINT8 ENDPOINT_BULK = 0x02;
constexpr UINT8 DIRECTION_IN = 0x80;

constexpr UINT32 TRANSFER_TIMEOUT_MS = 7000;
constexpr UINT32 RESET_TIMEOUT_MS = 3000;
constexpr UINTN RESET_PAUSE_US = 100'000;

constexpr UINTN EXCHANGE_TRIES = 5;
constexpr UINTN STATUS_READS = 3;

constexpr UINTN INQUIRY_PRODUCT_ID_OFFSET = 16;

struct [[gnu::packed]] COMMAND_BLOCK_WRAPPER {
  UINT32 Signature = 0x43425355;  // "USBC"
  UINT32 Tag = 0;
  UINT32 DataTransferLength;
  UINT8 Flags;
  UINT8 Lun;
  UINT8 CommandLength;
  UINT8 Command[16];
};
static_assert(sizeof(COMMAND_BLOCK_WRAPPER) == 31);

struct [[gnu::packed]] COMMAND_STATUS_WRAPPER {
  UINT32 Signature;
  UINT32 Tag;
  UINT32 DataResidue;
  UINT8 Status;
};
static_assert(sizeof(COMMAND_STATUS_WRAPPER) == 13);

constexpr UINT32 STATUS_SIGNATURE = 0x53425355;  // "USBS"
constexpr UINT8 COMMAND_PASSED = 0;
constexpr UINT8 COMMAND_FAILED = 1;  // Anything above is a phase error.

struct BULK_PIPES {
  EFI_USB_IO_PROTOCOL *UsbIo;
  UINT8 Interface;
  UINT8 In;
  UINT8 Out;
};

EFI_STATUS SendRequest(EFI_USB_IO_PROTOCOL *UsbIo, EFI_USB_DEVICE_REQUEST Request, UINT32 Timeout) {
  UINT32 Result = 0;
  return UsbIo->UsbControlTransfer(UsbIo, &Request, EfiUsbNoData, Timeout, nullptr, 0, &Result);
}

EFI_STATUS FindPipes(EFI_USB_IO_PROTOCOL *UsbIo, BULK_PIPES *Pipes) {
  EFI_USB_INTERFACE_DESCRIPTOR Interface{};
  if (EFI_ERROR(UsbIo->UsbGetInterfaceDescriptor(UsbIo, &Interface)) ||
      Interface.InterfaceProtocol != BULK_ONLY_PROTOCOL) {
    return EFI_UNSUPPORTED;
  }
  std::optional<UINT8> In;
  std::optional<UINT8> Out;
  for (UINT8 Index = 0; Index < Interface.NumEndpoints; ++Index) {
    EFI_USB_ENDPOINT_DESCRIPTOR Endpoint{};
    if (!EFI_ERROR(UsbIo->UsbGetEndpointDescriptor(UsbIo, Index, &Endpoint)) && Endpoint.Attributes == ENDPOINT_BULK) {
      ((Endpoint.EndpointAddress & DIRECTION_IN) != 0 ? In : Out) = Endpoint.EndpointAddress;
    }
  }
  if (!In || !Out) {
    return EFI_DEVICE_ERROR;
  }
  *Pipes = {UsbIo, Interface.InterfaceNumber, *In, *Out};
  return EFI_SUCCESS;
}

EFI_STATUS SendInquiry(const BULK_PIPES &Pipes, UINT8 Lun) {
  constexpr UINT8 INQUIRY = 0x12;
  COMMAND_BLOCK_WRAPPER Wrapper{.DataTransferLength = INQUIRY_DATA_SIZE,
                                .Flags = DIRECTION_IN,
                                .Lun = Lun,
                                .CommandLength = 12,
                                .Command = {INQUIRY, static_cast<UINT8>(Lun << 5), 0, 0, INQUIRY_DATA_SIZE}};
  UINTN Size = sizeof(Wrapper);
  UINT32 Result = 0;
  const EFI_STATUS Status =
      Pipes.UsbIo->UsbBulkTransfer(Pipes.UsbIo, Pipes.Out, &Wrapper, &Size, TRANSFER_TIMEOUT_MS, &Result);
  return EFI_ERROR(Status) && (Result & EFI_USB_ERR_NAK) != 0 ? EFI_NOT_READY : Status;
}

// Clears the endpoint's halt when the device stalls.
EFI_STATUS Receive(const BULK_PIPES &Pipes, void *Data, UINTN Size) {
  UINT32 Result = 0;
  const EFI_STATUS Status =
      Pipes.UsbIo->UsbBulkTransfer(Pipes.UsbIo, Pipes.In, Data, &Size, TRANSFER_TIMEOUT_MS, &Result);
  if (EFI_ERROR(Status) && (Result & EFI_USB_ERR_STALL) != 0) {
    UsbClearEndpointStall(Pipes.UsbIo, Pipes.In);
  }
  return Status;
}

EFI_STATUS ReceiveCommandStatus(const BULK_PIPES &Pipes) {
  EFI_STATUS Status = EFI_DEVICE_ERROR;
  for (UINTN Read = 0; Read < STATUS_READS; ++Read) {
    COMMAND_STATUS_WRAPPER Wrapper{};
    Status = Receive(Pipes, &Wrapper, sizeof(Wrapper));
    if (EFI_ERROR(Status)) {
      continue;
    }
    if (Wrapper.Signature == STATUS_SIGNATURE && Wrapper.Status <= COMMAND_FAILED) {
      return Wrapper.Status == COMMAND_PASSED ? EFI_SUCCESS : EFI_DEVICE_ERROR;
    }
    UsbBulkOnlyResetRecovery(Pipes.UsbIo, Pipes.In, Pipes.Out, Pipes.Interface);
    Status = EFI_DEVICE_ERROR;
  }
  return Status;
}

}  // namespace

EFI_STATUS GetUsbInquiryProductId(EFI_USB_IO_PROTOCOL *UsbIo, UINT8 Lun, CHAR16 *ProductId) {
  UINT8 Data[INQUIRY_DATA_SIZE];
  RETURN_IF_ERROR(UsbInquiryWithRetries(UsbIo, Lun, Data));
  for (const UINT8 Char : BYTES{&Data[INQUIRY_PRODUCT_ID_OFFSET], INQUIRY_PRODUCT_ID_LENGTH}) {
    if (Char == 0) {
      break;
    }
    *ProductId++ = Char;
  }
  *ProductId = u'\0';
  return EFI_SUCCESS;
}

EFI_STATUS UsbInquiryWithRetries(EFI_USB_IO_PROTOCOL *UsbIo, UINT8 Lun, void *InquiryData) {
  EFI_STATUS Status = EFI_DEVICE_ERROR;
  for (UINTN Try = 0; Try < EXCHANGE_TRIES && EFI_ERROR(Status); ++Try) {
    Status = UsbBulkOnlyInquiry(UsbIo, Lun, InquiryData);
  }
  return Status;
}

EFI_STATUS UsbBulkOnlyInquiry(EFI_USB_IO_PROTOCOL *UsbIo, UINT8 Lun, void *InquiryData) {
  if (UsbIo == nullptr || InquiryData == nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  BULK_PIPES Pipes{};
  RETURN_IF_ERROR(FindPipes(UsbIo, &Pipes));
  RETURN_IF_ERROR(SendInquiry(Pipes, Lun));
  std::memset(InquiryData, 0, INQUIRY_DATA_SIZE);  // A short answer must keep nothing of an earlier try.
  Receive(Pipes, InquiryData, INQUIRY_DATA_SIZE);
  return ReceiveCommandStatus(Pipes);
}

EFI_STATUS UsbBulkOnlyResetRecovery(EFI_USB_IO_PROTOCOL *UsbIo, UINT8 BulkInEndpoint, UINT8 BulkOutEndpoint,
                                    UINT8 InterfaceNumber) {
  constexpr UINT8 CLASS_REQUEST_TO_INTERFACE = 0x21;
  constexpr UINT8 MASS_STORAGE_RESET = 0xFF;
  const EFI_STATUS Status =
      SendRequest(UsbIo, {CLASS_REQUEST_TO_INTERFACE, MASS_STORAGE_RESET, 0, InterfaceNumber, 0}, RESET_TIMEOUT_MS);
  if (!EFI_ERROR(Status)) {
    gBS->Stall(RESET_PAUSE_US);
    UsbClearEndpointStall(UsbIo, BulkInEndpoint);
    UsbClearEndpointStall(UsbIo, BulkOutEndpoint);
  }
  return Status;
}

EFI_STATUS UsbClearEndpointStall(EFI_USB_IO_PROTOCOL *UsbIo, UINT8 EndpointAddress) {
  constexpr UINT8 STANDARD_REQUEST_TO_ENDPOINT = 0x02;
  constexpr UINT8 CLEAR_FEATURE = 0x01;
  constexpr UINT16 ENDPOINT_HALT = 0;
  return SendRequest(UsbIo, {STANDARD_REQUEST_TO_ENDPOINT, CLEAR_FEATURE, ENDPOINT_HALT, EndpointAddress, 0},
                     TRANSFER_TIMEOUT_MS);
}
