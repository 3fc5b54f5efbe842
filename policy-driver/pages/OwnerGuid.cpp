#include "policy-driver/pages/OwnerGuid.h"

#include <algorithm>
#include <limits>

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

  // A mistyped digit, at which the lenient reading stops, or one too many would silently give another GUID.
  template <class FIELD>
  FIELD Number(UINTN Count) {
    TEXT Digits = Take(Count);
    const UINT64 Value = TakeHexNumber(Digits);
    Valid = Valid && Digits.empty() && Value <= std::numeric_limits<FIELD>::max();
    return static_cast<FIELD>(Value);
  }

  void Dash() { Valid = Take(1) == u"-" && Valid; }

  template <class FIELD>
  FIELD Group() {
    const auto Value = Number<FIELD>(Rest.find(u'-'));
    Dash();
    return Value;
  }
};

}  // namespace

EFI_STATUS ParseOwnerGuidText(const CHAR16 *Text, UINTN Length, EFI_GUID *Guid) {
  GUID_READER Reader{{Text, std::find(Text, Text + Length, u'\0')}};
  EFI_GUID Parsed{};
  Parsed.Data1 = Reader.Group<UINT32>();
  Parsed.Data2 = Reader.Group<UINT16>();
  Parsed.Data3 = Reader.Group<UINT16>();
  for (UINTN Index = 0; Index < sizeof(Parsed.Data4); ++Index) {
    if (Index == 2) {
      Reader.Dash();
    }
    Parsed.Data4[Index] = Reader.Number<UINT8>(2);
  }
  if (!Reader.Valid) {
    return EFI_NOT_FOUND;
  }
  *Guid = Parsed;
  return EFI_SUCCESS;
}
