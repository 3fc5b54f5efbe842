#include "hii-lib/OpCodeBuffer.h"

#include "debug-output/Debug.h"
#include "hii-lib/StringHelpers.h"
#include "uefi/Ifr.h"

namespace {

constexpr UINTN GROWTH = 512;

}  // namespace

IFR_OPCODE_BUFFER *CreateOpCodeBuffer() {
  POOL<IFR_OPCODE_BUFFER> Buffer = AllocateZeroed<IFR_OPCODE_BUFFER>();
  if (!Buffer) {
    return nullptr;
  }
  Buffer->Bytes = Allocate<UINT8>(GROWTH).Release();
  Buffer->Capacity = GROWTH;
  return Buffer->Bytes != nullptr ? Buffer.Release() : nullptr;
}

void DestroyOpCodeBuffer(IFR_OPCODE_BUFFER *OpCodeHandle) {
  ASSERT_NOT_NULL(OpCodeHandle);
  ReleaseIfNotNull(OpCodeHandle->Bytes);
  FreePool(OpCodeHandle);
}

UINTN GetOpCodeBufferLength(const IFR_OPCODE_BUFFER *OpCodeHandle) { return OpCodeHandle->Used; }

UINT8 *ReserveOpCodeSpace(IFR_OPCODE_BUFFER *OpCodeHandle, UINTN Size) {
  ASSERT_NOT_NULL(OpCodeHandle);
  IFR_OPCODE_BUFFER &Buffer = *OpCodeHandle;
  if (Size > Buffer.Capacity - Buffer.Used) {
    UINTN Capacity = 0;
    if (__builtin_add_overflow(Buffer.Capacity + GROWTH, Size, &Capacity) ||
        !Grow(Buffer.Bytes, Buffer.Capacity, Capacity)) {
      Buffer.Incomplete = true;
      return nullptr;
    }
    Buffer.Capacity = Capacity;
  }
  return Buffer.Bytes + std::exchange(Buffer.Used, Buffer.Used + Size);
}

UINT8 *AppendOpCodeWithExtension(IFR_OPCODE_BUFFER *OpCodeHandle, void *OpCodeTemplate, UINT8 OpCode, UINTN OpCodeSize,
                                 UINTN ExtensionSize, UINT8 Scope) {
  ASSERT_NOT_NULL(OpCodeTemplate);
  ASSERT((OpCodeSize + ExtensionSize) <= 0x7F);
  const UINT8 Length = (OpCodeSize + ExtensionSize) & EFI_IFR_LENGTH_MASK;
  *static_cast<EFI_IFR_OP_HEADER *>(OpCodeTemplate) = {
      OpCode, static_cast<UINT8>((Scope & 1) != 0 ? Length | EFI_IFR_SCOPE_BIT : Length)};

  UINT8 *Appended = ReserveOpCodeSpace(OpCodeHandle, OpCodeSize + ExtensionSize);
  if (Appended != nullptr) {
    BYTES{OpCodeTemplate, OpCodeSize}.CopyTo(Appended);
  }
  return Appended;
}

UINT8 *AppendOpCode(IFR_OPCODE_BUFFER *OpCodeHandle, void *OpCodeTemplate, UINT8 OpCode, UINTN OpCodeSize) {
  return AppendOpCodeWithExtension(OpCodeHandle, OpCodeTemplate, OpCode, OpCodeSize, 0, 0);
}

UINT8 *AppendRawBytes(IFR_OPCODE_BUFFER *OpCodeHandle, const UINT8 *RawBuffer, UINTN Size) {
  ASSERT_NOT_NULL(RawBuffer);
  UINT8 *Appended = ReserveOpCodeSpace(OpCodeHandle, Size);
  if (Appended != nullptr) {
    BYTES{RawBuffer, Size}.CopyTo(Appended);
  }
  return Appended;
}

UINT8 *AppendOpCodeBuffer(IFR_OPCODE_BUFFER *OpCodeHandle, const IFR_OPCODE_BUFFER *RawOpCodeHandle) {
  ASSERT_NOT_NULL(RawOpCodeHandle);
  OpCodeHandle->Incomplete |= RawOpCodeHandle->Incomplete;
  return AppendRawBytes(OpCodeHandle, RawOpCodeHandle->Bytes, RawOpCodeHandle->Used);
}
