// The manufacturer's contents of each database, built from files in the firmware volumes.
#pragma once

#include "uefi/SignatureList.h"

// Each gives a new pool image. The caller frees *List even after an error, when it may hold the
// lists that were built before. The default of dbt is empty.
EFI_STATUS GetDefaultPk(EFI_SIGNATURE_LIST **List, UINTN *ListSize);
EFI_STATUS GetDefaultKek(EFI_SIGNATURE_LIST **List, UINTN *ListSize);
EFI_STATUS GetDefaultDb(EFI_SIGNATURE_LIST **List, UINTN *ListSize);
EFI_STATUS GetDefaultDbx(EFI_SIGNATURE_LIST **List, UINTN *ListSize);
EFI_STATUS GetDefaultDbt(EFI_SIGNATURE_LIST **List, UINTN *ListSize);

// Starts an image with the one forbidden digest that is fixed when the driver is built.
EFI_STATUS BuildBuiltInDbxList(const EFI_GUID *Owner, EFI_SIGNATURE_LIST **List, UINTN *ListSize);

// Appends what follows the header of an authenticated variable's data. The header is not verified.
EFI_STATUS AppendAuthenticatedPayloadLists(const UINT8 *Payload, UINTN PayloadSize, EFI_SIGNATURE_LIST **List,
                                           UINTN *ListSize);
