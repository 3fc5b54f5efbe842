#include "policy-driver/pages/WholePolicy.h"

#include "framework/Variable.h"
#include "policy-driver/pages/Databases.h"
#include "policy-driver/pages/DynamicPages.h"
#include "policy-driver/policy/PolicyVariables.h"

namespace {

void ShowOutcome(POLICY_PRIVATE_DATA *Private, EFI_STRING_ID Message) {
  Private->NoCommitValues.AllPolicyAbsent = AllPolicyVariablesAbsent();
  PushPageState(Private);
  ShowResultPage(Private->HiiHandle, Message, FORM_MAIN, QUESTION_MAIN_MENU_OK);
}

}  // namespace

void HandleWholePolicyQuestion(POLICY_PRIVATE_DATA *Private, EFI_QUESTION_ID QuestionId) {
  switch (QuestionId) {
    case QUESTION_DELETE_ALL:
      ShowConfirmationPage(Private->HiiHandle, STR_NONE, STR_NO_PK_WARNING, STR_DELETE_ALL_QUESTION, FORM_MAIN,
                           QUESTION_DELETE_ALL_YES);
      break;
    case QUESTION_DELETE_ALL_YES:
      if (EFI_ERROR(DeleteAllPolicyVariables())) {
        ShowOutcome(Private, STR_DELETE_ALL_FAILED);
      } else {
        RequestBrowserReset();
        ForceSecureBootDisabled();
        ShowOutcome(Private, STR_DELETE_ALL_DONE);
      }
      break;
    case QUESTION_RESTORE_ALL:
      ShowConfirmationPage(Private->HiiHandle, STR_NONE, STR_NONE, STR_RESTORE_ALL_QUESTION, FORM_MAIN,
                           QUESTION_RESTORE_ALL_YES);
      break;
    case QUESTION_RESTORE_ALL_YES:
      ShowOutcome(Private, EFI_ERROR(RestoreAllPolicyDefaults()) ? STR_RESTORE_ALL_FAILED : STR_RESTORE_ALL_DONE);
      break;
    default:
      break;
  }
}

EFI_STATUS DeleteAllPolicyVariables() {
  EFI_STATUS Outcome = EFI_SUCCESS;
  for (const POLICY_DATABASE &Database : WholePolicy()) {
    BUFFER Contents;
    EFI_STATUS Status = ReadVariable(Database.Name, Database.Vendor, &Contents);
    if (Status == EFI_NOT_FOUND) {
      continue;  // After any other error the key may well be there.
    }
    if (!EFI_ERROR(Status)) {
      Status = WritePolicyVariable(Database.Name, &Database.Vendor, nullptr, 0, FALSE);
    }
    Outcome = EFI_ERROR(Status) ? Status : Outcome;
  }
  return Outcome;
}

EFI_STATUS RestoreAllPolicyDefaults() {
  EFI_STATUS Outcome = EFI_SUCCESS;
  bool Written = false;
  bool Refused = false;
  for (const POLICY_DATABASE &Database : WholePolicy()) {
    POOL<EFI_SIGNATURE_LIST> Default;
    UINTN Size = 0;
    EFI_STATUS Status = Database.GetDefault(Default.Out(), &Size);
    if (!EFI_ERROR(Status)) {
      Status = WritePolicyVariable(Database.Name, &Database.Vendor, Default.Get(), Size, FALSE);
      (EFI_ERROR(Status) ? Refused : Written) = true;
    }
    Outcome = EFI_ERROR(Status) ? Status : Outcome;
  }
  if (Written && !Refused) {
    RequestBrowserReset();
  }
  return Outcome;
}
