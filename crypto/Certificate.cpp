#include "crypto/Certificate.h"

#include "crypto/OpenSsl.h"
#include "framework/Text.h"

namespace {

void FreeOpenSslText(CHAR8 *Text) { OPENSSL_free(Text); }

// X509_NAME_oneline puts a backslash before each "/" and "+" of a value, and before nothing else.
void RemoveEscapes(CHAR8 *Text) {
  CHAR8 *Kept = Text;
  for (; *Text != '\0'; ++Text) {
    if (Text[0] != '\\' || (Text[1] != '/' && Text[1] != '+')) {
      *Kept++ = *Text;
    }
  }
  *Kept = '\0';
}

POOL<CHAR8> FormatName(const X509_NAME *Name, ASCII SkippedPrefix) {
  const OWNER<CHAR8, FreeOpenSslText> Line{X509_NAME_oneline(Name, nullptr, 0)};
  if (!Line || !ASCII{Line.Get()}.starts_with(SkippedPrefix)) {
    return {};
  }
  RemoveEscapes(Line.Get());
  return DuplicateText(&Line[SkippedPrefix.size()]);
}

}  // namespace

POOL<CHAR8> ReadSubjectName(BYTES Certificate) {
  if (Certificate.Data == nullptr || Certificate.Size == 0 || Certificate.Size > INT32_MAX) {
    return {};
  }
  const OWNER<X509, X509_free> Parsed{d2i_X509(nullptr, &Certificate.Data, static_cast<INT32>(Certificate.Size))};
  const X509_NAME *Subject = Parsed ? X509_get_subject_name(Parsed.Get()) : nullptr;
  if (Subject == nullptr) {
    return {};
  }
  const int Position = X509_NAME_get_index_by_NID(Subject, NID_commonName, -1);
  if (Position < 0) {
    return FormatName(Subject, "");
  }
  // The common name is formatted alone. In the whole line another attribute could pose as it, since
  // the line does not escape backslashes.
  const OWNER<X509_NAME, X509_NAME_free> Alone{X509_NAME_new()};
  if (!Alone || X509_NAME_add_entry(Alone.Get(), X509_NAME_get_entry(Subject, Position), -1, 0) == 0) {
    return {};
  }
  return FormatName(Alone.Get(), "/CN=");
}
