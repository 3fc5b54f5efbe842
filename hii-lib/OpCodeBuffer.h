// A growable buffer that collects the IFR opcodes of one dynamic section.
//
// An address that an append returns is good only until the next append to the same buffer. When the
// buffer cannot grow, the append returns null and the buffer remembers it, so that callers may emit
// a whole page without a test and UpdateFormSection refuses the half of one.
#pragma once

#include "framework/Bytes.h"
#include "framework/Owner.h"

struct IFR_OPCODE_BUFFER {
  UINT8 *Bytes;
  UINTN Capacity;
  UINTN Used;
  bool Incomplete;

  BYTES View() const { return {Bytes, Used}; }
};

// Null when there is no memory.
IFR_OPCODE_BUFFER *CreateOpCodeBuffer();
void DestroyOpCodeBuffer(IFR_OPCODE_BUFFER *OpCodeHandle);

using OPCODE_BUFFER = OWNER<IFR_OPCODE_BUFFER, DestroyOpCodeBuffer>;

UINTN GetOpCodeBufferLength(const IFR_OPCODE_BUFFER *OpCodeHandle);

// Size new bytes at the end, not yet written.
UINT8 *ReserveOpCodeSpace(IFR_OPCODE_BUFFER *OpCodeHandle, UINTN Size);

// Writes the header into the template and appends it. The extension's bytes are the caller's to fill.
UINT8 *AppendOpCodeWithExtension(IFR_OPCODE_BUFFER *OpCodeHandle, void *OpCodeTemplate, UINT8 OpCode, UINTN OpCodeSize,
                                 UINTN ExtensionSize, UINT8 Scope);
UINT8 *AppendOpCode(IFR_OPCODE_BUFFER *OpCodeHandle, void *OpCodeTemplate, UINT8 OpCode, UINTN OpCodeSize);

UINT8 *AppendRawBytes(IFR_OPCODE_BUFFER *OpCodeHandle, const UINT8 *RawBuffer, UINTN Size);
UINT8 *AppendOpCodeBuffer(IFR_OPCODE_BUFFER *OpCodeHandle, const IFR_OPCODE_BUFFER *RawOpCodeHandle);
