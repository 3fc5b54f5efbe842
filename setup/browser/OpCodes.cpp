#include "setup/browser/OpCodes.h"

std::optional<OPCODE> TakeOpCode(BYTES &Rest) {
  UINTN Depth = 0;
  UINTN Offset = 0;
  while (const auto Header = Rest.Read<EFI_IFR_OP_HEADER>(Offset)) {
    const UINTN Length = Header->LengthAndScope & EFI_IFR_LENGTH_MASK;
    const bool IsEnd = Header->OpCode == EFI_IFR_END_OP;
    if (Length < sizeof(*Header) || !Rest.Slice(Offset, Length) || (IsEnd && Depth == 0)) {
      break;
    }
    if (IsEnd) {
      --Depth;
    } else if ((Header->LengthAndScope & EFI_IFR_SCOPE_BIT) != 0) {
      ++Depth;
    }
    if (Depth == 0) {
      const BYTES First{Rest.Data, static_cast<UINTN>(Rest.Data[1] & EFI_IFR_LENGTH_MASK)};
      const OPCODE OpCode{Rest.Data[0], First, Rest.Slice(0, Offset)->From(First.Size)};
      Rest = Rest.From(Offset + Length);
      return OpCode;
    }
    Offset += Length;
  }
  return std::nullopt;
}

UINT64 NumberFrom(BYTES Bytes) {
  UINT64 Number = 0;
  Bytes.Slice(0, sizeof(Number)).value_or(Bytes).CopyTo(&Number);
  return Number;
}
