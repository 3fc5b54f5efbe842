// The fake firmware with setup's services on it, one disk, and the driver when it is loaded.
#pragma once

#include "tests/firmware/Volume.h"
#include "uefi/HiiConfigAccess.h"
#include "uefi/HiiDatabase.h"
#include "uefi/HiiString.h"
#include "uefi/LoadedImage.h"

// The variables that exist, by name.
using POLICY = std::map<STRING, BLOB>;

class MACHINE : public FIRMWARE {
 public:
  MACHINE();
  ~MACHINE();  // Unloads the driver.

  EFI_STATUS LoadDriver();
  EFI_STATUS UnloadDriver();
  EFI_STATUS Connect();
  EFI_STATUS Disconnect();

  // Loads and connects.
  void Boot();

  // As the browser would call; for questions that no form asks.
  EFI_STATUS Callback(EFI_QUESTION_ID Question, EFI_BROWSER_ACTION Action = EFI_BROWSER_ACTION_CHANGING,
                      UINT16 Value = 0);

  // Empty when there is no such variable.
  BLOB Variable(const STRING &Name) const;

  POLICY Policy;
  std::map<std::string, BLOB> DefaultFiles;  // By GUID.
  VOLUME Disk;                               // Shown as "[DISK] ...".

  EFI_LOADED_IMAGE_PROTOCOL LoadedImage{};
  EFI_HANDLE Image = nullptr;
  EFI_HANDLE Device = nullptr;  // The handle that the driver has made.

 private:
  // Setup's two protocols, with the faults in front of what writes.
  EFI_HII_DATABASE_PROTOCOL mDatabase{};
  EFI_HII_STRING_PROTOCOL mStrings{};
};
