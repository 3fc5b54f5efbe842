#include "setup/browser/TextLayout.h"

#include <algorithm>

namespace {

bool IsWide(CHAR16 Char) {
  constexpr std::pair<CHAR16, CHAR16> WIDE_RANGES[] = {{0x1100, 0x115F}, {0x2E80, 0xA4CF}, {0xAC00, 0xD7A3},
                                                       {0xF900, 0xFAFF}, {0xFE30, 0xFE6F}, {0xFF00, 0xFF60}};
  return Char >= WIDE_RANGES[0].first &&
         std::any_of(std::begin(WIDE_RANGES), std::end(WIDE_RANGES),
                     [Char](auto Range) { return Char >= Range.first && Char <= Range.second; });
}

UINTN ColumnsOf(CHAR16 Char) { return IsWide(Char) ? 2 : 1; }

bool IsControl(CHAR16 Char) { return Char < u' ' || (Char >= 0x7F && Char <= 0x9F); }

bool MayBreakBetween(CHAR16 Before, CHAR16 After) {
  constexpr TEXT NEVER_FIRST = u"。、，：？）」ー";
  return Before == u' ' || After == u' ' ||
         ((IsWide(Before) || IsWide(After)) && NEVER_FIRST.find(After) == TEXT::npos);
}

// How many characters of a paragraph go on its first line.
UINTN FirstLineLength(TEXT Paragraph, UINTN Columns) {
  UINTN LastBreak = 0;
  UINTN Used = 0;
  for (UINTN Index = 0; Index < Paragraph.size(); ++Index) {
    if (Index != 0 && MayBreakBetween(Paragraph[Index - 1], Paragraph[Index])) {
      LastBreak = Index;
    }
    Used += ColumnsOf(Paragraph[Index]);
    if (Used > Columns) {
      return LastBreak != 0 ? LastBreak : std::max<UINTN>(Index, 1);
    }
  }
  return Paragraph.size();
}

}  // namespace

UINTN ColumnsOf(TEXT Text) {
  UINTN Columns = 0;
  for (const CHAR16 Char : Text) {
    Columns += ColumnsOf(Char);
  }
  return Columns;
}

std::vector<STRING> Wrap(TEXT Text, UINTN Columns) {
  std::vector<STRING> Lines;
  do {
    TEXT Paragraph = TakeUntil(Text, u'\n');
    Paragraph.remove_suffix(Paragraph.ends_with(u'\r') ? 1 : 0);
    do {
      STRING &Line = Lines.emplace_back(Paragraph.substr(0, FirstLineLength(Paragraph, Columns)));
      std::replace_if(Line.begin(), Line.end(), IsControl, u'?');
      Paragraph.remove_prefix(std::min(Paragraph.find_first_not_of(u' ', Line.size()), Paragraph.size()));
    } while (!Paragraph.empty());
  } while (!Text.empty());
  return Lines;
}

STRING PadTo(STRING Text, UINTN Columns) { return Text.append(Columns - std::min(Columns, ColumnsOf(Text)), u' '); }
