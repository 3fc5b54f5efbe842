#include "framework/Language.h"

ASCII BestLanguage(ASCII Supported, std::initializer_list<ASCII> Candidates) {
  for (ASCII Candidate : Candidates) {
    for (ASCII Wanted = TakeUntil(Candidate, ';'); !Wanted.empty();) {
      for (ASCII Rest = Supported; !Rest.empty();) {
        if (const ASCII Tag = TakeUntil(Rest, ';'); Tag.starts_with(Wanted)) {
          return Tag;
        }
      }
      const UINTN LastDash = Wanted.rfind('-');
      Wanted = Wanted.substr(0, LastDash != ASCII::npos ? LastDash : 0);
    }
  }
  return {};
}

const CHAR8 *TakeLanguageTag(CHAR8 **List) {
  CHAR8 *Tag = *List;
  ASCII Rest = Tag;
  if (Rest.empty()) {
    return nullptr;
  }
  Tag[TakeUntil(Rest, ';').size()] = '\0';
  *List += Rest.data() - Tag;
  return Tag;
}
