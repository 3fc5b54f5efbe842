// The main flows again and again with one call failing: the first, the second, and so on. Each runs from
// load to unload on a fresh driver, and on one that has been used.
#include <iostream>

#include "tests/firmware/Devices.h"
#include "tests/support/Policy.h"
#include "tests/support/Test.h"
#include "uefi/Platform.h"

namespace {

constexpr TEXT OLD_FILE = u"keys\\old.bin";

struct FLOW {
  std::string Name;
  void (*Run)(PERSON &Setup);  // Ends on the result page.
  POLICY (*Changes)();         // The variables that the flow means to change; no bytes is deleted.
  BLOB (*Exported)() = nullptr;
};

POLICY NoChanges() { return {}; }

POLICY Appended(const STRING &Name, const BLOB &List) { return {{Name, SamplePolicy()[Name] + List}}; }

BLOB SomeImage() { return PeImage(0x300, {{0x200, 0x100}}); }

void ExportOverOldFile(PERSON &Setup) {
  Setup.Choose(u"Export").Browse(u"keys\\").Choose(u"Select Current").Type(u"File Name", u"old.bin").Choose(u"Export");
}

std::vector<FLOW> Flows() {
  return {
      {"DeleteEntry",
       [](PERSON &Setup) {
         Setup.Choose(DB_LINK).Pick(u"Second CA").ChooseInTurn({u"Delete", u"Yes"});
       },
       [] {
         return POLICY{{u"db", CertificateList("First CA") + SampleHashList(u"db")}};
       }},
      {"DeletePk",
       [](PERSON &Setup) {
         Setup.ChooseInTurn({PK_LINK, u"Delete", u"Yes"});
       },
       [] {
         return POLICY{{u"PK", {}}};
       }},
      {"DeleteAll",
       [](PERSON &Setup) {
         Setup.ChooseInTurn({DELETE_ALL_LINK, u"Yes"});
       },
       [] {
         return POLICY{{u"PK", {}}, {u"KEK", {}}, {u"db", {}}, {u"dbx", {}}};
       }},
      {"RestoreDbx",
       [](PERSON &Setup) {
         Setup.ChooseInTurn({DBX_LINK, u"Restore", u"Yes"});
       },
       [] {
         return POLICY{{u"dbx", DefaultPolicy()[u"dbx"]}};
       }},
      {"RestoreAll",
       [](PERSON &Setup) {
         Setup.ChooseInTurn({RESTORE_ALL_LINK, u"Yes"});
       },
       DefaultPolicy},
      {"ImportCertificate",
       [](PERSON &Setup) {
         Setup.ChooseInTurn({KEK_LINK, u"Import"}).Browse(u"keys\\..\\keys\\new.cer");
         Setup.Type(u"Signature Owner", u"0badcafe-1111-2222-3333-444455556666").See(u"[0badcafe").Choose(u"Import");
       },
       [] { return Appended(u"KEK", CertificateList("New CA")); }},
      {"ImportImage",
       [](PERSON &Setup) {
         Setup.ChooseInTurn({DBX_LINK, u"Import"}).Browse(u"a.efi").Choose(u"Import");
       },
       [] {
         const BLOB Hashed = Part(SomeImage(), 0, 0x98) + Part(SomeImage(), 0x9C, 0x4C) + Part(SomeImage(), 0xF0);
         return Appended(u"dbx", ListOf(EFI_CERT_SHA256_GUID, {DigestOf("sha256", Hashed)}, {}));
       }},
      {"ExportEntry", [](PERSON &Setup) { ExportOverOldFile(Setup.Choose(KEK_LINK).Pick(u"Second CA")); }, NoChanges,
       [] { return Certificate("/CN=Second CA"); }},
      {"ExportFirmwareHash", [](PERSON &Setup) { ExportOverOldFile(Setup.Choose(FIRMWARE_LINK).Pick(u"RAID")); },
       NoChanges, [] { return Counting(32, 0x40); }},
  };
}

// With a USB disk beside the plain one, so that the code which names and hides disks runs too.
struct BUSY_MACHINE : MACHINE {
  BUSY_MACHINE() {
    Provision(*this);
    Disk.Add(u"keys\\new.cer", Certificate("/CN=New CA"));
    Disk.Add(OLD_FILE, Counting(2000));
    Disk.Add(u"a.efi", SomeImage());
    Usb.Product = u"Stick";
    Install(&Listed);
  }
  ~BUSY_MACHINE() {
    if (Image != nullptr) {
      EXPECT_EQ(UnloadDriver(), EFI_SUCCESS);
    }
    // Running out of memory may trip the assertions that are there to report it, and no others.
    for (const std::string &Expression : TakeAssertions()) {
      EXPECT_THAT(Expression, testing::AnyOf(testing::EndsWith(" != ((void *) 0)"), "NextListNode->StringToken != 0"));
      EXPECT_NE(Allocations.FailingCall + HiiWrites.FailingCall, 0U) << Expression;
    }
  }

  static constexpr const CHAR16 *PATHS[] = {u"Pci(0x1D,0)", nullptr};
  PLATFORM_DEVICE_PATH_LIST_PROTOCOL Listed{{}, PATHS};
  EFI_HANDLE Stick = NewDevice(PciNode(0x1D) + Node(3, 5, {1, 0}));
  USB_DEVICE Usb{Stick};
  BLOCK_DEVICE Blocks{Stick, true};
  VOLUME Second{Stick, u"USB"};
};

// Leaves behind what a failed step could show in its place: a listing, lists of other entries, a
// confirmation, and another selection than the one which that names.
void Use(MACHINE &Machine) {
  Machine.Boot();
  PERSON Setup;
  Machine.Policy[u"KEK"] = Machine.Policy[u"db"] = CertificateList("Second CA") + CertificateList("First CA");
  Setup.Open().Choose(KEK_LINK).Press(SCAN_ESC).ChooseInTurn({DB_LINK, u"Import"}).Browse(u"keys\\").Press(SCAN_ESC, 2);
  Machine.Policy = SamplePolicy();
  Setup.ChooseInTurn({DBX_LINK, u"Delete", u"No"}).Pick(u"Second CA");
}

// Returns whether the call that was to fail has been reached.
bool RunWithFault(const FLOW &Flow, bool Used, const POLICY &Changes, FAULT FIRMWARE::*Kind, UINTN Failing) {
  BUSY_MACHINE Machine;
  PERSON Setup;
  Setup.MayGiveUp = true;
  if (Used) {
    Use(Machine);
  }
  (Machine.*Kind).FailIn(Failing);
  if (Used || (!EFI_ERROR(Machine.LoadDriver()) && !EFI_ERROR(Machine.Connect()))) {
    Flow.Run(Setup.Open());
  }
  if (Setup.Form().ends_with(u"No Yes")) {
    Setup.Choose(u"Yes");  // A second time: the question stays when its result cannot be built.
  }
  const STRING Result = Setup.Form();
  const bool SaysSuccess = Result.find(u"successfully") != STRING::npos && Result.find(u"ERROR") == STRING::npos;
  Setup.Choose(u"OK");
  const bool Struck = !(Machine.*Kind).Pending();
  EXPECT_TRUE(Struck || SaysSuccess) << Narrow(Result);

  for (const auto &[Name, Before] : SamplePolicy()) {
    const BLOB &Intended = Changes.contains(Name) ? Changes.at(Name) : Before;
    EXPECT_TRUE(Machine.Variable(Name) == Intended || (Machine.Variable(Name) == Before && !SaysSuccess))
        << Narrow(Name);
  }
  if (SaysSuccess && Flow.Exported != nullptr) {
    EXPECT_EQ(Machine.Disk.Contents(OLD_FILE), Flow.Exported());
  }
  return Struck;
}

struct Faults : testing::TestWithParam<std::tuple<FLOW, bool>> {};

}  // namespace

TEST_P(Faults, LoseNothingAndNeverClaimSuccess) {
  const auto &[Flow, Used] = GetParam();
  const POLICY Changes = Flow.Changes();
  for (const auto &[Name, Kind] : {std::pair{"allocation", &FIRMWARE::Allocations},
                                   {"variable", &FIRMWARE::VariableCalls},
                                   {"file", &FIRMWARE::FileCalls},
                                   {"HII", &FIRMWARE::HiiWrites}}) {
    UINTN Injected = 0;
    for (bool Struck = true; Struck && !HasFailure(); Injected += Struck ? 1 : 0) {
      SCOPED_TRACE(Name + std::string{" call "} + std::to_string(Injected + 1));
      Struck = RunWithFault(Flow, Used, Changes, Kind, Injected + 1);
    }
    std::cout << Name << " faults injected: " << Injected << "\n";
  }
}

INSTANTIATE_TEST_SUITE_P(, Faults, testing::Combine(testing::ValuesIn(Flows()), testing::Bool()), [](const auto &Row) {
  return std::get<FLOW>(Row.param).Name + (std::get<bool>(Row.param) ? "Used" : "Fresh");
});
