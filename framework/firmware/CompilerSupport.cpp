// What the compiler and the C++ library's headers expect every program to provide. This file is
// built with -fno-builtin, or its loops would be turned into calls to themselves.
#include "uefi/Types.h"

extern "C" {

void *memcpy(void *Destination, const void *Source, UINTN Size) {
  void *Next = Destination;
  asm volatile("rep movsb" : "+D"(Next), "+S"(Source), "+c"(Size) : : "memory");
  return Destination;
}

void *memset(void *Destination, int Value, UINTN Size) {
  void *Next = Destination;
  asm volatile("rep stosb" : "+D"(Next), "+c"(Size) : "a"(Value) : "memory");
  return Destination;
}

void *memmove(void *Destination, const void *Source, UINTN Size) {
  if (Destination <= Source) {
    return memcpy(Destination, Source, Size);
  }
  while (Size-- != 0) {
    static_cast<UINT8 *>(Destination)[Size] = static_cast<const UINT8 *>(Source)[Size];
  }
  return Destination;
}

int memcmp(const void *First, const void *Second, UINTN Size) {
  for (UINTN Index = 0; Index < Size; ++Index) {
    if (const int Difference = static_cast<const UINT8 *>(First)[Index] - static_cast<const UINT8 *>(Second)[Index]) {
      return Difference;
    }
  }
  return 0;
}

const void *memchr(const void *Bytes, int Value, UINTN Size) {
  for (const auto *Byte = static_cast<const UINT8 *>(Bytes); Size != 0; ++Byte, --Size) {
    if (*Byte == static_cast<UINT8>(Value)) {
      return Byte;
    }
  }
  return nullptr;
}

UINTN strlen(const CHAR8 *Text) {
  UINTN Length = 0;
  while (Text[Length] != '\0') {
    ++Length;
  }
  return Length;
}

// Referred to by any code that touches floating point.
int _fltused;  // NOLINT(bugprone-reserved-identifier)

}  // extern "C"

// Where the C++ library would throw, the caller has broken a precondition.
// NOLINTBEGIN(bugprone-reserved-identifier): the names are the library's.
namespace std {
void __throw_out_of_range_fmt(const char *, ...) { __builtin_trap(); }
void __throw_length_error(const char *) { __builtin_trap(); }
void __throw_logic_error(const char *) { __builtin_trap(); }
void __throw_bad_alloc() { __builtin_trap(); }
void __throw_bad_array_new_length() { __builtin_trap(); }
}  // namespace std
// NOLINTEND(bugprone-reserved-identifier)
