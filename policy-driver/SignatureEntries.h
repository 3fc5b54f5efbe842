// The entries that a database page lists: one for each signature of a variable's image.
#pragma once

#include "policy-driver/PrivateData.h"
#include "uefi/SignatureList.h"

struct SIGNATURE_ENTRY {
  UINT64 DataOffset;     // Of the signature's owner, from the start of the image.
  UINT32 SignatureSize;  // The owner included.
  CHAR16 *DisplayText;   // Null, with StringId 0, when no text could be made.
  EFI_STRING_ID StringId;
  UINT16 Index;  // Counted across lists; the value of the entry's option.
};

// Gives each entry a new string. A malformed image lists what stands before the break; an image
// without signatures gives one empty placeholder; without memory there are no entries at all.
void ParseSignatureDatabase(const POLICY_PRIVATE_DATA *Private, const UINT8 *Image, UINTN ImageSize,
                            SIGNATURE_ENTRY **Entries, UINTN *Count, BOOLEAN *HasEntries);

void FreeSignatureEntries(SIGNATURE_ENTRY *Entries, UINTN Count);

// Points into the image at an entry's data, without its owner. With null Entries it is the first
// signature of the first list.
EFI_STATUS GetEntrySignatureData(const UINT8 *Image, UINTN ImageSize, const SIGNATURE_ENTRY *Entries, UINTN Count,
                                 UINT16 Index, const UINT8 **Data, UINTN *DataSize);

// Rebuilds the image in place.
EFI_STATUS RemoveSignatureEntry(UINT8 *Image, UINTN *ImageSize, const SIGNATURE_ENTRY *Entries, UINTN Count,
                                UINT16 Index);
