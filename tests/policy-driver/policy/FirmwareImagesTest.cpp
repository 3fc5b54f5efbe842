#include "policy-driver/policy/FirmwareImages.h"

#include "setup/platform/Devices.h"
#include "tests/support/Test.h"

namespace {

constexpr EFI_GUID TABLE = "FB71A54B-2F36-4730-BFE2-A57793E2A51E"_guid;

BLOB RecordOf(const BLOB &Parts) { return U32(1) + U32(8 + Parts.size()) + Parts; }

BLOB Sha256(UINT8 First) { return ListOf(EFI_CERT_SHA256_GUID, {Counting(32, First)}); }

struct FirmwareImages : MACHINE_TEST {
  ~FirmwareImages() override { ReleaseFirmwareImageList(); }

  // With a device path of odd length, so that what follows is unaligned.
  BLOB Record(TEXT PlatformName, const BLOB &List) {
    const BLOB Path = Node(3, 0x11, {++Devices});
    if (!PlatformName.empty()) {
      NameDevice(View(Path), PlatformName);
    }
    return RecordOf(Terminated(STRING{u"own name"}) + Path + EndNode() + List);
  }

  void Publish(const std::vector<BLOB> &Records) {
    Table = U64(Records.size());
    for (const BLOB &One : Records) {
      Table = Table + One;
    }
    gBS->InstallConfigurationTable(&TABLE, Table.data());
  }

  // Each name with its digest's first byte.
  static std::vector<std::string> Listed() {
    FIRMWARE_IMAGE_ENTRY *List = nullptr;
    UINTN Count = 0;
    GetFirmwareImageList(&List, &Count);
    std::vector<std::string> Lines;
    for (UINTN Index = 0; Index < Count; ++Index) {
      EXPECT_EQ(Raw(List[Index].Digest), Counting(32, List[Index].Digest[0]));
      Lines.push_back(Narrow(List[Index].Name) + "=" + std::to_string(List[Index].Digest[0]));
    }
    return Lines;
  }

  BLOB Table;
  UINT8 Devices = 0;
};

}  // namespace

TEST_F(FirmwareImages, AnAdaptersPortsShareOneEntry) {
  Publish({Record(u"NIC in Slot 3 Port 1 Partition 1", Sha256(1)),
           Record(u"NIC in Slot 3 Port 2 Partition 1", Sha256(1)), Record(u"NIC in Slot 3 Port 3", Sha256(2)),
           Record(u"InfiniBand Controller 1 Partition 2", Sha256(1)),
           Record(u"RAID Controller in Slot 2 Port 1", Sha256(1)), Record(u"", Sha256(3)), Record(u"", Sha256(3)),
           Record(u"", ListOf(EFI_CERT_SHA256_GUID, {Counting(32, 9), Counting(32, 4)}))});
  EXPECT_THAT(Listed(), ElementsAre("NIC in Slot 3=1", "NIC in Slot 3=2", "InfiniBand Controller 1=1",
                                    "RAID Controller in Slot 2 Port 1=1", "Unnamed Firmware Image=3",
                                    "Unnamed Firmware Image=4"));
}

TEST_F(FirmwareImages, BadRecordsAreDroppedAndABadSizeEndsTheWalk) {
  Publish({Record(u"certificate", ListOf(EFI_CERT_X509_GUID, {Counting(32)})),
           Record(u"short digest", ListOf(EFI_CERT_SHA256_GUID, {Counting(20)})),
           Record(u"no digest", ListOf(EFI_CERT_SHA256_GUID, {})), Record(u"cut", Part(Sha256(1), 0, 75)), RecordOf({}),
           RecordOf(BLOB(9, 'n')), RecordOf(U16(0) + PciNode(1)), RecordOf(U16(0) + Hex("01 01 00 00") + Sha256(1)),
           Record(u"good", Sha256(5)), U32(0) + U32(7), Record(u"behind the break", Sha256(6))});
  EXPECT_THAT(Listed(), ElementsAre("good=5"));
}

TEST_F(FirmwareImages, TheListIsBuiltOnceThereIsATable) {
  gBS->InstallConfigurationTable(&TABLE, nullptr);
  EXPECT_THAT(Listed(), IsEmpty());
  Publish({Record(u"first", Sha256(1))});
  EXPECT_THAT(Listed(), ElementsAre("first=1"));
  Publish({Record(u"second", Sha256(2))});
  EXPECT_THAT(Listed(), ElementsAre("first=1"));
}
