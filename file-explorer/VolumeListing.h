// The list of file systems that a browse starts with.
#pragma once

#include "file-explorer/ExplorerRecords.h"

extern EXPLORER_MENU gFileSystemMenu;

// Fills the emptied menu with the volumes that a person may browse. After an error it holds those
// found so far. Either way FileSystemFound says whether the platform has any.
EFI_STATUS CollectFileSystems(EXPLORER_CONTEXT *Context);
