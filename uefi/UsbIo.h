#pragma once

#include "uefi/Types.h"

enum EFI_USB_DATA_DIRECTION : UINT32 { EfiUsbNoData = 2 };

constexpr UINT32 EFI_USB_ERR_STALL = 0x02;
constexpr UINT32 EFI_USB_ERR_NAK = 0x10;

struct [[gnu::packed]] EFI_USB_DEVICE_REQUEST {
  UINT8 RequestType;
  UINT8 Request;
  UINT16 Value;
  UINT16 Index;
  UINT16 Length;
};
static_assert(offsetof(EFI_USB_DEVICE_REQUEST, RequestType) == 0);
static_assert(offsetof(EFI_USB_DEVICE_REQUEST, Request) == 1);
static_assert(offsetof(EFI_USB_DEVICE_REQUEST, Value) == 2);
static_assert(offsetof(EFI_USB_DEVICE_REQUEST, Index) == 4);
static_assert(sizeof(EFI_USB_DEVICE_REQUEST) == 8);

struct [[gnu::packed]] EFI_USB_DEVICE_DESCRIPTOR {
  UINT8 Length;
  UINT8 DescriptorType;
  UINT16 BcdUSB;
  UINT8 DeviceClass;
  UINT8 DeviceSubClass;
  UINT8 DeviceProtocol;
  UINT8 MaxPacketSize0;
  UINT16 IdVendor;
  UINT16 IdProduct;
  UINT16 BcdDevice;
  UINT8 StrManufacturer;
  UINT8 StrProduct;
  UINT8 StrSerialNumber;
  UINT8 NumConfigurations;
};
static_assert(offsetof(EFI_USB_DEVICE_DESCRIPTOR, StrProduct) == 15);
static_assert(sizeof(EFI_USB_DEVICE_DESCRIPTOR) == 18);

struct EFI_USB_INTERFACE_DESCRIPTOR {
  UINT8 Length;
  UINT8 DescriptorType;
  UINT8 InterfaceNumber;
  UINT8 AlternateSetting;
  UINT8 NumEndpoints;
  UINT8 InterfaceClass;
  UINT8 InterfaceSubClass;
  UINT8 InterfaceProtocol;
  UINT8 Interface;
};
static_assert(offsetof(EFI_USB_INTERFACE_DESCRIPTOR, InterfaceNumber) == 2);
static_assert(offsetof(EFI_USB_INTERFACE_DESCRIPTOR, NumEndpoints) == 4);
static_assert(offsetof(EFI_USB_INTERFACE_DESCRIPTOR, InterfaceProtocol) == 7);
static_assert(sizeof(EFI_USB_INTERFACE_DESCRIPTOR) == 9);

struct [[gnu::packed]] EFI_USB_ENDPOINT_DESCRIPTOR {
  UINT8 Length;
  UINT8 DescriptorType;
  UINT8 EndpointAddress;
  UINT8 Attributes;
  UINT16 MaxPacketSize;
  UINT8 Interval;
};
static_assert(offsetof(EFI_USB_ENDPOINT_DESCRIPTOR, EndpointAddress) == 2);
static_assert(offsetof(EFI_USB_ENDPOINT_DESCRIPTOR, Attributes) == 3);
static_assert(sizeof(EFI_USB_ENDPOINT_DESCRIPTOR) == 7);

struct EFI_USB_IO_PROTOCOL {
  static constexpr EFI_GUID GUID = "2B2F68D6-0CD2-44CF-8E8B-BBA20B1B5B75"_guid;

  EFI_STATUS (*UsbControlTransfer)(EFI_USB_IO_PROTOCOL *This, EFI_USB_DEVICE_REQUEST *Request,
                                   EFI_USB_DATA_DIRECTION Direction, UINT32 Timeout, void *Data, UINTN Size,
                                   UINT32 *Result);
  EFI_STATUS (*UsbBulkTransfer)(EFI_USB_IO_PROTOCOL *This, UINT8 Endpoint, void *Data, UINTN *Size, UINTN Timeout,
                                UINT32 *Result);
  UNUSED_MEMBER UsbAsyncInterruptTransfer, UsbSyncInterruptTransfer;
  UNUSED_MEMBER UsbIsochronousTransfer, UsbAsyncIsochronousTransfer;
  EFI_STATUS (*UsbGetDeviceDescriptor)(EFI_USB_IO_PROTOCOL *This, EFI_USB_DEVICE_DESCRIPTOR *Descriptor);
  UNUSED_MEMBER UsbGetConfigDescriptor;
  EFI_STATUS (*UsbGetInterfaceDescriptor)(EFI_USB_IO_PROTOCOL *This, EFI_USB_INTERFACE_DESCRIPTOR *Descriptor);
  EFI_STATUS (*UsbGetEndpointDescriptor)(EFI_USB_IO_PROTOCOL *This, UINT8 Index,
                                         EFI_USB_ENDPOINT_DESCRIPTOR *Descriptor);
  EFI_STATUS (*UsbGetStringDescriptor)(EFI_USB_IO_PROTOCOL *This, UINT16 LanguageId, UINT8 StringId, CHAR16 **String);
  UNUSED_MEMBER UsbGetSupportedLanguages, UsbPortReset;
};
static_assert(offsetof(EFI_USB_IO_PROTOCOL, UsbControlTransfer) == 0);
static_assert(offsetof(EFI_USB_IO_PROTOCOL, UsbBulkTransfer) == 8);
static_assert(offsetof(EFI_USB_IO_PROTOCOL, UsbGetDeviceDescriptor) == 48);
static_assert(offsetof(EFI_USB_IO_PROTOCOL, UsbGetInterfaceDescriptor) == 64);
static_assert(offsetof(EFI_USB_IO_PROTOCOL, UsbGetEndpointDescriptor) == 72);
static_assert(offsetof(EFI_USB_IO_PROTOCOL, UsbGetStringDescriptor) == 80);
static_assert(sizeof(EFI_USB_IO_PROTOCOL) == 104);
