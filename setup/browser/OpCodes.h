// Walking IFR.
#pragma once

#include "setup/Support.h"
#include "uefi/Ifr.h"

struct OPCODE {
  UINT8 Code;
  BYTES Bytes;
  BYTES Contents;  // What stands in its scope, without the closing END.

  // All zero when the opcode is too short for the record.
  template <class RECORD>
  RECORD As() const {
    return Bytes.Read<RECORD>().value_or(RECORD{});
  }
};

// Takes one opcode off Rest, and its whole scope with it. Nothing at the end or at a malformed opcode.
std::optional<OPCODE> TakeOpCode(BYTES &Rest);

// Visits opcodes at every depth, in order.
void ForEveryOpCode(BYTES OpCodes, const auto &Visit) {
  while (const auto OpCode = TakeOpCode(OpCodes)) {
    Visit(*OpCode);
    ForEveryOpCode(OpCode->Contents, Visit);
  }
}

// A little-endian number of up to eight bytes.
UINT64 NumberFrom(BYTES Bytes);
