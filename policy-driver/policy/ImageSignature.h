// The db or dbx entry for an EFI image: its digest, by the algorithm with which the platform will check it.
#pragma once

#include "policy-driver/policy/ImageDigest.h"
#include "uefi/SignatureList.h"

// A signed image is hashed as its first signature says, which is not verified; an unsigned one with
// Algorithm, or with SHA-256 when that is none of SHA-256, SHA-384 and SHA-512. The caller frees *List.
EFI_STATUS ImageToHashSignatureList(const void *Image, UINTN ImageSize, const EFI_GUID *Owner, UINT32 Algorithm,
                                    EFI_SIGNATURE_LIST **List, UINTN *ListSize);

// For an image with a PKCS#7 signature. Any failure is EFI_UNSUPPORTED.
EFI_STATUS DigestImageBySignatureAlgorithm(const void *Image, UINTN ImageSize,
                                           const PE_DATA_DIRECTORY *CertificateTableEntry, const PE_HEADER *PeHeader,
                                           UINT32 PeHeaderOffset, UINT8 *Digest, UINTN *DigestSize,
                                           EFI_GUID *SignatureType);

EFI_STATUS BuildHashSignatureList(const UINT8 *Digest, UINTN DigestSize, const EFI_GUID *SignatureType,
                                  const EFI_GUID *Owner, UINTN *ListSize, EFI_SIGNATURE_LIST **List);
