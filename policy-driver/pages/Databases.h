// The five policy databases, as one table.
#pragma once

#include <span>

#include "policy-driver/forms/FormIds.h"
#include "policy-driver/pages/SignatureEntries.h"

// What a list page shows, with the bytes from which it was made: the entries' offsets hold for no others.
struct SIGNATURE_LISTING {
  SIGNATURE_ENTRY *Entries = nullptr;
  UINTN Count = 0;
  BUFFER Listed;
  ENTRY_STRING_IDS StringIds;
};

struct OPERATION_TEXTS {
  EFI_STRING_ID Question;
  EFI_STRING_ID Done;
  EFI_STRING_ID Failed;
};

struct TRANSFER_TEXTS {
  EFI_STRING_ID Title;
  EFI_STRING_ID Done;
};

// The files that a database takes. All take certificates.
struct IMPORT_KINDS {
  const CHAR16 *const *Extensions;
  EFI_STRING_ID Note;
  bool KeyStores;
  bool ImagesAndDigests;
};

extern const IMPORT_KINDS CERTIFICATE_FILES;

constexpr CHAR16 KEY_STORE_EXTENSION[] = u".pbk";
constexpr CHAR16 EFI_IMAGE_EXTENSION[] = u".efi";

struct POLICY_DATABASE {
  CURRENT_DB Number;
  const CHAR16 *Name;
  EFI_GUID Vendor;
  DATABASE_PAGE Page;
  // Both null for PK, which is one key and not a list.
  const LIST_QUESTION *List;
  SIGNATURE_LISTING *Listing;
  OPERATION_TEXTS Delete;
  OPERATION_TEXTS Restore;
  TRANSFER_TEXTS Export;
  TRANSFER_TEXTS Import;
  const IMPORT_KINDS *Files;
  EFI_STATUS (*GetDefault)(EFI_SIGNATURE_LIST **List, UINTN *ListSize);
};

// Null for the firmware list and for none.
const POLICY_DATABASE *FindDatabase(CURRENT_DB Number);

// PK, KEK, db and dbx, in that order: what the main menu deletes and restores as a whole.
std::span<const POLICY_DATABASE> WholePolicy();

// A variable that cannot be read counts as absent.
BOOLEAN AllPolicyVariablesAbsent();

// Reads the variable for a delete or an export. A list page that was left with Esc is not refreshed,
// so this fails when the variable is no longer what the page shows.
EFI_STATUS ReadVariableAsShown(const POLICY_DATABASE &Database, BUFFER *Contents);

// Keeps the string ids for the next refresh. Until then a delete or an export fails.
void DropListedEntries(SIGNATURE_LISTING *Listing);

// For when the package list goes, and the string ids with it.
void ReleaseAllListings();
