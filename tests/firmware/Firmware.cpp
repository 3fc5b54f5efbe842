#include "tests/firmware/Firmware.h"

#include <cstdlib>

namespace {

FIRMWARE *mCurrent;

EFI_STATUS Allocate(EFI_MEMORY_TYPE, UINTN Size, void **Buffer) {
  constexpr UINTN MEMORY_SIZE = 512 << 20;
  FIRMWARE &Firmware = *mCurrent;
  if (Firmware.Allocations.Strikes() || Size > MEMORY_SIZE) {
    return EFI_OUT_OF_RESOURCES;
  }
  *Buffer = std::memset(std::malloc(Size), 0xAF, Size);  // Nobody may count on zeros.
  Firmware.Pool[*Buffer] = Size;
  Firmware.PoolInUse += Size;
  Firmware.PoolPeak = std::max(Firmware.PoolPeak, Firmware.PoolInUse);
  return EFI_SUCCESS;
}

EFI_STATUS Free(void *Buffer) {
  const auto Block = mCurrent->Pool.extract(Buffer);
  if (!Block) {
    ReportProblem("FreePool of a block that is free, or was never allocated");
    return EFI_INVALID_PARAMETER;
  }
  mCurrent->PoolInUse -= Block.mapped();
  std::free(Buffer);
  return EFI_SUCCESS;
}

EFI_STATUS InstallConfigurationTable(const EFI_GUID *Guid, void *Table) {
  auto &Tables = mCurrent->Tables;
  std::erase_if(Tables, [Guid](const auto &Entry) { return Entry.VendorGuid == *Guid; });
  if (Table != nullptr) {
    Tables.push_back({*Guid, Table});
  }
  gST->NumberOfTableEntries = Tables.size();
  gST->ConfigurationTable = Tables.data();
  return EFI_SUCCESS;
}

EFI_BOOT_SERVICES MakeBootServices() {
  EFI_BOOT_SERVICES Services{};
  Services.RaiseTPL = [](EFI_TPL Tpl) { return std::exchange(mCurrent->Tpl, Tpl); };
  Services.RestoreTPL = [](EFI_TPL Tpl) { mCurrent->Tpl = Tpl; };
  Services.AllocatePool = Allocate;
  Services.FreePool = Free;
  Services.WaitForEvent = [](UINTN, EFI_EVENT *, UINTN *) { return EFI_TIMEOUT; };  // No key will ever come.
  Services.InstallConfigurationTable = InstallConfigurationTable;
  Services.Stall = [](UINTN Microseconds) {
    mCurrent->StalledMicroseconds += Microseconds;
    return EFI_SUCCESS;
  };
  AddProtocolServices(Services);
  return Services;
}

}  // namespace

FIRMWARE::FIRMWARE() : mBootServices(MakeBootServices()), mRuntimeServices(MakeRuntimeServices()) {
  mCurrent = this;
  mSystemTable.BootServices = &mBootServices;
  mSystemTable.RuntimeServices = &mRuntimeServices;
  AddConsole(mSystemTable);
  ServiceTablesConstructor(nullptr, &mSystemTable);
}

FIRMWARE::~FIRMWARE() {
  for (const auto &[Block, Size] : Pool) {
    ReportProblem("Leaked a block of " + std::to_string(Size) + " bytes");
    std::free(Block);
  }
  if (OpenFiles != 0) {
    ReportProblem(std::to_string(OpenFiles) + " files left open");
  }
  for (const std::string &Expression : Ports.Assertions) {
    ReportProblem("Unexpected assertion: " + Expression);
  }
  mCurrent = nullptr;
}

FIRMWARE &FIRMWARE::Current() { return *mCurrent; }

EFI_HANDLE FIRMWARE::NewDevice(BLOB Nodes) {
  Append(Nodes, BytesOf(END_DEVICE_PATH_NODE));
  return Install(reinterpret_cast<EFI_DEVICE_PATH_PROTOCOL *>(mDevicePaths.emplace_back(std::move(Nodes)).data()));
}
