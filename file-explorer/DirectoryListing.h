// The listing of the directory that was entered last.
#pragma once

#include "file-explorer/ExplorerRecords.h"

extern EXPLORER_MENU gDirectoryMenu;

// Opens the directory, which is in no menu, and fills the emptied menu with its directories and then
// its files, as far as the context's filter lets them through.
EFI_STATUS CollectDirectoryEntries(EXPLORER_CONTEXT *Context, EXPLORER_ENTRY *Directory);

// Empties the menu and closes the handle that its items, and the directory itself, have borrowed.
void ReleaseDirectoryListing();
