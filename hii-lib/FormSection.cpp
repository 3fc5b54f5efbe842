#include "hii-lib/FormSection.h"

#include "debug-output/Debug.h"
#include "framework/Status.h"
#include "hii-lib/HiiServices.h"

namespace {

// Each takes one element off the front of Rest, unless its length is too small or runs past the end.

std::optional<BYTES> TakeElement(BYTES &Rest, UINTN Length, UINTN HeaderSize) {
  const auto Element = Length >= HeaderSize ? Rest.Slice(0, Length) : std::nullopt;
  if (Element) {
    Rest = Rest.From(Length);
  }
  return Element;
}

std::optional<BYTES> TakeOpCode(BYTES &Rest) {
  const auto Header = Rest.Read<EFI_IFR_OP_HEADER>();
  return TakeElement(Rest, Header ? Header->LengthAndScope & EFI_IFR_LENGTH_MASK : 0, sizeof(*Header));
}

std::optional<BYTES> TakePackage(BYTES &Rest) {
  const auto Header = Rest.Read<EFI_HII_PACKAGE_HEADER>();
  return TakeElement(Rest, Header ? Header->Length : 0, sizeof(*Header));
}

bool IsFormsPackage(BYTES Package) { return Package.Read<EFI_HII_PACKAGE_HEADER>()->Type == EFI_HII_PACKAGE_FORMS; }

// Why a walk that left Rest did not find what it looked for.
EFI_STATUS WalkFailure(BYTES Rest) { return Rest.Size == 0 ? EFI_NOT_FOUND : EFI_INVALID_PARAMETER; }

// Moves Rest behind the label, which counts only inside the wanted form.
EFI_STATUS SkipPastStartLabel(BYTES &Rest, const EFI_GUID *FormSetGuid, EFI_FORM_ID FormId, BYTES Label) {
  bool InFormSet = FormSetGuid == nullptr;
  bool InForm = false;
  while (const auto OpCode = TakeOpCode(Rest)) {
    const UINT8 Kind = OpCode->Data[0];
    if (Kind == EFI_IFR_FORM_SET_OP && FormSetGuid != nullptr) {
      InFormSet = OpCode->Read<EFI_GUID>(offsetof(EFI_IFR_FORM_SET, Guid)) == *FormSetGuid;
    } else if (Kind == EFI_IFR_FORM_OP || Kind == EFI_IFR_FORM_MAP_OP) {
      InForm = OpCode->Read<EFI_FORM_ID>(offsetof(EFI_IFR_FORM, FormId)) == FormId;
    }
    if (InFormSet && InForm && OpCode == Label) {
      return EFI_SUCCESS;
    }
  }
  return WalkFailure(Rest);
}

// Moves Rest onto the label.
EFI_STATUS SkipToEndLabel(BYTES &Rest, BYTES Label) {
  while (!Rest.StartsWith(Label)) {
    if (!TakeOpCode(Rest)) {
      return WalkFailure(Rest);
    }
  }
  return EFI_SUCCESS;
}

EFI_STATUS ExportPackageList(EFI_HII_HANDLE HiiHandle, BUFFER *List) {
  // The list may grow between the question for its size and the export, so that gets a second try.
  constexpr UINTN EXPORT_TRIES = 2;
  EFI_STATUS Status = gHii.Database->ExportPackageLists(gHii.Database, HiiHandle, &List->Size, nullptr);
  for (UINTN Try = 0; Try < EXPORT_TRIES && Status == EFI_BUFFER_TOO_SMALL; ++Try) {
    List->Data.Reset();
    List->Data = Allocate<UINT8>(List->Size);
    if (!List->Data) {
      return EFI_OUT_OF_RESOURCES;
    }
    Status = gHii.Database->ExportPackageLists(gHii.Database, HiiHandle, &List->Size,
                                               reinterpret_cast<EFI_HII_PACKAGE_LIST_HEADER *>(List->Data.Get()));
  }
  return Status;
}

// Nothing when the packages do not fill the list exactly.
std::optional<UINTN> CountFormsPackages(BYTES Packages) {
  UINTN Count = 0;
  while (const auto Package = TakePackage(Packages)) {
    Count += IsFormsPackage(*Package) ? 1 : 0;
  }
  return Packages.Size == 0 ? std::optional{Count} : std::nullopt;
}

}  // namespace

EFI_STATUS SpliceFormsPackage(const EFI_GUID *FormSetGuid, EFI_FORM_ID FormId, BYTES Package,
                              const IFR_OPCODE_BUFFER *StartOpCodeHandle, const IFR_OPCODE_BUFFER *EndOpCodeHandle,
                              UINT8 *Output) {
  BYTES Content = StartOpCodeHandle->View();
  const auto StartLabel = TakeOpCode(Content);
  if (!StartLabel) {
    return EFI_INVALID_PARAMETER;
  }
  const BYTES OpCodes = Package.From(sizeof(EFI_HII_PACKAGE_HEADER));
  BYTES Tail = OpCodes;
  RETURN_IF_ERROR(SkipPastStartLabel(Tail, FormSetGuid, FormId, *StartLabel));
  const BYTES Head{OpCodes.Data, OpCodes.Size - Tail.Size};

  if (EndOpCodeHandle != nullptr) {
    BYTES EndBuffer = EndOpCodeHandle->View();
    const auto EndLabel = TakeOpCode(EndBuffer);
    RETURN_IF_ERROR(EndLabel ? SkipToEndLabel(Tail, *EndLabel) : EFI_INVALID_PARAMETER);
  }

  const UINTN Length = sizeof(EFI_HII_PACKAGE_HEADER) + Head.Size + Content.Size + Tail.Size;
  if (Length > EFI_HII_PACKAGE_MAX_LENGTH) {
    return EFI_BAD_BUFFER_SIZE;
  }
  const EFI_HII_PACKAGE_HEADER Header{static_cast<UINT32>(Length), EFI_HII_PACKAGE_FORMS};
  for (const BYTES Piece : {BytesOf(Header), Head, Content, Tail}) {
    Output = Piece.CopyTo(Output);
  }
  return EFI_SUCCESS;
}

EFI_STATUS UpdateFormSection(EFI_HII_HANDLE HiiHandle, const EFI_GUID *FormSetGuid, EFI_FORM_ID FormId,
                             const IFR_OPCODE_BUFFER *StartOpCodeHandle, const IFR_OPCODE_BUFFER *EndOpCodeHandle) {
  ASSERT_NOT_NULL(HiiHandle);
  ASSERT_NOT_NULL(StartOpCodeHandle);
  if (HiiHandle == nullptr || StartOpCodeHandle == nullptr) {
    return EFI_INVALID_PARAMETER;  // To the database a null handle means every list.
  }
  if (StartOpCodeHandle->Incomplete || (EndOpCodeHandle != nullptr && EndOpCodeHandle->Incomplete)) {
    return EFI_OUT_OF_RESOURCES;
  }

  BUFFER Exported;
  RETURN_IF_ERROR(ExportPackageList(HiiHandle, &Exported));
  const auto Header = Exported.View().Read<EFI_HII_PACKAGE_LIST_HEADER>();
  const auto List = Header ? Exported.View().Slice(0, Header->PackageLength) : std::nullopt;
  BYTES Packages = List.value_or(BYTES{}).From(sizeof(*Header));
  const auto FormsPackageCount = CountFormsPackages(Packages);
  if (Packages.Size == 0 || !FormsPackageCount) {
    return EFI_INVALID_PARAMETER;
  }

  // Every forms package may hold the section.
  const POOL<UINT8> NewList = AllocateZeroed<UINT8>(List->Size + *FormsPackageCount * StartOpCodeHandle->Used);
  if (!NewList) {
    return EFI_OUT_OF_RESOURCES;
  }
  UINT8 *Next = NewList.Get() + sizeof(*Header);
  bool Updated = false;
  while (const auto Package = TakePackage(Packages)) {
    const EFI_STATUS Status = IsFormsPackage(*Package) ? SpliceFormsPackage(FormSetGuid, FormId, *Package,
                                                                            StartOpCodeHandle, EndOpCodeHandle, Next)
                                                       : EFI_NOT_FOUND;
    if (Status == EFI_NOT_FOUND) {
      Next = Package->CopyTo(Next);
      continue;
    }
    RETURN_IF_ERROR(Status);
    Next += reinterpret_cast<EFI_HII_PACKAGE_HEADER *>(Next)->Length;
    Updated = true;
  }
  if (!Updated) {
    return EFI_NOT_FOUND;
  }

  auto *NewHeader = reinterpret_cast<EFI_HII_PACKAGE_LIST_HEADER *>(NewList.Get());
  *NewHeader = {Header->PackageListGuid, static_cast<UINT32>(Next - NewList.Get())};
  return gHii.Database->UpdatePackageList(gHii.Database, HiiHandle, NewHeader);
}
