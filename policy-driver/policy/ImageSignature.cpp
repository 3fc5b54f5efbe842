#include "policy-driver/policy/ImageSignature.h"

#include "framework/Status.h"
#include "policy-driver/policy/SignatureLists.h"
#include "uefi/WinCertificate.h"

namespace {

// When a SignedData's outer lengths all take two bytes, its first digest algorithm stands at a fixed place.
constexpr UINT8 DER_TWO_BYTE_LENGTH = 0x82;
constexpr UINTN DIGEST_OID_OFFSET = 32;

}  // namespace

EFI_STATUS ImageToHashSignatureList(const void *Image, UINTN ImageSize, const EFI_GUID *Owner, UINT32 Algorithm,
                                    EFI_SIGNATURE_LIST **List, UINTN *ListSize) {
  UINT32 PeOffset = 0;
  const PE_HEADER *Header = nullptr;
  const PE_DATA_DIRECTORY *Entry = nullptr;
  RETURN_IF_ERROR(LocatePeSecurityDirectory(Image, ImageSize, &PeOffset, &Header, &Entry));

  UINT8 Digest[MAX_DIGEST_SIZE];
  UINTN DigestSize = 0;
  EFI_GUID Type{};
  const auto DigestWith = [&](UINT32 Row) {
    return ComputeImageDigest(Row, Image, ImageSize, Header, PeOffset, Digest, &DigestSize, &Type);
  };

  if (Entry == nullptr || Entry->Size == 0) {
    const bool Offered = Algorithm == IMAGE_HASH_SHA384 || Algorithm == IMAGE_HASH_SHA512;
    if (!DigestWith(Offered ? Algorithm : IMAGE_HASH_SHA256)) {
      return EFI_SECURITY_VIOLATION;
    }
  } else {
    const BYTES Certificates = BYTES{Image, ImageSize}.From(Entry->Offset);
    const auto First = Certificates.Read<WIN_CERTIFICATE>();
    if (!First) {
      return EFI_UNSUPPORTED;
    }
    if (First->wCertificateType == WIN_CERT_TYPE_PKCS_SIGNED_DATA) {
      RETURN_IF_ERROR(
          DigestImageBySignatureAlgorithm(Image, ImageSize, Entry, Header, PeOffset, Digest, &DigestSize, &Type));
    } else if (First->wCertificateType != WIN_CERT_TYPE_EFI_GUID ||
               Certificates.Read<EFI_GUID>(sizeof(*First)) != EFI_CERT_TYPE_RSA2048_SHA256_GUID ||
               !DigestWith(IMAGE_HASH_SHA256)) {
      return EFI_ABORTED;
    }
  }
  return BuildHashSignatureList(Digest, DigestSize, &Type, Owner, ListSize, List);
}

EFI_STATUS DigestImageBySignatureAlgorithm(const void *Image, UINTN ImageSize,
                                           const PE_DATA_DIRECTORY *CertificateTableEntry, const PE_HEADER *PeHeader,
                                           UINT32 PeHeaderOffset, UINT8 *Digest, UINTN *DigestSize,
                                           EFI_GUID *SignatureType) {
  const BYTES SignedData = BYTES{Image, ImageSize}.From(CertificateTableEntry->Offset).From(sizeof(WIN_CERTIFICATE));
  if ((SignedData.Read<UINT8>(1).value_or(0) & DER_TWO_BYTE_LENGTH) != DER_TWO_BYTE_LENGTH) {
    return EFI_UNSUPPORTED;
  }
  for (UINT32 Algorithm = 0; Algorithm < IMAGE_HASH_COUNT; ++Algorithm) {
    const IMAGE_HASH_ALGORITHM &Row = ImageHashAlgorithms[Algorithm];
    if (SignedData.From(DIGEST_OID_OFFSET).StartsWith({Row.DerOid, Row.DerOidSize}) &&
        ComputeImageDigest(Algorithm, Image, ImageSize, PeHeader, PeHeaderOffset, Digest, DigestSize, SignatureType)) {
      return EFI_SUCCESS;
    }
  }
  return EFI_UNSUPPORTED;
}

EFI_STATUS BuildHashSignatureList(const UINT8 *Digest, UINTN DigestSize, const EFI_GUID *SignatureType,
                                  const EFI_GUID *Owner, UINTN *ListSize, EFI_SIGNATURE_LIST **List) {
  return NewSignatureList({Digest, DigestSize}, Owner, SignatureType, List, ListSize);
}
