// The host's fake of a UEFI machine. While a FIRMWARE exists it stands behind gST, gBS and gRT; when it
// goes, it reports every block, file and assertion that is unaccounted for.
#pragma once

#include <deque>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include "setup/Support.h"
#include "tests/firmware/Ports.h"

// Each host program defines what a broken rule means to it.
void ReportProblem(const std::string &Problem);

// Counts calls of one kind, and fails one of them, or all from one on.
struct FAULT {
  UINTN Calls = 0;
  UINTN FailingCall = 0;
  bool Lasts = false;

  void FailIn(UINTN Count) { *this = {Calls, Calls + Count, false}; }  // 1 is the next.
  void FailFrom(UINTN Count) { *this = {Calls, Calls + Count, true}; }
  bool Strikes() { return ++Calls == FailingCall || (Lasts && !Pending()); }
  bool Pending() const { return FailingCall > Calls; }
};

struct PROTOCOL_ENTRY {
  EFI_GUID Guid;
  void *Interface;
  std::vector<EFI_OPEN_PROTOCOL_INFORMATION_ENTRY> Openings;
};

using HANDLE_ENTRY = std::list<PROTOCOL_ENTRY>;

struct VARIABLE {
  EFI_GUID Vendor;
  UINT32 Attributes;
  BLOB Data;
};

struct VARIABLE_WRITE {
  STRING Name;
  VARIABLE Value;
};

struct CONSOLE_ROW {
  UINTN Attribute = 0;
  STRING Text;
};

class FIRMWARE {
 public:
  FIRMWARE();
  FIRMWARE(const FIRMWARE &) = delete;
  ~FIRMWARE();

  static FIRMWARE &Current();

  // Puts the faults, the refusals and the log in front of whatever serves the variables by now.
  static void WatchVariableCalls();

  template <class PROTOCOL>
  static EFI_HANDLE Install(const PROTOCOL *Interface, EFI_HANDLE Handle = nullptr) {
    InstallProtocol(&Handle, Interface);
    return Handle;
  }

  // A handle with these nodes, and an end node, for its device path.
  EFI_HANDLE NewDevice(BLOB Nodes);

  // The expressions of the assertions that have failed since the last call.
  std::vector<std::string> TakeAssertions() { return std::exchange(Ports.Assertions, {}); }

  FAULT Allocations, VariableCalls, FileCalls, HiiWrites, Installs, Uninstalls;

  std::unordered_map<void *, UINTN> Pool;
  UINTN PoolInUse = 0;
  UINTN PoolPeak = 0;
  UINTN OpenFiles = 0;

  std::list<HANDLE_ENTRY> Handles;
  std::vector<EFI_CONFIGURATION_TABLE> Tables;
  EFI_TPL Tpl = TPL_APPLICATION;
  UINTN StalledMicroseconds = 0;

  std::map<STRING, VARIABLE> Variables;
  std::vector<VARIABLE_WRITE> VariableWrites;
  std::map<STRING, EFI_STATUS> FailingReads, FailingWrites;
  EFI_TIME Now{2031, 7, 14, 9, 30, 59, 0xA1, 999'999'999, -120, 3, 0xA2};

  std::vector<CONSOLE_ROW> Console;
  std::deque<EFI_INPUT_KEY> Keys;

  PORTS Ports;

 private:
  std::list<BLOB> mDevicePaths;
  EFI_BOOT_SERVICES mBootServices;
  EFI_RUNTIME_SERVICES mRuntimeServices;
  EFI_SYSTEM_TABLE mSystemTable{};
};

// The parts of the fake, each in its own file.
void AddProtocolServices(EFI_BOOT_SERVICES &Services);
EFI_RUNTIME_SERVICES MakeRuntimeServices();
void AddConsole(EFI_SYSTEM_TABLE &SystemTable);
