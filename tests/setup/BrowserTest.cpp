// The browser against a driver that has nothing to do with ours.
#include <set>
#include <span>

#include "setup/Setup.h"
#include "setup/browser/TextLayout.h"
#include "tests/support/Hii.h"
#include "tests/support/Test.h"
#include "uefi/FormBrowser.h"
#include "uefi/HiiConfigRouting.h"

namespace {

// Deriving from the protocol lets the lambdas, which capture nothing, get from This back to the
// object that holds the store.
struct TOY_DRIVER : EFI_HII_CONFIG_ACCESS_PROTOCOL {
  static TOY_DRIVER &From(const EFI_HII_CONFIG_ACCESS_PROTOCOL *This) {
    return const_cast<TOY_DRIVER &>(*static_cast<const TOY_DRIVER *>(This));
  }

  TOY_DRIVER() {
    // BlockToConfig takes Results before Progress, the reverse of ExtractConfig, so the two change
    // places in the call.
    ExtractConfig = [](auto *This, const CHAR16 *Request, const CHAR16 **Progress, CHAR16 **Results) {
      const auto *Routing = FindProtocol<EFI_HII_CONFIG_ROUTING_PROTOCOL>();
      return Routing->BlockToConfig(Routing, Request, From(This).Store.data(), 9, Results, Progress);
    };
    RouteConfig = [](auto *This, const CHAR16 *Configuration, const CHAR16 **Progress) {
      const auto *Routing = FindProtocol<EFI_HII_CONFIG_ROUTING_PROTOCOL>();
      UINTN Size = 9;
      return Routing->ConfigToBlock(Routing, Configuration, From(This).Store.data(), &Size, Progress);
    };
    Callback = [](auto *This, EFI_BROWSER_ACTION Action, EFI_QUESTION_ID Id, UINT8, EFI_IFR_TYPE_VALUE *Value, auto *) {
      // A name's position is the number of its action, from 0 for changing to 4 for close.
      const char *Names[] = {"changing", "changed", "retrieve", "open", "close"};
      From(This).Calls += Names[Action] + std::to_string(Id) + " ";
      // For a string question this is the id of the string that holds the typed text.
      From(This).LastValue = Value->u16;
      return From(This).Answer;
    };
  }

  BLOB Store = BLOB(9);  // A byte, then four characters.
  std::string Calls;
  UINT16 LastValue = 0;
  // With this answer a change stands; an error such as EFI_INVALID_PARAMETER takes it back.
  EFI_STATUS Answer = EFI_UNSUPPORTED;
};

struct Browser : MACHINE_TEST {
  // Ids count from 1 and the title already has 1, so the first prompt gets 2.
  BLOB Id(const STRING &Text) {
    Texts.push_back(Text);
    return U16(Texts.size());
  }

  BLOB Question(const STRING &Prompt, UINT16 QuestionId, UINT8 Flags = 0, UINT16 Offset = 0) {
    // Taken in a statement of its own because the operands of + have no fixed order; the prompt is
    // thus numbered before its help.
    const BLOB PromptId = Id(Prompt);
    return PromptId + Id(u"Help for " + Prompt) + U16(QuestionId) + U16(7) + U16(Offset) + BLOB{Flags};
  }

  BLOB Text(const STRING &Prompt) { return Op(0x03, Id(Prompt) + U32(0)); }
  BLOB Link(const STRING &Prompt, UINT16 QuestionId, UINT16 Form, UINT8 Flags = 0) {
    return Op(0x0F, Question(Prompt, QuestionId, Flags) + U16(Form));
  }
  BLOB Option(const STRING &Name, UINT8 Value) { return Op(0x09, Id(Name) + BLOB{0, 0, Value}); }
  // A one-byte question at offset 0 of the store. The four zero bytes are its flags, minimum,
  // maximum and step.
  BLOB Colours(UINT8 Flags) {
    return Scoped(0x05, Question(u"Select colour", 1, Flags) + BLOB(4), Option(u"Red", 0) + Option(u"Green", 5));
  }

  // Building the forms fills Texts, and arguments are evaluated before the body runs, so the
  // string package made here has all prompts. English goes first, which makes it the language to
  // fall back to.
  void Publish(const BLOB &Forms, const BLOB &OtherLanguages = {}) {
    // Store 7 is the one that Question names, and its nine bytes are the size of the driver's
    // Store.
    const BLOB Store = Op(0x24, Raw(SOME_OWNER) + U16(7) + U16(9) + Terminated(std::string{"Toy"}));
    Handle = Register(StringPackageOf("en-US", TextBlocks(Texts)) + OtherLanguages + FormsPackageOf(Store + Forms),
                      FIRMWARE::Install<EFI_HII_CONFIG_ACCESS_PROTOCOL>(&Driver, Machine.NewDevice(PciNode(9))));
  }

  TOY_DRIVER Driver;
  std::vector<STRING> Texts{u"Toy"};
  EFI_HII_HANDLE Handle = nullptr;
};

}  // namespace

TEST_F(Browser, ConditionsFollowTheUncommittedValues) {
  const BLOB IsGreen = Op(0x12, U16(1) + U16(5));
  // In postfix order: the byte at offset 0 of store 7, the number 0, equal, true, and. The scope
  // opened by the first operator holds them together as one condition.
  const BLOB IsRed = Scoped(0x2B, U16(7) + U16(0) + BLOB{0}, Op(0x42, {0}) + Op(0x2F) + Op(0x46) + Op(0x15));
  // The conditions hide, disable and gray out in turn. The checkbox is twelve zero bytes, and the
  // text nested in it must not show. The last condition asks for the value of a question where
  // there is none; being undefined, it hides nothing.
  Publish(FormOf(1, Colours(0) + Scoped(0x0A, {}, IsGreen + Text(u"Not green.")) +
                        Scoped(0x1E, {}, IsGreen + Op(0x17) + Text(u"Is green.")) +
                        Scoped(0x19, {}, IsRed + Link(u"Go", 2, 1)) + Scoped(0x06, BLOB(12), Text(u"In a checkbox.")) +
                        Scoped(0x0A, {}, Scoped(0x46, {}, Op(0x5A)) + Text(u"Undefined."))));
  Setup.Open();
  EXPECT_EQ(Setup.Form(), u"Select colour <Red> Not green. Go Undefined.");
  EXPECT_TRUE(Setup.IsGrayed(u"Go"));
  EXPECT_THAT(Setup.Choices(), ElementsAre(u"Select colour <Red>"));
  EXPECT_THAT(Setup.Screen(), Shows(u"Help for Select colour"));

  Setup.Pick(u"Green");
  EXPECT_EQ(Setup.Form(), u"Select colour <Green> Is green. Go Undefined.");
  EXPECT_THAT(Setup.Choices(), Contains(u"Go"));
  // The form already follows Green, but the driver's byte stays 0 until Escape leaves the form and
  // saves 5.
  EXPECT_EQ(Driver.Store[0], 0);
  Setup.Press(SCAN_ESC);
  EXPECT_EQ(Driver.Store[0], 5);
  // The question has no callback flag (4), so saving it calls nobody.
  EXPECT_EQ(Driver.Calls, "");
}

TEST_F(Browser, CallsBackInTheUsualOrderAndFindsItsWayBack) {
  // Questions 1 and 3 carry the callback flag and those on form 2 do not, so form 2 leaves no
  // trace in Calls. Form 9 does not exist; choosing that link stays on form 2.
  Publish(FormOf(1, Link(u"To two", 1, 2, 4)) + FormOf(2, Link(u"To three", 2, 3) + Link(u"To nowhere", 5, 9)) +
          FormOf(3, Op(0x0C, Question(u"Act", 3, 4) + U16(0)) + Link(u"To one", 4, 1)));
  Setup.Open().ChooseInTurn({u"To two", u"To nowhere", u"To three", u"Act"}).Press(SCAN_ESC);
  EXPECT_EQ(Setup.Selected(), u"To three");
  EXPECT_EQ(Driver.Calls, "open1 retrieve1 changing1 changed1 close1 open3 retrieve3 changing3 changed3 close3 ");
  // Form 1 is already on the way back, so the link returns to it instead of going deeper, and
  // Escape would now exit.
  Setup.ChooseInTurn({u"To three", u"To one"});
  EXPECT_THAT(Setup.Screen(), AllOf(Shows(u"To two"), Shows(u"Esc Exit")));
}

TEST_F(Browser, EditsStringsAndRespectsARefusal) {
  // One byte of colour and "old" with its terminator, 1 + 8 bytes, fill the store exactly.
  Driver.Store = BLOB{0} + Terminated(STRING{u"old"});
  // The name lies at offset 1 and takes one to four characters.
  Publish(FormOf(1, Colours(4) + Op(0x1C, Question(u"Name", 2, 4, 1) + BLOB{1, 4, 0})));
  // An empty name is below the minimum, so Enter does not accept it and Escape drops the edit.
  Setup.Open().Type(u"Name", u"").Press(SCAN_ESC);
  EXPECT_EQ(Setup.Selected(), u"Name [old]");
  Setup.Type(u"Name", u"longer");
  // "longer" is cut to four characters, which leaves no room for a terminator in the store.
  EXPECT_EQ(StringIn(Handle, "en-US", Driver.LastValue), u"long");

  Driver.Answer = EFI_INVALID_PARAMETER;
  // Both changes are refused, so Red and "long" come back.
  Setup.Pick(u"Green").Type(u"Name", u"no");
  EXPECT_EQ(Setup.Form(), u"Select colour <Red> Name [long]");

  const auto *Protocol = FindProtocol<EFI_FORM_BROWSER2_PROTOCOL>();
  CHAR16 Body[64];
  UINTN Size = sizeof(Body);
  EXPECT_EQ(Protocol->BrowserCallback(Protocol, &Size, Body, TRUE, &SOME_OWNER, u"Toy"), EFI_SUCCESS);
  // The nine bytes are 00 6c 00 6f 00 6e 00 67 00. VALUE is written as one number, highest byte
  // first, so they appear in reverse.
  EXPECT_EQ(TEXT{Body}, u"OFFSET=0&WIDTH=9&VALUE=0067006e006f006c00");
  EXPECT_EQ(Protocol->BrowserCallback(Protocol, &Size, Body, FALSE, &SOME_OWNER, u"Other"), EFI_NOT_FOUND);
}

TEST_F(Browser, ScrollsALongForm) {
  BLOB Lines = Text(u"Heading");
  for (UINT16 Number = 10; Number < 50; ++Number) {
    Lines = Lines + Link(u"Line " + Widen(std::to_string(Number)), Number, 1);
  }
  Publish(FormOf(1, Lines + Text(u"Footing")));
  // A page moves 13 lines, one fewer than the 14 rows on show: two pages go from 10 to 36, and one
  // step up gives 35. A page up from there gives 22.
  EXPECT_EQ(Setup.Open().Press(SCAN_PAGE_DOWN, 2).Press(SCAN_UP).Selected(), u"Line 35");
  EXPECT_EQ(Setup.Press(SCAN_PAGE_UP).Selected(), u"Line 22");
  EXPECT_THAT(Setup.Screen(), AllOf(Shows(u"more ↑"), Shows(u"more ↓"), Not(Shows(u"Heading"))));
  EXPECT_EQ(Setup.Press(SCAN_END).Selected(), u"Line 49");
  // Heading and footing cannot be selected, yet the ends of the form must bring them into view.
  EXPECT_THAT(Setup.Form(), Shows(u"Line 49 Footing"));
  EXPECT_THAT(Setup.Press(SCAN_HOME).Form(), Shows(u"Heading Line 10"));
  // The form starts at row 3 with the heading, so the first link is on row 4.
  EXPECT_THAT(Machine.Console[4].Text, Shows(u"> Line 10"));
}

TEST_F(Browser, PagesThroughWrappedLinesWithoutSkippingAny) {
  BLOB Lines;
  for (UINT16 Number = 10; Number < 50; ++Number) {  // Of one, two and three rows: 80 in all.
    // Number % 3 gives 0, 76 or 152 letters before the mark. From 10 to 49 that is 13 lines of one
    // row, 14 of two and 13 of three: 13 + 28 + 39 = 80.
    Lines = Lines + Link(STRING(Number % 3 * 76, u'x') + u"#" + Widen(std::to_string(Number)), Number, 1);
  }
  Publish(FormOf(1, Lines));
  Setup.Open();
  // The second round starts at the bottom, where the first one ends.
  for (const auto &[Key, Last] : {std::pair{SCAN_PAGE_DOWN, u"#49"}, {SCAN_PAGE_UP, u"#10"}}) {
    std::set<STRING> Seen;
    for (int Page = 0; Page < 8; ++Page, Setup.Press(Key)) {
      for (const CONSOLE_ROW &Row : std::span{Machine.Console}.subspan(3, 14)) {
        // The mark stands at the end of the text, so a line counts as seen once its last row has
        // been on the screen.
        if (const UINTN Mark = Row.Text.find(u'#'); Mark != STRING::npos) {
          Seen.insert(Row.Text.substr(Mark, 3));
        }
      }
    }
    EXPECT_EQ(Seen.size(), 40U);
    EXPECT_THAT(Setup.Selected(), Shows(Last));
  }
}

TEST_F(Browser, FallsBackToTheFirstLanguage) {
  // Made beforehand so that "One" is string 2, the one that French translates as "Un". "Two"
  // becomes string 3, which French lacks, so its English text is shown.
  const BLOB First = Text(u"One");
  Publish(FormOf(1, First + Text(u"Two")), StringPackageOf("fr-FR", TextBlocks({u"Jouet", u"Un"})));
  SetPlatformLanguage("fr-CA");
  EXPECT_EQ(Setup.Open().Form(), u"Un Two");
}

TEST_F(Browser, SendFormRunsUntilEscapeOnTheFirstForm) {
  Publish(FormOf(1, Colours(0)));
  const auto *Protocol = FindProtocol<EFI_FORM_BROWSER2_PROTOCOL>();
  EXPECT_EQ(Protocol->SendForm(Protocol, &Handle, 1, &SOME_OWNER, 0, nullptr, nullptr), EFI_NOT_FOUND);
  // Open the colours, go down to Green, take it, then leave with Escape. The "x" must stay unread,
  // which shows that SendForm stopped there.
  Machine.Keys = {{0, u'\r'}, {SCAN_DOWN, 0}, {0, u'\r'}, {SCAN_ESC, 0}, {0, u'x'}};
  EXPECT_EQ(Protocol->SendForm(Protocol, &Handle, 1, &SOME_FORM_SET, 0, nullptr, nullptr), EFI_SUCCESS);
  EXPECT_EQ(Driver.Store[0], 5);
  EXPECT_EQ(Machine.Keys.size(), 1U);
}

TEST(TextLayout, WrapsByColumns) {
  EXPECT_THAT(Wrap(u"one two three", 7), ElementsAre(u"one two", u"three"));
  // A word longer than the line is split, a carriage return with its line feed is one break, and a
  // control character becomes "?".
  EXPECT_THAT(Wrap(u"abcdefghij\r\nk\x1b", 4), ElementsAre(u"abcd", u"efgh", u"ij", u"k?"));
  // These characters are two columns wide. Five would fill the ten columns, but the full stop may
  // not begin a line, so the fifth moves down with it.
  EXPECT_THAT(Wrap(u"削除します。KEK", 10), ElementsAre(u"削除しま", u"す。KEK"));
  EXPECT_EQ(PadTo(u"確認a", 7), u"確認a  ");
}
