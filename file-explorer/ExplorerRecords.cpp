#include "file-explorer/ExplorerRecords.h"

#include "framework/File.h"
#include "hii-lib/StringHelpers.h"

EXPLORER_ENTRY *CreateExplorerEntry(UINTN ContextKind) {
  if (ContextKind != EXPLORER_CONTEXT_KIND_FILE) {
    return nullptr;
  }
  POOL<EXPLORER_ENTRY> Entry = AllocateZeroed<EXPLORER_ENTRY>();
  POOL<EXPLORER_FILE_CONTEXT> Context = AllocateZeroed<EXPLORER_FILE_CONTEXT>();
  if (!Entry || !Context) {
    return nullptr;
  }
  Entry->Signature = EXPLORER_ENTRY_SIGNATURE;
  Entry->ContextKind = ContextKind;
  Entry->Context = Context.Release();
  return Entry.Release();
}

void FreeExplorerEntry(EXPLORER_ENTRY *Entry) {
  if (Entry == nullptr) {
    return;
  }
  if (EXPLORER_FILE_CONTEXT *File = Entry->Context;
      Entry->ContextKind == EXPLORER_CONTEXT_KIND_FILE && File != nullptr) {
    if (File->IsVolumeRoot && File->FileHandle != nullptr) {
      CloseFile(File->FileHandle);
    }
    ReleaseIfNotNull(File->DevicePath);
    ReleaseIfNotNull(File->FileName);
    ReleaseIfNotNull(File->VolumeLabel);
    FreePool(File);
  }
  ReleaseIfNotNull(Entry->DisplayString);
  ReleaseIfNotNull(Entry->HelpString);
  FreePool(Entry);
}

void AppendExplorerEntry(EXPLORER_MENU *MenuOption, OWNED_ENTRY Entry) {
  InsertTailList(&MenuOption->Head, &Entry.Release()->Link);
  ++MenuOption->MenuNumber;
}

void DetachExplorerEntry(EXPLORER_MENU *MenuOption, EXPLORER_ENTRY *Entry) {
  RemoveEntryList(&Entry->Link);
  --MenuOption->MenuNumber;
}

EXPLORER_ENTRY *GetExplorerEntry(EXPLORER_MENU *MenuOption, UINTN MenuNumber) {
  ASSERT(MenuNumber < MenuOption->MenuNumber);
  if (MenuNumber >= MenuOption->MenuNumber) {
    return nullptr;
  }
  LIST_ENTRY *Link = MenuOption->Head.ForwardLink;
  for (; MenuNumber != 0; --MenuNumber) {
    Link = Link->ForwardLink;
  }
  return EntryOfLink(Link);
}

void FreeExplorerMenu(EXPLORER_MENU *MenuOption) {
  if (!MenuOption->HeadInitialized) {
    InitializeListHead(&MenuOption->Head);
    MenuOption->HeadInitialized = TRUE;
  }
  while (!IsListEmpty(&MenuOption->Head)) {
    const OWNED_ENTRY First{EntryOfLink(MenuOption->Head.ForwardLink)};
    DetachExplorerEntry(MenuOption, First.Get());
  }
}
