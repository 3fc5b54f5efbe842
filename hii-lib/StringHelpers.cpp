#include "hii-lib/StringHelpers.h"

#include "framework/Pool.h"

CHAR16 FoldToUpperChar16(CHAR16 Char) { return Char >= u'a' && Char <= u'z' ? Char - (u'a' - u'A') : Char; }

INTN CompareTextCaseless(const CHAR16 *First, const CHAR16 *Second) {
  while (*First != u'\0' && FoldToUpperChar16(*First) == FoldToUpperChar16(*Second)) {
    ++First;
    ++Second;
  }
  return FoldToUpperChar16(*First) - FoldToUpperChar16(*Second);
}

CHAR16 *DuplicateAsciiAsChar16(const CHAR8 *Source, UINTN Count) {
  POOL<CHAR16> Text = Source != nullptr ? AllocateZeroed<CHAR16>(Count + 1) : POOL<CHAR16>{};
  for (UINTN Index = 0; Text && Index < Count; ++Index) {
    Text[Index] = static_cast<UINT8>(Source[Index]);
  }
  return Text.Release();
}

void ByteToHexChars(UINT8 Value, CHAR16 *Out) {
  constexpr CHAR16 DIGITS[] = u"0123456789ABCDEF";
  Out[0] = DIGITS[Value >> 4];
  Out[1] = DIGITS[Value & 0xF];
}

void ReleaseIfNotNull(void *Buffer) {
  if (Buffer != nullptr) {
    FreePool(Buffer);
  }
}
