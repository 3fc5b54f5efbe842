#include "policy-driver/policy/FirmwareImages.h"

#include <algorithm>

#include "framework/DevicePath.h"
#include "framework/Services.h"
#include "policy-driver/policy/SignatureLists.h"

namespace {

FIRMWARE_IMAGE_ENTRY *FirmwareImageList;
UINTN FirmwareImageCount;
BOOLEAN FirmwareImageListBuilt;

struct IMAGE_RECORD {
  const EFI_DEVICE_PATH_PROTOCOL *DevicePath;
  BYTES Digest;
};

std::optional<IMAGE_RECORD> ParseRecord(BYTES Record) {
  BYTES Rest = Record.From(sizeof(EFI_IMAGE_EXECUTION_INFO));
  const auto Name = TerminatedText(Rest);
  if (!Name) {
    return std::nullopt;
  }
  const BYTES Path = Rest.From(Name->Size + sizeof(CHAR16));
  const auto PathSize = CheckedDevicePathSize(Path);
  if (!PathSize) {
    return std::nullopt;
  }
  Rest = Path.From(*PathSize);
  const auto List = TakeSignatureList(Rest);
  if (!List || List->Header->SignatureType != EFI_CERT_SHA256_GUID || List->Count() == 0 ||
      List->Header->SignatureSize != sizeof(EFI_SIGNATURE_DATA) + SHA256_DIGEST_SIZE) {
    return std::nullopt;
  }
  return IMAGE_RECORD{AsDevicePath(Path.Data), List->Signature(List->Count() - 1).From(sizeof(EFI_SIGNATURE_DATA))};
}

// The ports and partitions of a network adapter share its firmware, so they get one name.
void ReduceToAdapterName(CHAR16 *Name) {
  const auto Find = [Name](TEXT Marker) { return TEXT{Name}.find(Marker); };
  if (Find(u"NIC ") == TEXT::npos && Find(u"InfiniBand Controller") == TEXT::npos) {
    return;
  }
  for (const TEXT Marker : {u" Partition ", u" Port "}) {
    if (const UINTN Position = Find(Marker); Position != TEXT::npos) {
      Name[Position] = u'\0';
    }
  }
}

bool IsListed(TEXT Name, BYTES Digest) {
  return std::any_of(FirmwareImageList, FirmwareImageList + FirmwareImageCount,
                     [&](const auto &Entry) { return Entry.Name == Name && BytesOf(Entry.Digest) == Digest; });
}

void BuildList() {
  auto *Naming = FindProtocol<PLATFORM_DEVICE_NAME_PROTOCOL>();
  const auto *Table = static_cast<const EFI_IMAGE_EXECUTION_INFO_TABLE *>(
      FindConfigurationTable(gST, PLATFORM_IMAGE_EXECUTION_TABLE_GUID));
  if (Naming == nullptr || Table == nullptr) {
    return;
  }
  // The table does not state its size: the count and each record's size are all there is to go by.
  const UINT8 *Next = BytesOf(*Table).end();
  for (UINTN Index = 0; Index < Table->NumberOfImages; ++Index) {
    const auto *Record = reinterpret_cast<const EFI_IMAGE_EXECUTION_INFO *>(Next);
    if (Record->InfoSize < sizeof(*Record)) {
      break;
    }
    AddFirmwareImageRecord(Record, Naming);
    Next += Record->InfoSize;
  }
  FirmwareImageListBuilt = TRUE;
}

}  // namespace

void GetFirmwareImageList(FIRMWARE_IMAGE_ENTRY **List, UINTN *Count) {
  if (!FirmwareImageListBuilt) {
    BuildList();
  }
  *List = FirmwareImageList;
  *Count = FirmwareImageCount;
}

void AddFirmwareImageRecord(const EFI_IMAGE_EXECUTION_INFO *Record, PLATFORM_DEVICE_NAME_PROTOCOL *Naming) {
  const auto Image = ParseRecord({Record, Record->InfoSize});
  if (!Image) {
    return;
  }
  POOL<CHAR16> Name = PlatformDeviceName(Naming, Image->DevicePath);
  if (Name) {
    ReduceToAdapterName(Name.Get());
  } else {
    Name = DuplicateText(u"Unnamed Firmware Image");
  }
  if (!Name || IsListed(Name.Get(), Image->Digest) ||
      !Grow(FirmwareImageList, FirmwareImageCount, FirmwareImageCount + 1)) {
    return;
  }
  FIRMWARE_IMAGE_ENTRY &Entry = FirmwareImageList[FirmwareImageCount++];
  Entry.Name = Name.Release();
  Image->Digest.CopyTo(Entry.Digest);
}

void ReleaseFirmwareImageList() {
  const POOL<FIRMWARE_IMAGE_ENTRY> List{std::exchange(FirmwareImageList, nullptr)};
  while (FirmwareImageCount != 0) {
    FreePool(List[--FirmwareImageCount].Name);
  }
  FirmwareImageListBuilt = FALSE;
}
