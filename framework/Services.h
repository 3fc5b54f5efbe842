// The service tables, and typed access to the protocol database.
#pragma once

#include "framework/Pool.h"
#include "framework/Status.h"
#include "uefi/SystemTable.h"

extern EFI_HANDLE gImageHandle;
extern EFI_SYSTEM_TABLE *gST;
extern EFI_BOOT_SERVICES *gBS;
extern EFI_RUNTIME_SERVICES *gRT;

EFI_STATUS ServiceTablesConstructor(EFI_HANDLE ImageHandle, EFI_SYSTEM_TABLE *SystemTable);

// The first table registered under Guid, or null.
const void *FindConfigurationTable(const EFI_SYSTEM_TABLE *SystemTable, const EFI_GUID &Guid);

// Writes *Interface only on success.
template <class PROTOCOL>
EFI_STATUS LocateProtocol(PROTOCOL **Interface) {
  void *Found = nullptr;
  RETURN_IF_ERROR(gBS->LocateProtocol(&PROTOCOL::GUID, nullptr, &Found));
  *Interface = static_cast<PROTOCOL *>(Found);
  return Found != nullptr ? EFI_SUCCESS : EFI_NOT_FOUND;
}

// Writes *Interface only on success.
template <class PROTOCOL>
EFI_STATUS HandleProtocol(EFI_HANDLE Handle, PROTOCOL **Interface) {
  void *Found = nullptr;
  RETURN_IF_ERROR(gBS->HandleProtocol(Handle, &PROTOCOL::GUID, &Found));
  *Interface = static_cast<PROTOCOL *>(Found);
  return EFI_SUCCESS;
}

// The same two lookups for callers to whom absence is no error: null when there is none.
template <class PROTOCOL>
PROTOCOL *FindProtocol() {
  PROTOCOL *Interface = nullptr;
  LocateProtocol(&Interface);
  return Interface;
}

template <class PROTOCOL>
PROTOCOL *FindProtocol(EFI_HANDLE Handle) {
  PROTOCOL *Interface = nullptr;
  HandleProtocol(Handle, &Interface);
  return Interface;
}

// A null *Handle becomes a new handle.
template <class PROTOCOL>
EFI_STATUS InstallProtocol(EFI_HANDLE *Handle, const PROTOCOL *Interface) {
  return gBS->InstallMultipleProtocolInterfaces(Handle, &PROTOCOL::GUID, Interface, nullptr);
}

template <class PROTOCOL>
EFI_STATUS UninstallProtocol(EFI_HANDLE Handle, const PROTOCOL *Interface) {
  return gBS->UninstallMultipleProtocolInterfaces(Handle, &PROTOCOL::GUID, Interface, nullptr);
}

// For a way out that may be taken twice, or after the installation failed.
template <class PROTOCOL>
EFI_STATUS UninstallProtocolIfPresent(EFI_HANDLE Handle, const PROTOCOL *Interface) {
  return FindProtocol<PROTOCOL>(Handle) == Interface ? UninstallProtocol(Handle, Interface) : EFI_SUCCESS;
}

struct HANDLE_LIST {
  POOL<EFI_HANDLE> Handles;
  UINTN Count = 0;

  const EFI_HANDLE *begin() const { return Handles.Get(); }
  const EFI_HANDLE *end() const { return Handles.Get() + Count; }
};

// Every handle that carries the protocol; none when the lookup fails.
HANDLE_LIST FindHandles(const EFI_GUID &Protocol);
