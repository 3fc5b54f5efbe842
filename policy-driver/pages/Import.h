// Turning a file into one signature of the database that CurrentDb names.
#pragma once

#include "policy-driver/pages/PrivateData.h"

void StartImportBrowse(POLICY_PRIVATE_DATA *Private, EXPLORER_CONTEXT *Explorer);

// Text is null when the typed text could not be fetched. A malformed text gives the zero GUID and a warning.
void SetImportOwnerGuid(POLICY_PRIVATE_DATA *Private, const CHAR16 *Text);

// Ends on the result page. A certificate is stored as it is: judging it is the platform's business.
// A PK is imported only where there is none.
void ImportSelectedFile(POLICY_PRIVATE_DATA *Private, EXPLORER_CONTEXT *Explorer);

BOOLEAN IsCertificateFileName(const CHAR16 *Extension);
