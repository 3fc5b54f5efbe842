#include "setup/browser/Screen.h"

#include "setup/browser/TextLayout.h"

namespace {

// The last column stays empty: writing there makes some consoles scroll.
constexpr UINTN ROW_COLUMNS = 79;

constexpr UINTN PLAIN = EFI_LIGHTGRAY;
constexpr UINTN BAR = EFI_WHITE | EFI_BACKGROUND_BLUE;
constexpr UINTN HIGHLIGHTED = EFI_BLACK | EFI_BACKGROUND_LIGHTGRAY;

SCREEN_ROW Indented(UINTN Attribute, TEXT Text) { return {Attribute, u"  " + Wrap(Text, MENU_COLUMNS).front()}; }

SCREEN_ROW Rule(TEXT Remark) { return {EFI_DARKGRAY, STRING(ROW_COLUMNS - Remark.size(), u'─').append(Remark)}; }

SCREEN_ROW MenuRow(const MENU &Menu, UINTN Line) {
  if (Line >= Menu.Lines.size()) {
    return {PLAIN, {}};
  }
  const auto &[Item, Text] = Menu.Lines[Line];
  if (Item == Menu.Selected) {
    return {HIGHLIGHTED, (Line == Menu.FirstLines[Item] ? u"> " : u"  ") + Text};
  }
  const MENU_ITEM &Shown = Menu.Items[Item];
  return {Shown.Grayed ? EFI_DARKGRAY : Shown.Selectable ? EFI_WHITE : PLAIN, u"  " + Text};
}

}  // namespace

SCREEN ComposeScreen(TEXT FormSetTitle, TEXT Title, const MENU &Menu, TEXT Hints) {
  SCREEN Screen{Indented(BAR, FormSetTitle), Indented(EFI_WHITE, Title), Rule(Menu.Top != 0 ? u" more ↑ ─" : u"")};
  for (UINTN Row = 0; Row < MENU_ROWS; ++Row) {
    Screen.push_back(MenuRow(Menu, Menu.Top + Row));
  }
  Screen.push_back(Rule(Menu.Top + MENU_ROWS < Menu.Lines.size() ? u" more ↓ ─" : u""));

  std::vector<STRING> Help = Wrap(Menu.Selected ? TEXT{Menu.Items[*Menu.Selected].Help} : u"", MENU_COLUMNS);
  Help.resize(HELP_ROWS);
  for (const STRING &Line : Help) {
    Screen.push_back(Indented(EFI_LIGHTCYAN, Line));
  }
  Screen.push_back(Indented(BAR, Hints));
  return Screen;
}

void DrawScreen(SCREEN Screen, SCREEN &Shown) {
  EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL *Console = gST->ConOut;
  if (Shown.empty()) {
    RestoreConsole();
    Console->EnableCursor(Console, FALSE);
  }
  for (UINTN Row = 0; Row < Screen.size(); ++Row) {
    if (Row >= Shown.size() || Screen[Row] != Shown[Row]) {
      Console->SetCursorPosition(Console, 0, Row);
      Console->SetAttribute(Console, Screen[Row].Attribute);
      Console->OutputString(Console, PadTo(Screen[Row].Text, ROW_COLUMNS).c_str());
    }
  }
  Console->SetCursorPosition(Console, ROW_COLUMNS, Screen.size() - 1);  // Out of the way, if it cannot be hidden.
  Shown = std::move(Screen);
}

void RestoreConsole() {
  EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL *Console = gST->ConOut;
  Console->SetAttribute(Console, PLAIN);
  Console->ClearScreen(Console);
  Console->EnableCursor(Console, TRUE);
}
