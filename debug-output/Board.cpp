#include "debug-output/Board.h"

#include <iterator>
#include <optional>

#include "framework/Chipset.h"
#include "framework/Hardware.h"

namespace {

constexpr UINT32 SIDEBAND_BASE_REGISTER = PciAddress(0, 31, 1, 0x10);
constexpr UINT32 LPC_DECODE_REGISTER = PciAddress(0, 31, 0, 0x80);

constexpr UINT32 COM_DECODE_RANGES = 0x1010;
constexpr UINT32 COM_DECODE_ENABLES = 0x340B;

// The chipset mirrors some bits of the decode register in memory.
struct DECODE_MIRROR {
  UINT32 Offset;
  UINT32 Value;
  UINT32 Mask;
};
constexpr DECODE_MIRROR DECODE_MIRRORS[] = {
    {0xEF2770, COM_DECODE_RANGES, 0x1377},
    {0xEF2774, COM_DECODE_ENABLES, 0x000F},
};

constexpr UINT16 SUPER_IO_INDEX_PORT = 0x4E;
constexpr UINT16 SUPER_IO_DATA_PORT = 0x4F;

constexpr UINT8 SUPER_IO_DEVICE = 0x07;
constexpr UINT8 SUPER_IO_ACTIVATE = 0x30;
constexpr UINT8 SUPER_IO_BASE_HIGH = 0x60;
constexpr UINT8 SUPER_IO_BASE_LOW = 0x61;
constexpr UINT8 SUPER_IO_IRQ = 0x70;

struct SUPER_IO_UART {
  UINT8 Device;
  UINT16 Base;
  UINT8 Irq;
};
constexpr SUPER_IO_UART SUPER_IO_UARTS[] = {{3, 0x3F8, 4}, {2, 0x2F8, 3}};

void WriteSuperIo(UINT8 Index, UINT8 Value) {
  IoWrite8(SUPER_IO_INDEX_PORT, Index);
  IoWrite8(SUPER_IO_DATA_PORT, Value);
}

bool IsActive(const SUPER_IO_UART &Uart) {
  WriteSuperIo(SUPER_IO_DEVICE, Uart.Device);
  IoWrite8(SUPER_IO_INDEX_PORT, SUPER_IO_ACTIVATE);
  return IoRead8(SUPER_IO_DATA_PORT) == 1;
}

// An unconfigured device gives no address, an absent one reads as I/O space, and a sum that wraps lands
// low. Writing there would hit somebody's memory.
std::optional<UINT32> MirrorBase(UINT32 BaseRegister) {
  constexpr UINT32 IO_SPACE = 0x1;
  const UINT32 Base = BaseRegister & ~UINT32{0xFF};
  const bool Wraps = Base > UINT32_MAX - std::end(DECODE_MIRRORS)[-1].Offset;
  return Base == 0 || (BaseRegister & IO_SPACE) != 0 || Wraps ? std::nullopt : std::optional{Base};
}

}  // namespace

EFI_STATUS BoardSerialPortHook() {
  EnableLpcComDecode();
  return EFI_SUCCESS;
}

void EnableLpcComDecode() {
  IoWrite32(PCI_ADDRESS_PORT, SIDEBAND_BASE_REGISTER);
  if (const auto Base = MirrorBase(IoRead32(PCI_DATA_PORT))) {
    for (const DECODE_MIRROR &Mirror : DECODE_MIRRORS) {
      const UINT32 Address = *Base + Mirror.Offset;
      MmioRead32(Address);
      MmioWrite32(Address, Mirror.Value & Mirror.Mask);
    }
  }
  IoWrite32(PCI_ADDRESS_PORT, LPC_DECODE_REGISTER);
  IoWrite32(PCI_DATA_PORT, COM_DECODE_ENABLES << 16 | COM_DECODE_RANGES);
  ProgramSuperIoUarts();
}

void ProgramSuperIoUarts() {
  bool AnyActive = false;
  for (const SUPER_IO_UART &Uart : SUPER_IO_UARTS) {
    AnyActive |= IsActive(Uart);
  }
  if (AnyActive) {
    return;
  }
  for (const SUPER_IO_UART &Uart : SUPER_IO_UARTS) {
    WriteSuperIo(SUPER_IO_DEVICE, Uart.Device);
    WriteSuperIo(SUPER_IO_BASE_HIGH, Uart.Base >> 8);
    WriteSuperIo(SUPER_IO_BASE_LOW, Uart.Base & 0xFF);
    WriteSuperIo(SUPER_IO_IRQ, Uart.Irq);
    WriteSuperIo(SUPER_IO_ACTIVATE, 1);
  }
}
