// Putting a menu into the owner's form.
#pragma once

#include "file-explorer/ExplorerRecords.h"

// Gives the entries their strings and replaces the section with one question for each.
EFI_STATUS ShowExplorerMenu(EXPLORER_CONTEXT *Context, EXPLORER_MENU *MenuOption);

// Fails when a text cannot be stored: its id would still show another file's name.
EFI_STATUS AssignExplorerStringIds(EXPLORER_CONTEXT *Context, EFI_HII_HANDLE HiiHandle, EXPLORER_MENU *MenuOption);

EFI_STATUS BuildExplorerPage(EXPLORER_CONTEXT *Context, EXPLORER_MENU *MenuOption);

// Renews the start buffer and makes the end buffer if there is none. Each then holds just its label.
void ResetExplorerOpCodes();

// Frees the buffers and the string ids of all package lists.
void ReleaseExplorerPage();
