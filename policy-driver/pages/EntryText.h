// What a person reads for a signature. The list has been checked and holds the signature; texts are
// new pool texts, or null when none can be made.
#pragma once

#include "uefi/SignatureList.h"

// For a hash, with its first three bytes: "SHA-256 Hash (3B8A01...)".
CHAR16 *GetSignatureTypeText(const EFI_SIGNATURE_LIST *List, const EFI_SIGNATURE_DATA *Signature);

CHAR16 *GetCertificateCommonName(const UINT8 *Certificate, UINTN CertificateSize);
