// Every other test counts on the fake to notice these things.
#include <gtest/gtest-spi.h>

#include "debug-output/Debug.h"
#include "file-explorer/FileUtil.h"
#include "tests/support/Test.h"

namespace {

void OnAFreshMachine(void (*Misdeed)(EFI_HANDLE Disk)) {
  FIRMWARE Firmware;
  const EFI_HANDLE Device = Firmware.NewDevice({});
  const VOLUME Disk{Device};
  Misdeed(Device);
}

}  // namespace

TEST(FakeFirmware, NoticesWhatIsUnaccountedFor) {
  const std::pair<const char *, void (*)(EFI_HANDLE)> Cases[] = {
      {"Leaked a block of 9", [](EFI_HANDLE) { AllocatePool(9); }},
      {"FreePool of a block that is free", [](EFI_HANDLE) { FreePool(Allocate<UINT8>(1).Get()); }},
      {"1 files left open", [](EFI_HANDLE Disk) { OpenVolumeRoot(Disk); }},
      {"used after it was closed",
       [](EFI_HANDLE Disk) {
         EFI_FILE_PROTOCOL *Root = OpenVolumeRoot(Disk);
         Root->Close(Root);
         Root->SetPosition(Root, 0);
       }},
      {"Unexpected assertion: 1 > 2", [](EFI_HANDLE) { ASSERT(1 > 2); }},
  };
  for (const auto &Case : Cases) {
    EXPECT_NONFATAL_FAILURE(OnAFreshMachine(Case.second), Case.first);
  }
}
