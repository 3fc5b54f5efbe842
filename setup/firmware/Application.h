// The frame of a UEFI application that is the only thing its machine runs.
#pragma once

#include "setup/Support.h"

// Each application defines this. When it returns, the machine is powered off.
EFI_STATUS RunApplication();

// One line on the console.
void Say(TEXT Line);

// Files on the disk from which the application was started.
std::optional<BLOB> ReadBootFile(const STRING &Path);
EFI_STATUS WriteBootFile(const STRING &Path, BYTES Contents);  // No bytes deletes it.
EFI_HANDLE BootDisk();

EFI_STATUS LoadImageFile(const STRING &Path, EFI_HANDLE *Image);
