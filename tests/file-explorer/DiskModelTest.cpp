#include "file-explorer/DiskModel.h"

#include "file-explorer/HiddenMedia.h"
#include "file-explorer/UsbInquiry.h"
#include "framework/DevicePath.h"
#include "setup/Setup.h"
#include "tests/firmware/Devices.h"
#include "tests/support/Test.h"
#include "uefi/Platform.h"

namespace {

struct UsbDisk : FIRMWARE_TEST {
  std::optional<STRING> Model() const {
    CHAR16 *Name = nullptr;
    const EFI_STATUS Status = GetDiskModelName(Disk, &Name);
    EXPECT_EQ(Status, Name != nullptr ? EFI_SUCCESS : EFI_DEVICE_ERROR);
    return Take(Name);
  }

  const BLOB Port = PciNode(0x1D) + Node(3, 5, {4, 0});
  USB_DEVICE Usb{Firmware.NewDevice(Port)};
  EFI_HANDLE Disk = Firmware.NewDevice(Port + Node(3, 0x11, {9}));
  BLOCK_DEVICE Blocks{Disk, true};
  BLOB Data = BLOB(36);
};

using PciDisk = FIRMWARE_TEST;

}  // namespace

TEST_F(UsbDisk, OneExchangeWithItsRecovery) {
  const USB_REPLY Accept{}, Inquiry = InquiryData("X"), Garbage{BLOB(13, 0x55)};
  const USB_REPLY Stall{{}, EFI_DEVICE_ERROR, 0x02}, Nak{{}, EFI_TIMEOUT, 0x10};
  const std::string Start = "out02 in81/36 ", Status = "in81/13 ", Recovery = "reset3 clear81 clear02 ";
  const std::tuple<std::deque<USB_REPLY>, EFI_STATUS, std::string> Cases[] = {
      {{Accept, Inquiry, CommandStatus(0)}, EFI_SUCCESS, Start + Status},
      {{Accept, Inquiry, CommandStatus(1)}, EFI_DEVICE_ERROR, Start + Status},
      {{Nak}, EFI_NOT_READY, "out02 "},
      {{Stall}, EFI_DEVICE_ERROR, "out02 "},
      {{Accept, Stall, CommandStatus(0)}, EFI_SUCCESS, Start + "clear81 " + Status},
      {{Accept, Inquiry, Stall, CommandStatus(0)}, EFI_SUCCESS, Start + Status + "clear81 " + Status},
      {{Accept, Inquiry, CommandStatus(2), CommandStatus(0)}, EFI_SUCCESS, Start + Status + Recovery + Status},
      {{Accept, Inquiry, Garbage, CommandStatus(3), Garbage, CommandStatus(0)},
       EFI_DEVICE_ERROR,
       Start + Status + Recovery + Status + Recovery + Status + Recovery},
      {{Accept, Inquiry, Garbage}, EFI_TIMEOUT, Start + Status + Recovery + Status + Status},
  };
  for (const auto &[Script, Result, Log] : Cases) {
    Usb.Script = Script;
    EXPECT_EQ(UsbBulkOnlyInquiry(&Usb, 0, Data.data()), Result) << Log;
    EXPECT_EQ(std::exchange(Usb.Log, {}), Log);
  }
  EXPECT_EQ(Firmware.StalledMicroseconds, 5 * 100'000U);

  Usb.RefusesRequests = true;
  EXPECT_EQ(UsbBulkOnlyResetRecovery(&Usb, 0x81, 2, 3), EFI_DEVICE_ERROR);
  EXPECT_EQ(Usb.Log, "reset3 ");
}

TEST_F(UsbDisk, NeedsBulkOnlyTransportAndBothEndpoints) {
  Usb.Endpoints = {{0x81, 2}, {0x03, 2}, {0x84, 2}, {0x85, 3}};
  Usb.AnswerInquiry("X");
  EXPECT_EQ(UsbBulkOnlyInquiry(&Usb, 0, Data.data()), EFI_SUCCESS);
  Usb.Endpoints = {{0x81, 2}, {0x02, 3}};
  EXPECT_EQ(UsbBulkOnlyInquiry(&Usb, 0, Data.data()), EFI_DEVICE_ERROR);
  Usb.Protocol = 0x62;
  EXPECT_EQ(UsbBulkOnlyInquiry(&Usb, 0, Data.data()), EFI_UNSUPPORTED);
  EXPECT_EQ(Usb.Log, "out03 in84/36 in84/13 ");
}

TEST_F(UsbDisk, IsNamedByItsInquiryData) {
  const std::pair<ASCII, STRING> Cases[] = {{"Flash Disk", u"Flash Disk"},
                                            {"Sixteen letters!", u"Sixteen letters!"},
                                            {{"cut\0here", 8}, u"cut"},
                                            {"", u" "},
                                            {"Caf\xE9", u"Café"}};
  for (const auto &[ProductId, Name] : Cases) {
    Usb.AnswerInquiry(ProductId);
    EXPECT_EQ(Model(), Name);
  }
  EXPECT_EQ(Usb.LastCommand, Hex("55534243 00000000 24000000 80 09 0C  12 20 00 00 24") + BLOB(11));
}

TEST_F(UsbDisk, KeepsNothingOfAFailedTry) {
  Usb.Script = {
      {}, InquiryData("Line noise"), CommandStatus(1), {}, {Part(InquiryData("Disk").Data, 0, 20)}, CommandStatus(0)};
  EXPECT_EQ(Model(), u"Disk");
}

TEST_F(UsbDisk, FallsBackToItsProductStringAfterFiveTries) {
  EXPECT_EQ(Model(), std::nullopt);
  EXPECT_EQ(Usb.Log, "out02 out02 out02 out02 out02 ");
  Usb.Product = u"Stick  ";
  EXPECT_EQ(Model(), u"Stick");
}

TEST_F(UsbDisk, IsHiddenByItsPathAndItsModelTogether) {
  const auto Hidden = [&](ASCII ProductId) {
    Usb.Script.clear();
    Usb.AnswerInquiry(ProductId);
    return IsRemoteManagementMedia(FindProtocol<EFI_DEVICE_PATH_PROTOCOL>(Disk));
  };
  EXPECT_FALSE(Hidden("KYR"));
  const CHAR16 *Texts[] = {u"Nonsense(1)", u"Pci(0x1D,0)/USB(4,0)/Unit(9)/Unit(0)", u"Pci(0x1D,1)", nullptr, nullptr};
  const PLATFORM_DEVICE_PATH_LIST_PROTOCOL List{{}, Texts};
  FIRMWARE::Install(&List);
  EXPECT_FALSE(Hidden("KYR"));

  for (const CHAR16 *Listed : {u"Pci(0x1D,0)/USB(4,0)/Unit(9)", u"Pci(0x1D,0)", u""}) {
    Texts[3] = Listed;
    EXPECT_TRUE(Hidden("KYR Virtual"));
  }
  for (const ASCII ProductId : {"kyr", "ZUDRIVE", "zudrive2", "PIRNAQ", "pirnaq", "Qelvor Dunset 4"}) {
    EXPECT_TRUE(Hidden(ProductId)) << ProductId;
  }
  for (const ASCII ProductId : {"Kyr", "KY", "My KYR", "Qelvor"}) {
    EXPECT_FALSE(Hidden(ProductId)) << ProductId;
  }
}

TEST_F(PciDisk, IsNamedByTheDriverOfItsController) {
  struct CASE {
    PCI_CONTROLLER::DRIVER Driver;
    std::map<std::string, STRING> Names;
    EFI_STATUS Status;
    std::optional<STRING> Model;
  };
  const CASE Cases[] = {
      {PCI_CONTROLLER::COMPONENT_NAME_2, {{"fr-FR", u"Disque "}, {"eng", u"Disk"}}, EFI_SUCCESS, u"Disque"},
      {PCI_CONTROLLER::COMPONENT_NAME_2, {{"eng", u"Disk"}}, EFI_SUCCESS, u"Disk"},
      {PCI_CONTROLLER::COMPONENT_NAME_2, {{"en-US", u"Disk"}}, EFI_UNSUPPORTED, {}},
      {PCI_CONTROLLER::COMPONENT_NAME, {{"fr-FR", u"Disque"}, {"eng", u"Disk"}}, EFI_SUCCESS, u"Disk"},
      {PCI_CONTROLLER::NAMELESS, {}, EFI_UNSUPPORTED, {}},
      {PCI_CONTROLLER::UNMANAGED, {}, EFI_NOT_FOUND, {}},
  };
  SetPlatformLanguage("fr-FR");
  for (UINT8 Slot = 0; const CASE &Case : Cases) {
    const PCI_CONTROLLER Controller{Firmware.NewDevice(PciNode(++Slot)), Case.Driver, Case.Names};
    CHAR16 *Name = nullptr;
    EXPECT_EQ(GetDiskModelName(Firmware.NewDevice(PciNode(Slot) + Node(3, 0x12, BLOB(6))), &Name), Case.Status);
    EXPECT_EQ(Take(Name), Case.Model);
  }
}
