/*
 * Calls the HII database, string and configuration routing protocols with packages and requests
 * spelled out by hand, and compares what comes back. The fixture looks the protocols up once per
 * test and keeps a header and a Progress pointer for the routing tests. Packages are registered
 * first and then read back string by string or exported whole, so that a stray byte shows. Failing
 * calls are also checked for where Progress stops and for data left as it was.
 */
#include "setup/hii/ConfigRouting.h"
#include "tests/support/Hii.h"
#include "tests/support/Test.h"
#include "uefi/HiiConfigRouting.h"
#include "uefi/HiiDatabase.h"
#include "uefi/HiiString.h"

namespace {

struct HiiServices : MACHINE_TEST {
  const EFI_HII_DATABASE_PROTOCOL *Database = FindProtocol<EFI_HII_DATABASE_PROTOCOL>();
  const EFI_HII_STRING_PROTOCOL *Strings = FindProtocol<EFI_HII_STRING_PROTOCOL>();
  const EFI_HII_CONFIG_ROUTING_PROTOCOL *Routing = FindProtocol<EFI_HII_CONFIG_ROUTING_PROTOCOL>();
  // Well formed, with "A" as its name in hex, but its path leads to no driver.
  const STRING Header = u"GUID=000102030405060708090a0b0c0d0e0f&NAME=0041&PATH=00";
  // Points into the text of the latest request, so it may be read only while that text lives.
  const CHAR16 *Progress = nullptr;
};

}  // namespace

TEST_F(HiiServices, UnderstandsEveryKindOfStringBlock) {
  // By id: "a" is 1, the skip leaves out 2 and 3, "b" and "c" are 4 and 5. The extension block
  // takes no id. Then come a duplicate of 4 as 6, a skip of 7, and "d" as 8; 9 is past the end.
  const EFI_HII_HANDLE Handle = Register(StringPackageOf(
      "en", Hex("10 6100  22 02  17 09 0200 62000000 63000000  31 40 0600 FFFF  20 0400  21 0100  13 00 0100 6400")));
  const std::optional<STRING> Expected[] = {u"a", {}, {}, u"b", u"c", u"b", {}, u"d", {}};
  for (UINTN Id = 1; Id <= std::size(Expected); ++Id) {
    EXPECT_EQ(StringIn(Handle, "en", Id), Expected[Id - 1]) << Id;
  }
}

TEST_F(HiiServices, RefusesAMalformedList) {
  const BLOB Good = StringPackageOf("en", TextBlocks({u"a"}));
  // In order: a length of zero, a length past the list, a package after the end package, a string
  // package too short for its header, a text without a full terminator, an unknown block, a
  // duplicate of itself, an extension shorter than its own header, ids beyond 16 bits, and blocks
  // that start outside the package.
  for (const BLOB &Packages : {Hex("00 00 00 02"), Hex("FF 00 00 02"), Hex("04 00 00 DF") + Good, Package(4, BLOB(8)),
                               StringPackageOf("en", Hex("14 6100")), StringPackageOf("en", Hex("77")),
                               StringPackageOf("en", Hex("20 0100")), StringPackageOf("en", Hex("30 00 01")),
                               StringPackageOf("en", Hex("21 FFFF 22 01")), Patched(Good, 8, U32(999))}) {
    EXPECT_EQ(Register(Packages), nullptr) << testing::PrintToString(Packages);
  }
  EXPECT_EQ(Database->RegisterPackageNotify(), EFI_UNSUPPORTED);
}

TEST_F(HiiServices, ExportsNewStringsAndUpdatesByType) {
  const BLOB Forms = FormsPackageOf({});
  const EFI_HII_HANDLE Handle =
      Register(StringPackageOf("en", TextBlocks({u"a", u"b"})) + StringPackageOf("fr", {}) + Forms);
  EFI_STRING_ID Id = 0;
  EXPECT_EQ(Strings->NewString(Strings, Handle, &Id, "fr", nullptr, u"c", nullptr), EFI_SUCCESS);
  // Languages share their numbering: English has used 1 and 2, so the new French string is 3, and
  // a skip of two stands before it in the export.
  EXPECT_EQ(Id, 3);
  EXPECT_EQ(Strings->SetString(Strings, Handle, 4, "en", u"d", nullptr), EFI_NOT_FOUND);
  EXPECT_EQ(Strings->SetString(Strings, Handle, 1, "de", u"d", nullptr), EFI_INVALID_LANGUAGE);
  EXPECT_EQ(Exported(Handle), PackageList(StringPackageOf("en", TextBlocks({u"a", u"b"})) +
                                          StringPackageOf("fr", Hex("21 0200") + TextBlocks({u"c"})) + Forms));

  const BLOB Replacement = StringPackageOf("de", TextBlocks({u"z"}));
  const BLOB Update = PackageList(Replacement);
  EXPECT_EQ(Database->UpdatePackageList(Database, Handle,
                                        reinterpret_cast<const EFI_HII_PACKAGE_LIST_HEADER *>(Update.data())),
            EFI_SUCCESS);
  // The update brings a string package, so both old ones go, whatever their language; the forms
  // stay.
  EXPECT_EQ(Exported(Handle), PackageList(Forms + Replacement));
}

TEST_F(HiiServices, TurnsABlockIntoText) {
  const BLOB Block = Hex("01 02 03 AB");
  CHAR16 *Config = nullptr;
  const auto Convert = [&](const STRING &Request) {
    const EFI_STATUS Status = Routing->BlockToConfig(Routing, Request.c_str(), Block.data(), 4, &Config, &Progress);
    // Progress is copied here, while the request that it points into still exists.
    return std::pair{Status, STRING{Progress}};
  };
  // Offsets and widths are hex, and results keep the order of the request. Bytes 03 AB at offset 2
  // read as the number ab03. An empty Progress means that all was consumed.
  EXPECT_EQ(Convert(Header + u"&OFFSET=2&WIDTH=02&OFFSET=0&WIDTH=1"), std::pair(EFI_SUCCESS, STRING{}));
  EXPECT_EQ(Take(Config), Header + u"&OFFSET=2&WIDTH=02&VALUE=ab03&OFFSET=0&WIDTH=1&VALUE=01");
  // Offset 4 is just past the four bytes. Progress stops at the "&" of the element that failed.
  EXPECT_EQ(Convert(Header + u"&OFFSET=0&WIDTH=1&OFFSET=4&WIDTH=1"),
            std::pair(EFI_DEVICE_ERROR, STRING{u"&OFFSET=4&WIDTH=1"}));
  EXPECT_EQ(Convert(Header + u"&OFFSET=g&WIDTH=1"), std::pair(EFI_INVALID_PARAMETER, STRING{u"&OFFSET=g&WIDTH=1"}));
  EXPECT_EQ(Convert(u"OFFSET=0&WIDTH=1").first, EFI_INVALID_PARAMETER);
}

TEST_F(HiiServices, TurnsTextIntoABlockOrChangesNothing) {
  // "Abc" is the number 0abc, stored as BC 0A 00 from offset 1. In the others a value does not
  // fit, a VALUE is missing, or offset plus width wraps around; an earlier good element must then
  // not be written either.
  const std::tuple<STRING, EFI_STATUS, BLOB> Cases[] = {
      {u"&OFFSET=1&WIDTH=3&VALUE=Abc", EFI_SUCCESS, Hex("EE BC 0A 00")},
      {u"&OFFSET=0&WIDTH=1&VALUE=01&OFFSET=3&WIDTH=2&VALUE=01", EFI_BUFFER_TOO_SMALL, Hex("EE EE EE EE")},
      {u"&OFFSET=0&WIDTH=1&VALUE=01&OFFSET=1&WIDTH=1", EFI_INVALID_PARAMETER, Hex("EE EE EE EE")},
      {u"&OFFSET=ffffffffffffffff&WIDTH=2&VALUE=01", EFI_INVALID_PARAMETER, Hex("EE EE EE EE")},
  };
  for (const auto &[Body, Status, Result] : Cases) {
    BLOB Block(4, 0xEE);
    UINTN Size = Block.size();
    EXPECT_EQ(Routing->ConfigToBlock(Routing, (Header + Body).c_str(), Block.data(), &Size, &Progress), Status);
    EXPECT_EQ(Block, Result);
  }
}

TEST_F(HiiServices, RoutesEachPartOfARequestByItsPath) {
  const EFI_HII_CONFIG_ACCESS_PROTOCOL Echo{.ExtractConfig = [](auto *, const CHAR16 *Request, auto, CHAR16 **Results) {
    return DeliverInPool(STRING{Request} + u"!", Results);
  }};
  const STRING Known = MakeConfigHeader(SOME_OWNER, u"A", FIRMWARE::Install(&Echo, Machine.NewDevice(PciNode(1))));
  // The GUID and the path are written byte by byte as they lie in memory, so 0BADCAFE begins with
  // fe.
  EXPECT_EQ(Known, u"GUID=fecaad0b111122223333444455556666&NAME=0041&PATH=0101060000017fff0400");
  CHAR16 *Results = nullptr;
  EXPECT_EQ(Routing->ExtractConfig(Routing, (Known + u"&" + Known).c_str(), &Progress, &Results), EFI_SUCCESS);
  EXPECT_EQ(Take(Results), Known + u"!&" + Known + u"!");
  // Kept in a variable because Progress points into it on the last line.
  const STRING Mixed = Known + u"&" + Header;
  EXPECT_EQ(Routing->ExtractConfig(Routing, Mixed.c_str(), &Progress, &Results), EFI_NOT_FOUND);
  EXPECT_EQ(Progress, Header);
}
