#include "framework/Hardware.h"

UINT8 IoRead8(UINT16 Port) {
  UINT8 Value = 0;
  asm volatile("inb %1, %0" : "=a"(Value) : "Nd"(Port));
  return Value;
}

UINT32 IoRead32(UINT16 Port) {
  UINT32 Value = 0;
  asm volatile("inl %1, %0" : "=a"(Value) : "Nd"(Port));
  return Value;
}

void IoWrite8(UINT16 Port, UINT8 Value) { asm volatile("outb %0, %1" : : "a"(Value), "Nd"(Port)); }

void IoWrite16(UINT16 Port, UINT16 Value) { asm volatile("outw %0, %1" : : "a"(Value), "Nd"(Port)); }

void IoWrite32(UINT16 Port, UINT32 Value) { asm volatile("outl %0, %1" : : "a"(Value), "Nd"(Port)); }

UINT32 MmioRead32(UINTN Address) { return *reinterpret_cast<volatile UINT32 *>(Address); }

void MmioWrite32(UINTN Address, UINT32 Value) { *reinterpret_cast<volatile UINT32 *>(Address) = Value; }

bool SetInterrupts(bool On) {
  constexpr UINT64 INTERRUPT_FLAG = 1 << 9;
  const bool WereOn = (__builtin_ia32_readeflags_u64() & INTERRUPT_FLAG) != 0;
  if (On) {
    asm volatile("sti" : : : "memory");
  } else {
    asm volatile("cli" : : : "memory");
  }
  return WereOn;
}

void CpuBreakpoint() { asm volatile("int3"); }
