#include "framework/Chipset.h"

#include "framework/Hardware.h"

namespace {

constexpr UINT16 CMOS_INDEX_PORT = 0x70;
constexpr UINT16 CMOS_DATA_PORT = 0x71;

constexpr UINT32 BYTE_IN_REGISTER = 3;

// The code that we interrupted may be between its own two port accesses.
auto WithPciAddress(UINT32 Address, auto Access) {
  const bool InterruptsWereOn = SetInterrupts(false);
  const UINT32 Previous = IoRead32(PCI_ADDRESS_PORT);
  IoWrite32(PCI_ADDRESS_PORT, Address & ~BYTE_IN_REGISTER);
  const auto Value = Access();
  IoWrite32(PCI_ADDRESS_PORT, Previous);
  SetInterrupts(InterruptsWereOn);
  return Value;
}

}  // namespace

UINT8 PciRead8(UINT32 Address) {
  return WithPciAddress(Address, [=] { return IoRead8(PCI_DATA_PORT + (Address & BYTE_IN_REGISTER)); });
}

UINT32 PciRead32(UINT32 Address) {
  return WithPciAddress(Address, [] { return IoRead32(PCI_DATA_PORT); });
}

UINT32 PciWrite32(UINT32 Address, UINT32 Value) {
  return WithPciAddress(Address, [=] {
    IoWrite32(PCI_DATA_PORT, Value);
    return Value;
  });
}

UINT8 CmosRead8(UINT8 Index) {
  IoWrite8(CMOS_INDEX_PORT, Index);
  return IoRead8(CMOS_DATA_PORT);
}
