#pragma once

#include "uefi/HiiConfigAccess.h"

// The one way in for whatever a person does. It handles CHANGING and CHANGED and always succeeds for
// them: outcomes are shown on the result page, not returned to the browser.
EFI_STATUS PolicyFormCallback(const EFI_HII_CONFIG_ACCESS_PROTOCOL *This, EFI_BROWSER_ACTION Action,
                              EFI_QUESTION_ID QuestionId, UINT8 Type, EFI_IFR_TYPE_VALUE *Value,
                              EFI_BROWSER_ACTION_REQUEST *ActionRequest);
