// A line of text that is built piece by piece and never passes 478 characters.
#pragma once

#include "framework/Print.h"

constexpr UINTN TEXT_ACCUMULATOR_MAX_SIZE = 960;

struct TEXT_ACCUMULATOR {
  CHAR16 *Str;       // A pool text; null until the first piece.
  UINTN ByteLength;  // Without the terminator.
  UINTN MaxSize;
};

// A piece that does not fit, or for which there is no memory, is dropped whole. Returns Str->Str.
CHAR16 *AppendArguments(TEXT_ACCUMULATOR *Str, TEXT Format, PRINT_ARGUMENTS Arguments);

CHAR16 *AppendFormattedText(TEXT_ACCUMULATOR *Str, TEXT Format, const auto &...Arguments) {
  return AppendArguments(Str, Format, {Arguments...});
}
