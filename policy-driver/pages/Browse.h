// The driver's side of the file explorer: it keeps the page state in step with the browse.
#pragma once

#include "policy-driver/pages/PrivateData.h"

// Shows the file systems on the browse form.
void StartBrowse(POLICY_PRIVATE_DATA *Private, EXPLORER_CONTEXT *Explorer, EFI_FORM_ID BrowseForm, EFI_FORM_ID GotoForm,
                 UINT16 FilterFlags);

// For a question that the explorer has put on the page.
void ContinueBrowse(POLICY_PRIVATE_DATA *Private, EFI_QUESTION_ID QuestionId);

// The handle of the directory that the browse has reached, or null.
EFI_FILE_PROTOCOL *BrowsedDirectory(const EXPLORER_CONTEXT *Explorer);

// After an export or an import; another one needs a new browse.
void ReleaseCurrentDirectory(EXPLORER_CONTEXT *Explorer);

// The last four characters of a name that has more than four; else the empty text.
const CHAR16 *ExtensionOf(const CHAR16 *FileName);
