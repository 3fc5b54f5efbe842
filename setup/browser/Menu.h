// The scrolling middle of the screen: a form's statements, or a one-of's list.
#pragma once

#include "setup/Support.h"

constexpr UINTN MENU_ROWS = 14;
constexpr UINTN MENU_COLUMNS = 76;

struct MENU_ITEM {
  STRING Prompt;
  STRING Value;  // With one, the line has two columns.
  STRING Help;
  bool Selectable = false;
  bool Grayed = false;
};

struct MENU_LINE {
  UINTN Item;
  STRING Text;
};

struct MENU {
  std::vector<MENU_ITEM> Items;
  std::vector<MENU_LINE> Lines;
  std::vector<UINTN> FirstLines;  // Of each item, and behind the last.
  std::optional<UINTN> Selected;
  UINTN Top = 0;
};

// Selects the preferred item if that can be selected, else the first that can.
MENU MakeMenu(std::vector<MENU_ITEM> Items, UINTN Preferred);

// Up, Down, PgUp, PgDn, Home and End; other keys do nothing.
void MoveInMenu(MENU &Menu, UINT16 ScanCode);
