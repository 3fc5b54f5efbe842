// CHAR16 and ASCII texts.
#pragma once

#include <optional>
#include <string_view>

#include "framework/Pool.h"

using TEXT = std::u16string_view;
using ASCII = std::string_view;

// Null counts as the empty text.
template <class CHAR>
std::basic_string_view<CHAR> OrEmpty(const CHAR *Text) {
  return Text != nullptr ? Text : std::basic_string_view<CHAR>{};
}

// The characters of a text, without a terminator.
template <class CHAR>
BYTES TextBytes(std::basic_string_view<CHAR> Text) {
  return {Text.data(), Text.size() * sizeof(CHAR)};
}

// Terminated pool copies; empty owners when there is no memory.
POOL<CHAR16> DuplicateText(TEXT Text);
POOL<CHAR8> DuplicateText(ASCII Text);

// Takes the text before the first Separator, and the separator, off the front of Rest. Without a
// separator that is all of it.
template <class CHAR>
std::basic_string_view<CHAR> TakeUntil(std::basic_string_view<CHAR> &Rest, CHAR Separator) {
  const auto Piece = Rest.substr(0, Rest.find(Separator));
  Rest.remove_prefix(Piece.size() < Rest.size() ? Piece.size() + 1 : Piece.size());
  return Piece;
}

// The text at the start of outside data, up to its terminator. Nothing when that is missing.
std::optional<ASCII> TerminatedAscii(BYTES Bytes);

// The same for CHAR16 text, which may be unaligned and is therefore given as bytes.
std::optional<BYTES> TerminatedText(BYTES Bytes);

std::optional<UINT8> HexDigitValue(CHAR16 Digit);

// One or more digits and nothing else, with a value that fits 64 bits.
std::optional<UINT64> ParseNumber(TEXT Digits, UINT8 Base);

// The lenient reading: blanks and tabs, zeros, an "x" after a zero, then hexadecimal digits. It
// takes what it read off the front of Rest. No digit gives 0, too many give all ones.
UINT64 TakeHexNumber(TEXT &Rest);
