// A SCSI INQUIRY over the USB Bulk-Only Transport, with no mass-storage driver in between.
#pragma once

#include "uefi/UsbIo.h"

constexpr UINTN INQUIRY_DATA_SIZE = 36;
constexpr UINTN INQUIRY_PRODUCT_ID_LENGTH = 16;

// ProductId has room for the identification and a terminator. It is left alone on failure.
EFI_STATUS GetUsbInquiryProductId(EFI_USB_IO_PROTOCOL *UsbIo, UINT8 Lun, CHAR16 *ProductId);

// Up to five exchanges; the status is the last one's.
EFI_STATUS UsbInquiryWithRetries(EFI_USB_IO_PROTOCOL *UsbIo, UINT8 Lun, void *InquiryData);

// One exchange. Its status stage alone decides the outcome.
EFI_STATUS UsbBulkOnlyInquiry(EFI_USB_IO_PROTOCOL *UsbIo, UINT8 Lun, void *InquiryData);

EFI_STATUS UsbBulkOnlyResetRecovery(EFI_USB_IO_PROTOCOL *UsbIo, UINT8 BulkInEndpoint, UINT8 BulkOutEndpoint,
                                    UINT8 InterfaceNumber);

EFI_STATUS UsbClearEndpointStall(EFI_USB_IO_PROTOCOL *UsbIo, UINT8 EndpointAddress);
