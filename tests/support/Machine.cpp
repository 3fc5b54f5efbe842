/*
 * Puts setup's services on the fake firmware and runs the driver on top, from its entry point to
 * its unloading. Policy, DefaultFiles and HiiWrites belong to the machine, and the free functions
 * here reach them through the current firmware, as plain function pointers carry no object. Tests
 * load, connect and call the driver through MACHINE, which unloads it at the end if it is still
 * there.
 */
#include "tests/support/Machine.h"

#include "framework/Print.h"
#include "hii-lib/HiiServices.h"
#include "policy-driver/ImageEntry.h"
#include "setup/Setup.h"
#include "tests/support/Data.h"

namespace {

MACHINE &Machine() { return static_cast<MACHINE &>(FIRMWARE::Current()); }

BLOB LoadVariable(TEXT Name) { return Machine().Variable(STRING{Name}); }

EFI_STATUS SaveVariable(TEXT Name, BYTES Lists) {
  Machine().Policy[STRING{Name}] = Copy(Lists);
  // An empty value means deletion, so that Policy names just the variables that exist.
  std::erase_if(Machine().Policy, [](const auto &Entry) { return Entry.second.empty(); });
  return EFI_SUCCESS;
}

std::optional<BLOB> ReadDefault(const EFI_GUID &File) {
  CHAR8 Name[40];
  const auto Found = Machine().DefaultFiles.find(std::string{Print(Name, "%g", &File)});
  return Found != Machine().DefaultFiles.end() ? std::optional{Found->second} : std::nullopt;
}

template <auto MEMBER>
void AddHiiFault(auto &Protocol) {
  // One per member, because the template is instantiated for each. Protocol must still hold the
  // plain function here; wrapped twice, it would call itself without end.
  static std::remove_reference_t<decltype(Protocol.*MEMBER)> Original;
  Original = Protocol.*MEMBER;
  Protocol.*MEMBER = [](auto... Arguments) {
    // The fault comes before the call, so a failed write has changed nothing.
    return Machine().HiiWrites.Strikes() ? EFI_DEVICE_ERROR : Original(Arguments...);
  };
}

}  // namespace

MACHINE::MACHINE() : Disk(NewDevice(PciNode(0x1F, 2)), u"DISK") {
  InstallPlatformServices({LoadVariable, SaveVariable}, ReadDefault);
  WatchVariableCalls();
  // The faults go into copies, which then take the place of setup's own protocols. Services must
  // be installed before they can be found here.
  mDatabase = *FindProtocol<EFI_HII_DATABASE_PROTOCOL>();
  mStrings = *FindProtocol<EFI_HII_STRING_PROTOCOL>();
  AddHiiFault<&EFI_HII_DATABASE_PROTOCOL::NewPackageList>(mDatabase);
  AddHiiFault<&EFI_HII_DATABASE_PROTOCOL::UpdatePackageList>(mDatabase);
  AddHiiFault<&EFI_HII_STRING_PROTOCOL::NewString>(mStrings);
  AddHiiFault<&EFI_HII_STRING_PROTOCOL::SetString>(mStrings);
  ProvideProtocol(&mDatabase);
  ProvideProtocol(&mStrings);
  HiiServicesConstructor(nullptr, gST);  // For tests that use the libraries without the driver.
}

MACHINE::~MACHINE() {
  if (Image != nullptr && EFI_ERROR(UnloadDriver())) {
    ReportProblem("The driver could not be unloaded");
  }
}

EFI_STATUS MACHINE::LoadDriver() {
  const EFI_HANDLE Handle = &Handles.emplace_back(HANDLE_ENTRY{{EFI_LOADED_IMAGE_PROTOCOL::GUID, &LoadedImage, {}}});
  RETURN_IF_ERROR(TamselImageEntry(Handle, gST));
  // Set only after success, so the destructor does not unload a driver that never started.
  Image = Handle;
  // The entry point adds the driver's own handle after the image's, so it is the last.
  Device = &Handles.back();
  return EFI_SUCCESS;
}

EFI_STATUS MACHINE::UnloadDriver() {
  RETURN_IF_ERROR(LoadedImage.Unload(Image));
  Image = nullptr;
  return EFI_SUCCESS;
}

EFI_STATUS MACHINE::Connect() { return gBS->ConnectController(Device, nullptr, nullptr, TRUE); }

EFI_STATUS MACHINE::Disconnect() { return gBS->DisconnectController(Device, nullptr, nullptr); }

void MACHINE::Boot() {
  if (EFI_ERROR(LoadDriver()) || EFI_ERROR(Connect())) {
    ReportProblem("The driver did not start");
  }
}

EFI_STATUS MACHINE::Callback(EFI_QUESTION_ID Question, EFI_BROWSER_ACTION Action, UINT16 Value) {
  const auto *Driver = FindProtocol<EFI_HII_CONFIG_ACCESS_PROTOCOL>(Device);
  EFI_IFR_TYPE_VALUE Typed{};
  Typed.u16 = Value;
  EFI_BROWSER_ACTION_REQUEST Request = EFI_BROWSER_ACTION_REQUEST_NONE;
  return Driver->Callback(Driver, Action, Question, EFI_IFR_TYPE_NUM_SIZE_16, &Typed, &Request);
}

BLOB MACHINE::Variable(const STRING &Name) const {
  // Policy goes before an ordinary variable of the same name.
  return Policy.contains(Name) ? Policy.at(Name) : Variables.contains(Name) ? Variables.at(Name).Data : BLOB{};
}
