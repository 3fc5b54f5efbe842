// The labels between which a form's dynamic section lies.
#pragma once

#include "uefi/Ifr.h"

constexpr EFI_GUID FORM_LABEL_GUID = "0F0B1735-87A0-4193-B266-538C38AF48CE"_guid;
constexpr UINT8 LABEL_KIND_LABEL = 0;
constexpr UINT16 FORM_END_LABEL = 0x8FFF;

struct [[gnu::packed]] IFR_LABEL_OPCODE {
  EFI_IFR_OP_HEADER Header;
  EFI_GUID Guid;
  UINT8 LabelKind;
  UINT16 LabelNumber;
};
static_assert(sizeof(IFR_LABEL_OPCODE) == 21);

// A section is found by comparing whole labels, so static and run-time ones are both made here.
constexpr IFR_LABEL_OPCODE MakeLabel(UINT16 Number) {
  return {{EFI_IFR_GUID_OP, sizeof(IFR_LABEL_OPCODE)}, FORM_LABEL_GUID, LABEL_KIND_LABEL, Number};
}
