// The ".pbk" file: a 2048-bit RSA modulus behind a short header.
#pragma once

#include "uefi/SignatureList.h"

// EFI_UNSUPPORTED for another key length or a blob that is too short. The caller frees *List.
EFI_STATUS PublicKeyStoreToSignatureList(const void *Blob, UINTN BlobSize, const EFI_GUID *Owner,
                                         EFI_SIGNATURE_LIST **List, UINTN *ListSize);

// Writes an integer of little-endian 64-bit words, lowest first, as exactly OutSize big-endian bytes.
// EFI_BUFFER_TOO_SMALL when it needs more.
EFI_STATUS WordsToBigEndianBytes(const UINT8 *Words, UINTN WordCount, UINT8 *Out, UINTN OutSize);
