#include "policy-driver/DatabasePages.h"

#include "framework/Status.h"
#include "framework/Variable.h"
#include "policy-driver/Databases.h"
#include "policy-driver/DynamicPages.h"
#include "policy-driver/Export.h"
#include "policy-driver/Import.h"
#include "policy-driver/PolicyVariables.h"

namespace {

// When a section cannot be rebuilt, the screen still shows older entries than the driver would act
// on. Dropping the listing makes a delete or an export fail until the next refresh.
void DropListingUnlessShown(SIGNATURE_LISTING *Listing, EFI_STATUS Shown) {
  if (Shown == EFI_OUT_OF_RESOURCES) {
    ReleaseListing(Listing);
  }
}

EFI_STATUS Refresh(POLICY_PRIVATE_DATA *Private, const POLICY_DATABASE &Database) {
  NO_COMMIT_VALUES &State = Private->NoCommitValues;
  SIGNATURE_LISTING *Listing = Database.Listing;
  BUFFER Contents;
  const EFI_STATUS Status = ReadVariable(Database.Name, Database.Vendor, &Contents);
  BOOLEAN HasEntries = Contents.Size != 0;
  if (Listing != nullptr) {
    ReleaseListing(Listing);
    ParseSignatureDatabase(Private, Contents.Data.Get(), Contents.Size, &Listing->Entries, &Listing->Count,
                           &HasEntries);
    Listing->Listed = std::move(Contents);
    Database.List->Selection.Set(State, 0);
  }
  Database.Page.HasEntries.Set(State, HasEntries);
  State.AllPolicyAbsent = AllPolicyVariablesAbsent();
  PushPageState(Private);
  if (Listing != nullptr) {
    DropListingUnlessShown(Listing, BuildEntryListForm(Listing->Entries, Listing->Count, Database.List->Label,
                                                       Database.Page.Form, Private->HiiHandle));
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
  const auto Ask = [&](EFI_STRING_ID EntryText, EFI_STRING_ID Warning) {
    return ShowConfirmationPage(Private->HiiHandle, EntryText, Warning, Database.Delete.Question, Page.Form,
                                Page.Question(STEP_DELETE_YES));
  };
  SIGNATURE_LISTING *Listing = Database.Listing;
  if (Listing == nullptr) {
    Ask(STR_NONE, STR_NO_PK_WARNING);
    return;
  }
  const UINT16 Selection = Database.List->Selection.Get(Private->NoCommitValues);
  if (Selection >= Listing->Count) {
    ReportChange(Private, Page, Database.Delete, STEP_DELETE_OK, EFI_NOT_FOUND);
    return;
  }
  DropListingUnlessShown(Listing, Ask(Listing->Entries[Selection].StringId, STR_NONE));
}

EFI_STATUS Delete(const POLICY_PRIVATE_DATA *Private, const POLICY_DATABASE &Database) {
  BUFFER Contents;
  RETURN_IF_ERROR(ReadVariableAsShown(Database, &Contents));
  const SIGNATURE_LISTING *Listing = Database.Listing;
  if (Listing == nullptr) {
    return WritePolicyVariable(Database.Name, &Database.Vendor, nullptr, 0, FALSE);
  }
  RETURN_IF_ERROR(RemoveSignatureEntry(Contents.Data.Get(), &Contents.Size, Listing->Entries, Listing->Count,
                                       Database.List->Selection.Get(Private->NoCommitValues)));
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
      const EFI_STATUS Outcome =
          ReportChange(Private, Page, Database.Delete, STEP_DELETE_OK, Delete(Private, Database));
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
