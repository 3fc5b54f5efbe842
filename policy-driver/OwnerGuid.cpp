#include "policy-driver/OwnerGuid.h"

#include <algorithm>

#include "framework/Text.h"

namespace {

// One flaw anywhere spoils the whole text.
struct GUID_READER {
  TEXT Rest;
  bool Valid = true;

  TEXT Take(UINTN Count) {
    Valid = Valid && Count <= Rest.size();
    const TEXT Taken = Rest.substr(0, Count);
    Rest.remove_prefix(Taken.size());
    return Taken;
  }

  // The lenient reading stops at a mistyped digit, which would silently give another GUID.
  UINT64 Number(UINTN Count) {
    TEXT Digits = Take(Count);
    const UINT64 Value = TakeHexNumber(Digits);
    Valid = Valid && Digits.empty();
    return Value;
  }

  void Dash() { Valid = Take(1) == u"-" && Valid; }

  UINT64 Group() {
    const UINT64 Value = Number(Rest.find(u'-'));
    Dash();
    return Value;
  }
};

}  // namespace

EFI_STATUS ParseOwnerGuidText(const CHAR16 *Text, UINTN Length, EFI_GUID *Guid) {
  GUID_READER Reader{{Text, std::find(Text, Text + Length, u'\0')}};
  EFI_GUID Parsed{};
  Parsed.Data1 = static_cast<UINT32>(Reader.Group());
  Parsed.Data2 = static_cast<UINT16>(Reader.Group());
  Parsed.Data3 = static_cast<UINT16>(Reader.Group());
  for (UINTN Index = 0; Index < sizeof(Parsed.Data4); ++Index) {
    if (Index == 2) {
      Reader.Dash();
    }
    Parsed.Data4[Index] = static_cast<UINT8>(Reader.Number(2));
  }
  if (!Reader.Valid) {
    return EFI_NOT_FOUND;
  }
  *Guid = Parsed;
  return EFI_SUCCESS;
}
