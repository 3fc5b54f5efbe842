#include "file-explorer/StringIdPool.h"

#include "hii-lib/HiiLanguage.h"

namespace {

STRING_ID_POOL_ENTRY *PoolEntryOfLink(LIST_ENTRY *Link) {
  return CR(Link, STRING_ID_POOL_ENTRY, Link, STRING_ID_POOL_SIGNATURE);
}

}  // namespace

STRING_ID_POOL *CreateStringIdPool(STRING_ID_POOL_LIST *Pools, EFI_HII_HANDLE HiiHandle) {
  POOL<STRING_ID_POOL> Pool = AllocateZeroed<STRING_ID_POOL>();
  POOL<STRING_ID_POOL_ENTRY> Entry = AllocateZeroed<STRING_ID_POOL_ENTRY>();
  if (!Pool || !Entry) {
    return nullptr;
  }
  Pool->HiiHandle = HiiHandle;
  Entry->Signature = STRING_ID_POOL_SIGNATURE;
  Entry->Pool = Pool.Get();
  InsertTailList(&Pools->Head, &Entry.Release()->Link);
  return Pool.Release();
}

STRING_ID_POOL *FindStringIdPool(STRING_ID_POOL_LIST *Pools, EFI_HII_HANDLE HiiHandle) {
  for (LIST_ENTRY *Link = Pools->Head.ForwardLink; Link != &Pools->Head; Link = Link->ForwardLink) {
    if (STRING_ID_POOL *Pool = PoolEntryOfLink(Link)->Pool; Pool->HiiHandle == HiiHandle) {
      return Pool;
    }
  }
  return nullptr;
}

EFI_STRING_ID TakePooledStringId(EFI_HII_HANDLE HiiHandle, STRING_ID_POOL *Pool) {
  STRING_ID_NODE *&Next = Pool->Cursor != nullptr ? Pool->Cursor->Next : Pool->First;
  if (Next == nullptr) {
    POOL<STRING_ID_NODE> NextListNode = AllocateZeroed<STRING_ID_NODE>();
    ASSERT_NOT_NULL(NextListNode);
    if (!NextListNode) {
      return 0;
    }
    NextListNode->StringToken = StoreHiiString(HiiHandle, 0, u" ", nullptr);
    ASSERT(NextListNode->StringToken != 0);
    if (NextListNode->StringToken == 0) {
      return 0;
    }
    Next = NextListNode.Release();
  }
  Pool->Cursor = Next;
  return Next->StringToken;
}

void RewindStringIdPool(STRING_ID_POOL *Pool) { Pool->Cursor = Pool->First; }

void FreeStringIdPools(STRING_ID_POOL_LIST *Pools) {
  while (!IsListEmpty(&Pools->Head)) {
    const POOL<STRING_ID_POOL_ENTRY> Entry{PoolEntryOfLink(Pools->Head.ForwardLink)};
    RemoveEntryList(&Entry->Link);
    const POOL<STRING_ID_POOL> Pool{Entry->Pool};
    for (POOL<STRING_ID_NODE> Node{Pool->First}; Node;) {
      Node.Reset(Node->Next);
    }
  }
}
