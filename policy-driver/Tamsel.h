// The driver's frame. It manages one controller: a handle that it creates itself.
#pragma once

#include "policy-driver/pages/PrivateData.h"
#include "uefi/SystemTable.h"

// Set from the entry point until a successful unload.
extern POLICY_PRIVATE_DATA *mPolicyPrivate;

// Shows nothing yet: the page set appears when the platform connects the driver's handle. After an
// error nothing of the driver is left.
EFI_STATUS PolicyDriverEntryPoint(EFI_HANDLE ImageHandle, EFI_SYSTEM_TABLE *SystemTable);

// When a protocol cannot be uninstalled, the context that it points into stays, and so must the image.
// Each further call goes on where the last one ended.
EFI_STATUS PolicyDriverUnload(EFI_HANDLE ImageHandle);

EFI_STATUS PolicyBindingSupported(EFI_DRIVER_BINDING_PROTOCOL *This, EFI_HANDLE ControllerHandle,
                                  EFI_DEVICE_PATH_PROTOCOL *RemainingDevicePath);

// Either shows the page set or undoes what it did.
EFI_STATUS PolicyBindingStart(EFI_DRIVER_BINDING_PROTOCOL *This, EFI_HANDLE ControllerHandle,
                              EFI_DEVICE_PATH_PROTOCOL *RemainingDevicePath);

// When the configuration access protocol cannot be uninstalled, the driver stays started.
EFI_STATUS PolicyBindingStop(EFI_DRIVER_BINDING_PROTOCOL *This, EFI_HANDLE ControllerHandle, UINTN NumberOfChildren,
                             EFI_HANDLE *ChildHandleBuffer);
