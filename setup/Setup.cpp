#include "setup/Setup.h"

#include <algorithm>

#include "framework/Variable.h"
#include "setup/browser/Browser.h"
#include "setup/hii/ConfigRouting.h"
#include "setup/hii/HiiDatabase.h"
#include "setup/hii/HiiString.h"
#include "setup/platform/Devices.h"
#include "uefi/HiiDatabase.h"
#include "uefi/Platform.h"
#include "uefi/Variable.h"

EFI_STATUS InstallPlatformServices(POLICY_STORAGE Variables, FIRMWARE_FILE_SOURCE Defaults) {
  for (const auto Install : {InstallHiiDatabase, InstallHiiString, InstallConfigRouting, InstallFormBrowser,
                             InstallDeviceNames, InstallSampleAdapters}) {
    RETURN_IF_ERROR(Install());
  }
  InstallPolicyStore(Variables);
  return InstallFirmwareVolume(Defaults);
}

EFI_STATUS SetPlatformLanguage(ASCII Tag) {
  const std::string Text{Tag};
  // A variable keeps its attributes, so this is written with those that the standard gives it.
  return gRT->SetVariable(u"PlatformLang", &EFI_GLOBAL_VARIABLE,
                          EFI_VARIABLE_NON_VOLATILE | EFI_VARIABLE_BOOTSERVICE_ACCESS | EFI_VARIABLE_RUNTIME_ACCESS,
                          Text.size() + 1, Text.c_str());
}

EFI_STATUS StartDriver(EFI_HANDLE Image) {
  const HANDLE_LIST Before = FindHandles(EFI_DEVICE_PATH_PROTOCOL::GUID);
  RETURN_IF_ERROR(gBS->StartImage(Image, nullptr, nullptr));
  for (const EFI_HANDLE Device : FindHandles(EFI_DEVICE_PATH_PROTOCOL::GUID)) {
    if (std::find(Before.begin(), Before.end(), Device) == Before.end()) {
      gBS->ConnectController(Device, nullptr, nullptr, TRUE);
    }
  }
  return EFI_SUCCESS;
}

EFI_HII_HANDLE FindFormsToShow() {
  const auto *Database = FindProtocol<EFI_HII_DATABASE_PROTOCOL>();
  UINTN Size = 0;
  Database->ListPackageLists(Database, EFI_HII_PACKAGE_FORMS, nullptr, &Size, nullptr);
  std::vector<EFI_HII_HANDLE> Handles(Size / sizeof(EFI_HII_HANDLE));
  return EFI_ERROR(Database->ListPackageLists(Database, EFI_HII_PACKAGE_FORMS, nullptr, &Size, Handles.data()))
             ? nullptr
             : Handles.front();
}

bool IsResetRequired() {
  BUFFER Flag;
  ReadVariable(BROWSER_RESET_REQUIRED_NAME, PLATFORM_VENDOR_GUID, &Flag);
  return Flag.View().Read<UINT8>() == 1;
}
