#include "debug-output/DeadLoop.h"

#include "framework/Hardware.h"

void PortMarkedDeadLoop() {
  constexpr UINT16 MARK_PORT = 0xE8;
  constexpr UINT32 MARK_LOOP = 0x4C6F6F70;  // "Loop"
  constexpr UINT32 MARK_END = 0x4C456E64;   // "LEnd"

  IoWrite32(MARK_PORT, MARK_LOOP);
  volatile UINTN Released = 0;
  while (Released == 0) {
  }
  IoWrite32(MARK_PORT, MARK_END);
}
