#include "tests/policy-driver/PageSetTest.h"
#include "uefi/ImageExecution.h"

namespace {

constexpr TEXT OVERWRITE_WARNING = u"WARNING: A file with this name already exists.";
constexpr TEXT FAILED = u"ERROR: The export operation did not complete successfully. OK";

struct Export : PAGE_SET_TEST {
  Export() { Machine.Disk.Add(u"out\\"); }

  // From a page up to the form that asks for the file's name.
  PERSON &ChooseDirectory(TEXT Path = u"out\\") {
    return Setup.Choose(u"Export").Browse(Path).Choose(u"Select Current");
  }

  STRING ExportAs(TEXT Name) { return ChooseDirectory().Type(u"File Name", Name).Choose(u"Export").Form(); }
};

}  // namespace

TEST_F(Export, WritesAnEntryWithoutItsOwner) {
  Machine.Policy[u"PK"] = CertificateList("Owner") + CertificateList("Other");
  Machine.Policy[u"KEK"] = CertificateList("First CA") + ListOf(EFI_CERT_RSA2048_GUID, {Counting(256)});
  const POLICY Before = Machine.Policy;
  const std::tuple<TEXT, TEXT, STRING, BLOB> Cases[] = {
      {PK_LINK, u"", u"Platform Key", Certificate("/CN=Owner")},
      {KEK_LINK, u"RSA-2048 Key", u"KEK entry", Counting(256)},
      {DB_LINK, u"Second CA", u"database entry", Certificate("/CN=Second CA")},
      {DBX_LINK, u"SHA-256 Hash", u"database entry", Counting(32, 'x')},
      {FIRMWARE_LINK, u"RAID Controller", u"database entry", Counting(32, 0x40)},
  };
  Setup.Open();
  for (const auto &[Link, Entry, Words, Contents] : Cases) {
    Setup.Choose(Link);
    if (!Entry.empty()) {
      Setup.Pick(Entry);
    }
    // Always the same name: a shorter file must leave nothing of a longer one.
    EXPECT_EQ(ExportAs(u"entry.bin"), u"The " + Words + u" was exported successfully. OK");
    EXPECT_EQ(Machine.Disk.Contents(u"out\\entry.bin"), Contents);
    EXPECT_EQ(Setup.Choose(u"OK").Press(SCAN_ESC).Selected(), Link);
  }
  EXPECT_EQ(Machine.Policy, Before);
  EXPECT_EQ(SideVariables(), "");
}

TEST_F(Export, WarnsOfAnOverwriteEvenForANameThatWasKept) {
  Machine.Disk.Add(u"out\\old.cer");
  Setup.Open().Choose(PK_LINK);
  EXPECT_TRUE(ChooseDirectory().See(u"Current Directory \\out\\").IsGrayed(u"Export"));
  EXPECT_THAT(Setup.Type(u"File Name", u"OLD.cer").Form(), Shows(OVERWRITE_WARNING));
  EXPECT_TRUE(Setup.Type(u"File Name", u"").IsGrayed(u"Export"));
  EXPECT_THAT(Setup.Type(u"File Name", u"new.cer").Form(), Not(Shows(OVERWRITE_WARNING)));
  Setup.ChooseInTurn({u"Export", u"OK"});

  EXPECT_THAT(ChooseDirectory().Form(), AllOf(Shows(u"[new.cer]"), Shows(OVERWRITE_WARNING)));
  Setup.Press(SCAN_ESC).ChooseInTurn({u"<..>", u"Select Current"});
  EXPECT_THAT(Setup.Form(), Not(Shows(OVERWRITE_WARNING)));
  Setup.Choose(u"Export");
  EXPECT_EQ(Machine.Disk.Contents(u"new.cer"), Certificate("/CN=Owner"));
  EXPECT_EQ(Setup.Press(SCAN_ESC).Choose(u"Export").Form(), FAILED);
}

TEST_F(Export, AFileThatIsNotExactlyTheEntryIsAFailure) {
  VOLUME &Disk = Machine.Disk;
  Disk.Add(u"out\\old.cer", Counting(2000));
  Disk.Add(u"out\\folder\\");
  Setup.Open().Choose(PK_LINK);
  const auto ExpectFailure = [&](TEXT Name) {
    EXPECT_EQ(ExportAs(Name), FAILED) << Narrow(Name);
    Setup.Choose(u"OK");
  };
  ExpectFailure(u"folder");
  EXPECT_NE(Disk.Find(nullptr, u"\\out\\folder"), nullptr);
  ExpectFailure(u"nowhere\\a.cer");

  Disk.DeleteFails = true;
  ExpectFailure(u"old.cer");
  EXPECT_EQ(Disk.Contents(u"out\\old.cer"), Counting(2000));
  Disk.FlushFails = true;
  ExpectFailure(u"unflushed.cer");
  Disk.FlushFails = false;
  Disk.TransferLimit = 10;
  ExpectFailure(u"short.cer");
}

TEST_F(Export, TheFirmwarePageIsBuiltAgainAfterARestart) {
  for (int Start = 0; Start < 2; ++Start) {
    EXPECT_THAT(Setup.Open().Choose(FIRMWARE_LINK).Options(),
                ElementsAre(u"NIC in Slot 1", u"RAID Controller in Slot 2", u"Unnamed Firmware Image"));
    EXPECT_THAT(ExportAs(u"nic.hsh"), Shows(u"exported successfully"));
    Machine.Disconnect();
    Machine.Connect();
  }
  Setup.Open().Choose(FIRMWARE_LINK);
  Machine.Callback(0x5A62, EFI_BROWSER_ACTION_CHANGED, 3);
  EXPECT_EQ(ExportAs(u"beyond.hsh"), FAILED);
}

TEST_F(Export, WithoutFirmwareImagesThePageSaysSo) {
  gBS->InstallConfigurationTable(&PLATFORM_IMAGE_EXECUTION_TABLE_GUID, nullptr);
  EXPECT_THAT(Setup.Open().Choose(FIRMWARE_LINK).Form(), Shows(u"NOTE: No firmware image hash values are available."));
  EXPECT_THAT(Setup.Choices(), IsEmpty());
}

TEST_F(Export, WithoutMemoryWritesTheEntryThatTheListShowsOrNone) {
  for (UINTN Failing = 1; !Machine.Allocations.Pending(); ++Failing) {
    Setup.Open().Choose(KEK_LINK).Pick(u"Second CA").Press(SCAN_ESC);
    Machine.Allocations.FailIn(Failing);
    const STRING Page = Setup.Choose(KEK_LINK).Form();
    const FAULT Fault = std::exchange(Machine.Allocations, {});
    for (const std::string Name : {"First CA", "Second CA"}) {
      if (Page.find(Widen(Name)) != STRING::npos && ExportAs(u"a.cer") != FAILED) {
        EXPECT_EQ(Machine.Disk.Contents(u"out\\a.cer"), Certificate("/CN=" + Name)) << Failing;
      }
    }
    Machine.Allocations = Fault;
  }
  EXPECT_THAT(Machine.TakeAssertions(), testing::Each(testing::EndsWith(" != ((void *) 0)")));
}

TEST_F(Export, WithoutMemoryNoPageOffersWhatItDoesNotShow) {
  for (UINTN Failing = 1; !Machine.Allocations.Pending(); ++Failing) {
    Machine.Disconnect();
    Machine.Connect();
    Setup.Open();
    Machine.Allocations.FailIn(Failing);
    Setup.Choose(FIRMWARE_LINK);
    EXPECT_TRUE(Setup.IsGrayed(u"Export") || Setup.Form().starts_with(u"Select Firmware Image")) << Failing;
  }
  Machine.Allocations = {};
  // Nor may a browse that could not start keep the lines of the one before.
  Machine.Disk.Add(u"out\\inner\\");
  for (UINTN Failing = 1; !Machine.Allocations.Pending(); ++Failing) {
    Setup.Open().ChooseInTurn({PK_LINK, u"Export"}).Browse(u"out\\").Press(SCAN_ESC);
    Machine.Allocations.FailIn(Failing);
    EXPECT_THAT(Setup.Choose(u"Export").Form(), Not(Shows(u"<inner>"))) << Failing;
  }
  EXPECT_THAT(Machine.TakeAssertions(), testing::Each(testing::EndsWith(" != ((void *) 0)")));
}
