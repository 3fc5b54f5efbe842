// Disks, and what they hang on.
#pragma once

#include "tests/firmware/Firmware.h"
#include "uefi/BlockIo.h"
#include "uefi/ComponentName.h"
#include "uefi/PciIo.h"
#include "uefi/UsbIo.h"

struct BLOCK_DEVICE : EFI_BLOCK_IO_PROTOCOL {
  BLOCK_DEVICE(EFI_HANDLE Device, bool Removable);

  EFI_BLOCK_IO_MEDIA Medium{};
  UINTN FirstBlockReads = 0;
};

// What a device does with one bulk transfer.
struct USB_REPLY {
  BLOB Data;
  EFI_STATUS Status = EFI_SUCCESS;
  UINT32 Result = 0;
};

// Follows its script, and times out at the end of it.
struct USB_DEVICE : EFI_USB_IO_PROTOCOL {
  explicit USB_DEVICE(EFI_HANDLE Device);

  // Adds one flawless INQUIRY to the script.
  void AnswerInquiry(ASCII ProductId);

  UINT8 Protocol = 0x50;
  std::vector<std::pair<UINT8, UINT8>> Endpoints{{0x81, 2}, {0x02, 2}};  // Address and attributes.
  std::optional<STRING> Product;
  bool RefusesRequests = false;
  std::deque<USB_REPLY> Script;

  std::string Log;  // "out02 in81/36 clear81 reset3 ", in order.
  BLOB LastCommand;
};

USB_REPLY InquiryData(ASCII ProductId);
USB_REPLY CommandStatus(UINT8 Status);

// A controller and the driver that manages it.
struct PCI_CONTROLLER : EFI_COMPONENT_NAME2_PROTOCOL {
  enum DRIVER { UNMANAGED, NAMELESS, COMPONENT_NAME, COMPONENT_NAME_2 };

  PCI_CONTROLLER(EFI_HANDLE Device, DRIVER Driver, std::map<std::string, STRING> NamesByLanguage);

  EFI_PCI_IO_PROTOCOL PciIo;
  EFI_HANDLE Controller;
  std::map<std::string, STRING> DiskNames;
};
