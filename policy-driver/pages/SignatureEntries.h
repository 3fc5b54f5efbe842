// The entries that a database page lists: one for each signature of a variable's image.
#pragma once

#include "policy-driver/pages/PrivateData.h"
#include "uefi/SignatureList.h"

struct SIGNATURE_ENTRY {
  UINT64 DataOffset;       // Of the signature's owner, from the start of the image.
  UINT32 SignatureSize;    // The owner included.
  CHAR16 *DisplayText;     // Null when no text could be made.
  EFI_STRING_ID StringId;  // 0 without a text, and when the text could not be stored.
  UINT16 Index;            // Counted across lists; the value of the entry's option.
};

// HII strings cannot be deleted, so each position of a list keeps its id from one parse to the next.
struct ENTRY_STRING_IDS {
  POOL<EFI_STRING_ID> Ids;  // 0 where a position has had no text yet.
  UINTN Count = 0;
};

// A malformed image lists what stands before the break; an image without signatures gives one empty
// placeholder; without memory there are no entries at all.
void ParseSignatureDatabase(const POLICY_PRIVATE_DATA *Private, const UINT8 *Image, UINTN ImageSize,
                            SIGNATURE_ENTRY **Entries, UINTN *Count, BOOLEAN *HasEntries, ENTRY_STRING_IDS *StringIds);

// A certificate's common name, else the name of the type.
void GetEntryDisplayText(const EFI_SIGNATURE_LIST *List, const EFI_SIGNATURE_DATA *Signature, SIGNATURE_ENTRY *Entry);

void FreeSignatureEntries(SIGNATURE_ENTRY *Entries, UINTN Count);

// Points into the image at an entry's data, without its owner. With null Entries it is the first
// signature of the first list.
EFI_STATUS GetEntrySignatureData(const UINT8 *Image, UINTN ImageSize, const SIGNATURE_ENTRY *Entries, UINTN Count,
                                 UINT16 Index, const UINT8 **Data, UINTN *DataSize);

// Rebuilds the image in place.
EFI_STATUS RemoveSignatureEntry(UINT8 *Image, UINTN *ImageSize, const SIGNATURE_ENTRY *Entries, UINTN Count,
                                UINT16 Index);
