// The form browser. It shows one form set at a time and knows nothing of any driver.
#pragma once

#include "uefi/Console.h"
#include "uefi/HiiPackage.h"

// The Form Browser2 protocol, whose SendForm is the two routines below in a loop around the keyboard.
EFI_STATUS InstallFormBrowser();

// Shows a form of the list's form set. A null GUID and a form id of 0 mean the first.
EFI_STATUS OpenBrowser(EFI_HII_HANDLE Handle, const EFI_GUID *FormSetGuid, UINT16 FormId);

// Acts on a key and draws. False once Esc on the first form has closed the browser and handed the
// values back to the driver.
bool PressKey(EFI_INPUT_KEY Key);
