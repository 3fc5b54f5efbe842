// Every instruction that touches hardware. Images link firmware/Hardware.cpp; host programs bring
// a model of their own.
#pragma once

#include "uefi/Types.h"

UINT8 IoRead8(UINT16 Port);
UINT32 IoRead32(UINT16 Port);
void IoWrite8(UINT16 Port, UINT8 Value);
void IoWrite16(UINT16 Port, UINT16 Value);
void IoWrite32(UINT16 Port, UINT32 Value);

UINT32 MmioRead32(UINTN Address);
void MmioWrite32(UINTN Address, UINT32 Value);

// Returns whether interrupts were on before.
bool SetInterrupts(bool On);

void CpuBreakpoint();
