#include "debug-output/Debug.h"

#include "debug-output/DeadLoop.h"
#include "debug-output/LevelMask.h"
#include "debug-output/SerialPorts.h"
#include "framework/Hardware.h"

namespace {

constexpr UINTN LINE_BUFFER_SIZE = 256;

void WriteLine(ASCII Format, PRINT_ARGUMENTS Arguments) {
  CHAR8 Buffer[LINE_BUFFER_SIZE];
  const BYTES Line = TextBytes(PrintArguments(Buffer, Format, Arguments));
  WriteDebugSerialPorts(Line.Data, Line.Size);
}

}  // namespace

void DebugPrint(UINT32 Level, ASCII Format, PRINT_ARGUMENTS Arguments) {
  if ((Level & QueryDebugLevelMask()) != 0) {
    WriteLine(Format, Arguments);
  }
}

void DebugAssert(const CHAR8 *File, UINTN Line, const CHAR8 *Expression) {
  WriteLine("ASSERT [%a] %a(%d): %a\n", {MODULE_NAME, File, Line, Expression});
  if constexpr ((DEBUG_PROPERTY_MASK & DEBUG_PROPERTY_ASSERT_BREAKPOINT) != 0) {
    CpuBreakpoint();
  } else if constexpr ((DEBUG_PROPERTY_MASK & DEBUG_PROPERTY_ASSERT_DEAD_LOOP) != 0) {
    PortMarkedDeadLoop();
  }
}
