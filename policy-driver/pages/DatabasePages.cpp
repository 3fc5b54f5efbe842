#include "policy-driver/pages/DatabasePages.h"

#include "framework/Status.h"
#include "framework/Variable.h"
#include "policy-driver/pages/Databases.h"
#include "policy-driver/pages/DynamicPages.h"
#include "policy-driver/pages/Export.h"
#include "policy-driver/pages/Import.h"
#include "policy-driver/policy/PolicyVariables.h"

namespace {

bool PushPresence(POLICY_PRIVATE_DATA *Private, const DATABASE_PAGE &Page, BOOLEAN HasEntries) {
  Page.HasEntries.Set(Private->NoCommitValues, HasEntries);
  Private->NoCommitValues.AllPolicyAbsent = AllPolicyVariablesAbsent();
  return PushPageState(Private);
}

// Whatever fails in here, an export never acts on another entry than the one that the page shows.
void RefreshList(POLICY_PRIVATE_DATA *Private, const POLICY_DATABASE &Database, BUFFER Contents) {
  SIGNATURE_LISTING *Listing = Database.Listing;
  BOOLEAN HasEntries = FALSE;
  DropListedEntries(Listing);
  ParseSignatureDatabase(Private, Contents.Data.Get(), Contents.Size, &Listing->Entries, &Listing->Count, &HasEntries,
                         &Listing->StringIds);
  Listing->Listed = std::move(Contents);

  const LIST_QUESTION &List = *Database.List;
  const UINT16 ShownSelection = List.Selection.Get(Private->NoCommitValues);
  List.Selection.Set(Private->NoCommitValues, 0);
  if (!PushPresence(Private, Database.Page, HasEntries)) {
    List.Selection.Set(Private->NoCommitValues, ShownSelection);
  }

  const EFI_STATUS Status =
      BuildEntryListForm(Listing->Entries, Listing->Count, List.Label, Database.Page.Form, Private->HiiHandle);
  if (EFI_ERROR(Status) && Status != EFI_NOT_FOUND) {
    DropListedEntries(Listing);  // The page, if there is one, still has its old list.
  }
}

EFI_STATUS Refresh(POLICY_PRIVATE_DATA *Private, const POLICY_DATABASE &Database) {
  BUFFER Contents;
  const EFI_STATUS Status = ReadVariable(Database.Name, Database.Vendor, &Contents);
  if (Database.Listing != nullptr) {
    RefreshList(Private, Database, std::move(Contents));
  } else {
    PushPresence(Private, Database.Page, Contents.Size != 0);
  }
  return Status;
}

EFI_STATUS ReportChange(POLICY_PRIVATE_DATA *Private, const DATABASE_PAGE &Page, const OPERATION_TEXTS &Texts,
                        PAGE_STEP Ok, EFI_STATUS Outcome) {
  if (!EFI_ERROR(Outcome)) {
    RequestBrowserReset();
  }
  ShowResultPage(Private->HiiHandle, EFI_ERROR(Outcome) ? Texts.Failed : Texts.Done, Page.Form, Page.Question(Ok));
  return Outcome;
}

void ConfirmDelete(POLICY_PRIVATE_DATA *Private, const POLICY_DATABASE &Database) {
  const DATABASE_PAGE &Page = Database.Page;
  const EFI_QUESTION_ID Yes = Page.Question(STEP_DELETE_YES);
  const SIGNATURE_LISTING *Listing = Database.Listing;
  if (Listing == nullptr) {
    ShowConfirmationPage(Private->HiiHandle, STR_NONE, STR_NO_PK_WARNING, Database.Delete.Question, Page.Form, Yes);
  } else if (const UINT16 Selection = Database.List->Selection.Get(Private->NoCommitValues);
             Selection < Listing->Count) {
    AskAboutEntry(Private->HiiHandle, Listing->Entries[Selection], Database.Delete.Question, Page.Form, Yes);
  } else {
    ReportChange(Private, Page, Database.Delete, STEP_DELETE_OK, EFI_NOT_FOUND);
  }
}

EFI_STATUS Delete(const POLICY_DATABASE &Database) {
  BUFFER Contents;
  RETURN_IF_ERROR(ReadVariableAsShown(Database, &Contents));
  const SIGNATURE_LISTING *Listing = Database.Listing;
  if (Listing == nullptr) {
    return WritePolicyVariable(Database.Name, &Database.Vendor, nullptr, 0, FALSE);
  }
  const auto Index = ConfirmedEntry(Database.Page.Question(STEP_DELETE_YES));
  if (!Index) {
    return EFI_ABORTED;
  }
  RETURN_IF_ERROR(RemoveSignatureEntry(Contents.Data.Get(), &Contents.Size, Listing->Entries, Listing->Count, *Index));
  return WritePolicyVariable(Database.Name, &Database.Vendor, Contents.Data.Get(), Contents.Size, FALSE);
}

EFI_STATUS Restore(const POLICY_DATABASE &Database) {
  POOL<EFI_SIGNATURE_LIST> Default;
  UINTN Size = 0;
  RETURN_IF_ERROR(Database.GetDefault(Default.Out(), &Size));
  return WritePolicyVariable(Database.Name, &Database.Vendor, Default.Get(), Size, FALSE);
}

EFI_STATUS HandleQuestion(POLICY_PRIVATE_DATA *Private, CURRENT_DB Number, EFI_QUESTION_ID QuestionId) {
  const POLICY_DATABASE &Database = *FindDatabase(Number);
  const DATABASE_PAGE &Page = Database.Page;
  const auto Step = Page.StepOf(QuestionId);
  if (!Step) {
    return EFI_SUCCESS;
  }
  switch (*Step) {
    case STEP_OPEN:
    case STEP_DELETE_OK:
    case STEP_RESTORE_OK:
    case STEP_EXPORT_OK:
    case STEP_IMPORT_OK:
      return Refresh(Private, Database);
    case STEP_DELETE:
      ConfirmDelete(Private, Database);
      break;
    case STEP_DELETE_YES: {
      const EFI_STATUS Outcome = ReportChange(Private, Page, Database.Delete, STEP_DELETE_OK, Delete(Database));
      if (Number == CURRENT_DB_PK && !EFI_ERROR(Outcome)) {
        ForceSecureBootDisabled();
      }
      return Outcome;
    }
    case STEP_RESTORE:
      ShowConfirmationPage(Private->HiiHandle, STR_NONE, STR_NONE, Database.Restore.Question, Page.Form,
                           Page.Question(STEP_RESTORE_YES));
      break;
    case STEP_RESTORE_YES:
      return ReportChange(Private, Page, Database.Restore, STEP_RESTORE_OK, Restore(Database));
    case STEP_EXPORT:
      CopyStringToAllLanguages(Private->HiiHandle, STR_BROWSE_TITLE, Database.Export.Title, Private->Languages);
      StartExportBrowse(Private, &Private->Explorer);
      break;
    case STEP_IMPORT:
      CopyStringToAllLanguages(Private->HiiHandle, STR_BROWSE_TITLE, Database.Import.Title, Private->Languages);
      StartImportBrowse(Private, &Private->Explorer);
      break;
  }
  return EFI_SUCCESS;
}

}  // namespace

EFI_STATUS HandlePkQuestion(POLICY_PRIVATE_DATA *Private, EFI_QUESTION_ID QuestionId) {
  return HandleQuestion(Private, CURRENT_DB_PK, QuestionId);
}

EFI_STATUS HandleKekQuestion(POLICY_PRIVATE_DATA *Private, EFI_QUESTION_ID QuestionId) {
  return HandleQuestion(Private, CURRENT_DB_KEK, QuestionId);
}

EFI_STATUS HandleDbQuestion(POLICY_PRIVATE_DATA *Private, EFI_QUESTION_ID QuestionId) {
  return HandleQuestion(Private, CURRENT_DB_DB, QuestionId);
}

EFI_STATUS HandleDbxQuestion(POLICY_PRIVATE_DATA *Private, EFI_QUESTION_ID QuestionId) {
  return HandleQuestion(Private, CURRENT_DB_DBX, QuestionId);
}

EFI_STATUS HandleDbtQuestion(POLICY_PRIVATE_DATA *Private, EFI_QUESTION_ID QuestionId) {
  return HandleQuestion(Private, CURRENT_DB_DBT, QuestionId);
}
