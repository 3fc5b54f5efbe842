#include "file-explorer/TextAccumulator.h"

#include "debug-output/Debug.h"

CHAR16 *AppendArguments(TEXT_ACCUMULATOR *Str, TEXT Format, PRINT_ARGUMENTS Arguments) {
  Str->MaxSize = TEXT_ACCUMULATOR_MAX_SIZE;
  // A piece that is cut here is too long for the line anyway.
  CHAR16 Scratch[TEXT_ACCUMULATOR_MAX_SIZE / sizeof(CHAR16)];
  const BYTES Piece = TextBytes(PrintArguments(Scratch, Format, Arguments));
  if (Str->ByteLength + Piece.Size + sizeof(CHAR16) >= Str->MaxSize) {
    return Str->Str;
  }
  POOL<CHAR16> Longer = Concatenate<CHAR16>({{Str->Str, Str->ByteLength}, Piece, BytesOf(u'\0')});
  ASSERT_WITH_TEXT(Longer, "Str->Str != ((void *) 0)");
  if (Longer) {
    const POOL<CHAR16> Shorter{std::exchange(Str->Str, Longer.Release())};
    Str->ByteLength += Piece.Size;
  }
  return Str->Str;
}
