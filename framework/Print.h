// Formatted text.
//
//   %x  the low 32 bits in upper-case hexadecimal     %lx  all 64 bits (%X and %LX mean the same)
//   %d  the low 32 bits in signed decimal             %ld  all 64 bits
//   %c  a CHAR16      %s  a CHAR16 text      %a  an ASCII text
//   %g  a GUID, given by pointer                      %r   the name of a status
//
// A width pads a number with blanks, or with zeros when it starts with 0, as in %08x.
#pragma once

#include <concepts>
#include <initializer_list>
#include <span>

#include "framework/Text.h"

// Arguments keep their kind, so a placeholder that does not fit its argument prints nothing
// sensible but never follows a stray pointer.
struct PRINT_ARGUMENT {
  UINT64 Number = 0;
  TEXT Text;
  ASCII Ascii;
  EFI_GUID Guid{};

  PRINT_ARGUMENT() = default;
  PRINT_ARGUMENT(std::integral auto Value) : Number(static_cast<UINT64>(Value)) {}
  PRINT_ARGUMENT(TEXT Value) : Text(Value) {}
  PRINT_ARGUMENT(const CHAR16 *Value) : Text(Value) {}
  PRINT_ARGUMENT(ASCII Value) : Ascii(Value) {}
  PRINT_ARGUMENT(const CHAR8 *Value) : Ascii(Value) {}
  PRINT_ARGUMENT(const EFI_GUID *Value) : Guid(*Value) {}
};

using PRINT_ARGUMENTS = std::initializer_list<PRINT_ARGUMENT>;

// Prints as much as fits, terminates it, and returns it.
TEXT PrintArguments(std::span<CHAR16> Buffer, TEXT Format, PRINT_ARGUMENTS Arguments);
ASCII PrintArguments(std::span<CHAR8> Buffer, ASCII Format, PRINT_ARGUMENTS Arguments);

TEXT Print(std::span<CHAR16> Buffer, TEXT Format, const auto &...Arguments) {
  return PrintArguments(Buffer, Format, {Arguments...});
}

ASCII Print(std::span<CHAR8> Buffer, ASCII Format, const auto &...Arguments) {
  return PrintArguments(Buffer, Format, {Arguments...});
}
