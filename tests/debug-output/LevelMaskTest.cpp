#include "debug-output/LevelMask.h"

#include "debug-output/Debug.h"
#include "tests/support/Test.h"

namespace {

constexpr EFI_GUID HOB_LIST = "7739F24C-93D7-11D4-9A3A-0090273FC14D"_guid;

BLOB Hob(UINT16 Type, const BLOB &Contents) { return U16(Type) + U16(8 + Contents.size()) + U32(0) + Contents; }
BLOB MaskHob(const BLOB &Data) { return Hob(4, Raw("59D1C24F-50F1-401A-B101-F33E0DAED443"_guid) + Data); }

struct LevelMask : FIRMWARE_TEST {
  void PublishHobs(const BLOB &List) {
    Hobs = List + Hob(0xFFFF, {});
    gBS->InstallConfigurationTable(&HOB_LIST, Hobs.data());
  }

  // The constructor runs before the global service pointers are filled.
  void Load() {
    Image = Firmware.NewDevice({});
    EFI_BOOT_SERVICES *Services = std::exchange(gBS, nullptr);
    EXPECT_EQ(DebugLevelMaskConstructor(Image, gST), EFI_SUCCESS);
    gBS = Services;
  }

  void SetCmosMask(UINT32 Mask) { BytesOf(Mask).CopyTo(&Firmware.Ports.Cmos[0x7A]); }

  BLOB Hobs;
  EFI_HANDLE Image = nullptr;
};

}  // namespace

TEST_F(LevelMask, BuildSettingsComeFirst) {
  constexpr UINT64 VALID = UINT64{1} << 63;
  EXPECT_EQ(FindMaskAtLoad(0x11, VALID | 0x22, gST), 0x11U);
  EXPECT_EQ(FindMaskAtLoad(0, VALID | 0x22, gST), 0x22U);
  EXPECT_EQ(FindMaskAtLoad(0, 0x22, gST), std::nullopt);
  PublishHobs(MaskHob(U32(0x33)));
  EXPECT_EQ(FindMaskAtLoad(0x11, 0, gST), 0x11U);
  EXPECT_EQ(FindMaskAtLoad(0, VALID | 0x22, gST), 0x33U);
}

TEST_F(LevelMask, TheHobComesBeforeTheCmos) {
  constexpr UINT32 FROM_CMOS = 0x80030201;
  SetCmosMask(FROM_CMOS);
  const std::pair<BLOB, UINT32> Cases[] = {
      {Hob(1, BLOB(24)) + Hob(4, Raw(SOME_OWNER) + U32(1)) + MaskHob(U32(0x80000000)) + MaskHob(U32(2)), 0x80000000},
      {MaskHob(U32(0)), 0},
      {MaskHob(Hex("010203")), FROM_CMOS},
      {Patched(MaskHob(U32(5)), 0, U16(3)), FROM_CMOS},
      {U16(1) + U16(0) + U32(0) + MaskHob(U32(5)), FROM_CMOS},
      {{}, FROM_CMOS},
  };
  for (const auto &[List, Mask] : Cases) {
    PublishHobs(List);
    Firmware.Ports.Traffic.clear();
    Load();
    EXPECT_EQ(Firmware.Ports.Traffic.empty(), Mask != FROM_CMOS);
    EXPECT_EQ(QueryDebugLevelMask(), Mask);
  }
}

TEST_F(LevelMask, SettlesOnceAndOnlyAtALowPriority) {
  SetCmosMask(1);
  Firmware.Tpl = TPL_NOTIFY;
  Load();
  EXPECT_EQ(QueryDebugLevelMask(), 0U);
  EXPECT_EQ(Firmware.Tpl, TPL_NOTIFY);
  Firmware.Tpl = TPL_CALLBACK;
  EXPECT_EQ(QueryDebugLevelMask(), 1U);
  SetCmosMask(2);
  EXPECT_EQ(QueryDebugLevelMask(), 1U);
}

TEST_F(LevelMask, TheCmosYieldsToAMaskThatWasSetBefore) {
  SetCmosMask(1);
  Firmware.Tpl = TPL_NOTIFY;
  Load();
  auto *Protocol = FindProtocol<DEBUG_LEVEL_MASK_PROTOCOL>(Image);
  Protocol->SetLevelMask(Protocol, 0x40);
  Firmware.Tpl = TPL_APPLICATION;
  EXPECT_EQ(QueryDebugLevelMask(), 0x40U);
}

TEST_F(LevelMask, OthersChangeItThroughTheProtocol) {
  Load();
  auto *Protocol = FindProtocol<DEBUG_LEVEL_MASK_PROTOCOL>(Image);
  ASSERT_NE(Protocol, nullptr);
  EXPECT_EQ(Protocol->Revision, 0x10000U);
  DEBUG(DEBUG_ERROR, "held back");

  UINTN Mask = 0;
  EXPECT_EQ(Protocol->SetLevelMask(Protocol, 0x7'8000'0000), EFI_SUCCESS);
  EXPECT_EQ(Protocol->GetLevelMask(Protocol, &Mask), EFI_SUCCESS);
  EXPECT_EQ(Mask, 0x8000'0000U);
  EXPECT_EQ(Protocol->GetLevelMask(Protocol, nullptr), EFI_INVALID_PARAMETER);
  DEBUG(0x1, "another level");
  DEBUG(DEBUG_ERROR, "%a", std::string(300, 'x').c_str());
  EXPECT_EQ(Firmware.Ports.Uarts[1].Sent, std::string(255, 'x'));

  EXPECT_EQ(DebugLevelMaskDestructor(Image, gST), EFI_SUCCESS);
  EXPECT_EQ(FindProtocol<DEBUG_LEVEL_MASK_PROTOCOL>(Image), nullptr);
}

TEST_F(LevelMask, AssertionLinesPassAnyMask) {
  const auto Line = [](int Number, const std::string &Text) {
    return "ASSERT [Tamsel] tests/debug-output/LevelMaskTest.cpp(" + std::to_string(Number) + "): " + Text + "\n";
  };
  for (const UINT32 Mask : {0U, 0x80000000U}) {
    SetCmosMask(Mask);
    Load();
    const EFI_STATUS Status = EFI_NOT_FOUND;
    ASSERT_EFI_ERROR(Status);
    const std::string Assertion = Line(__LINE__ - 1, "!EFI_ERROR (Status)");
    EXPECT_EQ(std::exchange(Firmware.Ports.Uarts[1].Sent, {}),
              (Mask != 0 ? "\nASSERT_EFI_ERROR (Status = Not Found)\n" : "") + Assertion);
    EXPECT_EQ(Firmware.TakeAssertions().size(), 1U);
  }

  struct RECORD {
    UINTN Signature;
    int Member;
  } Record{0x64636261, 0};
  EXPECT_EQ(CR(&Record.Member, RECORD, Member, RecordSignature("abcd")), &Record);
  EXPECT_THAT(Firmware.TakeAssertions(), IsEmpty());
  EXPECT_EQ(CR(&Record.Member, RECORD, Member, RecordSignature("dcba")), &Record);
  EXPECT_THAT(Firmware.TakeAssertions(), ElementsAre("CR has Bad Signature"));
}
