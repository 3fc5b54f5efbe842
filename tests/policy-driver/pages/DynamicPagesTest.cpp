// All dialogs share one form. One that cannot be built must not bring up the one before it.
#include "policy-driver/Tamsel.h"
#include "tests/policy-driver/PageSetTest.h"

namespace {

struct Dialogs : PAGE_SET_TEST {
  ~Dialogs() override { EXPECT_THAT(Machine.TakeAssertions(), testing::Each(testing::EndsWith(" != ((void *) 0)"))); }

  // Chooses the line while every call from the given one on fails. Returns whether the page has stayed.
  bool StaysOn(TEXT Line, FAULT &Fault, UINTN FirstFailing) {
    const STRING Before = Setup.Form();
    Fault.FailFrom(FirstFailing);
    Setup.Choose(Line);
    Struck = !std::exchange(Fault, {}).Pending();
    return Setup.Form() == Before;
  }

  bool Struck = true;
};

}  // namespace

TEST_F(Dialogs, AnImportWithoutMemoryNeverShowsAnEarlierSuccess) {
  Machine.Disk.Add(u"new.cer", Certificate("/CN=New CA"));
  UINTN Unreported = 0;
  for (UINTN Failing = 1; Struck && !HasFailure(); ++Failing) {
    SCOPED_TRACE(Failing);
    StartOver().ChooseInTurn({PK_LINK, u"Restore", u"Yes"}).See(u"restored successfully");
    Machine.Policy.erase(u"PK");
    Machine.Variables.clear();
    Setup.ChooseInTurn({u"OK", u"Import"}).Browse(u"new.cer");

    const bool Stayed = StaysOn(u"Import", Machine.Allocations, Failing);
    const bool Imported = Machine.Variable(u"PK") == CertificateList("New CA", {});
    EXPECT_EQ(Stayed, Struck) << Narrow(Setup.Form());
    EXPECT_TRUE(Imported || Stayed);
    EXPECT_EQ(SideVariables(), Imported ? RESET : "");
    EXPECT_EQ(mPolicyPrivate->Explorer.CurrentDirectory, nullptr);
    Unreported += Imported && Stayed ? 1 : 0;
  }
  EXPECT_NE(Unreported, 0U);
  EXPECT_THAT(Setup.Form(), Shows(u"imported successfully"));
}

TEST_F(Dialogs, AnExportWithoutMemoryNeverLeadsToAnEarlierExportsPage) {
  const auto Name = [&](TEXT File) -> PERSON & {
    return Setup.Choose(u"Export").Browse(u"").Choose(u"Select Current").Type(u"File Name", File);
  };
  Setup.Open().Choose(KEK_LINK);
  Name(u"kek.cer").Choose(u"Export").See(u"exported successfully").Choose(u"OK").Press(SCAN_ESC);
  Setup.Choose(FIRMWARE_LINK).Pick(u"RAID");
  Machine.Disk.Add(u"raid.hsh", Counting(5));
  Name(u"raid.hsh");
  EXPECT_TRUE(StaysOn(u"Export", Machine.Allocations, 1)) << Narrow(Setup.Form());
  EXPECT_EQ(Machine.Disk.Contents(u"raid.hsh"), Counting(5));
  EXPECT_EQ(mPolicyPrivate->Explorer.CurrentDirectory, nullptr);

  Setup.Press(SCAN_ESC, 2).See(u"<RAID");
  EXPECT_THAT(Name(u"raid.hsh").Choose(u"Export").Form(), Shows(u"exported successfully"));
  EXPECT_EQ(Machine.Disk.Contents(u"raid.hsh"), Counting(32, 0x40));
}

TEST_F(Dialogs, AQuestionThatCannotBeAskedDoesNotOfferAnEarlierOne) {
  const std::vector<TEXT> Ways[] = {
      {PK_LINK, u"Delete"}, {KEK_LINK, u"Delete"}, {KEK_LINK, u"Restore"}, {DELETE_ALL_LINK}, {RESTORE_ALL_LINK}};
  for (FAULT *Fault : {&Machine.Allocations, &Machine.HiiWrites}) {
    for (const auto &Way : Ways) {
      Setup.Open().ChooseInTurn({DBX_LINK, u"Restore", u"No"}).Press(SCAN_ESC);
      Setup.ChooseInTurn({Way.begin(), Way.end() - 1});
      ASSERT_TRUE(StaysOn(Way.back(), *Fault, 1)) << Narrow(Setup.Form());
      ExpectNothingChanged();
      EXPECT_THAT(Setup.Enter().Form(), AllOf(Shows(u"Are you sure"), Not(Shows(u"Forbidden"))));
    }
  }
}

TEST_F(Dialogs, ARefusedUpdateIsNeverTakenForConsent) {
  FindProtocol<EFI_HII_DATABASE_PROTOCOL>()->UpdatePackageList = [](auto...) { return EFI_UNSUPPORTED; };
  EXPECT_THAT(Setup.Open().Choose(RESTORE_ALL_LINK).Selected(), Shows(RESTORE_ALL_LINK));

  // A change that was made has its follow-up all the same, and the next question owes nothing to it.
  EXPECT_EQ(Machine.Callback(0x5A02), EFI_DEVICE_ERROR);  // "Yes" to deleting PK.
  EXPECT_EQ(Machine.Policy, SampleWith(u"PK", {}));
  EXPECT_EQ(SideVariables(), RESET_AND_DISABLED);
  EXPECT_EQ(Machine.Callback(0x5A20), EFI_SUCCESS);  // KEK's list, which is no dialog.
}
