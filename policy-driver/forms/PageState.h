// What the driver tells the forms, and the forms tell the driver. It is never stored.
#pragma once

#include <array>

#include "framework/Text.h"

// A text field that may stand at an odd offset, and is therefore copied in and out.
template <UINTN MAX_LENGTH>
struct PACKED_TEXT {
  static constexpr UINTN LENGTH = MAX_LENGTH;

  UINT8 Bytes[(LENGTH + 1) * sizeof(CHAR16)];

  // Cuts a longer text.
  void Set(TEXT Text) {
    *this = {};
    TextBytes(Text.substr(0, LENGTH)).CopyTo(Bytes);
  }

  // Terminated, whatever the browser has written into the field.
  std::array<CHAR16, LENGTH + 1> Get() const {
    std::array<CHAR16, LENGTH + 1> Text{};
    BYTES{Bytes, LENGTH * sizeof(CHAR16)}.CopyTo(Text.data());
    return Text;
  }
};

using PATH_TEXT = PACKED_TEXT<70>;
using GUID_TEXT = PACKED_TEXT<36>;

enum : UINT16 { HASH_CHOICE_SHA256 = 1, HASH_CHOICE_SHA384, HASH_CHOICE_SHA512 };

struct [[gnu::packed]] NO_COMMIT_VALUES {
  BOOLEAN PkPresent;
  UINT16 KekSelection;
  BOOLEAN KekHasEntries;
  UINT16 DbSelection;
  BOOLEAN DbHasEntries;
  UINT16 DbxSelection;
  BOOLEAN DbxHasEntries;
  UINT16 DbtSelection;
  BOOLEAN DbtHasEntries;
  UINT16 FirmwareImagesListed;
  UINT16 FirmwareImageSelection;
  PATH_TEXT ExportFileName;
  PATH_TEXT CurrentDirectoryName;
  GUID_TEXT OwnerGuidText;
  UINT16 HashAlgorithm;  // For an unsigned EFI image.
  BOOLEAN ImportFileIsEfiImage;
  PATH_TEXT ImportFileName;
  BOOLEAN AtFileSystemList;  // A browse has just started.
  BOOLEAN FileSystemsFound;
  BOOLEAN FileSystemError;  // The last explorer step failed.
  BOOLEAN ExportFileExists;
  BOOLEAN ExportDisabled;  // The file name is empty.
  BOOLEAN OwnerGuidInvalid;
  BOOLEAN AllPolicyAbsent;  // None of PK, KEK, db and dbx exists.
};
static_assert(sizeof(NO_COMMIT_VALUES) == 527);

// A field by its offset, as forms and tables name it.
template <class T>
struct STATE_FIELD {
  UINT16 Offset;

  T Get(const NO_COMMIT_VALUES &State) const { return *BytesOf(State).Read<T>(Offset); }
  void Set(NO_COMMIT_VALUES &State, T Value) const {
    BytesOf(Value).CopyTo(reinterpret_cast<UINT8 *>(&State) + Offset);
  }
};

#define FIELD(Name) (STATE_FIELD<decltype(NO_COMMIT_VALUES::Name)>{offsetof(NO_COMMIT_VALUES, Name)})
