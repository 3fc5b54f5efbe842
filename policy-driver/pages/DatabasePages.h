// What the questions of the five database pages do.
#pragma once

#include "policy-driver/pages/PrivateData.h"

// The status is that of the read for a refresh and of the change for a "Yes"; a person learns of it
// from the result page.
EFI_STATUS HandlePkQuestion(POLICY_PRIVATE_DATA *Private, EFI_QUESTION_ID QuestionId);
EFI_STATUS HandleKekQuestion(POLICY_PRIVATE_DATA *Private, EFI_QUESTION_ID QuestionId);
EFI_STATUS HandleDbQuestion(POLICY_PRIVATE_DATA *Private, EFI_QUESTION_ID QuestionId);
EFI_STATUS HandleDbxQuestion(POLICY_PRIVATE_DATA *Private, EFI_QUESTION_ID QuestionId);
EFI_STATUS HandleDbtQuestion(POLICY_PRIVATE_DATA *Private, EFI_QUESTION_ID QuestionId);
