// The two 16550 UARTs that carry debug output. No boot service is used here.
#pragma once

#include "uefi/Types.h"

EFI_STATUS InitDebugSerialPorts();

// Sends every byte to both ports and returns NumberOfBytes, or 0 when it gave up. Writing no bytes
// waits until both ports are idle.
UINTN WriteDebugSerialPorts(const UINT8 *Buffer, UINTN NumberOfBytes);

UINT8 ReadUartRegister(UINTN Base, UINTN Index);
void WriteUartRegister(UINTN Base, UINTN Index, UINT8 Value);

UINTN LookUpSerialBase();
BOOLEAN IsSerialWritable(UINTN Base);

// Programs a register on the way to a PCI UART unless it already has a value. Returns the value.
UINT32 UpdatePciRegister(UINTN PciAddress, UINT32 Data, UINT32 Mask);
