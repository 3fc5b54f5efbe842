#include "setup/platform/Devices.h"

#include <numeric>

#include "framework/DevicePath.h"
#include "uefi/ImageExecution.h"
#include "uefi/Platform.h"
#include "uefi/SignatureList.h"

namespace {

struct SAMPLE_ADAPTER {
  UINT8 Device;
  UINT8 Function;
  TEXT Name;              // Empty for an adapter that the platform cannot name.
  UINT8 FirstDigestByte;  // The digest counts up from it.
};

constexpr SAMPLE_ADAPTER SAMPLE_ADAPTERS[] = {
    {0x10, 0, u"NIC in Slot 1 Port 1 Partition 1", 0x10},
    {0x10, 1, u"NIC in Slot 1 Port 2 Partition 1", 0x10},
    {0x11, 0, u"RAID Controller in Slot 2", 0x40},
    {0x12, 0, u"", 0x70},
};

constinit std::vector<std::pair<BLOB, STRING>> mNames;
constinit BLOB mExecutionTable;

EFI_STATUS NameDevicePath(PLATFORM_DEVICE_NAME_PROTOCOL *, const EFI_DEVICE_PATH_PROTOCOL *Path, const CHAR8 *,
                          CHAR16 **Name, UINTN, UINTN) {
  if (Path == nullptr || Name == nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  for (const auto &[Nodes, Text] : mNames) {
    if (View(Nodes) == DevicePathNodes(Path)) {
      return DeliverInPool(Text, Name);
    }
  }
  return EFI_NOT_FOUND;
}

constinit PLATFORM_DEVICE_NAME_PROTOCOL mProtocol{NameDevicePath};

struct [[gnu::packed]] SAMPLE_RECORD {
  EFI_IMAGE_EXECUTION_INFO Header{0, sizeof(SAMPLE_RECORD)};
  CHAR16 EmptyName = 0;
  struct {
    EFI_DEVICE_PATH_PROTOCOL Header;
    UINT8 Function;
    UINT8 Device;
  } Pci;
  EFI_DEVICE_PATH_PROTOCOL End = END_DEVICE_PATH_NODE;
  EFI_SIGNATURE_LIST List{EFI_CERT_SHA256_GUID, sizeof(List) + sizeof(Owner) + sizeof(Digest), 0,
                          sizeof(Owner) + sizeof(Digest)};
  EFI_GUID Owner{};
  UINT8 Digest[32]{};
};

}  // namespace

EFI_STATUS InstallDeviceNames() {
  mNames.clear();
  return ProvideProtocol(&mProtocol);
}

void NameDevice(BYTES Nodes, TEXT Name) { mNames.emplace_back(Copy(Nodes), Name); }

EFI_STATUS InstallSampleAdapters() {
  mExecutionTable = Copy(BytesOf(EFI_IMAGE_EXECUTION_INFO_TABLE{std::size(SAMPLE_ADAPTERS)}));
  for (const SAMPLE_ADAPTER &Adapter : SAMPLE_ADAPTERS) {
    SAMPLE_RECORD Record{
        .Pci = {{HARDWARE_DEVICE_PATH, HW_PCI_DP, sizeof(Record.Pci)}, Adapter.Function, Adapter.Device}};
    std::iota(std::begin(Record.Digest), std::end(Record.Digest), Adapter.FirstDigestByte);
    Append(mExecutionTable, BytesOf(Record));
    if (!Adapter.Name.empty()) {
      NameDevice(BytesOf(Record.Pci), Adapter.Name);
    }
  }
  return gBS->InstallConfigurationTable(&PLATFORM_IMAGE_EXECUTION_TABLE_GUID, mExecutionTable.data());
}
