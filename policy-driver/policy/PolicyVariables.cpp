#include "policy-driver/policy/PolicyVariables.h"

#include "framework/Services.h"
#include "policy-driver/policy/VrimBdsLibMisc.h"
#include "uefi/Platform.h"
#include "uefi/Variable.h"

namespace {

constexpr CHAR16 SECURE_BOOT_ENABLE_NAME[] = u"SecureBootEnable";
constexpr EFI_GUID SECURE_BOOT_ENABLE_GUID = "F0A30BC7-AF08-4556-99C4-001009C93A44"_guid;

EFI_STATUS ReadByteVariable(const CHAR16 *Name, const EFI_GUID *Vendor, UINT8 *Value) {
  UINTN Size = sizeof(*Value);
  return gRT->GetVariable(Name, Vendor, nullptr, &Size, Value);
}

}  // namespace

EFI_STATUS WritePolicyVariable(const CHAR16 *VariableName, const EFI_GUID *VendorGuid, const void *Data, UINTN DataSize,
                               BOOLEAN Append) {
  UINT8 *Payload = nullptr;
  if (Data == nullptr) {
    DataSize = 0;
    if (UINT8 Scratch = 0; ReadByteVariable(VariableName, VendorGuid, &Scratch) == EFI_NOT_FOUND) {
      return EFI_SUCCESS;
    }
  } else {
    Payload = Concatenate({{Data, DataSize}}).Release();
    if (Payload == nullptr) {
      return EFI_OUT_OF_RESOURCES;
    }
  }
  const EFI_STATUS Status = WrapInTimeBasedHeader(&DataSize, &Payload);
  const POOL<UINT8> Owner{Payload};
  RETURN_IF_ERROR(Status);
  const UINT32 Attributes = POLICY_VARIABLE_ATTRIBUTES | (Append ? EFI_VARIABLE_APPEND_WRITE : 0);
  return gRT->SetVariable(VariableName, VendorGuid, Attributes, DataSize, Payload);
}

EFI_STATUS WrapInTimeBasedHeader(UINTN *DataSize, UINT8 **Data) {
  if (DataSize == nullptr || Data == nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  EFI_TIME Now{};
  RETURN_IF_ERROR(gRT->GetTime(&Now, nullptr));
  // The standard wants the rest of the time stamp zero.
  const EFI_VARIABLE_AUTHENTICATION_2 Header{
      .TimeStamp = {.Year = Now.Year,
                    .Month = Now.Month,
                    .Day = Now.Day,
                    .Hour = Now.Hour,
                    .Minute = Now.Minute,
                    .Second = Now.Second},
      .AuthInfo = {{sizeof(WIN_CERTIFICATE_UEFI_GUID), WIN_CERT_REVISION_2_0, WIN_CERT_TYPE_EFI_GUID},
                   EFI_CERT_TYPE_PKCS7_GUID}};

  const BYTES Payload{*Data, *Data != nullptr ? *DataSize : 0};
  POOL<UINT8> Wrapped = Concatenate({BytesOf(Header), Payload});
  if (!Wrapped) {
    return EFI_OUT_OF_RESOURCES;
  }
  const POOL<UINT8> Replaced{std::exchange(*Data, Wrapped.Release())};
  *DataSize = sizeof(Header) + Payload.Size;
  return EFI_SUCCESS;
}

void RequestBrowserReset() {
  UINT8 Value = 0;
  if (EFI_ERROR(ReadByteVariable(BROWSER_RESET_REQUIRED_NAME, &PLATFORM_VENDOR_GUID, &Value)) || Value != 1) {
    Value = 1;
    gRT->SetVariable(BROWSER_RESET_REQUIRED_NAME, &PLATFORM_VENDOR_GUID, EFI_VARIABLE_BOOTSERVICE_ACCESS, sizeof(Value),
                     &Value);
  }
}

void ForceSecureBootDisabled() {
  UINTN Size = 0;
  const POOL<UINT8> Enabled{ReadVariableWithSize(SECURE_BOOT_ENABLE_NAME, &SECURE_BOOT_ENABLE_GUID, &Size)};
  if (Enabled && Enabled[0] == 0) {
    return;
  }
  const UINT8 Off = 0;
  SetVrimPr(TRUE);
  gRT->SetVariable(SECURE_BOOT_ENABLE_NAME, &SECURE_BOOT_ENABLE_GUID,
                   EFI_VARIABLE_NON_VOLATILE | EFI_VARIABLE_BOOTSERVICE_ACCESS, sizeof(Off), &Off);
  SetVrimPr(FALSE);
}

void SetVrimPr(BOOLEAN On) {
  const UINT8 Value = On ? 1 : 0;
  gRT->SetVariable(u"VrimPr", &PLATFORM_VENDOR_GUID, EFI_VARIABLE_BOOTSERVICE_ACCESS, On ? sizeof(Value) : 0, &Value);
}
