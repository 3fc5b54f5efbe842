// The variables and the clock.
#include "tests/firmware/Firmware.h"

namespace {

EFI_RUNTIME_SERVICES mWatched;

EFI_STATUS GetVariable(const CHAR16 *Name, const EFI_GUID *Vendor, UINT32 *, UINTN *Size, void *Data) {
  const auto &Variables = FIRMWARE::Current().Variables;
  const auto Found = Variables.find(Name);
  return Found != Variables.end() && Found->second.Vendor == *Vendor ? Deliver(View(Found->second.Data), Data, Size)
                                                                     : EFI_NOT_FOUND;
}

EFI_STATUS SetVariable(const CHAR16 *Name, const EFI_GUID *Vendor, UINT32 Attributes, UINTN Size, const void *Data) {
  auto &Variables = FIRMWARE::Current().Variables;
  if (Size == 0) {
    return Variables.erase(Name) != 0 ? EFI_SUCCESS : EFI_NOT_FOUND;
  }
  Variables[Name] = {*Vendor, Attributes, Copy({Data, Size})};
  return EFI_SUCCESS;
}

EFI_STATUS InjectedStatus(const std::map<STRING, EFI_STATUS> &Failing, const CHAR16 *Name) {
  if (FIRMWARE::Current().VariableCalls.Strikes()) {
    return EFI_DEVICE_ERROR;
  }
  return Failing.contains(Name) ? Failing.at(Name) : EFI_SUCCESS;
}

EFI_STATUS GetTime(EFI_TIME *Time, void *) {
  *Time = FIRMWARE::Current().Now;
  return InjectedStatus({}, u"");
}

}  // namespace

EFI_RUNTIME_SERVICES MakeRuntimeServices() {
  return {.GetTime = GetTime, .GetVariable = GetVariable, .SetVariable = SetVariable};
}

void FIRMWARE::WatchVariableCalls() {
  mWatched = *gRT;
  gRT->GetVariable = [](const CHAR16 *Name, const EFI_GUID *Vendor, UINT32 *Attributes, UINTN *Size, void *Data) {
    RETURN_IF_ERROR(InjectedStatus(Current().FailingReads, Name));
    return mWatched.GetVariable(Name, Vendor, Attributes, Size, Data);
  };
  gRT->SetVariable = [](const CHAR16 *Name, const EFI_GUID *Vendor, UINT32 Attributes, UINTN Size, const void *Data) {
    Current().VariableWrites.push_back({Name, {*Vendor, Attributes, Copy({Data, Size})}});
    RETURN_IF_ERROR(InjectedStatus(Current().FailingWrites, Name));
    return mWatched.SetVariable(Name, Vendor, Attributes, Size, Data);
  };
}
