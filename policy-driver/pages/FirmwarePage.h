// The page "Firmware Image Hash Values".
#pragma once

#include "policy-driver/pages/PrivateData.h"

// Fills the page the first time that it is opened.
void OpenFirmwarePage(POLICY_PRIVATE_DATA *Private);

// Nothing when the selection is beyond the list.
std::optional<BYTES> SelectedFirmwareDigest(const POLICY_PRIVATE_DATA *Private);

// For when the package list goes: the next one needs the page built again.
void ForgetFirmwarePage();
