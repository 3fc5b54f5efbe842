// The 80 by 24 screen.
#pragma once

#include "setup/browser/Menu.h"

constexpr UINTN HELP_ROWS = 5;

struct SCREEN_ROW {
  UINTN Attribute;
  STRING Text;

  friend bool operator==(const SCREEN_ROW &, const SCREEN_ROW &) = default;
};

using SCREEN = std::vector<SCREEN_ROW>;

// From the top: two titles, the menu, the help for its selected line, and the key hints.
SCREEN ComposeScreen(TEXT FormSetTitle, TEXT Title, const MENU &Menu, TEXT Hints);

// Writes the rows that differ from what is shown, since a serial line is slow. An empty Shown is a
// console in an unknown state.
void DrawScreen(SCREEN Screen, SCREEN &Shown);

// Gives the console back: cleared, in plain colours and with its cursor.
void RestoreConsole();
