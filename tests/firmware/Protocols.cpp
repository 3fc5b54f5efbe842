// The protocol database and the driver model.
#include <algorithm>
#include <cstdarg>

#include "framework/DevicePath.h"
#include "tests/firmware/Firmware.h"
#include "uefi/DriverBinding.h"

namespace {

std::list<HANDLE_ENTRY> &Handles() { return FIRMWARE::Current().Handles; }

// A handle lives as long as it has a protocol.
HANDLE_ENTRY *FindHandle(EFI_HANDLE Handle) {
  for (HANDLE_ENTRY &Entry : Handles()) {
    if (&Entry == Handle && !Entry.empty()) {
      return &Entry;
    }
  }
  return nullptr;
}

PROTOCOL_ENTRY *Find(HANDLE_ENTRY &Handle, const EFI_GUID &Guid) {
  const auto Found = std::find_if(Handle.begin(), Handle.end(), [&](const auto &One) { return One.Guid == Guid; });
  return Found != Handle.end() ? &*Found : nullptr;
}

EFI_STATUS Find(EFI_HANDLE Handle, const EFI_GUID *Guid, PROTOCOL_ENTRY **Protocol) {
  HANDLE_ENTRY *Entry = FindHandle(Handle);
  *Protocol = Entry != nullptr ? Find(*Entry, *Guid) : nullptr;
  return Entry == nullptr ? EFI_INVALID_PARAMETER : *Protocol == nullptr ? EFI_UNSUPPORTED : EFI_SUCCESS;
}

EFI_HANDLE DriverOf(const PROTOCOL_ENTRY &Protocol) {
  for (const auto &Opening : Protocol.Openings) {
    if (Opening.Attributes == EFI_OPEN_PROTOCOL_BY_DRIVER) {
      return Opening.AgentHandle;
    }
  }
  return nullptr;
}

template <class T>
EFI_STATUS DeliverArray(const std::vector<T> &Items, T **Buffer, UINTN *Count) {
  *Buffer = Concatenate<T>({{Items.data(), Items.size() * sizeof(T)}}).Release();
  *Count = Items.size();
  return *Buffer != nullptr ? EFI_SUCCESS : EFI_OUT_OF_RESOURCES;
}

EFI_STATUS GetInterface(EFI_HANDLE Handle, const EFI_GUID *Guid, void **Interface) {
  PROTOCOL_ENTRY *Protocol = nullptr;
  RETURN_IF_ERROR(Find(Handle, Guid, &Protocol));
  *Interface = Protocol->Interface;
  return EFI_SUCCESS;
}

EFI_STATUS LocateFirst(const EFI_GUID *Guid, void *, void **Interface) {
  for (HANDLE_ENTRY &Handle : Handles()) {
    if (const PROTOCOL_ENTRY *Protocol = Find(Handle, *Guid)) {
      *Interface = Protocol->Interface;
      return EFI_SUCCESS;
    }
  }
  return EFI_NOT_FOUND;
}

EFI_STATUS LocateHandleBuffer(EFI_LOCATE_SEARCH_TYPE, const EFI_GUID *Guid, void *, UINTN *Count, EFI_HANDLE **Buffer) {
  std::vector<EFI_HANDLE> Found;
  for (HANDLE_ENTRY &Handle : Handles()) {
    if (Find(Handle, *Guid) != nullptr) {
      Found.push_back(&Handle);
    }
  }
  return Found.empty() ? EFI_NOT_FOUND : DeliverArray(Found, Buffer, Count);
}

EFI_STATUS LocateDevicePath(const EFI_GUID *Guid, const EFI_DEVICE_PATH_PROTOCOL **Path, EFI_HANDLE *Device) {
  const BYTES Wanted = DevicePathNodes(*Path);
  std::optional<UINTN> Longest;
  for (HANDLE_ENTRY &Handle : Handles()) {
    const auto *Own = FindProtocol<EFI_DEVICE_PATH_PROTOCOL>(&Handle);
    if (Own != nullptr && Find(Handle, *Guid) != nullptr && Wanted.StartsWith(DevicePathNodes(Own)) &&
        DevicePathNodes(Own).Size > Longest) {
      Longest = DevicePathNodes(Own).Size;
      *Device = &Handle;
    }
  }
  *Path = AsDevicePath(Wanted.Data + Longest.value_or(0));
  return Longest ? EFI_SUCCESS : EFI_NOT_FOUND;
}

EFI_STATUS OpenProtocol(EFI_HANDLE Handle, const EFI_GUID *Guid, void **Interface, EFI_HANDLE Agent,
                        EFI_HANDLE Controller, UINT32 Attributes) {
  PROTOCOL_ENTRY *Protocol = nullptr;
  RETURN_IF_ERROR(Find(Handle, Guid, &Protocol));
  if (Attributes == EFI_OPEN_PROTOCOL_BY_DRIVER && DriverOf(*Protocol) != nullptr) {
    return DriverOf(*Protocol) == Agent ? EFI_ALREADY_STARTED : EFI_ACCESS_DENIED;
  }
  Protocol->Openings.push_back({Agent, Controller, Attributes, 1});
  *Interface = Protocol->Interface;
  return EFI_SUCCESS;
}

EFI_STATUS CloseProtocol(EFI_HANDLE Handle, const EFI_GUID *Guid, EFI_HANDLE Agent, EFI_HANDLE Controller) {
  PROTOCOL_ENTRY *Protocol = nullptr;
  RETURN_IF_ERROR(Find(Handle, Guid, &Protocol));
  const auto Matches = [=](const auto &One) { return One.AgentHandle == Agent && One.ControllerHandle == Controller; };
  return std::erase_if(Protocol->Openings, Matches) != 0 ? EFI_SUCCESS : EFI_NOT_FOUND;
}

EFI_STATUS OpenProtocolInformation(EFI_HANDLE Handle, const EFI_GUID *Guid,
                                   EFI_OPEN_PROTOCOL_INFORMATION_ENTRY **Entries, UINTN *Count) {
  PROTOCOL_ENTRY *Protocol = nullptr;
  return EFI_ERROR(Find(Handle, Guid, &Protocol)) ? EFI_NOT_FOUND : DeliverArray(Protocol->Openings, Entries, Count);
}

EFI_STATUS ConnectController(EFI_HANDLE Controller, EFI_HANDLE *, EFI_DEVICE_PATH_PROTOCOL *, BOOLEAN) {
  EFI_STATUS Status = EFI_NOT_FOUND;
  for (HANDLE_ENTRY &Handle : Handles()) {
    auto *Binding = FindProtocol<EFI_DRIVER_BINDING_PROTOCOL>(&Handle);
    if (Binding != nullptr && Binding->Supported(Binding, Controller, nullptr) == EFI_SUCCESS) {
      Status = Binding->Start(Binding, Controller, nullptr);
    }
  }
  return Status;
}

EFI_STATUS StopDriverOf(const PROTOCOL_ENTRY &Protocol, EFI_HANDLE Controller) {
  auto *Binding = FindProtocol<EFI_DRIVER_BINDING_PROTOCOL>(DriverOf(Protocol));
  return Binding != nullptr ? Binding->Stop(Binding, Controller, 0, nullptr) : EFI_SUCCESS;
}

EFI_STATUS DisconnectController(EFI_HANDLE Controller, EFI_HANDLE, EFI_HANDLE) {
  for (const PROTOCOL_ENTRY &Protocol : *FindHandle(Controller)) {
    RETURN_IF_ERROR(StopDriverOf(Protocol, Controller));
  }
  return EFI_SUCCESS;
}

// The project only ever passes one pair.
PROTOCOL_ENTRY TakeOnlyPair(va_list Arguments) {
  const EFI_GUID *Guid = va_arg(Arguments, const EFI_GUID *);
  void *Interface = va_arg(Arguments, void *);
  if (va_arg(Arguments, void *) != nullptr) {
    ReportProblem("A list of protocols does not end after its first pair");
  }
  return {*Guid, Interface, {}};
}

EFI_STATUS Install(EFI_HANDLE *Handle, ...) {
  va_list Arguments;
  va_start(Arguments, Handle);
  const PROTOCOL_ENTRY Protocol = TakeOnlyPair(Arguments);
  va_end(Arguments);
  if (FIRMWARE::Current().Installs.Strikes()) {
    return EFI_OUT_OF_RESOURCES;
  }
  HANDLE_ENTRY *Entry = *Handle == nullptr ? &Handles().emplace_back() : FindHandle(*Handle);
  if (Entry == nullptr || Find(*Entry, Protocol.Guid) != nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  Entry->push_back(Protocol);
  *Handle = Entry;
  return EFI_SUCCESS;
}

EFI_STATUS Uninstall(EFI_HANDLE Handle, ...) {
  va_list Arguments;
  va_start(Arguments, Handle);
  const PROTOCOL_ENTRY Wanted = TakeOnlyPair(Arguments);
  va_end(Arguments);
  PROTOCOL_ENTRY *Protocol = nullptr;
  if (EFI_ERROR(Find(Handle, &Wanted.Guid, &Protocol)) || Protocol->Interface != Wanted.Interface) {
    return EFI_INVALID_PARAMETER;
  }
  if (FIRMWARE::Current().Uninstalls.Strikes() || EFI_ERROR(StopDriverOf(*Protocol, Handle))) {
    return EFI_ACCESS_DENIED;
  }
  FindHandle(Handle)->remove_if([Protocol](const PROTOCOL_ENTRY &One) { return &One == Protocol; });
  return EFI_SUCCESS;
}

}  // namespace

void AddProtocolServices(EFI_BOOT_SERVICES &Services) {
  Services.HandleProtocol = GetInterface;
  Services.LocateProtocol = LocateFirst;
  Services.LocateHandleBuffer = LocateHandleBuffer;
  Services.LocateDevicePath = LocateDevicePath;
  Services.OpenProtocol = OpenProtocol;
  Services.CloseProtocol = CloseProtocol;
  Services.OpenProtocolInformation = OpenProtocolInformation;
  Services.ConnectController = ConnectController;
  Services.DisconnectController = DisconnectController;
  Services.InstallMultipleProtocolInterfaces = Install;
  Services.UninstallMultipleProtocolInterfaces = Uninstall;
}
