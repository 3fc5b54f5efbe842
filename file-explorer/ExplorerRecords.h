// The explorer's records, and who owns what.
#pragma once

#include "debug-output/Debug.h"
#include "framework/List.h"
#include "uefi/DevicePath.h"
#include "uefi/File.h"
#include "uefi/Ifr.h"

struct EXPLORER_FILE_CONTEXT {
  EFI_HANDLE VolumeHandle;
  EFI_DEVICE_PATH_PROTOCOL *DevicePath;
  // A volume entry owns its open root. Any other entry borrows the handle of the current listing.
  EFI_FILE_PROTOCOL *FileHandle;
  CHAR16 *FileName;  // The full path from the volume's root.
  EFI_FILE_SYSTEM_VOLUME_LABEL *VolumeLabel;
  BOOLEAN IsVolumeRoot;
  BOOLEAN IsDirectory;
};

constexpr UINTN EXPLORER_ENTRY_SIGNATURE = RecordSignature("entr");
constexpr UINTN EXPLORER_CONTEXT_KIND_FILE = 2;

// One line of a listing. It owns its texts and its context.
struct EXPLORER_ENTRY {
  UINTN Signature;
  LIST_ENTRY Link;
  CHAR16 *DisplayString;
  CHAR16 *HelpString;  // A volume's description.
  EFI_STRING_ID DisplayStringId;
  UINTN ContextKind;
  EXPLORER_FILE_CONTEXT *Context;
};

// Null for an unknown kind and without memory.
EXPLORER_ENTRY *CreateExplorerEntry(UINTN ContextKind);

// Takes null, or an entry that is in no menu.
void FreeExplorerEntry(EXPLORER_ENTRY *Entry);

using OWNED_ENTRY = OWNER<EXPLORER_ENTRY, FreeExplorerEntry>;

inline EXPLORER_ENTRY *EntryOfLink(LIST_ENTRY *Link) {
  return CR(Link, EXPLORER_ENTRY, Link, EXPLORER_ENTRY_SIGNATURE);
}

// The entry at position n is asked for by question EXPLORER_QUESTION_BASE + n.
constexpr EFI_QUESTION_ID EXPLORER_QUESTION_BASE = 0x8000;
constexpr UINTN EXPLORER_MENU_LIMIT = 0x8000;

constexpr UINTN EXPLORER_MENU_SIGNATURE = RecordSignature("menu");

// A menu owns the entries that are linked into it.
struct EXPLORER_MENU {
  UINTN Signature = EXPLORER_MENU_SIGNATURE;
  LIST_ENTRY Head{};
  UINTN MenuNumber = 0;  // The number of entries.
  BOOLEAN HeadInitialized = FALSE;
};

void AppendExplorerEntry(EXPLORER_MENU *MenuOption, OWNED_ENTRY Entry);

// Unlinks the entry, which the caller then owns.
void DetachExplorerEntry(EXPLORER_MENU *MenuOption, EXPLORER_ENTRY *Entry);

// Walks from the head; null beyond the end.
EXPLORER_ENTRY *GetExplorerEntry(EXPLORER_MENU *MenuOption, UINTN MenuNumber);

// Leaves the menu empty and ready for entries.
void FreeExplorerMenu(EXPLORER_MENU *MenuOption);

enum : UINT32 {
  EXPLORER_STATE_START,
  EXPLORER_STATE_FILE_SYSTEMS,
  EXPLORER_STATE_DIRECTORY,
  EXPLORER_STATE_FILE_CHOSEN,
};

constexpr UINT16 EXPLORER_HIDE_DIRECTORIES = 0x1;
constexpr UINT16 EXPLORER_HIDE_FILES = 0x2;
constexpr UINT16 EXPLORER_FILTER_EXTENSIONS = 0x4;
constexpr UINT16 EXPLORER_HIDE_DOT = 0x8;

// The record through which a form's owner configures and drives the explorer.
struct EXPLORER_CONTEXT {
  // Owned by the context. An owner that frees it sets it to null.
  EXPLORER_ENTRY *CurrentDirectory;
  // Borrowed from the listing, until the next step that lists something.
  EXPLORER_ENTRY *SelectedFile;
  BOOLEAN FileSystemFound;
  UINT32 State;
  EFI_HII_HANDLE HiiHandle;
  const EFI_GUID *FormSetGuid;
  EFI_FORM_ID BrowseFormId;  // The form that shows the listing.
  EFI_FORM_ID GotoFormId;    // The form that a file leads to.
  UINT16 FilterFlags;
  UINT16 StartLabel;
  UINT16 EndLabel;
  const CHAR16 *const *ExtensionList;  // Each with its dot; ends with a null pointer.
};
