#include "policy-driver/pages/EntryText.h"

#include "crypto/Certificate.h"
#include "framework/Text.h"
#include "hii-lib/StringHelpers.h"
#include "policy-driver/policy/SignatureLists.h"

namespace {

struct SIGNATURE_TYPE_NAME {
  EFI_GUID Type;
  TEXT Name;
  bool ShowDataPrefix;
};

// English in every language.
constexpr SIGNATURE_TYPE_NAME SIGNATURE_TYPE_NAMES[] = {
    {EFI_CERT_X509_GUID, u"X.509 Certificate", false},
    {EFI_CERT_SHA256_GUID, u"SHA-256 Hash", true},
    {EFI_CERT_RSA2048_GUID, u"RSA-2048 Key", false},
    {EFI_CERT_RSA2048_SHA256_GUID, u"RSA-2048 signature of a SHA-256 hash", false},
    {EFI_CERT_RSA2048_SHA1_GUID, u"RSA-2048 signature of a SHA-1 hash", false},
    {EFI_CERT_SHA512_GUID, u"SHA-512 Hash", true},
    {EFI_CERT_SHA384_GUID, u"SHA-384 Hash", true},
    {EFI_CERT_SHA224_GUID, u"SHA-224 Hash", true},
    {EFI_CERT_SHA1_GUID, u"SHA-1 Hash", true},
};

POOL<CHAR16> NameWithPrefix(TEXT Name, BYTES FirstBytes) {
  CHAR16 Prefix[] = u" (123456...)";
  CHAR16 *Digits = &Prefix[2];
  for (const UINT8 Byte : FirstBytes) {
    ByteToHexChars(Byte, Digits);
    Digits += 2;
  }
  return Concatenate<CHAR16>({TextBytes(Name), BytesOf(Prefix)});
}

}  // namespace

CHAR16 *GetSignatureTypeText(const EFI_SIGNATURE_LIST *List, const EFI_SIGNATURE_DATA *Signature) {
  for (const SIGNATURE_TYPE_NAME &Row : SIGNATURE_TYPE_NAMES) {
    if (Row.Type == List->SignatureType) {
      const auto FirstBytes = DataOf(List, Signature).Slice(0, 3);
      return (Row.ShowDataPrefix && FirstBytes ? NameWithPrefix(Row.Name, *FirstBytes) : DuplicateText(Row.Name))
          .Release();
    }
  }
  return nullptr;
}

CHAR16 *GetCertificateCommonName(const UINT8 *Certificate, UINTN CertificateSize) {
  const POOL<CHAR8> Name = ReadSubjectName({Certificate, CertificateSize});
  return Name ? DuplicateAsciiAsChar16(Name.Get(), ASCII{Name.Get()}.size() + 1) : nullptr;
}
