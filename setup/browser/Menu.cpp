#include "setup/browser/Menu.h"

#include <algorithm>
#include <tuple>

#include "setup/browser/TextLayout.h"

namespace {

constexpr UINTN VALUE_COLUMNS = 40;
constexpr UINTN VALUE_START = MENU_COLUMNS - VALUE_COLUMNS;
constexpr UINTN PROMPT_COLUMNS = VALUE_START - 2;

std::vector<STRING> LinesOf(const MENU_ITEM &Item) {
  if (Item.Value.empty()) {
    return Wrap(Item.Prompt, MENU_COLUMNS);
  }
  std::vector<STRING> Lines = Wrap(Item.Prompt, PROMPT_COLUMNS);
  const std::vector<STRING> Value = Wrap(Item.Value, VALUE_COLUMNS);
  Lines.resize(std::max(Lines.size(), Value.size()));
  for (UINTN Index = 0; Index < Value.size(); ++Index) {
    Lines[Index] = PadTo(Lines[Index], VALUE_START) + Value[Index];
  }
  return Lines;
}

// The nearest item behind From, in the direction of Step, that can be selected.
std::optional<UINTN> NextSelectable(const MENU &Menu, INTN From, INTN Step) {
  for (UINTN Index = From + Step; Index < Menu.Items.size(); Index += Step) {
    if (Menu.Items[Index].Selectable) {
      return Index;
    }
  }
  return std::nullopt;
}

UINTN LowestTop(const MENU &Menu) { return std::max(Menu.Lines.size(), MENU_ROWS) - MENU_ROWS; }

// Scrolls no further than it must, except that the ends bring their surrounding texts into view.
void Select(MENU &Menu, UINTN Item) {
  Menu.Selected = Item;
  if (!NextSelectable(Menu, static_cast<INTN>(Item), -1)) {
    Menu.Top = 0;
  } else if (!NextSelectable(Menu, static_cast<INTN>(Item), 1)) {
    Menu.Top = LowestTop(Menu);
  }
  Menu.Top = std::max(Menu.Top + MENU_ROWS, Menu.FirstLines[Item + 1]) - MENU_ROWS;
  Menu.Top = std::min(Menu.Top, Menu.FirstLines[Item]);
}

// Where there is nothing more to select, there may still be more to read.
void Move(MENU &Menu, INTN Step, UINTN Times) {
  for (; Times != 0; --Times) {
    if (const auto Next =
            Menu.Selected ? NextSelectable(Menu, static_cast<INTN>(*Menu.Selected), Step) : std::nullopt) {
      Select(Menu, *Next);
    } else if (Menu.Top != (Step < 0 ? 0 : LowestTop(Menu))) {
      Menu.Top += Step;
    }
  }
}

// Steps on until one more would take the selection, or the view, a screenful from where it was.
void MoveByPage(MENU &Menu, INTN Step) {
  const auto SelectedLine = [&Menu] { return Menu.Selected ? Menu.FirstLines[*Menu.Selected] : 0; };
  const auto IsFar = [](UINTN From, UINTN To) { return std::max(From, To) - std::min(From, To) >= MENU_ROWS; };
  const UINTN StartLine = SelectedLine();
  const UINTN StartTop = Menu.Top;
  Move(Menu, Step, 1);
  for (UINTN Steps = 1; Steps < MENU_ROWS; ++Steps) {
    const std::pair Before{Menu.Selected, Menu.Top};
    Move(Menu, Step, 1);
    if (IsFar(StartLine, SelectedLine()) || IsFar(StartTop, Menu.Top)) {
      std::tie(Menu.Selected, Menu.Top) = Before;
      return;
    }
  }
}

}  // namespace

MENU MakeMenu(std::vector<MENU_ITEM> Items, UINTN Preferred) {
  MENU Menu{.Items = std::move(Items), .FirstLines = {0}};
  for (UINTN Item = 0; Item < Menu.Items.size(); ++Item) {
    for (STRING &Text : LinesOf(Menu.Items[Item])) {
      Menu.Lines.push_back({Item, std::move(Text)});
    }
    Menu.FirstLines.push_back(Menu.Lines.size());
  }
  const bool CanPrefer = Preferred < Menu.Items.size() && Menu.Items[Preferred].Selectable;
  if (const auto Item = CanPrefer ? Preferred : NextSelectable(Menu, -1, 1)) {
    Select(Menu, *Item);
  }
  return Menu;
}

void MoveInMenu(MENU &Menu, UINT16 ScanCode) {
  switch (ScanCode) {
    case SCAN_UP:
      return Move(Menu, -1, 1);
    case SCAN_DOWN:
      return Move(Menu, 1, 1);
    case SCAN_PAGE_UP:
      return MoveByPage(Menu, -1);
    case SCAN_PAGE_DOWN:
      return MoveByPage(Menu, 1);
    case SCAN_HOME:
      return Move(Menu, -1, Menu.Lines.size());
    case SCAN_END:
      return Move(Menu, 1, Menu.Lines.size());
    default:
      return;
  }
}
