/*
 * Plays a user who knows the browser only by its keys and its screen. Actions end in Key, while
 * questions about the screen read the console rows and tell the selection by its colour. Choose
 * goes to the top and steps down until a line fits, and the other actions build on it. After
 * giving up, a person presses no more keys, so the rest of a chain runs through without effect.
 */
#include "tests/support/Person.h"

#include <span>

#include "setup/Setup.h"
#include "setup/browser/Browser.h"
#include "tests/support/Data.h"

namespace {

constexpr UINTN FIRST_FORM_ROW = 3;
constexpr UINTN FORM_ROWS = 14;

STRING JoinRows(UINTN First, UINTN Count, auto Wanted) {
  STRING Joined;
  for (const CONSOLE_ROW &Row : std::span{FIRMWARE::Current().Console}.subspan(First, Count)) {
    for (TEXT Rest = Wanted(Row) ? TEXT{Row.Text}.substr(Row.Text.starts_with(u'>') ? 1 : 0) : u""; !Rest.empty();) {
      const TEXT Word = TakeUntil(Rest, u' ');
      Joined.append(Joined.empty() || Word.empty() ? u"" : u" ").append(Word);
    }
  }
  return Joined;
}

bool AnyRow(const CONSOLE_ROW &) { return true; }

// Changes whenever the selection moves or the form scrolls.
STRING Picture() {
  STRING Rows;
  for (const CONSOLE_ROW &Row : FIRMWARE::Current().Console) {
    Rows += Row.Text;
  }
  return Rows;
}

}  // namespace

PERSON &PERSON::Open() { return EFI_ERROR(OpenBrowser(FindFormsToShow(), nullptr, 0)) ? GiveUp(u"setup") : *this; }

PERSON &PERSON::Choose(TEXT Text) {
  for (Press(SCAN_HOME); !GaveUp && !Selected().starts_with(Text);) {
    if (!MoveDown()) {
      return GiveUp(Text);
    }
  }
  return Enter();
}

PERSON &PERSON::ChooseInTurn(const std::vector<TEXT> &Texts) {
  for (const TEXT Text : Texts) {
    Choose(Text);
  }
  return *this;
}

// The first Choose opens the first question whose prompt starts with "Select "; the second picks
// from its list.
PERSON &PERSON::Pick(TEXT Option) { return Choose(u"Select ").Choose(Option); }

PERSON &PERSON::Type(TEXT Field, TEXT Text) {
  Choose(Field);
  // "[_]" is a field emptied down to its cursor, so old text goes before the new is typed.
  while (!GaveUp && Selected().find(u"[_]") == STRING::npos) {
    Key({0, CHAR_BACKSPACE});
  }
  for (const CHAR16 Char : Text) {
    Key({0, Char});
  }
  return Enter();
}

PERSON &PERSON::Browse(TEXT Path) {
  for (Choose(u"[DISK]"); !Path.empty();) {
    // Must come before TakeUntil, which shortens Path. "A\B.efi" chooses "<A>" and then "B.efi".
    const bool IsDirectory = Path.find(u'\\') != TEXT::npos;
    const STRING Name{TakeUntil(Path, u'\\')};
    Choose(IsDirectory ? u"<" + Name + u">" : Name);
  }
  return *this;
}

PERSON &PERSON::Press(UINT16 ScanCode, UINTN Times) {
  for (; Times != 0; --Times) {
    Key({ScanCode, 0});
  }
  return *this;
}

PERSON &PERSON::Enter() { return Key({0, CHAR_CARRIAGE_RETURN}); }

PERSON &PERSON::See(TEXT Text) { return GaveUp || Screen().find(Text) != STRING::npos ? *this : GiveUp(Text); }

STRING PERSON::Form() { return JoinRows(FIRST_FORM_ROW, FORM_ROWS, AnyRow); }

STRING PERSON::Screen() { return JoinRows(0, FIRMWARE::Current().Console.size(), AnyRow); }

STRING PERSON::Selected() {
  // A wrapped choice has several such rows; with nothing to select, the result is empty.
  return JoinRows(FIRST_FORM_ROW, FORM_ROWS, [](const auto &Row) { return Row.Attribute == EFI_BACKGROUND_LIGHTGRAY; });
}

bool PERSON::IsGrayed(TEXT Text) {
  return JoinRows(FIRST_FORM_ROW, FORM_ROWS, [](const auto &Row) {
           return Row.Attribute == EFI_DARKGRAY;
         }).find(Text) != STRING::npos;
}

std::vector<STRING> PERSON::Choices() {
  std::vector<STRING> Lines;
  for (Press(SCAN_HOME); !Selected().empty();) {
    Lines.push_back(Selected());
    if (!MoveDown()) {
      break;
    }
  }
  return Lines;
}

std::vector<STRING> PERSON::Options() {
  std::vector<STRING> Lines = Choose(u"Select ").Choices();
  // Closes the list without picking, so the question keeps its value.
  Press(SCAN_ESC);
  return Lines;
}

PERSON &PERSON::Key(EFI_INPUT_KEY Pressed) {
  if (!GaveUp) {
    PressKey(Pressed);
  }
  return *this;
}

PERSON &PERSON::GiveUp(TEXT Wanted) {
  // The exchange makes sure that the first failure alone is reported; MayGiveUp silences that too.
  if (!std::exchange(GaveUp, true) && !MayGiveUp) {
    ReportProblem("Found no \"" + Narrow(Wanted) + "\" on: " + Narrow(Form()));
  }
  return *this;
}

bool PERSON::MoveDown() {
  // Compares the text of all rows, so scrolling counts as movement even if the selection stays.
  const STRING Before = Picture();
  Press(SCAN_DOWN);
  return Picture() != Before;
}
