#include "policy-driver/pages/SignatureEntries.h"

#include <algorithm>
#include <span>

#include "hii-lib/HiiLanguage.h"
#include "hii-lib/StringHelpers.h"
#include "policy-driver/forms/StringIds.h"
#include "policy-driver/pages/EntryText.h"
#include "policy-driver/policy/SignatureLists.h"

namespace {

const SIGNATURE_ENTRY *FindEntry(std::span<const SIGNATURE_ENTRY> Entries, UINT16 Index) {
  const auto Found =
      std::find_if(Entries.begin(), Entries.end(), [Index](const auto &Entry) { return Entry.Index == Index; });
  return Found != Entries.end() ? &*Found : nullptr;
}

std::optional<BYTES> FirstSignature(BYTES Image) {
  const auto Header = Image.Read<EFI_SIGNATURE_LIST>();
  if (!Header) {
    return std::nullopt;
  }
  const BYTES List = Image.Slice(0, Header->SignatureListSize).value_or(Image);
  return List.Slice(sizeof(*Header) + Header->SignatureHeaderSize, Header->SignatureSize);
}

bool MakeRoom(ENTRY_STRING_IDS *StringIds, UINTN Count) {
  if (Count <= StringIds->Count) {
    return true;
  }
  if (!Grow(StringIds->Ids, StringIds->Count, Count)) {
    return false;
  }
  StringIds->Count = Count;
  return true;
}

// After a failure the kept id may still hold an earlier entry's text, so the entry gets none.
void StoreText(EFI_HII_HANDLE HiiHandle, SIGNATURE_ENTRY *Entry, EFI_STRING_ID *KeptId) {
  Entry->StringId = StoreHiiString(HiiHandle, *KeptId, Entry->DisplayText, nullptr);
  if (Entry->StringId != 0) {
    *KeptId = Entry->StringId;
  }
}

}  // namespace

void ParseSignatureDatabase(const POLICY_PRIVATE_DATA *Private, const UINT8 *Image, UINTN ImageSize,
                            SIGNATURE_ENTRY **Entries, UINTN *Count, BOOLEAN *HasEntries, ENTRY_STRING_IDS *StringIds) {
  auto [Rest, SignatureCount] = FindSoundLists({Image, Image != nullptr ? ImageSize : 0});
  const UINTN EntryCount = std::max<UINTN>(SignatureCount, 1);
  *Entries = MakeRoom(StringIds, SignatureCount) ? AllocateZeroed<SIGNATURE_ENTRY>(EntryCount).Release() : nullptr;
  *Count = *Entries != nullptr ? EntryCount : 0;
  *HasEntries = *Entries != nullptr && SignatureCount != 0;
  if (*Entries == nullptr) {
    return;
  }
  if (SignatureCount == 0) {
    (*Entries)->StringId = STR_EMPTY;
    return;
  }
  SIGNATURE_ENTRY *Entry = *Entries;
  while (const auto List = TakeSignatureList(Rest)) {
    for (UINTN Position = 0; Position < List->Count(); ++Position, ++Entry) {
      const BYTES Signature = List->Signature(Position);
      GetEntryDisplayText(List->Header, reinterpret_cast<const EFI_SIGNATURE_DATA *>(Signature.Data), Entry);
      Entry->DataOffset = Signature.Data - Image;
      Entry->SignatureSize = Signature.Size;
      Entry->Index = Entry - *Entries;
      StoreText(Private->HiiHandle, Entry, &StringIds->Ids[Entry->Index]);
    }
  }
}

void GetEntryDisplayText(const EFI_SIGNATURE_LIST *List, const EFI_SIGNATURE_DATA *Signature, SIGNATURE_ENTRY *Entry) {
  const BYTES Data = DataOf(List, Signature);
  CHAR16 *Name = List->SignatureType == EFI_CERT_X509_GUID ? GetCertificateCommonName(Data.Data, Data.Size) : nullptr;
  Entry->DisplayText = Name != nullptr ? Name : GetSignatureTypeText(List, Signature);
}

void FreeSignatureEntries(SIGNATURE_ENTRY *Entries, UINTN Count) {
  const POOL<SIGNATURE_ENTRY> Array{Entries};
  for (UINTN Index = 0; Array && Index < Count; ++Index) {
    ReleaseIfNotNull(Array[Index].DisplayText);
  }
}

EFI_STATUS GetEntrySignatureData(const UINT8 *Image, UINTN ImageSize, const SIGNATURE_ENTRY *Entries, UINTN Count,
                                 UINT16 Index, const UINT8 **Data, UINTN *DataSize) {
  *Data = nullptr;
  *DataSize = 0;
  std::optional<BYTES> Signature;
  if (Entries == nullptr) {
    Signature = FirstSignature({Image, ImageSize});
  } else if (const SIGNATURE_ENTRY *Entry = FindEntry({Entries, Count}, Index)) {
    Signature = BYTES{Image, ImageSize}.Slice(Entry->DataOffset, Entry->SignatureSize);
  }
  if (!Signature || Signature->Size < sizeof(EFI_SIGNATURE_DATA)) {
    return EFI_NOT_FOUND;
  }
  *Data = Signature->Data + sizeof(EFI_SIGNATURE_DATA);
  *DataSize = Signature->Size - sizeof(EFI_SIGNATURE_DATA);
  return EFI_SUCCESS;
}

EFI_STATUS RemoveSignatureEntry(UINT8 *Image, UINTN *ImageSize, const SIGNATURE_ENTRY *Entries, UINTN Count,
                                UINT16 Index) {
  const SIGNATURE_ENTRY *Entry = FindEntry({Entries, Count}, Index);
  return Entry != nullptr ? RemoveSignatureData(Image, ImageSize, Entry->DataOffset) : EFI_NOT_FOUND;
}
