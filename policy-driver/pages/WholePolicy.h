// The main menu's two operations on PK, KEK, db and dbx together. Neither stops at a failure: what
// could be changed is changed, and the status is that of the last failure.
#pragma once

#include "policy-driver/pages/PrivateData.h"

// Asks, or acts on the "Yes" and shows the result.
void HandleWholePolicyQuestion(POLICY_PRIVATE_DATA *Private, EFI_QUESTION_ID QuestionId);

EFI_STATUS DeleteAllPolicyVariables();

// A variable whose default cannot be had keeps its contents. Asks for the reset itself, since that is
// due when something was written and no write failed, even if a default was missing.
EFI_STATUS RestoreAllPolicyDefaults();
