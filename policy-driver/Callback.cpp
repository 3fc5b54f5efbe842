#include "policy-driver/Callback.h"

#include "hii-lib/HiiLanguage.h"
#include "policy-driver/forms/FormIds.h"
#include "policy-driver/pages/Browse.h"
#include "policy-driver/pages/DatabasePages.h"
#include "policy-driver/pages/DynamicPages.h"
#include "policy-driver/pages/Export.h"
#include "policy-driver/pages/FirmwarePage.h"
#include "policy-driver/pages/Import.h"
#include "policy-driver/pages/WholePolicy.h"
#include "policy-driver/policy/PolicyVariables.h"

namespace {

struct PAGE_ROUTE {
  DATABASE_PAGE Page;
  CURRENT_DB Database;
  EFI_STATUS (*Handle)(POLICY_PRIVATE_DATA *Private, EFI_QUESTION_ID QuestionId);
};

constexpr PAGE_ROUTE PAGE_ROUTES[] = {
    {PK_PAGE, CURRENT_DB_PK, HandlePkQuestion},  //
    {KEK_PAGE, CURRENT_DB_KEK, HandleKekQuestion}, {DB_PAGE, CURRENT_DB_DB, HandleDbQuestion},
    {DBX_PAGE, CURRENT_DB_DBX, HandleDbxQuestion}, {DBT_PAGE, CURRENT_DB_DBT, HandleDbtQuestion},
};

// The browser hands over what was typed as a string of our package list.
POOL<CHAR16> TypedText(const POLICY_PRIVATE_DATA *Private, const EFI_IFR_TYPE_VALUE *Value) {
  return POOL<CHAR16>{Value != nullptr ? FetchHiiString(Private->HiiHandle, Value->string, nullptr) : nullptr};
}

void RouteQuestion(POLICY_PRIVATE_DATA *Private, EFI_QUESTION_ID QuestionId, const EFI_IFR_TYPE_VALUE *Value) {
  if (QuestionId >= EXPLORER_QUESTION_BASE) {
    return ContinueBrowse(Private, QuestionId);
  }
  for (const PAGE_ROUTE &Route : PAGE_ROUTES) {
    if (Route.Page.StepOf(QuestionId)) {
      Private->CurrentDb = Route.Database;
      Route.Handle(Private, QuestionId);
      return;
    }
  }
  switch (QuestionId) {
    case QUESTION_FIRMWARE_OPEN:
    case QUESTION_FIRMWARE_EXPORT_OK:
      return OpenFirmwarePage(Private);
    case QUESTION_FIRMWARE_EXPORT:
      CopyStringToAllLanguages(Private->HiiHandle, STR_BROWSE_TITLE, STR_ENTRY_EXPORT, Private->Languages);
      return StartExportBrowse(Private, &Private->Explorer);
    case QUESTION_USE_DIRECTORY:
      return UseCurrentDirectory(Private);
    case QUESTION_FILE_NAME:
      return SetExportFileName(Private, TypedText(Private, Value).Get());
    case QUESTION_OWNER_GUID:
      return SetImportOwnerGuid(Private, TypedText(Private, Value).Get());
    case QUESTION_EXPORT:
      ExportSelectedEntry(Private, &Private->Explorer);
      return ReleaseCurrentDirectory(&Private->Explorer);
    case QUESTION_IMPORT:
      ImportSelectedFile(Private, &Private->Explorer);
      return ReleaseCurrentDirectory(&Private->Explorer);
    case QUESTION_DELETE_ALL:
    case QUESTION_DELETE_ALL_YES:
    case QUESTION_RESTORE_ALL:
    case QUESTION_RESTORE_ALL_YES:
      return HandleWholePolicyQuestion(Private, QuestionId);
    default:
      return;
  }
}

// The browser already has the value, so nothing is pushed.
void StoreChoice(NO_COMMIT_VALUES &State, EFI_QUESTION_ID QuestionId, UINT16 Value) {
  if (QuestionId == QUESTION_HASH_ALGORITHM) {
    State.HashAlgorithm = Value;
  }
  for (const LIST_QUESTION &List : LIST_QUESTIONS) {
    if (List.Id == QuestionId) {
      List.Selection.Set(State, Value);
    }
  }
}

}  // namespace

EFI_STATUS PolicyFormCallback(const EFI_HII_CONFIG_ACCESS_PROTOCOL *This, EFI_BROWSER_ACTION Action,
                              EFI_QUESTION_ID QuestionId, UINT8, EFI_IFR_TYPE_VALUE *Value,
                              EFI_BROWSER_ACTION_REQUEST *) {
  if (Action != EFI_BROWSER_ACTION_CHANGING && Action != EFI_BROWSER_ACTION_CHANGED) {
    return EFI_UNSUPPORTED;
  }
  POLICY_PRIVATE_DATA *Private = PRIVATE_FROM(This, ConfigAccess);
  Private->NoCommitValues.FileSystemError = FALSE;
  SetVrimPr(TRUE);
  if (Action == EFI_BROWSER_ACTION_CHANGING) {
    RouteQuestion(Private, QuestionId, Value);
  } else if (Value != nullptr) {
    StoreChoice(Private->NoCommitValues, QuestionId, Value->u16);
  }
  SetVrimPr(FALSE);
  // Not the builder's own status: that could be EFI_UNSUPPORTED, which a browser takes for consent.
  return TakeDialogFailure() ? EFI_DEVICE_ERROR : EFI_SUCCESS;
}
