// The Authenticode digest of a PE/COFF image that lies whole in memory. The image is outside data.
#pragma once

#include "crypto/Hash.h"
#include "framework/Bytes.h"
#include "uefi/PeImage.h"

enum : UINT32 {
  IMAGE_HASH_SHA1,
  IMAGE_HASH_SHA224,
  IMAGE_HASH_SHA256,
  IMAGE_HASH_SHA384,
  IMAGE_HASH_SHA512,
  IMAGE_HASH_COUNT,
};

constexpr UINTN MAX_DIGEST_SIZE = SHA512_DIGEST_SIZE;

struct IMAGE_HASH_ALGORITHM {
  const CHAR16 *Name;
  UINTN DigestSize;
  const UINT8 *DerOid;  // Without tag and length.
  UINTN DerOidSize;
  const HASH_OPERATIONS *Operations;  // Null for an algorithm that is recognised but not offered.
  EFI_GUID SignatureType;
};

extern const IMAGE_HASH_ALGORITHM ImageHashAlgorithms[IMAGE_HASH_COUNT];

// Points into the image at its PE header and at its certificate table entry. An image with four or
// fewer data directories has no such entry, and gets null. EFI_UNSUPPORTED for anything but an image
// of a UEFI machine type that we know.
EFI_STATUS LocatePeSecurityDirectory(const void *Image, UINTN ImageSize, UINT32 *PeHeaderOffset,
                                     const PE_HEADER **PeHeader, const PE_DATA_DIRECTORY **CertificateTableEntry);

// Digest has room for MAX_DIGEST_SIZE bytes.
BOOLEAN ComputeImageDigest(UINT32 Algorithm, const void *Image, UINTN ImageSize, const PE_HEADER *PeHeader,
                           UINT32 PeHeaderOffset, UINT8 *Digest, UINTN *DigestSize, EFI_GUID *SignatureType);
