#pragma once

#include "uefi/HiiConfigAccess.h"

// The one way in for whatever a person does. It handles CHANGING and CHANGED. Outcomes are shown on the
// result page, not returned to the browser: it fails only when that page or a confirmation could not be
// built, so that the browser does not go on to an earlier one.
EFI_STATUS PolicyFormCallback(const EFI_HII_CONFIG_ACCESS_PROTOCOL *This, EFI_BROWSER_ACTION Action,
                              EFI_QUESTION_ID QuestionId, UINT8 Type, EFI_IFR_TYPE_VALUE *Value,
                              EFI_BROWSER_ACTION_REQUEST *ActionRequest);
