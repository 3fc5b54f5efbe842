#include "debug-output/SerialPorts.h"

#include <algorithm>
#include <iterator>

#include "debug-output/Board.h"
#include "debug-output/BuildSettings.h"
#include "framework/Chipset.h"
#include "framework/Hardware.h"
#include "framework/Status.h"

namespace {

constexpr UINTN PORTS[] = {0x3F8, 0x2F8};

constexpr UINTN UART_THR = 0;
constexpr UINTN UART_DLL = 0;
constexpr UINTN UART_DLM = 1;
constexpr UINTN UART_IIR = 2;
constexpr UINTN UART_FCR = 2;
constexpr UINTN UART_LCR = 3;
constexpr UINTN UART_MCR = 4;
constexpr UINTN UART_LSR = 5;

constexpr UINT8 IIR_FIFO_STATE = 0xC0;
constexpr UINT8 FCR_FIFO_ENABLE = 0x01;
constexpr UINT8 FCR_FIFO_RESETS = 0x06;
constexpr UINT8 FCR_EXTENDED_FIFO = 0x20;
constexpr UINT8 LCR_FORMAT = 0x3F;
constexpr UINT8 LCR_DIVISOR_LATCH = 0x80;
constexpr UINT8 LSR_HOLDING_EMPTY = 0x20;
constexpr UINT8 LSR_TRANSMITTER_EMPTY = 0x40;
constexpr UINT8 LSR_IDLE = LSR_HOLDING_EMPTY | LSR_TRANSMITTER_EMPTY;

constexpr UINTN BURST_SIZE = (SERIAL_FIFO_CONTROL & FCR_FIFO_ENABLE) == 0     ? 1
                             : (SERIAL_FIFO_CONTROL & FCR_EXTENDED_FIFO) == 0 ? 16
                                                                              : SERIAL_EXTENDED_FIFO_SIZE;

// Bits 1 and 2 of this CMOS byte choose the baud rate.
constexpr UINT8 CMOS_BAUD_RATE = 0x6F;
constexpr UINT32 BAUD_RATES[] = {115200, 57600, 19200, 9600};
constexpr UINT32 BAUD_RATE_AT_DIVISOR_1 = 115200;

// With this value in this register the FIFOs are reset before a write and must be fully enabled.
constexpr UINT32 FIFO_MODE_REGISTER = PciAddress(0, 0, 0, 0xFC);
constexpr UINT8 FIFO_MODE_STRICT = 4;

// An absent UART reads as all ones and passes at once.
void WaitForLineStatus(UINTN Port, UINT8 Bits) {
  while ((ReadUartRegister(Port, UART_LSR) & Bits) != Bits) {
  }
}

UINT16 ReadDivisor(UINTN Port) {
  WriteUartRegister(Port, UART_LCR, ReadUartRegister(Port, UART_LCR) | LCR_DIVISOR_LATCH);
  const UINT8 High = ReadUartRegister(Port, UART_DLM);
  const UINT8 Low = ReadUartRegister(Port, UART_DLL);
  WriteUartRegister(Port, UART_LCR, ReadUartRegister(Port, UART_LCR) & ~LCR_DIVISOR_LATCH);
  return High << 8 | Low;
}

void SetUpPort(UINTN Port, UINT16 Divisor) {
  const bool FormatMatches = (ReadUartRegister(Port, UART_LCR) & LCR_FORMAT) == (SERIAL_LINE_CONTROL & LCR_FORMAT);
  if (ReadDivisor(Port) == Divisor && FormatMatches) {
    return;
  }
  WaitForLineStatus(Port, LSR_IDLE);
  WriteUartRegister(Port, UART_LCR, LCR_DIVISOR_LATCH);
  WriteUartRegister(Port, UART_DLM, Divisor >> 8);
  WriteUartRegister(Port, UART_DLL, Divisor & 0xFF);
  WriteUartRegister(Port, UART_LCR, SERIAL_LINE_CONTROL & LCR_FORMAT);
  WriteUartRegister(Port, UART_FCR, 0);
  WriteUartRegister(Port, UART_FCR, SERIAL_FIFO_CONTROL & (FCR_FIFO_ENABLE | FCR_EXTENDED_FIFO));
  WriteUartRegister(Port, UART_MCR, 0);
}

void Flush() {
  for (const UINTN Port : PORTS) {
    WaitForLineStatus(Port, LSR_IDLE);
  }
  for (const UINTN Port : PORTS) {
    while (!IsSerialWritable(Port)) {
    }
  }
}

void WriteBurst(const UINT8 *Bytes, UINTN Count) {
  for (const UINTN Port : PORTS) {
    WaitForLineStatus(Port, LSR_TRANSMITTER_EMPTY);
  }
  for (UINTN Index = 0; Index < Count; ++Index) {
    while (std::none_of(std::begin(PORTS), std::end(PORTS), IsSerialWritable)) {
    }
    for (const UINTN Port : PORTS) {
      WriteUartRegister(Port, UART_THR, Bytes[Index]);
    }
  }
}

}  // namespace

static_assert(!SERIAL_MEMORY_MAPPED, "The registers are reached by port I/O only.");

UINT8 ReadUartRegister(UINTN Base, UINTN Index) { return IoRead8(Base + Index * SERIAL_REGISTER_STRIDE); }

void WriteUartRegister(UINTN Base, UINTN Index, UINT8 Value) { IoWrite8(Base + Index * SERIAL_REGISTER_STRIDE, Value); }

UINTN LookUpSerialBase() {
  static_assert(SERIAL_PCI_DEVICE_COUNT == 0, "There is no lookup of a UART behind PCI bridges.");
  return SERIAL_BASE;
}

BOOLEAN IsSerialWritable(UINTN) {
  static_assert(!SERIAL_HARDWARE_FLOW_CONTROL, "DSR and CTS are not tested.");
  return TRUE;
}

UINT32 UpdatePciRegister(UINTN PciAddress, UINT32 Data, UINT32 Mask) {
  const UINT32 Current = PciRead32(PciAddress) & Mask;
  return Current != 0 ? Current : PciWrite32(PciAddress, Data & Mask);
}

EFI_STATUS InitDebugSerialPorts() {
  RETURN_IF_ERROR(BoardSerialPortHook());
  if (LookUpSerialBase() == 0) {
    return EFI_DEVICE_ERROR;
  }
  const UINT32 BaudRate = BAUD_RATES[CmosRead8(CMOS_BAUD_RATE) >> 1 & 3];
  for (const UINTN Port : PORTS) {
    SetUpPort(Port, BAUD_RATE_AT_DIVISOR_1 / BaudRate);
  }
  return EFI_SUCCESS;
}

UINTN WriteDebugSerialPorts(const UINT8 *Buffer, UINTN NumberOfBytes) {
  const UINTN Base = LookUpSerialBase();
  if (Buffer == nullptr || Base == 0) {
    return 0;
  }
  const bool Strict = PciRead8(FIFO_MODE_REGISTER) == FIFO_MODE_STRICT;
  if (NumberOfBytes == 0) {
    Flush();
    return 0;
  }
  if (Strict) {
    WriteUartRegister(Base, UART_FCR, FCR_FIFO_ENABLE | FCR_FIFO_RESETS);
  }
  for (UINTN Sent = 0; Sent < NumberOfBytes; Sent += BURST_SIZE) {
    const UINT8 FifoState = ReadUartRegister(Base, UART_IIR) & IIR_FIFO_STATE;
    if (FifoState == 0 || (Strict && FifoState != IIR_FIFO_STATE)) {
      return 0;
    }
    WriteBurst(Buffer + Sent, std::min(BURST_SIZE, NumberOfBytes - Sent));
  }
  return NumberOfBytes;
}
