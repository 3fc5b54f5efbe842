// The CMOS and PCI configuration space, through their index and data ports.
#pragma once

#include "uefi/Types.h"

constexpr UINT16 PCI_ADDRESS_PORT = 0xCF8;
constexpr UINT16 PCI_DATA_PORT = 0xCFC;

// What the address port takes for a register.
constexpr UINT32 PciAddress(UINT8 Bus, UINT8 Device, UINT8 Function, UINT8 Register) {
  return 0x80000000 | Bus << 16 | Device << 11 | Function << 8 | Register;
}

// These keep interrupts off during the access and put the address port back after it.
UINT8 PciRead8(UINT32 Address);
UINT32 PciRead32(UINT32 Address);
UINT32 PciWrite32(UINT32 Address, UINT32 Value);  // Returns Value.

UINT8 CmosRead8(UINT8 Index);
