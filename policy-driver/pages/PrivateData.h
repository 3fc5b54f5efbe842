// The driver's one private context.
#pragma once

#include "file-explorer/ExplorerRecords.h"
#include "policy-driver/forms/PageState.h"
#include "uefi/DriverBinding.h"
#include "uefi/HiiConfigAccess.h"
#include "uefi/HiiConfigRouting.h"

// What an export or an import acts on: the page that was used last.
enum CURRENT_DB : UINT8 {
  CURRENT_DB_NONE,
  CURRENT_DB_PK,
  CURRENT_DB_KEK,
  CURRENT_DB_DB,
  CURRENT_DB_DBX,
  CURRENT_DB_DBT,
  CURRENT_DB_FIRMWARE,
};

constexpr UINTN POLICY_PRIVATE_DATA_SIGNATURE = RecordSignature("SBps");

struct POLICY_PRIVATE_DATA {
  UINTN Signature;
  EFI_HANDLE DriverHandle;
  EFI_HII_HANDLE HiiHandle;
  NO_COMMIT_VALUES NoCommitValues;
  UINT8 ModalAnswer;
  CHAR8 *Languages;
  EXPLORER_CONTEXT Explorer;
  CURRENT_DB CurrentDb;
  EFI_GUID ImportOwnerGuid;
  EFI_HII_CONFIG_ROUTING_PROTOCOL *ConfigRouting;
  EFI_HII_CONFIG_ACCESS_PROTOCOL ConfigAccess;
  EFI_DRIVER_BINDING_PROTOCOL DriverBinding;
};

#define PRIVATE_FROM(This, Field) CR(This, POLICY_PRIVATE_DATA, Field, POLICY_PRIVATE_DATA_SIGNATURE)

constexpr CHAR16 ZERO_GUID_TEXT[] = u"00000000-0000-0000-0000-000000000000";

// Hands the page state to the browser, so that the open form evaluates its conditions again.
// False when the browser keeps its old copy.
bool PushPageState(const POLICY_PRIVATE_DATA *Private);
