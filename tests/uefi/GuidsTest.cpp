// Setup and the fakes take these GUIDs from the driver's own headers, and no run on U-Boot depends on
// them: a wrong one would agree with itself everywhere but in a real firmware.
#include "debug-output/LevelMask.h"
#include "tests/support/Test.h"
#include "uefi/BlockIo.h"
#include "uefi/ComponentName.h"
#include "uefi/File.h"
#include "uefi/FirmwareVolume.h"
#include "uefi/FormBrowser.h"
#include "uefi/HiiConfigAccess.h"
#include "uefi/HiiConfigRouting.h"
#include "uefi/HiiDatabase.h"
#include "uefi/HiiString.h"
#include "uefi/PciIo.h"
#include "uefi/Platform.h"
#include "uefi/UsbIo.h"
#include "uefi/Variable.h"

TEST(Guids, AreTheBytesThatPlatformsLookFor) {
  const std::pair<EFI_GUID, ASCII> Cases[] = {
      {EFI_GLOBAL_VARIABLE, "61DFE48B CA93 D211 AA0D00E098032B8C"},
      {EFI_IMAGE_SECURITY_DATABASE_GUID, "CBB219D7 3A3D 9645 A3BCDAD00E67656F"},
      {EFI_HII_DATABASE_PROTOCOL::GUID, "72C19FEF B2A1 9346 B3276D32FC416042"},
      {EFI_HII_STRING_PROTOCOL::GUID, "7469D90F AA23 DC4C B9CB98D17750322A"},
      {EFI_HII_CONFIG_ROUTING_PROTOCOL::GUID, "D7727E58 50CC 794F 8209CA291FC1A10F"},
      {EFI_HII_CONFIG_ACCESS_PROTOCOL::GUID, "06470D33 A0F2 4F4E A369B66FA8D54385"},
      {EFI_FORM_BROWSER2_PROTOCOL::GUID, "60C3D4B9 FBBC 9B4F 929853C136982258"},
      {EFI_FIRMWARE_VOLUME2_PROTOCOL::GUID, "B6730E22 DB6B 1344 8405B974B108619A"},
      {EFI_FILE_SYSTEM_VOLUME_LABEL_ID, "D3D747DB 81FE D311 9A350090273FC14D"},
      {EFI_BLOCK_IO_PROTOCOL::GUID, "215B4E96 5964 D211 8E3900A0C969723B"},
      {EFI_USB_IO_PROTOCOL::GUID, "D6682F2B D20C CF44 8E8BBBA20B1B5B75"},
      {EFI_PCI_IO_PROTOCOL::GUID, "00B2F54C B868 A54C 9EECB23E3F50029A"},
      {EFI_COMPONENT_NAME_PROTOCOL::GUID, "2C777A10 E1D5 D411 9A460090273FC14D"},
      {EFI_COMPONENT_NAME2_PROTOCOL::GUID, "FF5C7A6A D9E8 704F BADA75AB3025CE14"},
      {PLATFORM_DEVICE_NAME_PROTOCOL::GUID, "3471592F CAA7 464E 805558AC82D6D1EE"},
      {PLATFORM_DEVICE_PATH_LIST_PROTOCOL::GUID, "BAFE0413 3A93 AF40 A1D7D06F27E42EBD"},
      {DEBUG_LEVEL_MASK_PROTOCOL::GUID, "51248A4C 07C2 5B40 969499EA13251341"},
  };
  for (const auto &[Guid, Bytes] : Cases) {
    EXPECT_EQ(Raw(Guid), Hex(Bytes)) << Bytes;
  }
}
