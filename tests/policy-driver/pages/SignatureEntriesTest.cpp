#include "policy-driver/pages/SignatureEntries.h"

#include "tests/support/Hii.h"
#include "tests/support/Policy.h"
#include "tests/support/Test.h"

namespace {

BLOB Hashes(std::initializer_list<UINT8> FirstBytes) {
  std::vector<BLOB> Digests;
  for (const UINT8 First : FirstBytes) {
    Digests.push_back(Counting(32, First));
  }
  return ListOf(EFI_CERT_SHA256_GUID, Digests);
}

struct SignatureEntries : MACHINE_TEST {
  ~SignatureEntries() override { FreeSignatureEntries(Entries, Count); }

  // The texts that the page would show.
  std::vector<STRING> Parse(const BLOB &Image) {
    FreeSignatureEntries(Entries, Count);
    ParseSignatureDatabase(&Private, Image.data(), Image.size(), &Entries, &Count, &HasEntries, &StringIds);
    std::vector<STRING> Texts;
    for (UINTN Index = 0; HasEntries && Index < Count; ++Index) {
      EXPECT_EQ(Entries[Index].Index, Index);
      Texts.push_back(StringIn(Private.HiiHandle, "en-US", Entries[Index].StringId).value_or(u"(no text)"));
    }
    return Texts;
  }

  std::optional<BLOB> Without(BLOB Image, UINT16 Index) {
    const BLOB Before = Image;
    UINTN Size = Image.size();
    Parse(Image);
    if (EFI_ERROR(RemoveSignatureEntry(Image.data(), &Size, Entries, Count, Index))) {
      EXPECT_EQ(Part(Image, 0, Size), Before);
      return std::nullopt;
    }
    return Part(Image, 0, Size);
  }

  POLICY_PRIVATE_DATA Private{.HiiHandle = Register(StringPackageOf("en-US", {}))};
  SIGNATURE_ENTRY *Entries = nullptr;
  UINTN Count = 0;
  BOOLEAN HasEntries = FALSE;
  ENTRY_STRING_IDS StringIds;
};

}  // namespace

TEST_F(SignatureEntries, EachTypeHasItsText) {
  const std::pair<EFI_GUID, STRING> Cases[] = {
      {"A5C059A1-94E4-4AA7-87B5-AB155C2BF072"_guid, u"X.509 Certificate"},
      {"C1C41626-504C-4092-ACA9-41F936934328"_guid, u"SHA-256 Hash (3B8A01...)"},
      {"3C5766E8-269C-4E34-AA14-ED776E85B3B6"_guid, u"RSA-2048 Key"},
      {"E2B36190-879B-4A3D-AD8D-F2E7BBA32784"_guid, u"RSA-2048 signature of a SHA-256 hash"},
      {"67F8444F-8743-48F1-A328-1EAAB8736080"_guid, u"RSA-2048 signature of a SHA-1 hash"},
      {"093E0FAE-A6C4-4F50-9F1B-D41E2B89C19A"_guid, u"SHA-512 Hash (3B8A01...)"},
      {"FF3E5307-9FD0-48C9-85F1-8AD56C701E01"_guid, u"SHA-384 Hash (3B8A01...)"},
      {"0B6E5233-A65C-44C9-9407-D9AB83BFC8BD"_guid, u"SHA-224 Hash (3B8A01...)"},
      {"826CA512-CF10-4AC9-B187-BE01496631BD"_guid, u"SHA-1 Hash (3B8A01...)"},
      {SOME_OWNER, u"(no text)"},
  };
  for (const auto &[Type, Text] : Cases) {
    EXPECT_THAT(Parse(ListOf(Type, {Hex("3B 8A 01")})), ElementsAre(Text));
  }
  EXPECT_THAT(Parse(ListOf(EFI_CERT_SHA256_GUID, {Hex("3B 8A")})), ElementsAre(u"SHA-256 Hash"));
}

TEST_F(SignatureEntries, EachCertificateShowsItsOwnWholeCommonName) {
  EXPECT_THAT(Parse(ListOf(EFI_CERT_X509_GUID, {Certificate("/CN=Key A"), Certificate("/CN=Key B")})),
              ElementsAre(u"Key A", u"Key B"));
  const std::pair<std::string, STRING> Cases[] = {
      {"/C=DE/CN=Some Name/O=Later/CN=Second", u"Some Name"},
      {R"(/CN=Lab\/Test\+1)", u"Lab/Test+1"},
      {R"(/CN=back\\slash\\\/)", u"back\\slash\\/"},
      {R"(/O=x\/CN=Impostor/CN=Real)", u"Real"},
      {R"(/O=x\\/CN=Real)", u"Real"},
      {"/C=DE+CN=Joined", u"Joined"},
      {"/CN=Café", u"Caf\\xC3\\xA9"},
      {"/C=DE/O=No Name", u"/C=DE/O=No Name"},
      {"/", u""},
  };
  for (const auto &[Subject, Name] : Cases) {
    EXPECT_THAT(Parse(ListOf(EFI_CERT_X509_GUID, {Certificate(Subject)})), ElementsAre(Name)) << Subject;
  }
}

TEST_F(SignatureEntries, NoSignaturesGiveThePlaceholder) {
  for (const BLOB &Image : {BLOB{}, BLOB(27), Hashes({}), Hashes({}) + Hashes({})}) {
    EXPECT_THAT(Parse(Image), IsEmpty());
    ASSERT_EQ(Count, 1U);
    EXPECT_EQ(Entries->StringId, 144);
  }
}

TEST_F(SignatureEntries, RemovesOneSignatureAndEveryEmptyList) {
  const auto WithHeader = [](const BLOB &List) {
    return Part(List, 0, 16) + U32(List.size() + 3) + U32(3) + Part(List, 24, 4) + Hex("AABBCC") + Part(List, 28);
  };
  const BLOB Image = Hashes({1}) + Hashes({}) + WithHeader(Hashes({2, 3, 4})) + Hashes({5});
  EXPECT_EQ(Without(Image, 0), WithHeader(Hashes({2, 3, 4})) + Hashes({5}));
  EXPECT_EQ(Without(Image, 2), Hashes({1}) + WithHeader(Hashes({2, 4})) + Hashes({5}));
  EXPECT_EQ(Without(Image, 4), Hashes({1}) + WithHeader(Hashes({2, 3, 4})));
  EXPECT_EQ(Without(Image, 5), std::nullopt);
  EXPECT_EQ(Without(Hashes({1}), 0), BLOB{});

  Parse(Image);
  BYTES Data;
  EXPECT_EQ(GetEntrySignatureData(Image.data(), Image.size(), Entries, Count, 3, &Data.Data, &Data.Size), EFI_SUCCESS);
  EXPECT_EQ(Copy(Data), Counting(32, 4));
  EXPECT_EQ(GetEntrySignatureData(Image.data(), Image.size() - 1, Entries, Count, 4, &Data.Data, &Data.Size),
            EFI_NOT_FOUND);
  const BLOB EmptyFirst = Part(Image, 76);
  EXPECT_EQ(GetEntrySignatureData(EmptyFirst.data(), EmptyFirst.size(), nullptr, 0, 0, &Data.Data, &Data.Size),
            EFI_NOT_FOUND);
}

TEST_F(SignatureEntries, AMalformedImageIsListedUpToItsBreakAndNeverRewritten) {
  const BLOB Next = Hashes({2});
  const BLOB TooMany = Patched(ListOf(SOME_OWNER, {{}}), 16, U32(28 + 16 * 65'536)) + BLOB(16 * 65'535UL);
  for (const BLOB &Broken : {BLOB{0}, Part(Next, 0, 75), Patched(Next, 16, U32(0)), Patched(Next, 16, U32(~0U)),
                             Patched(Next, 20, U32(~0U - 27)), Patched(Next, 24, U32(0)), Patched(Next, 24, U32(12)),
                             Patched(Next, 24, U32(47)) + Next, TooMany}) {
    EXPECT_THAT(Parse(Hashes({1}) + Broken), ElementsAre(u"SHA-256 Hash (010203...)"));
    EXPECT_EQ(Without(Hashes({1}) + Broken, 0), std::nullopt);
  }
}
