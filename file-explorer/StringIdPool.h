// HII strings cannot be deleted, so the explorer reuses its string ids from page to page.
#pragma once

#include "debug-output/Debug.h"
#include "framework/List.h"
#include "uefi/HiiPackage.h"

struct STRING_ID_NODE {
  EFI_STRING_ID StringToken;
  STRING_ID_NODE *Next;
};

// The ids of one package list.
struct STRING_ID_POOL {
  STRING_ID_NODE *Cursor;  // The node handed out last.
  STRING_ID_NODE *First;
  EFI_HII_HANDLE HiiHandle;
};

constexpr UINTN STRING_ID_POOL_SIGNATURE = RecordSignature("sdep");

struct STRING_ID_POOL_ENTRY {
  UINTN Signature;
  LIST_ENTRY Link;
  STRING_ID_POOL *Pool;
};

struct STRING_ID_POOL_LIST {
  UINTN Signature = STRING_ID_POOL_SIGNATURE;
  LIST_ENTRY Head{&Head, &Head};
};

// Both give null: the first without memory, the second when there is no such pool.
STRING_ID_POOL *CreateStringIdPool(STRING_ID_POOL_LIST *Pools, EFI_HII_HANDLE HiiHandle);
STRING_ID_POOL *FindStringIdPool(STRING_ID_POOL_LIST *Pools, EFI_HII_HANDLE HiiHandle);

// The id behind the cursor, made if there is none. 0 when it cannot be made.
EFI_STRING_ID TakePooledStringId(EFI_HII_HANDLE HiiHandle, STRING_ID_POOL *Pool);

void RewindStringIdPool(STRING_ID_POOL *Pool);

void FreeStringIdPools(STRING_ID_POOL_LIST *Pools);
