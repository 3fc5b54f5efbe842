// Listing, deleting and restoring, as a person does them.
#include "policy-driver/Tamsel.h"
#include "setup/browser/Browser.h"
#include "tests/policy-driver/PageSetTest.h"
#include "tests/support/Hii.h"

namespace {

struct LIST_PAGE {
  STRING Name;
  TEXT Link;
  STRING Entry;  // What the result page calls one.
  STRING Hash;
  TEXT EmptyNote;
};

struct DatabasePages : PAGE_SET_TEST {
  const LIST_PAGE ListPages[3] = {
      {u"KEK", KEK_LINK, u"KEK entry", u"SHA-256 Hash (4B4C4D...)", u"NOTE: There are no KEK entries present."},
      {u"db", DB_LINK, u"database entry", u"SHA-256 Hash (626364...)",
       u"NOTE: There are no entries in the authorized signature database (db)."},
      {u"dbx", DBX_LINK, u"database entry", u"SHA-256 Hash (78797A...)",
       u"NOTE: There are no entries in the forbidden signature database (dbx)."},
  };
};

using WholePolicy = PAGE_SET_TEST;

}  // namespace

TEST_F(DatabasePages, DeletesEntriesDownToTheLast) {
  for (const LIST_PAGE &Page : ListPages) {
    EXPECT_THAT(StartOver().Choose(Page.Link).Options(), ElementsAre(u"First CA", u"Second CA", Page.Hash));
    Setup.Pick(u"Second CA").Choose(u"Delete");
    EXPECT_EQ(Setup.Form(), u"Selected Entry Second CA Are you sure you want to delete this entry? No Yes");
    EXPECT_EQ(Setup.Selected(), u"No");
    EXPECT_EQ(Setup.Choose(u"Yes").Form(), u"The " + Page.Entry + u" was deleted successfully. OK");
    EXPECT_EQ(Machine.Policy, SampleWith(Page.Name, CertificateList("First CA") + SampleHashList(Page.Name)));
    EXPECT_EQ(SideVariables(), RESET);

    EXPECT_THAT(Setup.Choose(u"OK").Form(), Shows(u"<First CA>"));
    Setup.ChooseInTurn({u"Delete", u"Yes", u"OK"});
    EXPECT_EQ(Machine.Variable(Page.Name), SampleHashList(Page.Name));
    Setup.ChooseInTurn({u"Delete", u"Yes", u"OK"});
    EXPECT_EQ(Machine.Policy, SampleWith(Page.Name, {}));
    EXPECT_THAT(Setup.Form(), AllOf(Shows(Page.EmptyNote), Not(Shows(u"<"))));
    EXPECT_TRUE(Setup.IsGrayed(u"Delete") && Setup.IsGrayed(u"Export"));
  }
}

TEST_F(DatabasePages, DeletingThePlatformKeySwitchesSecureBootOff) {
  Setup.Open().Choose(PK_LINK);
  EXPECT_THAT(Setup.Choices(),
              ElementsAre(u"Delete Platform Key", u"Export Platform Key", u"Restore Default Platform Key"));
  EXPECT_EQ(Setup.Choose(u"Delete").Form(),
            u"WARNING: Secure Boot cannot be enabled while a platform key (PK) is not present. "
            u"Are you sure you want to delete the Platform Key? No Yes");
  EXPECT_EQ(Setup.Choose(u"Yes").Form(), u"The Platform Key was deleted successfully. OK");
  EXPECT_EQ(Machine.Policy, SampleWith(u"PK", {}));
  EXPECT_EQ(SideVariables(), RESET_AND_DISABLED);
  EXPECT_THAT(Setup.Choose(u"OK").Form(), Shows(u"NOTE: A Platform Key is not installed."));
  EXPECT_THAT(Setup.Choices(), ElementsAre(u"Import Platform Key", u"Restore Default Platform Key"));
}

TEST_F(DatabasePages, RestoresEachDefaultOrLeavesTheVariableAlone) {
  const std::tuple<STRING, TEXT, STRING> Cases[] = {{u"PK", PK_LINK, u"Platform Key"},
                                                    {u"KEK", KEK_LINK, u"Key Exchange Key database"},
                                                    {u"db", DB_LINK, u"Authorized Signature Database"},
                                                    {u"dbx", DBX_LINK, u"Forbidden Signature Database"}};
  for (const auto &[Name, Link, Words] : Cases) {
    Provision(Machine);
    StartOver();
    Machine.Policy[Name].push_back(0);  // Even a malformed one.
    EXPECT_EQ(Setup.Choose(Link).Choose(u"Restore").Form(),
              u"Are you sure you want to restore the default " + Words + u"? No Yes");
    EXPECT_EQ(Setup.Choose(u"Yes").Form(), u"The default " + Words + u" was restored successfully. OK");
    EXPECT_EQ(Machine.Policy, SampleWith(Name, DefaultPolicy()[Name]));
    EXPECT_EQ(SideVariables(), RESET);
    EXPECT_THAT(Setup.Choose(u"OK").Form(), Not(Shows(u"First CA")));

    // Files that hold no key: a payload that is cut inside its header, and certificates of no bytes.
    for (auto &[File, Contents] : Machine.DefaultFiles) {
      Contents = File == DBX_DEFAULT_FILE ? BLOB(16) + U32(4) : BLOB{};
    }
    StartOver().ChooseInTurn({Link, u"Restore", u"Yes"});
    EXPECT_EQ(Setup.Form(), u"ERROR: The default " + Words + u" was not restored successfully. OK");
    ExpectNothingChanged();

    // Missing files. For db, the first two certificates can still be had.
    Provision(Machine);
    std::erase_if(Machine.DefaultFiles,
                  [](const auto &File) { return File.second.size() != 13 && File.second.size() != 14; });
    StartOver().ChooseInTurn({Link, u"Restore", u"Yes"});
    EXPECT_EQ(Setup.Form(), u"ERROR: The default " + Words + u" was not restored successfully. OK");
    ExpectNothingChanged();
  }
}

TEST_F(DatabasePages, NoEscapeAndARefusedWriteChangeNothing) {
  const std::vector<TEXT> Ways[] = {{PK_LINK, u"Delete"},   {PK_LINK, u"Restore"},  {KEK_LINK, u"Delete"},
                                    {KEK_LINK, u"Restore"}, {DB_LINK, u"Delete"},   {DB_LINK, u"Restore"},
                                    {DBX_LINK, u"Delete"},  {DBX_LINK, u"Restore"}, {DELETE_ALL_LINK},
                                    {RESTORE_ALL_LINK}};
  for (const auto &Way : Ways) {
    Machine.FailingWrites.clear();
    EXPECT_THAT(Setup.Open().ChooseInTurn(Way).Choose(u"No").Selected(), Shows(Way.back()));
    EXPECT_THAT(Setup.Enter().See(u"Are you sure").Press(SCAN_ESC).Selected(), Shows(Way.back()));
    for (const auto &[Name, Lists] : Machine.Policy) {
      Machine.FailingWrites[Name] = EFI_SECURITY_VIOLATION;
    }
    EXPECT_THAT(Setup.Enter().Choose(u"Yes").Form(), AllOf(Shows(u"ERROR: "), Shows(u" not ")));
    EXPECT_THAT(Setup.Choose(u"OK").Selected(), Shows(Way.back()));
    ExpectNothingChanged();
  }
}

TEST_F(DatabasePages, AStaleListDeletesAndExportsNothing) {
  // The two entries are of one size, so the old offset of the first now finds the second.
  const BLOB Left = CertificateList("Key B");
  Machine.Policy[u"db"] = CertificateList("Key A") + Left;
  Setup.Open()
      .ChooseInTurn({DB_LINK, u"Delete", u"Yes"})
      .Press(SCAN_ESC)
      .Choose(u"Delete")
      .See(u"Key A")
      .Choose(u"Yes");
  EXPECT_THAT(Setup.Form(), Shows(u"ERROR: The database entry was not deleted successfully."));
  EXPECT_EQ(Machine.Variable(u"db"), Left);

  Setup.Press(SCAN_ESC)
      .Choose(u"Export")
      .Browse(u"")
      .Choose(u"Select Current")
      .Type(u"File Name", u"a.cer")
      .Choose(u"Export");
  EXPECT_THAT(Setup.Form(), Shows(u"ERROR: The export operation did not complete successfully."));
  EXPECT_EQ(Machine.Disk.Contents(u"a.cer"), std::nullopt);
  EXPECT_THAT(Setup.Choose(u"OK").Options(), ElementsAre(u"Key B"));
}

TEST_F(DatabasePages, AConfirmationThatCouldNotBeReplacedDeletesNothing) {
  for (FAULT *Fault : {&Machine.Allocations, &Machine.HiiWrites}) {
    for (const TEXT Link : {u"Delete", u"Restore"}) {
      StartOver().ChooseInTurn({KEK_LINK, u"Delete", u"No"}).Pick(u"Second CA");
      Fault->FailIn(1);
      Setup.Choose(Link).See(u"<Second CA>");
      OpenBrowser(mPolicyPrivate->HiiHandle, nullptr, 0x64);  // As a browser that follows the link regardless.
      Setup.See(u"Selected Entry First CA");
      EXPECT_EQ(Setup.Choose(u"Yes").Form(), u"ERROR: The KEK entry was not deleted successfully. OK");
      ExpectNothingChanged();
    }
  }
  // One for each of the two failed allocations.
  EXPECT_EQ(Machine.TakeAssertions(), std::vector<std::string>(2, "pOpCodeContainer != ((void *) 0)"));
}

TEST_F(DatabasePages, YesHoldsOnlyForTheEntryThatWasNamed) {
  Setup.Open().ChooseInTurn({KEK_LINK, u"Delete"});
  Machine.Callback(0x5A20);  // A refresh.
  Setup.Choose(u"Yes").See(u"ERROR").Press(SCAN_ESC, 2).ChooseInTurn({DB_LINK, u"Delete"});
  Machine.Callback(0x5A24);  // KEK's "Yes".
  ExpectNothingChanged();

  Setup.Open().ChooseInTurn({KEK_LINK, u"Delete"}).See(u"Selected Entry First CA");
  Machine.Callback(0x5A22, EFI_BROWSER_ACTION_CHANGED, 1);
  Setup.Choose(u"Yes");
  EXPECT_EQ(Machine.Variable(u"KEK"), CertificateList("Second CA") + SampleHashList(u"KEK"));
}

TEST_F(DatabasePages, RevisitsLeaveThePackageListAsItIs) {
  const auto VisitAll = [&] {
    for (const LIST_PAGE &Page : ListPages) {
      Setup.Choose(Page.Link).Press(SCAN_ESC);
    }
    return Exported(mPolicyPrivate->HiiHandle);
  };
  for (int Start = 0; Start < 2; ++Start) {
    Setup.Open();
    const BLOB First = VisitAll();
    for (const BLOB &Other : {SamplePolicy()[u"db"], CertificateList("Only CA"), BLOB{}}) {
      Machine.Policy = SampleWith(u"db", Other);
      VisitAll();
      Machine.Policy = SamplePolicy();
      EXPECT_TRUE(VisitAll() == First);
    }
    EXPECT_THAT(Setup.Choose(DB_LINK).Options(), ElementsAre(u"First CA", u"Second CA", ListPages[1].Hash));
    Machine.Disconnect();
    Machine.Connect();
  }
}

TEST_F(DatabasePages, ATextThatCannotBeStoredIsNotTheEarlierEntrys) {
  for (UINTN Failing = 1; Failing <= 6; ++Failing) {  // In each language.
    StartOver().Choose(KEK_LINK).See(u"<First CA>").Press(SCAN_ESC);
    Machine.Policy[u"KEK"] = CertificateList("Only CA");
    Machine.HiiWrites.FailIn(Failing);
    EXPECT_THAT(Setup.Choose(KEK_LINK).Form(), Shows(u"Select KEK Entry <>"));
    EXPECT_EQ(Setup.Choose(u"Delete").Form(), u"Are you sure you want to delete this entry? No Yes");
  }
}

TEST_F(DatabasePages, ASelectionBeyondTheListShowsTheDeleteError) {
  Setup.Open().Choose(KEK_LINK);
  Machine.Callback(0x5A22, EFI_BROWSER_ACTION_CHANGED, 3);
  EXPECT_EQ(Setup.Choose(u"Delete").Form(), u"ERROR: The KEK entry was not deleted successfully. OK");
  Machine.Callback(0x5A24);
  ExpectNothingChanged();
}

TEST_F(DatabasePages, TheTimestampDatabaseAnswersThroughTheCallback) {
  Machine.Callback(0x5A50);
  Machine.Callback(0x5A52, EFI_BROWSER_ACTION_CHANGED, 1);
  Machine.Callback(0x5A59);
  Machine.Callback(0x8000);
  mPolicyPrivate->NoCommitValues.ExportFileName.Set(u"t.cer");
  Machine.Callback(0x5A76);
  EXPECT_EQ(Machine.Disk.Contents(u"t.cer"), Certificate("/CN=Second CA"));

  Machine.Callback(0x5A53);
  Machine.Callback(0x5A54);
  const BLOB Left = CertificateList("First CA") + SampleHashList(u"dbt");
  EXPECT_EQ(Machine.Policy, SampleWith(u"dbt", Left));

  Machine.Disk.Add(u"unlisted.hsh", Counting(32));
  for (const EFI_QUESTION_ID Question : {0x5A55, 0x5A5B, 0x8000, 0x8001, 0x8000, 0x5A78}) {
    Machine.Callback(Question);
  }
  EXPECT_EQ(Machine.Policy, SampleWith(u"dbt", Left + CertificateList("Second CA", {})));

  for (int Twice = 0; Twice < 2; ++Twice) {
    Machine.Variables.clear();
    Machine.Callback(0x5A57);
    EXPECT_EQ(Machine.Policy, SampleWith(u"dbt", {}));
    EXPECT_EQ(SideVariables(), RESET);
  }
}

TEST_F(WholePolicy, DeletesAllFourAndRestoresThem) {
  EXPECT_THAT(Setup.Open().Choose(DELETE_ALL_LINK).Form(),
              AllOf(Shows(u"WARNING: Secure Boot cannot be enabled"), Shows(u"delete the entire policy?")));
  EXPECT_EQ(Setup.Choose(u"Yes").Form(), u"All the policy entries were deleted successfully. OK");
  POLICY Expected{{u"dbt", SamplePolicy()[u"dbt"]}};
  EXPECT_EQ(Machine.Policy, Expected);
  EXPECT_EQ(SideVariables(), RESET_AND_DISABLED);
  EXPECT_TRUE(Setup.Choose(u"OK").IsGrayed(DELETE_ALL_LINK));

  Machine.Variables.clear();
  Setup.Choose(RESTORE_ALL_LINK).See(u"Are you sure you want to restore all the default policy entries?");
  EXPECT_EQ(Setup.Choose(u"Yes").Form(), u"All the default policy entries were restored successfully. OK");
  Expected.merge(DefaultPolicy());
  EXPECT_EQ(Machine.Policy, Expected);
  EXPECT_EQ(SideVariables(), RESET);
  EXPECT_FALSE(Setup.Choose(u"OK").IsGrayed(DELETE_ALL_LINK));
}

TEST_F(WholePolicy, TheMainMenuFollowsTheLastKey) {
  Machine.Policy = {{u"db", SampleHashList(u"db")}};
  EXPECT_TRUE(Setup.Open().ChooseInTurn({DB_LINK, u"Delete", u"Yes", u"OK"}).Press(SCAN_ESC).IsGrayed(DELETE_ALL_LINK));
  EXPECT_FALSE(Setup.ChooseInTurn({PK_LINK, u"Restore", u"Yes", u"OK"}).Press(SCAN_ESC).IsGrayed(DELETE_ALL_LINK));
}

TEST_F(WholePolicy, AKeyThatIsLeftIsNeverReportedDeleted) {
  for (auto *Failing : {&Machine.FailingReads, &Machine.FailingWrites}) {
    StartOver().Choose(DELETE_ALL_LINK);
    *Failing = {{u"KEK", EFI_DEVICE_ERROR}};
    EXPECT_EQ(Setup.Choose(u"Yes").Form(), u"ERROR: All the policy entries were not deleted successfully. OK");
    EXPECT_THAT(Machine.Policy, ElementsAre(testing::Key(u"KEK"), testing::Key(u"dbt")));
    EXPECT_EQ(SideVariables(), "");
    Failing->clear();
  }
}

TEST_F(WholePolicy, AMissingDefaultIsSkippedAndReported) {
  const auto RestoreAll = [&] {
    StartOver().ChooseInTurn({RESTORE_ALL_LINK, u"Yes"});
    EXPECT_EQ(Setup.Form(), u"ERROR: All the default policy entries were not restored successfully. OK");
  };
  Machine.DefaultFiles.erase(THIRD_DB_DEFAULT_FILE);
  RestoreAll();
  POLICY Expected = DefaultPolicy();
  Expected.erase(u"db");
  Expected.merge(SamplePolicy());
  EXPECT_EQ(Machine.Policy, Expected);
  EXPECT_EQ(SideVariables(), RESET);

  Machine.FailingWrites[u"PK"] = EFI_WRITE_PROTECTED;
  RestoreAll();
  EXPECT_EQ(Machine.Variable(u"dbx"), Expected[u"dbx"]);
  EXPECT_EQ(SideVariables(), "");

  Machine.DefaultFiles.clear();
  RestoreAll();
  ExpectNothingChanged();
}
