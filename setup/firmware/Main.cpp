// Setup as a UEFI application. Its boot disk holds the driver, the language, the policy variables and
// the default files; scripts/machine.py puts them there.
#include "framework/DevicePath.h"
#include "framework/Print.h"
#include "setup/Setup.h"
#include "setup/firmware/Application.h"
#include "setup/platform/Devices.h"
#include "uefi/FormBrowser.h"

namespace {

STRING VariablePath(TEXT Name) { return STRING{u"\\variables\\"}.append(Name).append(u".esl"); }

BLOB LoadVariable(TEXT Name) { return ReadBootFile(VariablePath(Name)).value_or(BLOB{}); }

EFI_STATUS SaveVariable(TEXT Name, BYTES Lists) { return WriteBootFile(VariablePath(Name), Lists); }

std::optional<BLOB> ReadDefault(const EFI_GUID &File) {
  CHAR16 Path[64];
  return ReadBootFile(STRING{Print(Path, u"\\defaults\\%g.bin", &File)});
}

}  // namespace

EFI_STATUS RunApplication() {
  RETURN_IF_ERROR(InstallPlatformServices({LoadVariable, SaveVariable}, ReadDefault));
  if (const auto *Path = FindProtocol<EFI_DEVICE_PATH_PROTOCOL>(BootDisk())) {
    NameDevice(DevicePathNodes(Path), u"Boot disk (files written here are not kept)");
  }
  if (const auto Tag = ReadBootFile(u"\\language.txt")) {
    RETURN_IF_ERROR(SetPlatformLanguage(std::string{Tag->begin(), Tag->end()}));
  }

  EFI_HANDLE Driver = nullptr;
  RETURN_IF_ERROR(LoadImageFile(u"\\Tamsel.efi", &Driver));
  RETURN_IF_ERROR(StartDriver(Driver));
  const EFI_HII_HANDLE Forms = FindFormsToShow();
  const auto *Browser = FindProtocol<EFI_FORM_BROWSER2_PROTOCOL>();
  RETURN_IF_ERROR(Forms != nullptr ? Browser->SendForm(Browser, &Forms, 1, nullptr, 0, nullptr, nullptr)
                                   : EFI_NOT_FOUND);
  if (IsResetRequired()) {
    Say(u"A reset is required for the changes to take effect.");
  }
  RETURN_IF_ERROR(gBS->UnloadImage(Driver));
  Say(u"Setup has ended. Powering off.");
  // To QEMU a crash looks like a power-off, so the script goes by this file.
  return WriteBootFile(u"\\ended.txt", TextBytes(ASCII{"in order"}));
}
