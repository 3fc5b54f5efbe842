// Fitting text into columns. Japanese and Chinese take two a character.
#pragma once

#include "setup/Support.h"

UINTN ColumnsOf(TEXT Text);

// At least one line. Breaks at blanks and around wide characters, and inside a word only when it must.
// Control characters become "?": a file's name must not steer the terminal.
std::vector<STRING> Wrap(TEXT Text, UINTN Columns);

STRING PadTo(STRING Text, UINTN Columns);
