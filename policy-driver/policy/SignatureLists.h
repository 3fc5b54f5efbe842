// The image of a policy variable: signature lists, back to back. An image is outside data.
#pragma once

#include "framework/Pool.h"
#include "uefi/SignatureList.h"

// A list whose sizes have been checked against each other and against its image.
struct CHECKED_LIST {
  const EFI_SIGNATURE_LIST *Header;
  BYTES SignatureHeader;
  BYTES Signatures;

  UINTN Count() const { return Signatures.Size / Header->SignatureSize; }

  // With its owner in front.
  BYTES Signature(UINTN Index) const { return *Signatures.Slice(Index * Header->SignatureSize, Header->SignatureSize); }
};

// A signature of a checked list, without its owner.
inline BYTES DataOf(const EFI_SIGNATURE_LIST *List, const EFI_SIGNATURE_DATA *Signature) {
  return BYTES{Signature, List->SignatureSize}.From(sizeof(*Signature));
}

// Takes a list off the front of Rest. Nothing at the end, and at a malformed list.
std::optional<CHECKED_LIST> TakeSignatureList(BYTES &Rest);

struct SOUND_LISTS {
  BYTES Bytes;
  UINTN SignatureCount = 0;
};

// The lists before the first that is malformed, or that has more signatures than 16 bits can number.
SOUND_LISTS FindSoundLists(BYTES Image);

// Rebuilds the image in place without the signature at DataOffset and without empty lists. A malformed
// image is refused, since whatever stands behind the break would be lost.
EFI_STATUS RemoveSignatureData(UINT8 *Image, UINTN *ImageSize, UINT64 DataOffset);

// These two grow the pool image *List, which may be null and may move. After an error it is as it was.
EFI_STATUS AppendToImage(std::initializer_list<BYTES> Pieces, EFI_SIGNATURE_LIST **List, UINTN *ListSize);

// The new list holds one signature, which must have data. A null Owner is the zero GUID.
EFI_STATUS AppendSignatureList(const UINT8 *Data, UINTN DataSize, const EFI_GUID *Owner, const EFI_GUID *SignatureType,
                               EFI_SIGNATURE_LIST **List, UINTN *ListSize);

// Starts a new image with one such list; *List is null after an error.
EFI_STATUS NewSignatureList(BYTES Data, const EFI_GUID *Owner, const EFI_GUID *SignatureType, EFI_SIGNATURE_LIST **List,
                            UINTN *ListSize);
