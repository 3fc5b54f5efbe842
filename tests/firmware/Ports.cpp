#include <cstdio>

#include "framework/Hardware.h"
#include "tests/firmware/Firmware.h"

namespace {

PORTS &Ports() { return FIRMWARE::Current().Ports; }

void Log(UINTN Address, std::optional<UINT32> Written = std::nullopt) {
  char Line[32];
  std::snprintf(Line, sizeof(Line), Written ? "%zX=%02X" : "%zX?", Address, Written.value_or(0));
  Ports().Traffic.emplace_back(Line);
}

UART *UartAt(UINT16 Port) {
  const UINT16 Base = Port & ~7;
  return Base == 0x3F8 ? &Ports().Uarts[0] : Base == 0x2F8 ? &Ports().Uarts[1] : nullptr;
}

bool LatchIsOpen(const UART &Uart) { return (Uart.LineControl & 0x80) != 0; }

UINT8 ReadUart(UART &Uart, UINT16 Register) {
  switch (Register) {
    case 0:
    case 1:
      return LatchIsOpen(Uart) ? Uart.Divisor >> 8 * Register : 0;
    case 2:
      return Uart.FifoState | 0x01;
    case 3:
      return Uart.LineControl;
    case 5:
      if (Uart.BusyPolls != 0) {
        return --Uart.BusyPolls == 0 ? 0x20 : 0x00;  // The holding register empties first.
      }
      Uart.Queued = 0;
      return 0x60;
    default:
      return 0;
  }
}

void WriteUart(UART &Uart, UINT16 Register, UINT8 Value) {
  if (Register <= 1 && LatchIsOpen(Uart)) {
    Uart.Divisor = Register == 0 ? (Uart.Divisor & 0xFF00) | Value : (Uart.Divisor & 0xFF) | Value << 8;
  } else if (Register == 0) {
    Uart.Sent += static_cast<char>(Value);
    Uart.BusyPolls = 2;
    if (++Uart.Queued > 16) {
      ReportProblem("A UART's FIFO was overrun");
    }
  } else if (Register == 3) {
    Uart.LineControl = Value;
  }
}

UINT32 PciData() { return Ports().Pci.contains(Ports().PciAddress) ? Ports().Pci[Ports().PciAddress] : UINT32_MAX; }

}  // namespace

UINT8 IoRead8(UINT16 Port) {
  Log(Port);
  if (UART *Uart = UartAt(Port)) {
    return ReadUart(*Uart, Port & 7);
  }
  switch (Port) {
    case 0x4F:
      return Ports().SuperIo[Ports().SuperIoDevice][Ports().SuperIoIndex];
    case 0x71:
      return Ports().Cmos[Ports().CmosIndex];
    default:
      return (Port & ~3) == 0xCFC ? PciData() >> 8 * (Port & 3) : 0xFF;
  }
}

UINT32 IoRead32(UINT16 Port) {
  Log(Port);
  return Port == 0xCF8 ? Ports().PciAddress : Port == 0xCFC ? PciData() : UINT32_MAX;
}

void IoWrite8(UINT16 Port, UINT8 Value) {
  Log(Port, Value);
  PORTS &Model = Ports();
  if (UART *Uart = UartAt(Port)) {
    WriteUart(*Uart, Port & 7, Value);
  } else if (Port == 0x70) {
    Model.CmosIndex = Value & 0x7F;
  } else if (Port == 0x4E) {
    Model.SuperIoIndex = Value;
  } else if (Port == 0x4F) {
    (Model.SuperIoIndex == 0x07 ? Model.SuperIoDevice : Model.SuperIo[Model.SuperIoDevice][Model.SuperIoIndex]) = Value;
  }
}

void IoWrite32(UINT16 Port, UINT32 Value) {
  Log(Port, Value);
  if (Port == 0xCF8) {
    Ports().PciAddress = Value;
  } else if (Port == 0xCFC) {
    Ports().Pci[Ports().PciAddress] = Value;
  }
}

UINT32 MmioRead32(UINTN Address) {
  Log(Address);
  return UINT32_MAX;
}

void MmioWrite32(UINTN Address, UINT32 Value) { Log(Address, Value); }

bool SetInterrupts(bool On) {
  Ports().Traffic.emplace_back(On ? "sti" : "cli");
  return std::exchange(Ports().InterruptsOn, On);
}

void CpuBreakpoint() {
  const std::string &Sent = Ports().Uarts[1].Sent;
  const UINTN Start = Sent.find("): ", Sent.rfind("ASSERT [")) + 3;
  Ports().Assertions.push_back(Sent.substr(Start, Sent.size() - Start - 1));
}
