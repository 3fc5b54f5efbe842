#include "file-explorer/ExplorerPage.h"

#include "file-explorer/StringIdPool.h"
#include "framework/Status.h"
#include "hii-lib/Emitters.h"
#include "hii-lib/FormSection.h"
#include "hii-lib/HiiLanguage.h"

namespace {

constinit STRING_ID_POOL_LIST mPools;
constinit OPCODE_BUFFER mStartBuffer;
constinit OPCODE_BUFFER mEndBuffer;

IFR_LABEL_OPCODE &LabelOf(const OPCODE_BUFFER &Buffer) { return *reinterpret_cast<IFR_LABEL_OPCODE *>(Buffer->Bytes); }

}  // namespace

EFI_STATUS ShowExplorerMenu(EXPLORER_CONTEXT *Context, EXPLORER_MENU *MenuOption) {
  EFI_STATUS Status = AssignExplorerStringIds(Context, Context->HiiHandle, MenuOption);
  if (!EFI_ERROR(Status)) {
    Status = BuildExplorerPage(Context, MenuOption);
  }
  if (STRING_ID_POOL *Pool = FindStringIdPool(&mPools, Context->HiiHandle)) {
    RewindStringIdPool(Pool);
  }
  return Status;
}

EFI_STATUS AssignExplorerStringIds(EXPLORER_CONTEXT *Context, EFI_HII_HANDLE HiiHandle, EXPLORER_MENU *MenuOption) {
  STRING_ID_POOL *Pool = FindStringIdPool(&mPools, Context->HiiHandle);
  if (Pool == nullptr) {
    Pool = CreateStringIdPool(&mPools, Context->HiiHandle);
  }
  if (Pool == nullptr) {
    return EFI_OUT_OF_RESOURCES;
  }
  for (LIST_ENTRY *Link = MenuOption->Head.ForwardLink; Link != &MenuOption->Head; Link = Link->ForwardLink) {
    EXPLORER_ENTRY *Entry = EntryOfLink(Link);
    Entry->DisplayStringId = TakePooledStringId(Context->HiiHandle, Pool);
    if (Entry->DisplayStringId == 0 ||
        StoreHiiString(HiiHandle, Entry->DisplayStringId, Entry->DisplayString, nullptr) == 0) {
      return EFI_OUT_OF_RESOURCES;
    }
  }
  return EFI_SUCCESS;
}

EFI_STATUS BuildExplorerPage(EXPLORER_CONTEXT *Context, EXPLORER_MENU *MenuOption) {
  ResetExplorerOpCodes();
  if (!mStartBuffer || !mEndBuffer) {
    return EFI_OUT_OF_RESOURCES;
  }
  LabelOf(mStartBuffer).LabelNumber = Context->StartLabel;
  LabelOf(mEndBuffer).LabelNumber = Context->EndLabel;

  EFI_QUESTION_ID QuestionId = EXPLORER_QUESTION_BASE;
  for (LIST_ENTRY *Link = MenuOption->Head.ForwardLink; Link != &MenuOption->Head; Link = Link->ForwardLink) {
    const EXPLORER_ENTRY *Entry = EntryOfLink(Link);
    const EFI_STRING_ID Text = Entry->DisplayStringId;
    if (Entry->Context->IsDirectory) {
      EmitActionQuestion(mStartBuffer.Get(), QuestionId++, Text, Text, EFI_IFR_FLAG_CALLBACK, 0);
    } else {
      EmitGotoQuestion(mStartBuffer.Get(), Context->GotoFormId, Text, Text, EFI_IFR_FLAG_CALLBACK, QuestionId++);
    }
  }
  return UpdateFormSection(Context->HiiHandle, Context->FormSetGuid, Context->BrowseFormId, mStartBuffer.Get(),
                           mEndBuffer.Get());
}

void ResetExplorerOpCodes() {
  mStartBuffer.Reset();  // First, so that its memory can serve the new one.
  mStartBuffer = StartWithLabel(0);
  if (!mEndBuffer) {
    mEndBuffer = StartWithLabel(0);
  }
}

void ReleaseExplorerPage() {
  mStartBuffer.Reset();
  mEndBuffer.Reset();
  FreeStringIdPools(&mPools);
}
