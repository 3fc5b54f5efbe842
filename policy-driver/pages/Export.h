// Writing an entry, or a firmware image's digest, to a file. CurrentDb says which.
#pragma once

#include "policy-driver/pages/PrivateData.h"

void StartExportBrowse(POLICY_PRIVATE_DATA *Private, EXPLORER_CONTEXT *Explorer);

// "Select Current Directory".
void UseCurrentDirectory(POLICY_PRIVATE_DATA *Private);

// Name is null when the typed text could not be fetched.
void SetExportFileName(POLICY_PRIVATE_DATA *Private, const CHAR16 *Name);

// Ends on the result page.
void ExportSelectedEntry(POLICY_PRIVATE_DATA *Private, EXPLORER_CONTEXT *Explorer);

// Succeeds only when the file then holds exactly the data. An old file is deleted first, so after an
// error it may be gone; a directory of that name is left alone.
EFI_STATUS WriteExportFile(EFI_FILE_PROTOCOL *Directory, const CHAR16 *FileName, UINTN Size, const void *Data);
