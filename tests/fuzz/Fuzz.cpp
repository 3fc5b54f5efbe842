// One harness for every reader of outside data. The first byte chooses the reader.
#include "file-explorer/DevicePath.h"
#include "framework/DevicePathFromText.h"
#include "policy-driver/pages/SignatureEntries.h"
#include "policy-driver/policy/Defaults.h"
#include "policy-driver/policy/FirmwareImages.h"
#include "policy-driver/policy/ImageSignature.h"
#include "policy-driver/policy/SignatureLists.h"
#include "tests/firmware/Firmware.h"
#include "tests/support/Data.h"

namespace {

void Check(bool Holds, const char *Rule) {
  if (!Holds) {
    ReportProblem(Rule);
  }
}

void ReadImage(const BLOB &Image) {
  POOL<EFI_SIGNATURE_LIST> List;
  UINTN Size = 0;
  if (!EFI_ERROR(ImageToHashSignatureList(Image.data(), Image.size(), nullptr, IMAGE_HASH_SHA256, List.Out(), &Size))) {
    Check(FindSoundLists({List.Get(), Size}).SignatureCount == 1, "An image gives one signature");
  }
}

void ReadSignatureLists(const BLOB &Image) {
  const POLICY_PRIVATE_DATA Private{};
  SIGNATURE_ENTRY *Entries = nullptr;
  UINTN Count = 0;
  BOOLEAN HasEntries = FALSE;
  ENTRY_STRING_IDS StringIds;
  ParseSignatureDatabase(&Private, Image.data(), Image.size(), &Entries, &Count, &HasEntries, &StringIds);

  const auto Index = static_cast<UINT16>(Count / 2);
  for (const SIGNATURE_ENTRY *Array : {Entries, static_cast<SIGNATURE_ENTRY *>(nullptr)}) {
    BYTES Data;
    GetEntrySignatureData(Image.data(), Image.size(), Array, Count, Index, &Data.Data, &Data.Size);
    Check(Data.Size == 0 || (Data.begin() > Image.data() && Data.end() <= View(Image).end()), "Data lies in its image");
  }
  BLOB Changed = Image;
  UINTN Size = Changed.size();
  if (EFI_ERROR(RemoveSignatureEntry(Changed.data(), &Size, Entries, Count, Index))) {
    Check(Changed == Image && Size == Image.size(), "A failed removal changes nothing");
  } else {
    const SOUND_LISTS Left = FindSoundLists({Changed.data(), Size});
    Check(Left.Bytes.Size == Size && Left.SignatureCount == Count - 1, "A removal leaves all other signatures");
  }
  FreeSignatureEntries(Entries, Count);
}

void ReadDbxPayload(const BLOB &Payload) {
  POOL<EFI_SIGNATURE_LIST> List;
  UINTN Size = 0;
  AppendAuthenticatedPayloadLists(Payload.data(), Payload.size(), List.Out(), &Size);
  Check(Copy({List.Get(), Size}) == Part(Payload, Payload.size() - Size), "The lists are the payload's end");
}

// The table does not state its size, so no reader could notice records beyond it: count those inside.
void ReadExecutionTable(const BLOB &Records) {
  UINTN Count = 0;
  for (BYTES Rest = View(Records); const auto Record = Rest.Read<EFI_IMAGE_EXECUTION_INFO>();) {
    if (Record->InfoSize > Rest.Size) {
      break;
    }
    Count = Record->InfoSize < sizeof(*Record) ? SIZE_MAX : Count + 1;
    Rest = Rest.From(Count == SIZE_MAX ? Rest.Size : Record->InfoSize);
  }
  const BLOB Table = Copy(View(U64(Count) + Records));
  const PLATFORM_DEVICE_NAME_PROTOCOL Naming{[](auto *, auto *Path, auto *, CHAR16 **Name, UINTN, UINTN) {
    *Name = DevicePathToDisplayText(Path);
    return EFI_SUCCESS;
  }};
  FIRMWARE::Install(&Naming);
  gBS->InstallConfigurationTable(&PLATFORM_IMAGE_EXECUTION_TABLE_GUID, const_cast<UINT8 *>(Table.data()));
  FIRMWARE_IMAGE_ENTRY *List = nullptr;
  GetFirmwareImageList(&List, &Count);
  ReleaseFirmwareImageList();
}

// Nor does a path: it is cut behind the last node that fits, and closed.
void ReadDevicePath(const BLOB &Bytes) {
  UINTN Size = 0;
  while (const auto Length = View(Bytes).Read<UINT16>(Size + 2)) {
    if (!View(Bytes).Slice(Size, *Length)) {
      break;
    }
    Size += std::max<UINTN>(*Length, 4);
  }
  const BLOB Path = Copy(View(Part(Bytes, 0, Size) + EndNode()));
  Check(Take(DevicePathToDisplayText(AsDevicePath(Path.data())))->size() <= 478, "A path's text is capped");
}

void ReadDevicePathText(const BLOB &Bytes) {
  if (const auto Path = DevicePathFromText(STRING{Bytes.begin(), Bytes.end()})) {
    const BYTES Nodes = DevicePathNodes(Path.Get());
    Check(CheckedDevicePathSize({Nodes.Data, Nodes.Size + 4}).has_value(), "A converted path is well-formed");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const UINT8 *Data, UINTN Size) {
  constexpr void (*READERS[])(const BLOB &) = {ReadImage,          ReadSignatureLists, ReadDbxPayload,
                                               ReadExecutionTable, ReadDevicePath,     ReadDevicePathText};
  if (Size != 0) {
    const FIRMWARE Firmware;
    READERS[Data[0] % std::size(READERS)]({Data + 1, Data + Size});
  }
  return 0;
}
