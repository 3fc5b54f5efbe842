#include "policy-driver/pages/Export.h"

#include "file-explorer/FileUtil.h"
#include "framework/File.h"
#include "policy-driver/pages/Browse.h"
#include "policy-driver/pages/Databases.h"
#include "policy-driver/pages/DynamicPages.h"
#include "policy-driver/pages/FirmwarePage.h"

namespace {

bool ExportWouldOverwrite(const POLICY_PRIVATE_DATA *Private) {
  EFI_FILE_PROTOCOL *Directory = BrowsedDirectory(&Private->Explorer);
  const auto Name = Private->NoCommitValues.ExportFileName.Get();
  OPEN_FILE File;
  return Directory != nullptr && Name[0] != u'\0' &&
         !EFI_ERROR(OpenFile(Directory, Name.data(), READ_AND_WRITE, &File));
}

// Writing into an old file would leave its tail behind, so only "not found" lets the export go on.
EFI_STATUS DeleteOldFile(EFI_FILE_PROTOCOL *Directory, const CHAR16 *FileName) {
  OPEN_FILE Old;
  if (const EFI_STATUS Status = OpenFile(Directory, FileName, READ_AND_WRITE, &Old); EFI_ERROR(Status)) {
    return Status == EFI_NOT_FOUND ? EFI_SUCCESS : Status;
  }
  const POOL<EFI_FILE_INFO> Info{QueryFileInfo(Old.Get())};
  if (!Info || (Info->Attribute & EFI_FILE_DIRECTORY) != 0) {
    return EFI_ACCESS_DENIED;
  }
  return DeleteFile(std::move(Old)) ? EFI_SUCCESS : EFI_ACCESS_DENIED;
}

// An entry's data points into *Variable.
std::optional<BYTES> FindPayload(const POLICY_PRIVATE_DATA *Private, BUFFER *Variable) {
  if (Private->CurrentDb == CURRENT_DB_FIRMWARE) {
    return SelectedFirmwareDigest(Private);
  }
  const POLICY_DATABASE *Database = FindDatabase(Private->CurrentDb);
  if (Database == nullptr || EFI_ERROR(ReadVariableAsShown(*Database, Variable))) {
    return std::nullopt;
  }
  const SIGNATURE_LISTING *Listing = Database->Listing;
  const BYTES Image = Variable->View();
  BYTES Data;
  const EFI_STATUS Status =
      Listing == nullptr
          ? GetEntrySignatureData(Image.Data, Image.Size, nullptr, 0, 0, &Data.Data, &Data.Size)
          : GetEntrySignatureData(Image.Data, Image.Size, Listing->Entries, Listing->Count,
                                  Database->List->Selection.Get(Private->NoCommitValues), &Data.Data, &Data.Size);
  return EFI_ERROR(Status) ? std::nullopt : std::optional{Data};
}

EFI_STATUS Export(const POLICY_PRIVATE_DATA *Private, EFI_FILE_PROTOCOL *Directory) {
  BUFFER Variable;
  const auto Payload = FindPayload(Private, &Variable);
  if (!Payload) {
    return EFI_NOT_FOUND;
  }
  return WriteExportFile(Directory, Private->NoCommitValues.ExportFileName.Get().data(), Payload->Size, Payload->Data);
}

}  // namespace

void StartExportBrowse(POLICY_PRIVATE_DATA *Private, EXPLORER_CONTEXT *Explorer) {
  StartBrowse(Private, Explorer, FORM_EXPORT_BROWSE, FORM_EXPORT_NAME, EXPLORER_HIDE_FILES | EXPLORER_HIDE_DOT);
}

void UseCurrentDirectory(POLICY_PRIVATE_DATA *Private) {
  if (Private->CurrentDb != CURRENT_DB_NONE) {
    const POLICY_DATABASE *Database = FindDatabase(Private->CurrentDb);
    CopyStringToAllLanguages(Private->HiiHandle, STR_EXPORT_DONE,
                             Database != nullptr ? Database->Export.Done : STR_ENTRY_EXPORT_DONE, Private->Languages);
  }
  // The name is kept from the last export, and nobody need type it again.
  Private->NoCommitValues.ExportFileExists = ExportWouldOverwrite(Private);
  PushPageState(Private);
}

void SetExportFileName(POLICY_PRIVATE_DATA *Private, const CHAR16 *Name) {
  NO_COMMIT_VALUES &State = Private->NoCommitValues;
  State.ExportFileName.Set(OrEmpty(Name));
  if (Name == nullptr) {
    State.ExportFileExists = FALSE;
  } else if (*Name == u'\0') {
    State.ExportDisabled = TRUE;
  } else {
    State.ExportDisabled = FALSE;
    State.ExportFileExists = ExportWouldOverwrite(Private);
  }
  PushPageState(Private);
}

void ExportSelectedEntry(POLICY_PRIVATE_DATA *Private, EXPLORER_CONTEXT *Explorer) {
  const EFI_STRING_ID Message =
      EFI_ERROR(Export(Private, BrowsedDirectory(Explorer))) ? STR_EXPORT_FAILED : STR_EXPORT_DONE;
  if (const POLICY_DATABASE *Database = FindDatabase(Private->CurrentDb)) {
    ShowResultPage(Private->HiiHandle, Message, Database->Page.Form, Database->Page.Question(STEP_EXPORT_OK));
  } else {
    ShowResultPage(Private->HiiHandle, Message, FORM_FIRMWARE, QUESTION_FIRMWARE_EXPORT_OK);
  }
}

EFI_STATUS WriteExportFile(EFI_FILE_PROTOCOL *Directory, const CHAR16 *FileName, UINTN Size, const void *Data) {
  if (Directory == nullptr || FileName == nullptr || *FileName == u'\0') {
    return EFI_INVALID_PARAMETER;
  }
  RETURN_IF_ERROR(DeleteOldFile(Directory, FileName));
  OPEN_FILE File;
  RETURN_IF_ERROR(OpenFile(Directory, FileName, EFI_FILE_MODE_CREATE | READ_AND_WRITE, &File));
  RETURN_IF_ERROR(WriteAll(File.Get(), {Data, Size}));
  // Close cannot report that the data never reached the medium.
  return File->Flush(File.Get());
}
