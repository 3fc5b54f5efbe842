#include "setup/firmware/UBootQuirks.h"

#include "framework/Chipset.h"
#include "framework/Hardware.h"
#include "framework/Services.h"

namespace {

decltype(EFI_SIMPLE_TEXT_INPUT_PROTOCOL::ReadKeyStroke) mReadKeyStroke;
constinit std::optional<EFI_INPUT_KEY> mReadAhead;

EFI_STATUS ReadKeyStroke(EFI_SIMPLE_TEXT_INPUT_PROTOCOL *This, EFI_INPUT_KEY *Key) {
  constexpr UINTN FASTER_THAN_TYPING_US = 5'000;
  if (mReadAhead) {
    *Key = *std::exchange(mReadAhead, std::nullopt);
  } else {
    RETURN_IF_ERROR(mReadKeyStroke(This, Key));
  }
  if (Key->UnicodeChar != u'4') {
    return EFI_SUCCESS;
  }
  gBS->Stall(FASTER_THAN_TYPING_US);
  if (EFI_INPUT_KEY Next{}; !EFI_ERROR(mReadKeyStroke(This, &Next))) {
    if (Next.UnicodeChar == u'~') {
      *Key = {SCAN_END, 0};
    } else {
      mReadAhead = Next;
    }
  }
  return EFI_SUCCESS;
}

}  // namespace

void EnableSse() {
  asm volatile(
      "mov %%cr0, %%rax; and $~0x4, %%rax; mov %%rax, %%cr0;"  // No emulation.
      "mov %%cr4, %%rax; or $0x600, %%rax; mov %%rax, %%cr4"   // State saving and exceptions.
      :
      :
      : "rax", "memory");
}

void KeepKeySequencesWhole() {
  // The emulated port takes as many bytes in one go as its receive trigger level.
  constexpr UINT16 CONSOLE_FIFO_CONTROL = 0x3F8 + 2;
  constexpr UINT8 FIFO_ON_WITH_TRIGGER_AT_14 = 0xC1;
  IoWrite8(CONSOLE_FIFO_CONTROL, FIFO_ON_WITH_TRIGGER_AT_14);
}

void MendEndKey() { mReadKeyStroke = std::exchange(gST->ConIn->ReadKeyStroke, ReadKeyStroke); }

void PowerOff() {
  constexpr UINT32 POWER_MANAGEMENT_BASE = PciAddress(0, 1, 3, 0x40);
  constexpr UINT16 CONTROL_REGISTER = 4;
  constexpr UINT16 ENTER_SOFT_OFF = 0x2000;
  constexpr UINTN DRAIN_CONSOLE_US = 50'000;
  gBS->Stall(DRAIN_CONSOLE_US);
  IoWrite16((PciRead32(POWER_MANAGEMENT_BASE) & 0xFFC0) + CONTROL_REGISTER, ENTER_SOFT_OFF);
  for (;;) {
    asm volatile("hlt");
  }
}
