// What one board needs before its two serial ports exist at all.
#pragma once

#include "uefi/Types.h"

EFI_STATUS BoardSerialPortHook();

// Opens the chipset's LPC decode for the COM ports, then programs the Super I/O.
void EnableLpcComDecode();

// Gives both UARTs their address and interrupt, unless one of them is already active.
void ProgramSuperIoUarts();
