// The contents of the Secure Boot policy variables.
#pragma once

#include "uefi/Types.h"

constexpr EFI_GUID EFI_CERT_X509_GUID = "A5C059A1-94E4-4AA7-87B5-AB155C2BF072"_guid;
constexpr EFI_GUID EFI_CERT_RSA2048_GUID = "3C5766E8-269C-4E34-AA14-ED776E85B3B6"_guid;
constexpr EFI_GUID EFI_CERT_RSA2048_SHA1_GUID = "67F8444F-8743-48F1-A328-1EAAB8736080"_guid;
constexpr EFI_GUID EFI_CERT_RSA2048_SHA256_GUID = "E2B36190-879B-4A3D-AD8D-F2E7BBA32784"_guid;
constexpr EFI_GUID EFI_CERT_SHA1_GUID = "826CA512-CF10-4AC9-B187-BE01496631BD"_guid;
constexpr EFI_GUID EFI_CERT_SHA224_GUID = "0B6E5233-A65C-44C9-9407-D9AB83BFC8BD"_guid;
constexpr EFI_GUID EFI_CERT_SHA256_GUID = "C1C41626-504C-4092-ACA9-41F936934328"_guid;
constexpr EFI_GUID EFI_CERT_SHA384_GUID = "FF3E5307-9FD0-48C9-85F1-8AD56C701E01"_guid;
constexpr EFI_GUID EFI_CERT_SHA512_GUID = "093E0FAE-A6C4-4F50-9F1B-D41E2B89C19A"_guid;

// A header of SignatureHeaderSize bytes follows, then signatures of SignatureSize bytes each.
struct [[gnu::packed]] EFI_SIGNATURE_LIST {
  EFI_GUID SignatureType;
  UINT32 SignatureListSize;
  UINT32 SignatureHeaderSize;
  UINT32 SignatureSize;
};
static_assert(sizeof(EFI_SIGNATURE_LIST) == 28);

// The signature's data follows.
struct EFI_SIGNATURE_DATA {
  EFI_GUID SignatureOwner;
};
static_assert(sizeof(EFI_SIGNATURE_DATA) == 16);
