#include "policy-driver/Tamsel.h"

#include "file-explorer/VrimInlineFileExplorerLib.h"
#include "framework/Services.h"
#include "hii-lib/FormLabel.h"
#include "hii-lib/HiiLanguage.h"
#include "hii-lib/StringHelpers.h"
#include "policy-driver/Callback.h"
#include "policy-driver/ConfigAccess.h"
#include "policy-driver/forms/Packages.h"
#include "policy-driver/pages/Databases.h"
#include "policy-driver/pages/FirmwarePage.h"
#include "policy-driver/policy/FirmwareImages.h"

POLICY_PRIVATE_DATA *mPolicyPrivate;

namespace {

struct VENDOR_DEVICE_PATH {
  EFI_DEVICE_PATH_PROTOCOL Header;
  EFI_GUID Vendor;
  EFI_DEVICE_PATH_PROTOCOL End;
};

constexpr VENDOR_DEVICE_PATH PolicyVendorDevicePath{
    {HARDWARE_DEVICE_PATH, HW_VENDOR_DP, offsetof(VENDOR_DEVICE_PATH, End)},
    "3B061C8F-945A-48EB-BBB0-1FCAE23FA723"_guid,
    END_DEVICE_PATH_NODE};

EFI_STATUS ClaimController(const EFI_DRIVER_BINDING_PROTOCOL *Binding, EFI_HANDLE Controller) {
  void *Interface = nullptr;
  return gBS->OpenProtocol(Controller, &EFI_DEVICE_PATH_PROTOCOL::GUID, &Interface, Binding->DriverBindingHandle,
                           Controller, EFI_OPEN_PROTOCOL_BY_DRIVER);
}

EFI_STATUS ReleaseController(const EFI_DRIVER_BINDING_PROTOCOL *Binding, EFI_HANDLE Controller) {
  return gBS->CloseProtocol(Controller, &EFI_DEVICE_PATH_PROTOCOL::GUID, Binding->DriverBindingHandle, Controller);
}

void ResetPageState(POLICY_PRIVATE_DATA *Private) {
  NO_COMMIT_VALUES &State = Private->NoCommitValues;
  State = {};
  State.OwnerGuidText.Set(ZERO_GUID_TEXT);
  Private->ImportOwnerGuid = {};  // What is imported must be what the field shows.
  State.ExportDisabled = TRUE;
  State.AllPolicyAbsent = AllPolicyVariablesAbsent();
  State.HashAlgorithm = HASH_CHOICE_SHA256;
}

// After an error Stop takes back what was done so far.
EFI_STATUS PublishPageSet(POLICY_PRIVATE_DATA *Private) {
  Private->ConfigAccess = {PolicyExtractConfig, PolicyRouteConfig, PolicyFormCallback};
  const EFI_STATUS Status = InstallProtocol(&Private->DriverHandle, &Private->ConfigAccess);
  ASSERT_EFI_ERROR(Status);
  RETURN_IF_ERROR(Status);

  Private->HiiHandle = AddPackageListToDatabase(&POLICY_FORM_SET_GUID, Private->DriverHandle,
                                                {StringPackagesBlock(), FormsPackageBlock()});
  if (Private->HiiHandle == nullptr) {
    return EFI_OUT_OF_RESOURCES;
  }
  Private->Languages = ListPackageLanguages(Private->HiiHandle);
  if (Private->Languages == nullptr) {
    Private->Languages = DuplicateText("en-US").Release();
  }
  ResetPageState(Private);
  Private->Explorer.HiiHandle = Private->HiiHandle;
  Private->Explorer.FormSetGuid = &POLICY_FORM_SET_GUID;
  Private->Explorer.EndLabel = FORM_END_LABEL;
  return EFI_SUCCESS;
}

EFI_STATUS WithdrawPageSet(POLICY_PRIVATE_DATA *Private) {
  // First, since nothing may go while the browser can still call.
  RETURN_IF_ERROR(UninstallProtocolIfPresent(Private->DriverHandle, &Private->ConfigAccess));
  if (Private->HiiHandle != nullptr) {
    RemovePackageListFromDatabase(std::exchange(Private->HiiHandle, nullptr));
  }
  ReleaseIfNotNull(std::exchange(Private->Languages, nullptr));
  // Whatever holds string ids of the package list goes with it.
  ReleaseExplorer(&Private->Explorer);
  ReleaseAllListings();
  ForgetFirmwarePage();
  return EFI_SUCCESS;
}

EFI_STATUS InstallDriver(POLICY_PRIVATE_DATA *Private, EFI_HANDLE ImageHandle) {
  Private->Signature = POLICY_PRIVATE_DATA_SIGNATURE;
  RETURN_IF_ERROR(LocateProtocol(&Private->ConfigRouting));

  EFI_STATUS Status = InstallProtocol(&Private->DriverHandle, &PolicyVendorDevicePath.Header);
  ASSERT_EFI_ERROR(Status);
  RETURN_IF_ERROR(Status);

  Private->DriverBinding = {.Supported = PolicyBindingSupported,
                            .Start = PolicyBindingStart,
                            .Stop = PolicyBindingStop,
                            .Version = 0,
                            .ImageHandle = ImageHandle,
                            .DriverBindingHandle = ImageHandle};
  Status = InstallProtocol(&ImageHandle, &Private->DriverBinding);
  ASSERT_EFI_ERROR(Status);
  if (EFI_ERROR(Status)) {
    UninstallProtocol(Private->DriverHandle, &PolicyVendorDevicePath.Header);
  }
  return Status;
}

}  // namespace

EFI_STATUS PolicyDriverEntryPoint(EFI_HANDLE ImageHandle, EFI_SYSTEM_TABLE *) {
  POOL<POLICY_PRIVATE_DATA> Private = AllocateZeroed<POLICY_PRIVATE_DATA>();
  if (!Private) {
    return EFI_OUT_OF_RESOURCES;
  }
  RETURN_IF_ERROR(InstallDriver(Private.Get(), ImageHandle));
  mPolicyPrivate = Private.Release();
  return EFI_SUCCESS;
}

EFI_STATUS PolicyDriverUnload(EFI_HANDLE ImageHandle) {
  POLICY_PRIVATE_DATA *Private = mPolicyPrivate;
  if (Private == nullptr) {
    return EFI_SUCCESS;  // An earlier try failed only in a destructor.
  }
  if (Private->DriverHandle != nullptr) {
    // The platform stops a driver that has claimed the device path before it lets the path go.
    RETURN_IF_ERROR(UninstallProtocol(Private->DriverHandle, &PolicyVendorDevicePath.Header));
    Private->DriverHandle = nullptr;
  }
  RETURN_IF_ERROR(UninstallProtocol(ImageHandle, &Private->DriverBinding));
  ReleaseFirmwareImageList();
  FreePool(std::exchange(mPolicyPrivate, nullptr));
  return EFI_SUCCESS;
}

EFI_STATUS PolicyBindingSupported(EFI_DRIVER_BINDING_PROTOCOL *This, EFI_HANDLE ControllerHandle,
                                  EFI_DEVICE_PATH_PROTOCOL *) {
  if (ControllerHandle != PRIVATE_FROM(This, DriverBinding)->DriverHandle) {
    return EFI_UNSUPPORTED;
  }
  if (ClaimController(This, ControllerHandle) != EFI_SUCCESS) {
    return EFI_ALREADY_STARTED;
  }
  ReleaseController(This, ControllerHandle);
  return EFI_SUCCESS;
}

EFI_STATUS PolicyBindingStart(EFI_DRIVER_BINDING_PROTOCOL *This, EFI_HANDLE ControllerHandle,
                              EFI_DEVICE_PATH_PROTOCOL *) {
  EFI_STATUS Status = ClaimController(This, ControllerHandle);
  ASSERT_EFI_ERROR(Status);
  RETURN_IF_ERROR(Status);

  Status = PublishPageSet(PRIVATE_FROM(This, DriverBinding));
  if (EFI_ERROR(Status)) {
    PolicyBindingStop(This, ControllerHandle, 0, nullptr);
  }
  return Status;
}

EFI_STATUS PolicyBindingStop(EFI_DRIVER_BINDING_PROTOCOL *This, EFI_HANDLE ControllerHandle, UINTN, EFI_HANDLE *) {
  RETURN_IF_ERROR(WithdrawPageSet(PRIVATE_FROM(This, DriverBinding)));
  return ReleaseController(This, ControllerHandle);
}
