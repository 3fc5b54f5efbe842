// Language lists: RFC 4646 tags separated by ";".
#pragma once

#include <initializer_list>

#include "framework/Text.h"

// The supported tag that begins with the first tag of the earliest candidate, which is shortened
// subtag by subtag until one does. Empty when no candidate matches.
ASCII BestLanguage(ASCII Supported, std::initializer_list<ASCII> Candidates);

// Splits a list that the caller may overwrite: terminates its first tag, moves *List behind it and
// returns it. Null at the end of the list.
const CHAR8 *TakeLanguageTag(CHAR8 **List);
