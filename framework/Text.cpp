#include "framework/Text.h"

#include <algorithm>

namespace {

// Takes the leading characters that are among Skipped off Rest and returns how many there were.
UINTN SkipLeading(TEXT &Rest, TEXT Skipped) {
  const UINTN Count = std::min(Rest.find_first_not_of(Skipped), Rest.size());
  Rest.remove_prefix(Count);
  return Count;
}

}  // namespace

POOL<CHAR16> DuplicateText(TEXT Text) { return Concatenate<CHAR16>({TextBytes(Text), BytesOf(u'\0')}); }

POOL<CHAR8> DuplicateText(ASCII Text) { return Concatenate<CHAR8>({TextBytes(Text), BytesOf('\0')}); }

std::optional<ASCII> TerminatedAscii(BYTES Bytes) {
  const UINT8 *Terminator = std::find(Bytes.begin(), Bytes.end(), 0);
  if (Terminator == Bytes.end()) {
    return std::nullopt;
  }
  return ASCII{reinterpret_cast<const CHAR8 *>(Bytes.Data), static_cast<UINTN>(Terminator - Bytes.Data)};
}

std::optional<BYTES> TerminatedText(BYTES Bytes) {
  for (UINTN Offset = 0; const auto Char = Bytes.Read<CHAR16>(Offset); Offset += sizeof(CHAR16)) {
    if (*Char == u'\0') {
      return Bytes.Slice(0, Offset);
    }
  }
  return std::nullopt;
}

std::optional<UINT8> HexDigitValue(CHAR16 Digit) {
  if (Digit >= u'0' && Digit <= u'9') {
    return Digit - u'0';
  }
  if (Digit >= u'A' && Digit <= u'F') {
    return Digit - u'A' + 10;
  }
  if (Digit >= u'a' && Digit <= u'f') {
    return Digit - u'a' + 10;
  }
  return std::nullopt;
}

std::optional<UINT64> ParseNumber(TEXT Digits, UINT8 Base) {
  if (Digits.empty()) {
    return std::nullopt;
  }
  UINT64 Value = 0;
  for (const CHAR16 Char : Digits) {
    const auto Digit = HexDigitValue(Char);
    if (!Digit || *Digit >= Base || __builtin_mul_overflow(Value, Base, &Value) ||
        __builtin_add_overflow(Value, *Digit, &Value)) {
      return std::nullopt;
    }
  }
  return Value;
}

UINT64 TakeHexNumber(TEXT &Rest) {
  SkipLeading(Rest, u" \t");
  if (SkipLeading(Rest, u"0") != 0 && (Rest.starts_with(u'x') || Rest.starts_with(u'X'))) {
    Rest.remove_prefix(1);
  }
  const TEXT Start = Rest;
  const TEXT Digits = Start.substr(0, SkipLeading(Rest, u"0123456789ABCDEFabcdef"));
  return Digits.empty() ? 0 : ParseNumber(Digits, 16).value_or(UINT64_MAX);
}
