#include "file-explorer/VrimInlineFileExplorerLib.h"

#include "file-explorer/DirectoryListing.h"
#include "file-explorer/ExplorerPage.h"
#include "file-explorer/FileUtil.h"
#include "file-explorer/VolumeListing.h"
#include "framework/Status.h"
#include "hii-lib/StringHelpers.h"

namespace {

void SetCurrentDirectory(EXPLORER_CONTEXT *Context, EXPLORER_ENTRY *Directory) {
  FreeExplorerEntry(std::exchange(Context->CurrentDirectory, Directory));
  Context->SelectedFile = nullptr;
}

void EndBrowse(EXPLORER_CONTEXT *Context) {
  SetCurrentDirectory(Context, nullptr);
  ReleaseDirectoryListing();
  FreeExplorerMenu(&gFileSystemMenu);
}

EFI_STATUS ListVolumes(EXPLORER_CONTEXT *Context) {
  EndBrowse(Context);
  Context->State = EXPLORER_STATE_FILE_SYSTEMS;
  CollectFileSystems(Context);  // Whatever it found before a failure is worth showing.
  return ShowExplorerMenu(Context, &gFileSystemMenu);
}

EFI_STATUS EnterDirectory(EXPLORER_CONTEXT *Context, EXPLORER_MENU *Menu, EXPLORER_ENTRY *Directory) {
  DetachExplorerEntry(Menu, Directory);
  SetCurrentDirectory(Context, Directory);
  Context->State = EXPLORER_STATE_DIRECTORY;
  FreeExplorerMenu(&gDirectoryMenu);
  RETURN_IF_ERROR(CollectDirectoryEntries(Context, Directory));

  // The trailing backslash also folds the ".." by which the directory may have been reached.
  CHAR16 *Path = JoinFilePath(Directory->Context->FileName, u"");
  if (Path == nullptr) {
    return EFI_OUT_OF_RESOURCES;
  }
  ReleaseIfNotNull(std::exchange(Directory->Context->FileName, Path));
  return ShowExplorerMenu(Context, &gDirectoryMenu);
}

EFI_STATUS ChooseEntry(EXPLORER_CONTEXT *Context, EXPLORER_MENU *Menu, EFI_QUESTION_ID QuestionId,
                       BOOLEAN *FileChosen) {
  const UINTN Index = QuestionId % EXPLORER_QUESTION_BASE;
  if (Index >= Menu->MenuNumber) {
    return EFI_INVALID_PARAMETER;
  }
  EXPLORER_ENTRY *Entry = GetExplorerEntry(Menu, Index);
  if (Entry->Context->IsDirectory) {
    return EnterDirectory(Context, Menu, Entry);
  }
  Context->SelectedFile = Entry;
  Context->State = EXPLORER_STATE_FILE_CHOSEN;
  if (FileChosen != nullptr) {
    *FileChosen = TRUE;
  }
  return EFI_SUCCESS;
}

}  // namespace

EFI_STATUS ExplorerStep(EXPLORER_CONTEXT *Context, EFI_QUESTION_ID QuestionId, BOOLEAN *FileChosen) {
  if (FileChosen != nullptr) {
    *FileChosen = FALSE;
  }
  switch (Context->State) {
    case EXPLORER_STATE_START:
      return ListVolumes(Context);
    case EXPLORER_STATE_FILE_SYSTEMS:
      return ChooseEntry(Context, &gFileSystemMenu, QuestionId, FileChosen);
    case EXPLORER_STATE_DIRECTORY:
    case EXPLORER_STATE_FILE_CHOSEN:
      return ChooseEntry(Context, &gDirectoryMenu, QuestionId, FileChosen);
    default:
      Context->State = EXPLORER_STATE_START;
      return EFI_SUCCESS;
  }
}

void ReleaseExplorer(EXPLORER_CONTEXT *Context) {
  EndBrowse(Context);
  ReleaseExplorerPage();
  Context->State = EXPLORER_STATE_START;
}
