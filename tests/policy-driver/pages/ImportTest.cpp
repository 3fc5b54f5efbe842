#include "policy-driver/pages/OwnerGuid.h"
#include "policy-driver/policy/PublicKeyStore.h"
#include "setup/Setup.h"
#include "tests/policy-driver/PageSetTest.h"

namespace {

BLOB KeyStore(UINT32 Bits) { return U32(Bits) + BLOB(20, 0xEE) + Counting(256, 1); }

struct Import : PAGE_SET_TEST {
  // Up to the form with the file's details. PK can be imported only while there is none.
  PERSON &ChooseFile(TEXT Link, const STRING &Name, const BLOB &Contents) {
    Machine.Disk.Root.Children.clear();
    Machine.Disk.Add(u"in\\" + Name, Contents);
    StartOver();
    if (Link == PK_LINK) {
      Machine.Policy.erase(u"PK");
    }
    return Setup.Choose(Link).Choose(u"Import").Browse(u"in\\" + Name);
  }

  const BLOB &Der = Certificate("/CN=New CA");
  const BLOB Image = PeImage(0x300, {{0x200, 0x100}});
};

}  // namespace

TEST_F(Import, EachDatabaseTakesItsKindsOfFile) {
  struct CASE {
    STRING Variable;
    STRING File;
    BLOB Contents;
    EFI_GUID Type;
    BLOB Data;
  };
  const BLOB Modulus = Counting(256, 1);
  const BLOB BigEndian{Modulus.rbegin(), Modulus.rend()};
  std::vector<CASE> Cases{{u"PK", u"KEY.CER", Der, EFI_CERT_X509_GUID, Der},
                          {u"KEK", u"key.Der", Der, EFI_CERT_X509_GUID, Der},
                          {u"KEK", u"unparsed.crt", {1, 2, 3}, EFI_CERT_X509_GUID, {1, 2, 3}},
                          {u"KEK", u"key.pbk", KeyStore(2048), EFI_CERT_RSA2048_GUID, BigEndian},
                          {u"KEK", u"key.PBK", KeyStore(2055) + BLOB(9), EFI_CERT_RSA2048_GUID, BigEndian}};
  const BLOB Real = DriverImage("release");
  for (const STRING Name : {u"db", u"dbx"}) {
    Cases.insert(Cases.end(), {{Name, u"x.CRT", Der, EFI_CERT_X509_GUID, Der},
                               {Name, u"driver.EFI", Real, EFI_CERT_SHA256_GUID, PesignDigest(Real)},
                               {Name, u"a.hsh", Counting(32), EFI_CERT_SHA256_GUID, Counting(32)},
                               {Name, u"b.hsh", Counting(48), EFI_CERT_SHA384_GUID, Counting(48)},
                               {Name, u"c.hsh", Counting(64), EFI_CERT_SHA512_GUID, Counting(64)}});
  }
  const std::map<STRING, std::pair<TEXT, STRING>> Pages{{u"PK", {PK_LINK, u"Platform Key"}},
                                                        {u"KEK", {KEK_LINK, u"KEK entry"}},
                                                        {u"db", {DB_LINK, u"database entry"}},
                                                        {u"dbx", {DBX_LINK, u"database entry"}}};
  for (const CASE &Case : Cases) {
    SCOPED_TRACE(Narrow(Case.Variable + u" " + Case.File));
    const auto &[Link, Words] = Pages.at(Case.Variable);
    ChooseFile(Link, Case.File, Case.Contents).See(u"File to import \\in\\" + Case.File);
    EXPECT_EQ(Setup.Form().find(u"Hash Algorithm") != STRING::npos, Case.File == u"driver.EFI");
    const BLOB Before = Machine.Variable(Case.Variable);
    EXPECT_EQ(Setup.Choose(u"Import").Form(), u"The " + Words + u" was imported successfully. OK");
    EXPECT_EQ(Machine.Policy, SampleWith(Case.Variable, Before + ListOf(Case.Type, {Case.Data}, {})));
    EXPECT_EQ(SideVariables(), RESET);
    const auto Write = std::find_if(Machine.VariableWrites.rbegin(), Machine.VariableWrites.rend(),
                                    [&](const VARIABLE_WRITE &One) { return One.Name == Case.Variable; });
    EXPECT_EQ(Write->Value.Attributes, Link == PK_LINK ? 0x27U : 0x67U);
    Setup.Choose(u"OK");
    EXPECT_TRUE(Link == PK_LINK ? Setup.IsGrayed(u"Import") : Setup.Options().size() == 4);
  }
}

TEST_F(Import, EachBrowseOffersOnlyWhatItsDatabaseTakes) {
  for (const TEXT Name : {u"a.cer", u"b.der", u"c.crt", u"d.pbk", u"e.efi", u"f.hsh", u"g.pem"}) {
    Machine.Disk.Add(Name);
  }
  Machine.Policy.erase(u"PK");
  const std::tuple<TEXT, TEXT, std::vector<STRING>> Cases[] = {
      {PK_LINK, u"The file extension must be .cer, .der, or .crt.", {u"a.cer", u"b.der", u"c.crt"}},
      {KEK_LINK, u"or a public key store.", {u"a.cer", u"b.der", u"c.crt", u"d.pbk"}},
      {DBX_LINK, u"an EFI image (.efi), or raw hash (.hsh).", {u"a.cer", u"b.der", u"c.crt", u"e.efi", u"f.hsh"}},
  };
  for (const auto &[Link, Note, Files] : Cases) {
    const STRING Title = Setup.Open().Choose(Link).Choose(u"Import").Press(SCAN_ESC).Selected();
    EXPECT_THAT(Setup.Enter().Screen(), AllOf(Shows(u"Settings " + Title), Shows(u"Select a file system.")));
    EXPECT_THAT(Setup.Browse(u"").Form(), Shows(Note));
    EXPECT_EQ(Setup.Choices(), Files);
  }
}

TEST_F(Import, ABadFileOrARefusedWriteChangesNothing) {
  const std::tuple<TEXT, STRING, BLOB> Cases[] = {
      {KEK_LINK, u"empty.cer", {}},
      {KEK_LINK, u"4096.pbk", KeyStore(4096)},
      {KEK_LINK, u"2047.pbk", KeyStore(2047)},
      {KEK_LINK, u"short.pbk", Part(KeyStore(2048), 0, 279)},
      {DB_LINK, u"sha1.hsh", Counting(20)},
      {DB_LINK, u"33.hsh", Counting(33)},
      {DB_LINK, u"digest.efi", Counting(32)},
      {DBX_LINK, u"refused.cer", Der},
  };
  Machine.FailingWrites[u"dbx"] = EFI_SECURITY_VIOLATION;
  for (const auto &[Link, Name, Contents] : Cases) {
    EXPECT_EQ(ChooseFile(Link, Name, Contents).Choose(u"Import").Form(),
              u"ERROR: The import operation did not complete successfully. OK");
    ExpectNothingChanged();
  }
}

TEST_F(Import, NeverReplacesAPlatformKey) {
  const auto ExpectRefusal = [&](const BLOB &Installed) {
    Setup.See(u"A Platform Key is not installed.").Choose(u"Import").Browse(u"a.cer").Choose(u"Import");
    EXPECT_EQ(Setup.Form(), u"ERROR: The import operation did not complete successfully. OK");
    EXPECT_EQ(Machine.Variable(u"PK"), Installed);
  };
  Machine.Disk.Add(u"a.cer", Der);
  Machine.Policy.erase(u"PK");
  Setup.Open().ChooseInTurn({PK_LINK, u"Restore", u"Yes"}).Press(SCAN_ESC);
  ExpectRefusal(DefaultPolicy()[u"PK"]);

  Machine.FailingReads[u"PK"] = EFI_DEVICE_ERROR;
  StartOver().Choose(PK_LINK);
  ExpectRefusal(SamplePolicy()[u"PK"]);
}

TEST_F(Import, TheHashAlgorithmAndTheOwnerAreKeptUntilTheDriverRestarts) {
  const BLOB Hashed = Part(Image, 0, 0x98) + Part(Image, 0x9C, 0xE8 - 0x9C) + Part(Image, 0xF0);
  const auto Imported = [&] {
    Setup.Choose(u"Import").See(u"imported successfully");
    return Part(Machine.Variable(u"db"), SamplePolicy()[u"db"].size());
  };
  ChooseFile(DB_LINK, u"a.efi", Image).Type(u"Signature Owner", u"0badcafe-1111-2222-3333-444455556666");
  Setup.ChooseInTurn({u"Hash Algorithm", u"SHA-384"});
  EXPECT_EQ(Imported(), ListOf(EFI_CERT_SHA384_GUID, {DigestOf("sha384", Hashed)}, SOME_OWNER));
  ChooseFile(DB_LINK, u"a.efi", Image).See(u"<SHA-384>").ChooseInTurn({u"Hash Algorithm", u"SHA-512"});
  EXPECT_EQ(Imported(), ListOf(EFI_CERT_SHA512_GUID, {DigestOf("sha512", Hashed)}, SOME_OWNER));

  Machine.Disconnect();
  Machine.Connect();
  ChooseFile(DB_LINK, u"a.efi", Image).See(u"[00000000-0000-0000-0000-000000000000]");
  EXPECT_EQ(Imported(), ListOf(EFI_CERT_SHA256_GUID, {DigestOf("sha256", Hashed)}, {}));
}

TEST_F(Import, AMistypedOwnerWarnsAndGivesTheZeroGuid) {
  constexpr TEXT WARNING = u"WARNING: The Signature Owner GUID has an invalid format.";
  EXPECT_THAT(ChooseFile(PK_LINK, u"a.cer", Der).Type(u"Signature Owner", u"").Form(), Shows(WARNING));
  EXPECT_THAT(Setup.Type(u"Signature Owner", u"1-2-3-4455-66778899AABB").Form(), Not(Shows(WARNING)));
  EXPECT_THAT(Setup.Type(u"Signature Owner", u"0badcafe-1111-2222-3333-44445555666O").Form(), Shows(WARNING));
  Setup.Choose(u"Import");
  EXPECT_EQ(Machine.Variable(u"PK"), CertificateList("New CA", {}));
}

TEST_F(Import, ReadsOwnerGuidTexts) {
  const std::pair<const CHAR16 *, std::optional<EFI_GUID>> Cases[] = {
      {u"12345678-9ABC-def0-1122-334455667788 and more", "12345678-9ABC-DEF0-1122-334455667788"_guid},
      {u"1-2-3-4455-66778899AABBCC", "00000001-0002-0003-4455-66778899AABB"_guid},
      {u" 0x1-0FFFF--4455-66778899AABB", "00000001-FFFF-0000-4455-66778899AABB"_guid},
      {u"123456789-ABC-DEF0-1122-334455667788", {}},
      {u"1-10000-3-4455-66778899AABB", {}},
      {u"1-2-10000-4455-66778899AABB", {}},
      {u"ZZZZZZZZ-ZZZZ-ZZZZ-ZZZZ-ZZZZZZZZZZZZ", {}},
      {u"1234567G-9ABC-DEF0-1122-334455667788", {}},
      {u"12345678-9ABC-DEF0-1x22-334455667788", {}},
      {u"x1-2-3-4455-66778899AABB", {}},
      {u"12345678-1234-1234-123456789ABC", {}},
      {u"12345678-9ABC-DEF0-1122-33445566778", {}},
      {u"012345678-9ABC-DEF0-1122-334455667788", {}},
      {u"12345678", {}},
      {u"", {}},
  };
  for (const auto &[Text, Expected] : Cases) {
    EFI_GUID Guid{};
    EXPECT_EQ(ParseOwnerGuidText(Text, 36, &Guid), Expected ? EFI_SUCCESS : EFI_NOT_FOUND) << Narrow(Text);
    EXPECT_EQ(Guid, Expected.value_or(EFI_GUID{})) << Narrow(Text);
  }
}

TEST_F(Import, TurnsWordsIntoBigEndianBytes) {
  const BLOB Words = Hex("01 02 03 00 00 00 00 00");
  for (const auto &[Size, Status] : {std::pair{2, EFI_BUFFER_TOO_SMALL}, {3, EFI_SUCCESS}, {10, EFI_SUCCESS}}) {
    BLOB Out(Size, 0xEE);
    EXPECT_EQ(WordsToBigEndianBytes(Words.data(), 1, Out.data(), Out.size()), Status);
    EXPECT_TRUE(EFI_ERROR(Status) || Out == BLOB(Size - 3) + Hex("03 02 01"));
  }
}

TEST_F(Import, ALongPathIsCutOnTheScreenOnly) {
  const STRING Name = STRING(60, u'n') + u"123456789.efi";
  ChooseFile(DB_LINK, Name, Image);
  EXPECT_THAT(Setup.Form(), AllOf(Shows(u"n123456 Signature Owner"), Shows(u"Hash Algorithm")));
  Setup.Choose(u"Import").See(u"imported successfully");
}

TEST_F(Import, NeedsANewBrowseEachTimeAndSurvivesAPulledMedium) {
  ChooseFile(KEK_LINK, u"a.cer", Der).Choose(u"Import").Press(SCAN_ESC).Choose(u"Import").See(u"ERROR: The import");

  Setup.Choose(u"OK").Choose(u"Import").Browse(u"");
  Machine.Disk.Vanished = true;
  EXPECT_EQ(Setup.Choose(u"<in>").Form(), u"ERROR: The system cannot access the file system.");
  UninstallProtocol<EFI_SIMPLE_FILE_SYSTEM_PROTOCOL>(FindHandles(Machine.Disk.GUID).Handles[0], &Machine.Disk);
  EXPECT_EQ(Setup.Press(SCAN_ESC).Choose(u"Import").Form(), u"The system cannot detect a file system.");
}

TEST_F(Import, ATranslatedPlatformKeyImportShowsNoOtherDatabasesNote) {
  SetPlatformLanguage("de-DE");
  Machine.Policy.erase(u"PK");
  Setup.Open().ChooseInTurn({u"Datenbank zulässiger", u"Neuen Eintrag"}).Browse(u"").See(u"EFI-Image");
  Setup.Press(SCAN_ESC, 2).ChooseInTurn({u"Plattformschlüssel", u"Plattformschlüssel importieren"}).Browse(u"");
  EXPECT_THAT(Setup.Screen(), AllOf(Shows(u"Plattformschlüssel importieren"), Not(Shows(u"HINWEIS"))));
}
