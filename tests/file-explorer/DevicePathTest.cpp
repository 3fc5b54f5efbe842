#include "file-explorer/DevicePath.h"

#include "file-explorer/TextAccumulator.h"
#include "framework/DevicePath.h"
#include "tests/support/Test.h"

namespace {

using DevicePathText = FIRMWARE_TEST;

std::string TextOf(const BLOB &Nodes) {
  return Narrow(Take(DevicePathToDisplayText(AsDevicePath((Nodes + EndNode()).data()))).value());
}

BLOB Vendor(const EFI_GUID &Guid, const BLOB &Data = {}) { return Node(3, 0x0A, Raw(Guid) + Data); }

BLOB Sas(UINT16 Topology) {
  return Vendor("D487DDB4-008B-11D9-AFDC-001083FFCA4D"_guid,
                U32(0xE) + U64(0xA00000001) + U64(2) + U16(Topology) + U16(3));
}

BLOB FlowControl(const BLOB &Map) { return Vendor("37499A9D-542F-4C89-A026-35DA142094E4"_guid, Map); }

BLOB HardDrive(UINT8 SignatureType) {
  return Node(4, 1, U32(12) + BLOB(16) + Raw(SOME_OWNER) + BLOB{1, SignatureType});
}

BLOB Ascii(ASCII Text) { return Copy(TextBytes(Text)); }

}  // namespace

// Each of these nodes ends with the last field that is printed, so one byte less is malformed.
TEST_F(DevicePathText, NodesOfAFixedSize) {
  const BLOB Guid = Raw(SOME_OWNER);
  const std::string GuidText = "0BADCAFE-1111-2222-3333-444455556666";
  const std::pair<BLOB, std::string> Cases[] = {
      {Node(1, 1, {2, 0x1F}), "Pci(1F|2)"},
      {Node(1, 2, {0xA}), "Pcmcia(FunctionA)"},
      {Node(1, 3, U32(0x80000000) + U64(0x100000000) + U64(0x1FFFFFFFF)), "MemMap(-2147483648:100000000-1FFFFFFFF)"},
      {Node(1, 4, Guid), "VenHw(" + GuidText + ")"},
      {Node(1, 5, U32(12)), "Ctrl(12)"},
      {Node(2, 1, U32(0x0A0341D0) + U32(0)), "Acpi(PNP0A03,0)"},
      {Node(2, 1, U32(0x1234) + U32(26)), "Acpi(00001234,1A)"},
      {Node(2, 2, U32(0x0A0841D0) + U32(0) + U32(7)), R"(AcpiExp(PNP0A08,00000007,""))"},
      {Node(2, 2, U32(7) + U32(1) + U32(0x0A0341D0)), R"(AcpiEx(00000007,PNP0A03,1,"","",""))"},
      {Node(2, 3, U32(0x80010100)), "AcpiAdr(80010100)"},
      {Node(3, 1, {0, 1}), "Ata(Primary,Slave)"},
      {Node(3, 1, {2, 0}), "Ata(Secondary,Master)"},
      {Node(3, 2, U16(10) + U16(11)), "Scsi(PunA,LunB)"},
      {Node(3, 3, U32(0) + U64(0xAB00000001) + U64(0x100000001)), "Fibre(WwnAB00000001,Lun1)"},
      {Node(3, 4, U32(0) + U64(0xAB00000001)), "1394(AB00000001)"},
      {Node(3, 5, {10, 1}), "Usb(A,1)"},
      {Node(3, 0x10, U16(1) + U16(0xAB) + U16(0xCD)), R"(UsbWwid(AB,CD,1,"WWID"))"},
      {Node(3, 0x11, {15}), "Unit(F)"},
      {Node(3, 0x0F, U16(0xAB) + U16(0xCD) + BLOB{8, 6, 0x50}), "Usb Class(AB,CD,8,6,50)"},
      {Node(3, 0x12, U16(1) + U16(0x8000) + U16(3)), "Sata(1,3)"},
      {Node(3, 0x12, U16(1) + U16(2) + U16(3)), "Sata(1,2,3)"},
      {Node(3, 6, U32(0xAB)), "I2O(AB)"},
      {Node(3, 0x0B, Counting(32, 9) + BLOB{1}), "Mac(090A0B0C0D0E)"},
      {Node(3, 0x0B, BLOB(32) + BLOB{6}), "Mac(" + std::string(64, '0') + ")"},
      {Node(3, 0x0C, BLOB(4) + BLOB{192, 168, 0, 1} + U16(1) + U16(3260)), "IPv4(192.168.0.1:3260)"},
      {Node(3, 0x0D, BLOB(16) + Counting(16)), "IPv6(0001:0203:0405:0607:0809:0A0B:0C0D:0E0F)"},
      {Node(3, 9, U32(1) + Guid + U64(2) + U64(3) + U64(0xA00000000)), "Infiniband(1," + GuidText + ",2,3,A00000000)"},
      {Node(3, 0x0E, U32(0) + U64(115200) + BLOB{8, 1, 1}), "Uart(115200,N,8,1)"},
      {Node(3, 0x0E, U32(0) + U64(0) + BLOB{0, 5, 2}), "Uart(DEFAULT,S,D,1.5)"},
      {Node(3, 0x0E, U32(0) + U64(9) + BLOB{7, 6, 4}), "Uart(9,x,7,x)"},
      {Vendor(SOME_OWNER), "VenMsg(" + GuidText + ")"},
      {Vendor("E0C14753-F9BE-11D2-9A0C-0090273FC14D"_guid), "VenPcAnsi()"},
      {Vendor("DFA66065-B419-11D3-9A2D-0090273FC14D"_guid), "VenVt100()"},
      {Vendor("7BAEC70B-57E0-4C76-8E87-2F9E28088343"_guid), "VenVt100Plus()"},
      {Vendor("AD15A0D6-8BEC-4ACF-A073-D01DE77E2D88"_guid), "VenUft8()"},
      {Vendor("EBA4E8D2-3858-41EC-A281-2647BA9660D0"_guid), "DebugPort()"},
      {FlowControl(U32(6)), "UartFlowCtrl(XonXoff)"},
      {Sas(0), "SAS(A00000001,2,3,NoTopology,0,0,0,E)"},
      {Sas(0x7F11), "SAS(A00000001,2,3,SATA,Internal,Direct,0,E)"},
      {Sas(0x7F62), "SAS(A00000001,2,3,SAS,External,Expanded,7F,E)"},
      {Sas(3), "SAS(A00000001,2,3,0,0,0,0,E)"},
      {Node(3, 0x13, U16(0) + U16(0x1002) + U64(5) + U16(10) + Ascii("iqn") + BLOB{0}),
       "iSCSI(iqn,A,5,CRC32C,None,CHAP_UNI,TCP)"},
      {Node(3, 0x13, U16(1) + U16(0x1808) + BLOB(11)), "iSCSI(,0,0,None,CRC32C,None,reserved)"},
      {Node(3, 0x14, U16(100)), "Vlan(100)"},
      {HardDrive(1), "HD(Part12,Sig0BADCAFE)"},
      {HardDrive(2), "HD(Part12,Sig" + GuidText + ")"},
      {HardDrive(0), "HD(Part12,MBRType=01,SigType=00)"},
      {Node(4, 2, U32(10)), "CDROM(EntryA)"},
      {Node(4, 3, Guid), "VenMedia(" + GuidText + ")"},
      {Node(4, 4, Terminated(STRING{u"\\a%d"})), "\\a%d"},
      {Node(4, 5, Guid), "Media(" + GuidText + ")"},
      {Node(4, 7, Guid), "Fv(" + GuidText + ")"},
      {Node(4, 6, Guid), GuidText},
      {Node(4, 8, U32(0) + U64(16) + U64(0x100000000)), "Offset(10,100000000)"},
      {Node(5, 1, U16(2)), "Legacy-Harddrive"},
      {Node(5, 1, U16(0x80)), "Legacy-BEV"},
      {Node(5, 1, U16(7)), "Legacy-?"},
  };
  for (const auto &[Bytes, Text] : Cases) {
    EXPECT_EQ(TextOf(Bytes), Text);
    EXPECT_EQ(TextOf(Node(Bytes[0], Bytes[1], Part(Bytes, 4, Bytes.size() - 5))), "?") << Text;
  }
}

TEST_F(DevicePathText, WholePaths) {
  const BLOB Pci = PciNode(1);
  const std::pair<BLOB, std::string> Cases[] = {
      {{}, ""},
      {Pci + Node(0x7F, 1) + Pci, "Pci(1|0),/Pci(1|0)"},
      {Pci + Node(3, 0x17, BLOB(12)) + Pci, "Pci(1|0)/?/Pci(1|0)"},
      {Pci + FlowControl(U32(3)) + Pci, "Pci(1|0)//Pci(1|0)"},
      {Pci + Hex("01 01 03 00") + Pci, "Pci(1|0)"},
      {Node(3, 0x11, {0}) + Node(4, 4, Terminated(STRING{u"odd"})), "Unit(0)/odd"},
      {Node(1, 4, BLOB(16) + Hex("0A FF")), "VenHw(00000000-0000-0000-0000-000000000000,0AFF)"},
      {Node(2, 3, U32(1) + U32(2) + U32(3) + BLOB(3)), "AcpiAdr(1,2,3)"},
      {Node(2, 2, BLOB(12) + Ascii({"H\0U\0C", 5})), "AcpiEx(00000000,00000000,0,H,C,U)"},
      {Node(2, 2, BLOB(12) + Ascii({"\0U\0\0", 4})), "AcpiExp(00000000,00000000,U)"},
  };
  for (const auto &[Bytes, Text] : Cases) {
    EXPECT_EQ(TextOf(Bytes), Text);
  }
}

TEST_F(DevicePathText, APieceThatDoesNotFitIsDroppedWhole) {
  TEXT_ACCUMULATOR Line{};
  for (const auto &[Piece, Total] : {std::pair{479, 0U}, {470, 470U}, {10, 470U}, {5, 475U}, {4, 475U}, {3, 478U}}) {
    AppendFormattedText(&Line, u"%s", STRING(Piece, u'x').c_str());
    EXPECT_EQ(Line.ByteLength, 2 * Total);
  }
  EXPECT_EQ(Take(Line.Str), STRING(478, u'x'));
}

TEST_F(DevicePathText, ThePlatformsOwnConversionComesFirst) {
  EFI_DEVICE_PATH_TO_TEXT_PROTOCOL Platform{
      .ConvertDevicePathToText = [](auto *, BOOLEAN DisplayOnly, BOOLEAN Shortcuts) {
        return !DisplayOnly && Shortcuts ? DuplicateText(u"theirs").Release() : nullptr;
      }};
  FIRMWARE::Install(&Platform);
  EXPECT_EQ(TextOf(PciNode(1)), "theirs");
  EXPECT_EQ(Take(DevicePathToDisplayText(nullptr)), u"");
  Firmware.Allocations.FailIn(1);
  EXPECT_EQ(DevicePathToDisplayText(&END_DEVICE_PATH_NODE), nullptr);
  EXPECT_THAT(Firmware.TakeAssertions(), ElementsAre("ToText != ((void *) 0)"));
}
