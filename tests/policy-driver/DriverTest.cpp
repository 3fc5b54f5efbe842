// Load, start, stop and unload; the varstores; the frame of the callback.
#include "debug-output/LevelMask.h"
#include "policy-driver/Tamsel.h"
#include "setup/Setup.h"
#include "tests/policy-driver/PageSetTest.h"
#include "uefi/HiiDatabase.h"

namespace {

using Driver = MACHINE_TEST;

const STRING &PageStateHeader() {
  static const STRING Header = u"GUID=1183058323a497498203dbcffb75ddcc&NAME=0058&PATH=00";
  return Header;
}

UINTN ProtocolCount(const FIRMWARE &Firmware) {
  UINTN Count = 0;
  for (const HANDLE_ENTRY &Handle : Firmware.Handles) {
    Count += Handle.size();
  }
  return Count;
}

struct Varstores : PAGE_SET_TEST {
  std::optional<STRING> Extract(const STRING &Request, EFI_STATUS Expected = EFI_SUCCESS) {
    CHAR16 *Results = nullptr;
    EXPECT_EQ(Access->ExtractConfig(Access, Request.c_str(), &Progress, &Results), Expected);
    return Take(Results);
  }

  EFI_STATUS Route(const STRING &Configuration) {
    return Access->RouteConfig(Access, Configuration.c_str(), &Progress);
  }

  static BLOB State() { return Raw(mPolicyPrivate->NoCommitValues); }

  const EFI_HII_CONFIG_ACCESS_PROTOCOL *Access = FindProtocol<EFI_HII_CONFIG_ACCESS_PROTOCOL>(Machine.Device);
  const CHAR16 *Progress = nullptr;
};

using Callback = Varstores;

}  // namespace

TEST_F(Driver, BindsToItsOwnHandleAndLeavesNothingBehind) {
  const UINTN Before = ProtocolCount(Machine);
  ASSERT_EQ(Machine.LoadDriver(), EFI_SUCCESS);
  EXPECT_EQ(Copy({FindProtocol<EFI_DEVICE_PATH_PROTOCOL>(Machine.Device), 24}),
            Hex("01 04 1400 8F1C063B5A94EB48BBB01FCAE23FA723 7F FF 0400"));
  EXPECT_EQ(FindFormsToShow(), nullptr);

  auto *Binding = FindProtocol<EFI_DRIVER_BINDING_PROTOCOL>(Machine.Image);
  EXPECT_EQ(Binding->Supported(Binding, Machine.NewDevice({}), nullptr), EFI_UNSUPPORTED);
  EXPECT_EQ(Machine.Connect(), EFI_SUCCESS);
  EXPECT_EQ(Binding->Supported(Binding, Machine.Device, nullptr), EFI_ALREADY_STARTED);
  EXPECT_STREQ(mPolicyPrivate->Languages, "en-US;fr-FR;de-DE;es-ES;ja-JP;zh-Hans");

  EXPECT_EQ(Machine.Disconnect(), EFI_SUCCESS);
  EXPECT_EQ(FindFormsToShow(), nullptr);
  EXPECT_EQ(FindProtocol<EFI_HII_CONFIG_ACCESS_PROTOCOL>(), nullptr);
  EXPECT_EQ(Machine.Pool.size(), 1U);

  EXPECT_EQ(Machine.Connect(), EFI_SUCCESS);
  EXPECT_EQ(Machine.UnloadDriver(), EFI_SUCCESS);
  EXPECT_EQ(FindFormsToShow(), nullptr);
  EXPECT_EQ(ProtocolCount(Machine), Before + 2);  // The loaded image and the foreign device.
}

TEST_F(Driver, AFailedEntryUndoesWhatItDid) {
  // The mask protocol is installed first, then the device path, then the binding.
  for (const UINTN Failing : {2, 3}) {
    const UINTN Before = ProtocolCount(Machine);
    Machine.Installs.FailIn(Failing);
    EXPECT_EQ(Machine.LoadDriver(), EFI_OUT_OF_RESOURCES);
    EXPECT_EQ(ProtocolCount(Machine), Before + 1);
    EXPECT_THAT(Machine.TakeAssertions(), ElementsAre("!EFI_ERROR (Status)"));
  }
  UninstallProtocol(FindHandles(EFI_HII_CONFIG_ROUTING_PROTOCOL::GUID).Handles[0],
                    FindProtocol<EFI_HII_CONFIG_ROUTING_PROTOCOL>());
  EXPECT_EQ(Machine.LoadDriver(), EFI_NOT_FOUND);
  EXPECT_EQ(Machine.TakeAssertions().size(), 1U);
}

TEST_F(Driver, StaysLoadedWhenAnUninstallFails) {
  // The device path, the configuration access, the binding, the mask.
  for (const UINTN Failing : {1, 2, 3, 4}) {
    SCOPED_TRACE(Failing);
    const UINTN Before = ProtocolCount(Machine);
    Machine.Boot();
    Machine.Uninstalls.FailIn(Failing);
    ASSERT_EQ(Machine.UnloadDriver(), EFI_ACCESS_DENIED);
    EXPECT_EQ(Machine.TakeAssertions().size(), Failing == 4 ? 1U : 0U);
    EXPECT_NE(FindProtocol<DEBUG_LEVEL_MASK_PROTOCOL>(Machine.Image), nullptr);
    if (Failing <= 3) {
      EXPECT_EQ(FindProtocol<EFI_DRIVER_BINDING_PROTOCOL>(Machine.Image)->ImageHandle, Machine.Image);
    }
    if (Failing <= 2) {
      Setup.Open().Choose(PK_LINK).See(u"A Platform Key is not installed.");
    }
    EXPECT_EQ(Machine.UnloadDriver(), EFI_SUCCESS);
    EXPECT_EQ(ProtocolCount(Machine), Before + 1);  // The loaded image.
  }
}

TEST_F(Driver, UnloadsWithoutAMaskProtocolToUninstall) {
  Machine.Installs.FailIn(1);
  Machine.Boot();
  EXPECT_EQ(Machine.UnloadDriver(), EFI_SUCCESS);
  EXPECT_EQ(Machine.TakeAssertions().size(), 1U);
}

TEST_F(Driver, AFailedStartUndoesWhatItDid) {
  Machine.LoadDriver();
  const UINTN Before = ProtocolCount(Machine);
  for (FAULT *Fault : {&Machine.Installs, &Machine.Allocations, &Machine.HiiWrites}) {
    Fault->FailIn(1);
    EXPECT_EQ(Machine.Connect(), EFI_OUT_OF_RESOURCES);
    EXPECT_EQ(FindFormsToShow(), nullptr);
    EXPECT_EQ(ProtocolCount(Machine), Before);
    EXPECT_EQ(Machine.Pool.size(), 1U);
  }
  ASSERT_EQ(Machine.Connect(), EFI_SUCCESS);

  // Without the claim it does nothing, least of all register a second package list.
  auto *Binding = FindProtocol<EFI_DRIVER_BINDING_PROTOCOL>(Machine.Image);
  EXPECT_EQ(Binding->Start(Binding, Machine.Device, nullptr), EFI_ALREADY_STARTED);
  Setup.Open().Choose(PK_LINK).See(u"A Platform Key is not installed.");
  EXPECT_EQ(Machine.Disconnect(), EFI_SUCCESS);
  EXPECT_EQ(FindFormsToShow(), nullptr);
  EXPECT_THAT(Machine.TakeAssertions(), ElementsAre("!EFI_ERROR (Status)", "!EFI_ERROR (Status)"));
}

TEST_F(Driver, StartsInEnglishWhenItCannotListItsLanguages) {
  Machine.LoadDriver();
  Machine.Allocations.FailIn(2);  // After the package list.
  EXPECT_EQ(Machine.Connect(), EFI_SUCCESS);
  EXPECT_STREQ(mPolicyPrivate->Languages, "en-US");
}

TEST_F(Varstores, EveryStartGivesTheInitialPageState) {
  BLOB Initial = Patched(BLOB(527), 0x12D, Terminated(STRING{u"00000000-0000-0000-0000-000000000000"}));
  Initial[0x177] = Initial[0x20C] = 1;
  EXPECT_EQ(State(), Initial);

  EXPECT_EQ(Route(PageStateHeader() + u"&OFFSET=0&WIDTH=20f&VALUE=" + STRING(2 * 527, u'7')), EFI_SUCCESS);
  EXPECT_EQ(State(), BLOB(527, 0x77));
  Machine.Policy = {{u"dbt", SampleHashList(u"dbt")}};
  Machine.Disconnect();
  Machine.Connect();
  EXPECT_EQ(State(), Patched(Initial, 0x20E, {1}));
}

TEST_F(Varstores, AreToldApartByTheirGuidAlone) {
  const STRING AllAbsent = PageStateHeader() + u"&OFFSET=20e&WIDTH=1";
  for (const auto &[Name, Lists] : SamplePolicy()) {
    Machine.Policy = {{Name, Lists}};
    EXPECT_EQ(Extract(AllAbsent), AllAbsent + (Name == u"dbt" ? u"&VALUE=01" : u"&VALUE=00"));
  }
  const BLOB Before = State();
  const STRING Modal = u"GUID=c507de991888804aa48fbc8d257f7baa&NAME=&PATH=&OFFSET=0&WIDTH=1";
  EXPECT_EQ(Route(Modal + u"&VALUE=2a"), EFI_SUCCESS);
  EXPECT_EQ(Extract(Modal), Modal + u"&VALUE=2a");
  EXPECT_EQ(Route(Modal + u"1&VALUE=2a"), EFI_BUFFER_TOO_SMALL);
  EXPECT_EQ(State(), Before);

  const STRING Foreign = u"GUID=00" + PageStateHeader().substr(7);
  Extract(Foreign, EFI_NOT_FOUND);
  EXPECT_EQ(Progress, Foreign.c_str());
  EXPECT_EQ(Route(Foreign), EFI_NOT_FOUND);
  Extract(PageStateHeader() + u"&OFFSET=20f&WIDTH=1", EFI_DEVICE_ERROR);
  CHAR16 *Results = nullptr;
  EXPECT_EQ(Access->ExtractConfig(Access, nullptr, &Progress, &Results), EFI_INVALID_PARAMETER);
  EXPECT_EQ(Access->ExtractConfig(Access, Foreign.c_str(), nullptr, &Results), EFI_INVALID_PARAMETER);
  EXPECT_EQ(Access->RouteConfig(Access, nullptr, &Progress), EFI_INVALID_PARAMETER);
}

TEST_F(Callback, HandlesTwoActionsInsideVrimPr) {
  for (const EFI_BROWSER_ACTION Action : {2, 3, 4, 0x1000}) {
    EXPECT_EQ(Machine.Callback(0x5A81, Action), EFI_UNSUPPORTED);
  }
  EXPECT_THAT(Machine.VariableWrites, IsEmpty());

  EXPECT_EQ(Machine.Callback(0x5A81, EFI_BROWSER_ACTION_CHANGED), EFI_SUCCESS);
  ASSERT_EQ(Machine.VariableWrites.size(), 2U);
  for (const auto &[Name, Value] : Machine.VariableWrites) {
    EXPECT_EQ(std::tie(Name, Value.Vendor, Value.Attributes),
              std::tuple(STRING{u"VrimPr"}, "55E1FC65-A898-4214-A8A9-1AE839CD329A"_guid, 2U));
  }
  EXPECT_EQ(Machine.VariableWrites[0].Value.Data, BLOB{1});
  ExpectNothingChanged();
}

TEST_F(Callback, StoresChoicesOnlyOnceTheyHaveChanged) {
  for (const auto &[Question, Offset] :
       {std::pair{0x5A22, 0x1}, {0x5A32, 0x4}, {0x5A42, 0x7}, {0x5A52, 0xA}, {0x5A62, 0xF}, {0x5A90, 0x177}}) {
    const BLOB Before = State();
    Machine.Callback(Question, EFI_BROWSER_ACTION_CHANGING, 0x0203);
    EXPECT_EQ(State(), Before);
    Machine.Callback(Question, EFI_BROWSER_ACTION_CHANGED, 0x0203);
    EXPECT_EQ(State(), Patched(Before, Offset, U16(0x0203)));
  }
}

TEST_F(Callback, SurvivesEveryQuestionInAnyState) {
  for (const UINT8 Filling : {0x00, 0xFF}) {
    for (EFI_QUESTION_ID Question = 0x5A91; Question >= 0x59FF; --Question) {
      std::memset(&mPolicyPrivate->NoCommitValues, Filling, 527);
      EXPECT_EQ(Machine.Callback(Question), EFI_SUCCESS);
      EXPECT_EQ(Machine.Callback(0x8000), EFI_SUCCESS);
    }
  }
}
