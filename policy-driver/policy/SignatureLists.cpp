#include "policy-driver/policy/SignatureLists.h"

namespace {

constexpr UINTN MAX_SIGNATURES = UINT16_MAX + 1;

}  // namespace

std::optional<CHECKED_LIST> TakeSignatureList(BYTES &Rest) {
  const auto Header = Rest.Read<EFI_SIGNATURE_LIST>();
  const auto List = Header ? Rest.Slice(0, Header->SignatureListSize) : std::nullopt;
  const auto SignatureHeader = List ? List->Slice(sizeof(*Header), Header->SignatureHeaderSize) : std::nullopt;
  if (!SignatureHeader) {
    return std::nullopt;
  }
  const BYTES Signatures = List->From(sizeof(*Header) + SignatureHeader->Size);
  if (Header->SignatureSize < sizeof(EFI_SIGNATURE_DATA) || Signatures.Size % Header->SignatureSize != 0) {
    return std::nullopt;
  }
  Rest = Rest.From(List->Size);
  return CHECKED_LIST{reinterpret_cast<const EFI_SIGNATURE_LIST *>(List->Data), *SignatureHeader, Signatures};
}

SOUND_LISTS FindSoundLists(BYTES Image) {
  SOUND_LISTS Sound{{Image.Data, 0}};
  while (const auto List = TakeSignatureList(Image)) {
    if (List->Count() > MAX_SIGNATURES - Sound.SignatureCount) {
      break;
    }
    Sound.Bytes.Size += List->Header->SignatureListSize;
    Sound.SignatureCount += List->Count();
  }
  return Sound;
}

EFI_STATUS RemoveSignatureData(UINT8 *Image, UINTN *ImageSize, UINT64 DataOffset) {
  BYTES Rest{Image, *ImageSize};
  if (FindSoundLists(Rest).Bytes.Size != Rest.Size) {
    return EFI_COMPROMISED_DATA;
  }
  const POOL<UINT8> Work = AllocateZeroed<UINT8>(Rest.Size);
  if (!Work) {
    return EFI_OUT_OF_RESOURCES;
  }
  UINT8 *End = Work.Get();
  while (const auto List = TakeSignatureList(Rest)) {
    UINT8 *First = List->SignatureHeader.CopyTo(End + sizeof(EFI_SIGNATURE_LIST));
    UINT8 *Next = First;
    for (UINTN Index = 0; Index < List->Count(); ++Index) {
      if (const BYTES Signature = List->Signature(Index); static_cast<UINT64>(Signature.Data - Image) != DataOffset) {
        Next = Signature.CopyTo(Next);
      }
    }
    if (Next != First) {
      EFI_SIGNATURE_LIST Header = *List->Header;
      Header.SignatureListSize = Next - End;
      BytesOf(Header).CopyTo(End);
      End = Next;
    }
  }
  *ImageSize = End - Work.Get();
  BYTES{Work.Get(), *ImageSize}.CopyTo(Image);
  return EFI_SUCCESS;
}

EFI_STATUS AppendToImage(std::initializer_list<BYTES> Pieces, EFI_SIGNATURE_LIST **List, UINTN *ListSize) {
  const BYTES Old{*List, *List != nullptr ? *ListSize : 0};
  UINTN Size = Old.Size;
  for (const BYTES Piece : Pieces) {
    Size += Piece.Size;
  }
  POOL<UINT8> Grown = Allocate<UINT8>(Size);
  if (!Grown) {
    return EFI_OUT_OF_RESOURCES;
  }
  UINT8 *Next = Old.CopyTo(Grown.Get());
  for (const BYTES Piece : Pieces) {
    Next = Piece.CopyTo(Next);
  }
  const POOL<EFI_SIGNATURE_LIST> Replaced{*List};
  *List = reinterpret_cast<EFI_SIGNATURE_LIST *>(Grown.Release());
  *ListSize = Size;
  return EFI_SUCCESS;
}

EFI_STATUS AppendSignatureList(const UINT8 *Data, UINTN DataSize, const EFI_GUID *Owner, const EFI_GUID *SignatureType,
                               EFI_SIGNATURE_LIST **List, UINTN *ListSize) {
  if (Data == nullptr || DataSize == 0 ||
      DataSize > UINT32_MAX - sizeof(EFI_SIGNATURE_LIST) - sizeof(EFI_SIGNATURE_DATA)) {
    return EFI_INVALID_PARAMETER;
  }
  const EFI_SIGNATURE_DATA Signature{Owner != nullptr ? *Owner : EFI_GUID{}};
  const UINT32 SignatureSize = sizeof(Signature) + DataSize;
  const EFI_SIGNATURE_LIST Header{.SignatureType = *SignatureType,
                                  .SignatureListSize = static_cast<UINT32>(sizeof(Header) + SignatureSize),
                                  .SignatureHeaderSize = 0,
                                  .SignatureSize = SignatureSize};
  return AppendToImage({BytesOf(Header), BytesOf(Signature), {Data, DataSize}}, List, ListSize);
}

EFI_STATUS NewSignatureList(BYTES Data, const EFI_GUID *Owner, const EFI_GUID *SignatureType, EFI_SIGNATURE_LIST **List,
                            UINTN *ListSize) {
  *List = nullptr;
  *ListSize = 0;
  return AppendSignatureList(Data.Data, Data.Size, Owner, SignatureType, List, ListSize);
}
