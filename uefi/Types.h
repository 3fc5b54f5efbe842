// The UEFI standard's base types.
//
// No routine is marked with a calling convention: the image's target uses UEFI's by default, and on
// the host both sides of every call are compiled together.
#pragma once

#include <cstddef>
#include <cstdint>

using UINT8 = std::uint8_t;
using UINT16 = std::uint16_t;
using UINT32 = std::uint32_t;
using UINT64 = std::uint64_t;
using UINTN = std::size_t;
using INT8 = std::int8_t;
using INT16 = std::int16_t;
using INT32 = std::int32_t;
using INT64 = std::int64_t;
using INTN = std::ptrdiff_t;
using CHAR8 = char;
using CHAR16 = char16_t;
using BOOLEAN = UINT8;

constexpr BOOLEAN TRUE = 1;
constexpr BOOLEAN FALSE = 0;

using EFI_HANDLE = void *;
using EFI_EVENT = void *;

static_assert(sizeof(UINTN) == 8 && sizeof(void *) == 8);

// Byte-aligned, because GUIDs stand at any offset of device paths, forms and signature lists.
struct [[gnu::packed]] EFI_GUID {
  UINT32 Data1;
  UINT16 Data2;
  UINT16 Data3;
  UINT8 Data4[8];

  friend constexpr bool operator==(const EFI_GUID &, const EFI_GUID &) = default;
};
static_assert(sizeof(EFI_GUID) == 16);

// A GUID in its registry form. A mistyped one does not compile.
consteval EFI_GUID operator""_guid(const CHAR8 *Text, UINTN Length) {
  const auto Hex = [Text](UINTN At, UINTN Digits) {
    UINT32 Value = 0;
    for (UINTN Index = At; Index < At + Digits; ++Index) {
      const CHAR8 Digit = Text[Index];
      if ((Digit < '0' || Digit > '9') && (Digit < 'A' || Digit > 'F')) {
        __builtin_trap();
      }
      Value = Value * 16 + (Digit <= '9' ? Digit - '0' : Digit - 'A' + 10);
    }
    return Value;
  };
  if (Length != 36 || Text[8] != '-' || Text[13] != '-' || Text[18] != '-' || Text[23] != '-') {
    __builtin_trap();
  }
  EFI_GUID Guid{Hex(0, 8), static_cast<UINT16>(Hex(9, 4)), static_cast<UINT16>(Hex(14, 4)), {}};
  for (UINTN Index = 0; Index < 8; ++Index) {
    Guid.Data4[Index] = static_cast<UINT8>(Hex((Index < 2 ? 19 : 20) + 2 * Index, 2));
  }
  return Guid;
}

struct [[gnu::packed]] EFI_TIME {
  UINT16 Year;
  UINT8 Month;
  UINT8 Day;
  UINT8 Hour;
  UINT8 Minute;
  UINT8 Second;
  UINT8 Pad1;
  UINT32 Nanosecond;
  INT16 TimeZone;
  UINT8 Daylight;
  UINT8 Pad2;
};
static_assert(sizeof(EFI_TIME) == 16);

using EFI_STATUS = UINTN;

constexpr EFI_STATUS EFI_ERROR_BIT = EFI_STATUS{1} << 63;

constexpr EFI_STATUS EFI_SUCCESS = 0;
constexpr EFI_STATUS EFI_WARN_DELETE_FAILURE = 2;
constexpr EFI_STATUS EFI_LOAD_ERROR = EFI_ERROR_BIT | 1;
constexpr EFI_STATUS EFI_INVALID_PARAMETER = EFI_ERROR_BIT | 2;
constexpr EFI_STATUS EFI_UNSUPPORTED = EFI_ERROR_BIT | 3;
constexpr EFI_STATUS EFI_BAD_BUFFER_SIZE = EFI_ERROR_BIT | 4;
constexpr EFI_STATUS EFI_BUFFER_TOO_SMALL = EFI_ERROR_BIT | 5;
constexpr EFI_STATUS EFI_NOT_READY = EFI_ERROR_BIT | 6;
constexpr EFI_STATUS EFI_DEVICE_ERROR = EFI_ERROR_BIT | 7;
constexpr EFI_STATUS EFI_WRITE_PROTECTED = EFI_ERROR_BIT | 8;
constexpr EFI_STATUS EFI_OUT_OF_RESOURCES = EFI_ERROR_BIT | 9;
constexpr EFI_STATUS EFI_VOLUME_CORRUPTED = EFI_ERROR_BIT | 10;
constexpr EFI_STATUS EFI_VOLUME_FULL = EFI_ERROR_BIT | 11;
constexpr EFI_STATUS EFI_NO_MEDIA = EFI_ERROR_BIT | 12;
constexpr EFI_STATUS EFI_NOT_FOUND = EFI_ERROR_BIT | 14;
constexpr EFI_STATUS EFI_ACCESS_DENIED = EFI_ERROR_BIT | 15;
constexpr EFI_STATUS EFI_TIMEOUT = EFI_ERROR_BIT | 18;
constexpr EFI_STATUS EFI_ALREADY_STARTED = EFI_ERROR_BIT | 20;
constexpr EFI_STATUS EFI_ABORTED = EFI_ERROR_BIT | 21;
constexpr EFI_STATUS EFI_SECURITY_VIOLATION = EFI_ERROR_BIT | 26;
constexpr EFI_STATUS EFI_INVALID_LANGUAGE = EFI_ERROR_BIT | 32;
constexpr EFI_STATUS EFI_COMPROMISED_DATA = EFI_ERROR_BIT | 33;

constexpr bool EFI_ERROR(EFI_STATUS Status) { return (Status & EFI_ERROR_BIT) != 0; }

// A member of a table or protocol that this project never calls; it only keeps its place.
using UNUSED_MEMBER = EFI_STATUS (*)();
