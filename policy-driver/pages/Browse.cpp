#include "policy-driver/pages/Browse.h"

#include "file-explorer/VrimInlineFileExplorerLib.h"
#include "hii-lib/StringHelpers.h"
#include "policy-driver/pages/Databases.h"

void StartBrowse(POLICY_PRIVATE_DATA *Private, EXPLORER_CONTEXT *Explorer, EFI_FORM_ID BrowseForm, EFI_FORM_ID GotoForm,
                 UINT16 FilterFlags) {
  Explorer->State = EXPLORER_STATE_START;
  Explorer->BrowseFormId = BrowseForm;
  Explorer->GotoFormId = GotoForm;
  Explorer->StartLabel = LABEL_BROWSE;
  Explorer->FilterFlags = FilterFlags;

  NO_COMMIT_VALUES &State = Private->NoCommitValues;
  // After a failure the page would offer the lines of the last browse for this one's volumes.
  State.FileSystemError = EFI_ERROR(ExplorerStep(Explorer, 0, nullptr));
  State.FileSystemsFound = Explorer->FileSystemFound;
  State.AtFileSystemList = TRUE;
  PushPageState(Private);
}

void ContinueBrowse(POLICY_PRIVATE_DATA *Private, EFI_QUESTION_ID QuestionId) {
  NO_COMMIT_VALUES &State = Private->NoCommitValues;
  EXPLORER_CONTEXT &Explorer = Private->Explorer;
  BOOLEAN FileChosen = FALSE;
  State.AtFileSystemList = FALSE;
  if (EFI_ERROR(ExplorerStep(&Explorer, QuestionId, &FileChosen))) {
    State.FileSystemError = TRUE;
  } else if (FileChosen) {
    const CHAR16 *FileName = Explorer.SelectedFile->Context->FileName;
    State.ImportFileName.Set(FileName);
    State.ImportFileIsEfiImage = CompareTextCaseless(ExtensionOf(FileName), EFI_IMAGE_EXTENSION) == 0;
  } else {
    if (Explorer.CurrentDirectory != nullptr) {
      State.CurrentDirectoryName.Set(Explorer.CurrentDirectory->Context->FileName);
    }
    State.ImportFileIsEfiImage = FALSE;
  }
  PushPageState(Private);
}

EFI_FILE_PROTOCOL *BrowsedDirectory(const EXPLORER_CONTEXT *Explorer) {
  return Explorer->CurrentDirectory != nullptr ? Explorer->CurrentDirectory->Context->FileHandle : nullptr;
}

void ReleaseCurrentDirectory(EXPLORER_CONTEXT *Explorer) {
  FreeExplorerEntry(std::exchange(Explorer->CurrentDirectory, nullptr));
}

const CHAR16 *ExtensionOf(const CHAR16 *FileName) {
  constexpr UINTN EXTENSION_LENGTH = 4;
  const UINTN Length = TEXT{FileName}.size();
  return Length > EXTENSION_LENGTH ? FileName + Length - EXTENSION_LENGTH : u"";
}
