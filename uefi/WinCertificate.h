// The wrapper around a signature, in images and in authenticated variables.
#pragma once

#include "uefi/Types.h"

constexpr UINT16 WIN_CERT_REVISION_2_0 = 0x0200;
constexpr UINT16 WIN_CERT_TYPE_PKCS_SIGNED_DATA = 0x0002;
constexpr UINT16 WIN_CERT_TYPE_EFI_GUID = 0x0EF1;

constexpr EFI_GUID EFI_CERT_TYPE_PKCS7_GUID = "4AAFD29D-68DF-49EE-8AA9-347D375665A7"_guid;
constexpr EFI_GUID EFI_CERT_TYPE_RSA2048_SHA256_GUID = "A7717414-C616-4977-9420-844712A735BF"_guid;

struct [[gnu::packed]] WIN_CERTIFICATE {
  UINT32 dwLength;
  UINT16 wRevision;
  UINT16 wCertificateType;
};

struct WIN_CERTIFICATE_UEFI_GUID {
  WIN_CERTIFICATE Hdr;
  EFI_GUID CertType;
};
static_assert(sizeof(WIN_CERTIFICATE_UEFI_GUID) == 24);
