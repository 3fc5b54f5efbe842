// The one checked door to outside data: files, variables, tables and packages.
#pragma once

#include <cstring>
#include <optional>
#include <type_traits>

#include "uefi/Types.h"

// Bytes that belong to someone else. Nothing here reads outside them, assumes alignment or lets a
// sum wrap.
struct BYTES {
  const UINT8 *Data = nullptr;
  UINTN Size = 0;

  constexpr BYTES() = default;
  BYTES(const void *Start, UINTN Length) : Data(static_cast<const UINT8 *>(Start)), Size(Length) {}

  std::optional<BYTES> Slice(UINTN Offset, UINTN Length) const {
    if (Offset > Size || Length > Size - Offset) {
      return std::nullopt;
    }
    return BYTES{Data + Offset, Length};
  }

  // Everything from Offset on; nothing when Offset lies beyond the end.
  BYTES From(UINTN Offset) const { return Offset < Size ? BYTES{Data + Offset, Size - Offset} : BYTES{}; }

  template <class T>
  std::optional<T> Read(UINTN Offset = 0) const {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto Field = Slice(Offset, sizeof(T));
    if (!Field) {
      return std::nullopt;
    }
    T Value;
    Field->CopyTo(&Value);
    return Value;
  }

  // Returns the end of the copy.
  UINT8 *CopyTo(void *Destination) const {
    if (Size != 0) {
      std::memcpy(Destination, Data, Size);
    }
    return static_cast<UINT8 *>(Destination) + Size;
  }

  bool StartsWith(BYTES Prefix) const { return Slice(0, Prefix.Size) == Prefix; }

  const UINT8 *begin() const { return Data; }
  const UINT8 *end() const { return Data + Size; }

  friend bool operator==(BYTES First, BYTES Second) {
    return First.Size == Second.Size && (First.Size == 0 || std::memcmp(First.Data, Second.Data, First.Size) == 0);
  }
};

template <class T>
BYTES BytesOf(const T &Object) {
  static_assert(std::is_trivially_copyable_v<T>);
  return {&Object, sizeof(T)};
}
