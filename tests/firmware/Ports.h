// A model of what lies behind framework/Hardware.h.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "uefi/Types.h"

// A 16550 that takes its time: after each byte it is busy for two looks at its line status.
struct UART {
  UINT8 LineControl = 0x03;
  UINT16 Divisor = 1;
  UINT8 FifoState = 0xC0;
  UINTN Queued = 0;  // More than 16 are an overrun.
  UINTN BusyPolls = 0;
  std::string Sent;
};

struct PORTS {
  std::array<UART, 2> Uarts;  // At 0x3F8 and 0x2F8.
  UINT8 Cmos[128]{};
  std::map<UINT32, UINT32> Pci;                     // By address; others read as all ones.
  std::map<UINT8, std::map<UINT8, UINT8>> SuperIo;  // By logical device and register.
  bool InterruptsOn = true;

  // "3FB=80" for a write to a port or to memory, "3FD?" for a read.
  std::vector<std::string> Traffic;
  // At each breakpoint, what followed the place in the line that went out last.
  std::vector<std::string> Assertions;

  UINT8 CmosIndex = 0;
  UINT32 PciAddress = 0;
  UINT8 SuperIoIndex = 0;
  UINT8 SuperIoDevice = 0;
};
