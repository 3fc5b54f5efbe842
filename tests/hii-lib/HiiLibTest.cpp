#include "hii-lib/HiiLib.h"

#include "hii-lib/HiiLanguage.h"
#include "hii-lib/HiiServices.h"
#include "hii-lib/StringHelpers.h"
#include "setup/Setup.h"
#include "tests/support/Hii.h"
#include "tests/support/Test.h"

namespace {

constexpr EFI_GUID STORE = "83058311-A423-4997-8203-DBCFFB75DDCC"_guid;

struct HiiLib : MACHINE_TEST {
  static EFI_HII_HANDLE ThreeLanguages() {
    return Register(StringPackageOf("en-US", TextBlocks({u"one"})) +
                    StringPackageOf("x-UEFI-ns", TextBlocks({u"key"})) + StringPackageOf("fr-FR", TextBlocks({u"un"})));
  }
};

}  // namespace

TEST_F(HiiLib, RegistersItsBlocksAsOneList) {
  const BLOB Strings = StringPackageOf("en-US", {}) + StringPackageOf("de-DE", {});
  const BLOB Forms = FormsPackageOf({});
  const BLOB Blocks[] = {U32(4 + Strings.size()) + Strings, U32(4), U32(4 + Forms.size()) + Forms, U32(5) + BLOB{1}};
  const auto Block = [&](UINTN Index) { return reinterpret_cast<const HII_PACKAGE_BLOCK *>(Blocks[Index].data()); };

  const EFI_HII_HANDLE Handle = AddPackageListToDatabase(&SOME_FORM_SET, nullptr, {Block(0), Block(1), Block(2)});
  EXPECT_EQ(Exported(Handle), PackageList(Strings + Forms));
  EXPECT_STREQ(POOL<CHAR8>{ListPackageLanguages(Handle)}.Get(), "en-US;de-DE");
  EXPECT_EQ(AddPackageListToDatabase(&SOME_FORM_SET, nullptr, {Block(1)}), nullptr);
  EXPECT_EQ(AddPackageListToDatabase(&SOME_FORM_SET, nullptr, {Block(3)}), nullptr);

  RemovePackageListFromDatabase(Handle);
  EXPECT_EQ(ListPackageLanguages(Handle), nullptr);
  RemovePackageListFromDatabase(Handle);
  EXPECT_EQ(ListPackageLanguages(nullptr), nullptr);
  EXPECT_THAT(Machine.TakeAssertions(), ElementsAre("!EFI_ERROR (Status)", "HiiHandle != ((void *) 0)"));
}

TEST_F(HiiLib, BuildsAndMatchesConfigHeaders) {
  EXPECT_EQ(Take(BuildConfigHeader(&STORE, u"Nö", Machine.NewDevice(PciNode(0xAB)))),
            u"GUID=1183058323a497498203dbcffb75ddcc&NAME=004e00f6&PATH=0101060000ab7fff0400");
  EXPECT_EQ(Take(BuildConfigHeader(nullptr, nullptr, nullptr)), u"GUID=&NAME=&PATH=");
  EXPECT_EQ(BuildConfigHeader(&STORE, nullptr, FIRMWARE::Install(&Machine.LoadedImage)), nullptr);

  struct CASE {
    const CHAR16 *Header;
    const CHAR16 *Name;
    bool Matches;
  };
  for (const auto &[Header, Name, Matches] : {
           CASE{u"GUID=1183058323a497498203dbcffb75ddcc&NAME=004e&PATH=00", u"N", true},
           CASE{u"GUID=1183058323a497498203dbcffb75ddcc&NAME=004e&PATH=00", u"M", false},
           CASE{u"GUID=1183058323a497498203dbcffb75ddcc&NAME=ffff", nullptr, true},
           CASE{u"GUID=1183058323A497498203DBCFFB75DDCC&NAME=004e&PATH=00", nullptr, false},
           CASE{u"GUID=1183058323a497498203dbcffb75ddcc0&NAME=004e&PATH=00", nullptr, false},
           CASE{u"GUID=1183058323a497498203dbcffb75ddcc", nullptr, false},
       }) {
    EXPECT_EQ(ConfigHeaderMatches(Header, &STORE, Name), Matches) << Narrow(Header);
  }
  EXPECT_TRUE(ConfigHeaderMatches(u"anything", nullptr, nullptr));
}

TEST_F(HiiLib, HandsTheBrowserTheBodyAlone) {
  static STRING Received;
  const EFI_FORM_BROWSER2_PROTOCOL Browser{
      .BrowserCallback = [](auto *, UINTN *Size, CHAR16 *Results, BOOLEAN Retrieve, auto *, const CHAR16 *Name) {
        if (Retrieve) {
          return Deliver(TerminatedBytes(Received), Results, Size);
        }
        Received = Results;
        return TEXT{Name} == u"Store" ? EFI_SUCCESS : EFI_NOT_FOUND;
      }};
  const BLOB Values = Hex("01 02 AB");
  const auto Push = [&](const CHAR16 *Name, const CHAR16 *Element = nullptr) {
    return PushVarstoreToBrowser(&STORE, Name, Values.size(), Values.data(), Element);
  };
  UninstallProtocol(FindHandles(Browser.GUID).Handles[0], FindProtocol<EFI_FORM_BROWSER2_PROTOCOL>());
  EXPECT_FALSE(Push(u"Store"));

  FIRMWARE::Install(&Browser);
  EXPECT_TRUE(Push(u"Store"));
  EXPECT_EQ(Received, u"OFFSET=0&WIDTH=0000000000000003&VALUE=ab0201");
  EXPECT_TRUE(Push(u"Store", u"&OFFSET=2&WIDTH=1"));
  EXPECT_EQ(Take(ExchangeBrowserData(&STORE, u"Store", nullptr)), u"OFFSET=2&WIDTH=1&VALUE=ab");
  EXPECT_FALSE(Push(u"Store", u"&OFFSET=3&WIDTH=1"));
  EXPECT_FALSE(Push(u"Other"));
}

TEST_F(HiiLib, StoresAStringInEveryLanguageThatPeopleRead) {
  const EFI_HII_HANDLE Handle = ThreeLanguages();
  EXPECT_EQ(StoreHiiString(Handle, 0, u"new", nullptr), 2);
  EXPECT_EQ(StringIn(Handle, "en-US", 2), u"new");
  EXPECT_EQ(StringIn(Handle, "fr-FR", 2), u"new");
  EXPECT_EQ(StringIn(Handle, "x-UEFI-ns", 2), std::nullopt);

  EXPECT_EQ(StoreHiiString(Handle, 1, u"named", "x-UEFI-ns;fr-FR;"), 1);
  EXPECT_EQ(StringIn(Handle, "x-UEFI-ns", 1), u"named");
  EXPECT_EQ(StringIn(Handle, "fr-FR", 1), u"named");
  EXPECT_EQ(StringIn(Handle, "en-US", 1), u"one");

  EXPECT_EQ(StoreHiiString(Handle, 1, u"no", ""), 0);
  EXPECT_EQ(StoreHiiString(Handle, 1, u"no", ";en-US"), 0);
  EXPECT_EQ(StoreHiiString(Handle, 0, nullptr, nullptr), 0);
  EXPECT_EQ(StoreHiiString(Register(StringPackageOf("x-UEFI", {})), 0, u"no", nullptr), 0);
  EXPECT_EQ(StringIn(Handle, "en-US", 1), u"one");
}

TEST_F(HiiLib, FetchesAStringInTheBestLanguage) {
  const EFI_HII_HANDLE Handle = ThreeLanguages();
  EXPECT_EQ(Take(FetchHiiString(Handle, 1, nullptr)), u"one");
  for (const auto &[Platform, Text] : {std::pair{"it-IT", u"one"}, {"fr-FR", u"un"}, {"fr-CA", u"un"}}) {
    SetPlatformLanguage(Platform);
    EXPECT_EQ(Take(FetchHiiString(Handle, 1, nullptr)), Text);
  }
  EXPECT_EQ(Take(FetchHiiString(Handle, 1, "en")), u"one");
  EXPECT_EQ(FetchHiiString(Handle, 2, nullptr), nullptr);
  Machine.Variables[u"PlatformLang"].Data = {'f', 'r'};  // Without a terminator.
  EXPECT_EQ(Take(FetchHiiString(Handle, 1, nullptr)), u"un");
}

TEST_F(HiiLib, IgnoresTheCaseOfAsciiLettersOnly) {
  EXPECT_EQ(CompareTextCaseless(u".EFI-az", u".efi-AZ"), 0);
  EXPECT_LT(CompareTextCaseless(u"ab", u"abc"), 0);
  EXPECT_NE(CompareTextCaseless(u"é", u"É"), 0);
  EXPECT_NE(CompareTextCaseless(u"{`", u"[@"), 0);
}
