#include "file-explorer/DevicePathNodes.h"

#include <algorithm>

#include "uefi/DevicePath.h"

namespace {

// A node's fields by their offsets. The table's lengths say which ones a formatter can count on.
struct NODE : BYTES {
  UINT8 U8(UINTN Offset) const { return Read<UINT8>(Offset).value_or(0); }
  UINT16 U16(UINTN Offset) const { return Read<UINT16>(Offset).value_or(0); }
  UINT32 U32(UINTN Offset) const { return Read<UINT32>(Offset).value_or(0); }
  UINT64 U64(UINTN Offset) const { return Read<UINT64>(Offset).value_or(0); }
  EFI_GUID Guid(UINTN Offset) const { return Read<EFI_GUID>(Offset).value_or(EFI_GUID{}); }
};

using DevicePathNodeFormatter = void (*)(TEXT_ACCUMULATOR *Str, NODE Node);

template <UINTN COUNT>
TEXT Choose(UINTN Index, const TEXT (&Texts)[COUNT], TEXT Otherwise) {
  return Index < COUNT ? Texts[Index] : Otherwise;
}

constexpr bool Bit(UINT32 Value, UINTN Number) { return (Value >> Number & 1) != 0; }

void AppendHexBytes(TEXT_ACCUMULATOR *Str, BYTES Bytes) {
  for (const UINT8 Byte : Bytes) {
    AppendFormattedText(Str, u"%02x", Byte);
  }
}

void FormatUnknown(TEXT_ACCUMULATOR *Str, NODE) { AppendFormattedText(Str, u"?"); }

void FormatPci(TEXT_ACCUMULATOR *Str, NODE Node) { AppendFormattedText(Str, u"Pci(%x|%x)", Node.U8(5), Node.U8(4)); }

void FormatPcCard(TEXT_ACCUMULATOR *Str, NODE Node) { AppendFormattedText(Str, u"Pcmcia(Function%x)", Node.U8(4)); }

void FormatMemoryMapped(TEXT_ACCUMULATOR *Str, NODE Node) {
  AppendFormattedText(Str, u"MemMap(%d:%lx-%lx)", Node.U32(4), Node.U64(8), Node.U64(16));
}

void FormatController(TEXT_ACCUMULATOR *Str, NODE Node) { AppendFormattedText(Str, u"Ctrl(%d)", Node.U32(4)); }

bool IsPnpId(UINT32 Id) { return (Id & 0xFFFF) == PNP_EISA_VENDOR; }

void FormatAcpi(TEXT_ACCUMULATOR *Str, NODE Node) {
  const UINT32 Hid = Node.U32(4);
  if (IsPnpId(Hid)) {
    AppendFormattedText(Str, u"Acpi(PNP%04x,%x)", Hid >> 16, Node.U32(8));
  } else {
    AppendFormattedText(Str, u"Acpi(%08x,%x)", Hid, Node.U32(8));
  }
}

void FormatExpandedAcpi(TEXT_ACCUMULATOR *Str, NODE Node) {
  const BYTES Tail = Node.From(16);
  ASCII Strings{reinterpret_cast<const CHAR8 *>(Tail.Data), Tail.Size};
  const ASCII HidString = TakeUntil(Strings, '\0');
  const ASCII UidString = TakeUntil(Strings, '\0');
  const ASCII CidString = TakeUntil(Strings, '\0');
  const auto Shown = [](ASCII String) { return String.empty() ? "\"\"" : String; };

  const UINT32 Uid = Node.U32(8);
  const bool ShortForm = HidString.empty() && CidString.empty() && Uid == 0;
  AppendFormattedText(Str, ShortForm ? u"AcpiExp(" : u"AcpiEx(");
  for (const UINT32 Id : {Node.U32(4), Node.U32(12)}) {
    AppendFormattedText(Str, IsPnpId(Id) ? u"PNP%04x," : u"%08x,", IsPnpId(Id) ? Id >> 16 : Id);
  }
  if (!ShortForm) {
    AppendFormattedText(Str, u"%x,", Uid);
    AppendFormattedText(Str, u"%a,", Shown(HidString));
    AppendFormattedText(Str, u"%a,", Shown(CidString));
  }
  AppendFormattedText(Str, u"%a)", Shown(UidString));
}

void FormatAcpiAdr(TEXT_ACCUMULATOR *Str, NODE Node) {
  AppendFormattedText(Str, u"AcpiAdr(%x", Node.U32(4));
  for (UINTN Offset = 8; const auto Address = Node.Read<UINT32>(Offset); Offset += sizeof(UINT32)) {
    AppendFormattedText(Str, u",%x", *Address);
  }
  AppendFormattedText(Str, u")");
}

void FormatAtapi(TEXT_ACCUMULATOR *Str, NODE Node) {
  AppendFormattedText(Str, u"Ata(%s,%s)", Choose(Node.U8(4), {u"Primary"}, u"Secondary"),
                      Choose(Node.U8(5), {u"Master"}, u"Slave"));
}

void FormatScsi(TEXT_ACCUMULATOR *Str, NODE Node) {
  AppendFormattedText(Str, u"Scsi(Pun%x,Lun%x)", Node.U16(4), Node.U16(6));
}

void FormatFibreChannel(TEXT_ACCUMULATOR *Str, NODE Node) {
  AppendFormattedText(Str, u"Fibre(Wwn%lx,Lun%x)", Node.U64(8), Node.U64(16));
}

void Format1394(TEXT_ACCUMULATOR *Str, NODE Node) { AppendFormattedText(Str, u"1394(%lx)", Node.U64(8)); }

void FormatUsb(TEXT_ACCUMULATOR *Str, NODE Node) { AppendFormattedText(Str, u"Usb(%x,%x)", Node.U8(4), Node.U8(5)); }

void FormatUsbWwid(TEXT_ACCUMULATOR *Str, NODE Node) {
  AppendFormattedText(Str, u"UsbWwid(%x,%x,%x,\"WWID\")", Node.U16(6), Node.U16(8), Node.U16(4));
}

void FormatLogicalUnit(TEXT_ACCUMULATOR *Str, NODE Node) { AppendFormattedText(Str, u"Unit(%x)", Node.U8(4)); }

void FormatUsbClass(TEXT_ACCUMULATOR *Str, NODE Node) {
  AppendFormattedText(Str, u"Usb Class(%x,%x,%x,%x,%x)", Node.U16(4), Node.U16(6), Node.U8(8), Node.U8(9), Node.U8(10));
}

void FormatSata(TEXT_ACCUMULATOR *Str, NODE Node) {
  const UINT16 MultiplierPort = Node.U16(6);
  if (Bit(MultiplierPort, 15)) {
    AppendFormattedText(Str, u"Sata(%x,%x)", Node.U16(4), Node.U16(8));
  } else {
    AppendFormattedText(Str, u"Sata(%x,%x,%x)", Node.U16(4), MultiplierPort, Node.U16(8));
  }
}

void FormatI2o(TEXT_ACCUMULATOR *Str, NODE Node) { AppendFormattedText(Str, u"I2O(%x)", Node.U32(4)); }

void FormatMac(TEXT_ACCUMULATOR *Str, NODE Node) {
  const bool IsEthernet = Node.U8(36) <= 1;
  AppendFormattedText(Str, u"Mac(");
  AppendHexBytes(Str, *Node.Slice(4, IsEthernet ? 6 : 32));
  AppendFormattedText(Str, u")");
}

void FormatIpv4(TEXT_ACCUMULATOR *Str, NODE Node) {
  AppendFormattedText(Str, u"IPv4(%d.%d.%d.%d:%d)", Node.U8(8), Node.U8(9), Node.U8(10), Node.U8(11), Node.U16(14));
}

void FormatIpv6(TEXT_ACCUMULATOR *Str, NODE Node) {
  const auto Group = [Node](UINTN Index) { return __builtin_bswap16(Node.U16(20 + 2 * Index)); };
  AppendFormattedText(Str, u"IPv6(%04x:%04x:%04x:%04x:%04x:%04x:%04x:%04x)", Group(0), Group(1), Group(2), Group(3),
                      Group(4), Group(5), Group(6), Group(7));
}

void FormatInfiniBand(TEXT_ACCUMULATOR *Str, NODE Node) {
  const EFI_GUID PortGid = Node.Guid(8);
  AppendFormattedText(Str, u"Infiniband(%x,%g,%lx,%lx,%lx)", Node.U32(4), &PortGid, Node.U64(24), Node.U64(32),
                      Node.U64(40));
}

void FormatUart(TEXT_ACCUMULATOR *Str, NODE Node) {
  const TEXT Parity = Choose(Node.U8(17), {u"D", u"N", u"E", u"O", u"M", u"S"}, u"x");
  if (const UINT64 BaudRate = Node.U64(8); BaudRate == 0) {
    AppendFormattedText(Str, u"Uart(DEFAULT,%s,", Parity);
  } else {
    AppendFormattedText(Str, u"Uart(%ld,%s,", BaudRate, Parity);
  }
  const UINT8 DataBits = Node.U8(16);
  AppendFormattedText(Str, DataBits == 0 ? u"D," : u"%d,", DataBits);
  AppendFormattedText(Str, u"%s)", Choose(Node.U8(18), {u"D", u"1", u"1.5", u"2"}, u"x"));
}

void FormatIscsi(TEXT_ACCUMULATOR *Str, NODE Node) {
  const auto TargetName = TerminatedAscii(Node.From(18));
  if (!TargetName) {
    return FormatUnknown(Str, Node);
  }
  const UINT16 Login = Node.U16(6);
  AppendFormattedText(Str, u"iSCSI(%a,%x,%lx,", *TargetName, Node.U16(16), Node.U64(8));
  AppendFormattedText(Str, u"%s,", Bit(Login, 1) ? u"CRC32C" : u"None");
  AppendFormattedText(Str, u"%s,", Bit(Login, 3) ? u"CRC32C" : u"None");
  AppendFormattedText(Str, u"%s,", Bit(Login, 11) ? u"None" : Bit(Login, 12) ? u"CHAP_UNI" : u"CHAP_BI");
  AppendFormattedText(Str, u"%s)", Choose(Node.U16(4), {u"TCP"}, u"reserved"));
}

void FormatVlan(TEXT_ACCUMULATOR *Str, NODE Node) { AppendFormattedText(Str, u"Vlan(%d)", Node.U16(4)); }

void FormatHardDrive(TEXT_ACCUMULATOR *Str, NODE Node) {
  const UINT32 Partition = Node.U32(4);
  const UINT8 SignatureType = Node.U8(41);
  if (SignatureType == 1) {
    AppendFormattedText(Str, u"HD(Part%d,Sig%08x)", Partition, Node.U32(24));
  } else if (SignatureType == 2) {
    const EFI_GUID Signature = Node.Guid(24);
    AppendFormattedText(Str, u"HD(Part%d,Sig%g)", Partition, &Signature);
  } else {
    AppendFormattedText(Str, u"HD(Part%d,MBRType=%02x,SigType=%02x)", Partition, Node.U8(40), SignatureType);
  }
}

void FormatCdRom(TEXT_ACCUMULATOR *Str, NODE Node) { AppendFormattedText(Str, u"CDROM(Entry%x)", Node.U32(4)); }

void FormatFilePath(TEXT_ACCUMULATOR *Str, NODE Node) {
  const auto Name = TerminatedText(Node.From(4));
  if (!Name) {
    return FormatUnknown(Str, Node);
  }
  // The name may be unaligned. One that does not fit here does not fit the line.
  CHAR16 Aligned[TEXT_ACCUMULATOR_MAX_SIZE / sizeof(CHAR16)];
  if (Name->Size <= sizeof(Aligned)) {
    Name->CopyTo(Aligned);
    AppendFormattedText(Str, u"%s", TEXT{Aligned, Name->Size / sizeof(CHAR16)});
  }
}

void AppendNodeGuid(TEXT_ACCUMULATOR *Str, TEXT Format, NODE Node) {
  const EFI_GUID Guid = Node.Guid(4);
  AppendFormattedText(Str, Format, &Guid);
}

void FormatMediaProtocol(TEXT_ACCUMULATOR *Str, NODE Node) { AppendNodeGuid(Str, u"Media(%g)", Node); }

void FormatFirmwareVolume(TEXT_ACCUMULATOR *Str, NODE Node) { AppendNodeGuid(Str, u"Fv(%g)", Node); }

void FormatFirmwareFile(TEXT_ACCUMULATOR *Str, NODE Node) { AppendNodeGuid(Str, u"%g", Node); }

void FormatOffsetRange(TEXT_ACCUMULATOR *Str, NODE Node) {
  AppendFormattedText(Str, u"Offset(%lx,%lx)", Node.U64(8), Node.U64(16));
}

void FormatLegacyBoot(TEXT_ACCUMULATOR *Str, NODE Node) {
  const UINT16 Type = Node.U16(4);
  AppendFormattedText(
      Str, u"Legacy-%s",
      Choose(Type, {u"?", u"Floppy", u"Harddrive", u"CDROM", u"PCMCIA", u"Usb", u"Net"}, Type == 0x80 ? u"BEV" : u"?"));
}

void FormatEndOfInstance(TEXT_ACCUMULATOR *Str, NODE) { AppendFormattedText(Str, u","); }

void FormatFlowControl(TEXT_ACCUMULATOR *Str, NODE Node) {
  const auto Map = Node.Read<UINT32>(20);
  if (!Map) {
    return FormatUnknown(Str, Node);
  }
  if (const TEXT Kind = Choose(*Map & 3, {u"None", u"Hardware", u"XonXoff"}, {}); !Kind.empty()) {
    AppendFormattedText(Str, u"UartFlowCtrl(%s)", Kind);
  }
}

void FormatSas(TEXT_ACCUMULATOR *Str, NODE Node) {
  const auto TargetPort = Node.Read<UINT16>(42);
  if (!TargetPort) {
    return FormatUnknown(Str, Node);
  }
  AppendFormattedText(Str, u"SAS(%lx,%lx,%x,", Node.U64(24), Node.U64(32), *TargetPort);
  const UINT16 Topology = Node.U16(40);
  if (const UINT16 Detail = Topology & 0xF; Detail == 1 || Detail == 2) {
    AppendFormattedText(Str, u"%s,%s,%s,", Bit(Topology, 4) ? u"SATA" : u"SAS",
                        Bit(Topology, 5) ? u"External" : u"Internal", Bit(Topology, 6) ? u"Expanded" : u"Direct");
    AppendFormattedText(Str, u"%x,", Detail == 2 ? Topology >> 8 : 0);
  } else {
    AppendFormattedText(Str, Detail == 0 ? u"NoTopology,0,0,0," : u"0,0,0,0,");
  }
  AppendFormattedText(Str, u"%x)", Node.U32(20));
}

// Returns false for a GUID that has no form of its own.
bool FormatKnownMessagingVendor(TEXT_ACCUMULATOR *Str, NODE Node) {
  static constexpr std::pair<EFI_GUID, TEXT> PLAIN_NODES[] = {
      {EFI_PC_ANSI_GUID, u"VenPcAnsi()"},
      {EFI_VT_100_GUID, u"VenVt100()"},
      {EFI_VT_100_PLUS_GUID, u"VenVt100Plus()"},
      {EFI_VT_UTF8_GUID, u"VenUft8()"},  // Spelled so.
      {EFI_DEBUGPORT_PROTOCOL_GUID, u"DebugPort()"},
  };
  const EFI_GUID Vendor = Node.Guid(4);
  for (const auto &[Guid, Text] : PLAIN_NODES) {
    if (Vendor == Guid) {
      AppendFormattedText(Str, Text);
      return true;
    }
  }
  if (Vendor == EFI_UART_FLOW_CONTROL_GUID) {
    FormatFlowControl(Str, Node);
    return true;
  }
  if (Vendor == EFI_SAS_DEVICE_PATH_GUID) {
    FormatSas(Str, Node);
    return true;
  }
  return false;
}

void FormatVendor(TEXT_ACCUMULATOR *Str, NODE Node) {
  const UINT8 Type = Node.U8(0);
  if (Type == MESSAGING_DEVICE_PATH && FormatKnownMessagingVendor(Str, Node)) {
    return;
  }
  AppendNodeGuid(Str,
                 Type == HARDWARE_DEVICE_PATH ? u"VenHw(%g"
                 : Type == MEDIA_DEVICE_PATH  ? u"VenMedia(%g"
                                              : u"VenMsg(%g",
                 Node);
  if (const BYTES Data = Node.From(20); Data.Size != 0) {
    AppendFormattedText(Str, u",");
    AppendHexBytes(Str, Data);
  }
  AppendFormattedText(Str, u")");
}

struct NODE_KIND {
  UINT8 Type;
  UINT8 SubType;
  UINT8 MinimumLength;  // Up to the end of the last field that is printed.
  DevicePathNodeFormatter Format;
};

constexpr NODE_KIND DevicePathNodeTable[] = {
    {HARDWARE_DEVICE_PATH, HW_PCI_DP, 6, FormatPci},
    {HARDWARE_DEVICE_PATH, HW_PCCARD_DP, 5, FormatPcCard},
    {HARDWARE_DEVICE_PATH, HW_MEMMAP_DP, 24, FormatMemoryMapped},
    {HARDWARE_DEVICE_PATH, HW_VENDOR_DP, 20, FormatVendor},
    {HARDWARE_DEVICE_PATH, HW_CONTROLLER_DP, 8, FormatController},
    {ACPI_DEVICE_PATH, ACPI_DP, 12, FormatAcpi},
    {ACPI_DEVICE_PATH, ACPI_EXTENDED_DP, 16, FormatExpandedAcpi},
    {ACPI_DEVICE_PATH, ACPI_ADR_DP, 8, FormatAcpiAdr},
    {MESSAGING_DEVICE_PATH, MSG_ATAPI_DP, 6, FormatAtapi},
    {MESSAGING_DEVICE_PATH, MSG_SCSI_DP, 8, FormatScsi},
    {MESSAGING_DEVICE_PATH, MSG_FIBRECHANNEL_DP, 24, FormatFibreChannel},
    {MESSAGING_DEVICE_PATH, MSG_1394_DP, 16, Format1394},
    {MESSAGING_DEVICE_PATH, MSG_USB_DP, 6, FormatUsb},
    {MESSAGING_DEVICE_PATH, MSG_USB_WWID_DP, 10, FormatUsbWwid},
    {MESSAGING_DEVICE_PATH, MSG_DEVICE_LOGICAL_UNIT_DP, 5, FormatLogicalUnit},
    {MESSAGING_DEVICE_PATH, MSG_USB_CLASS_DP, 11, FormatUsbClass},
    {MESSAGING_DEVICE_PATH, MSG_SATA_DP, 10, FormatSata},
    {MESSAGING_DEVICE_PATH, MSG_I2O_DP, 8, FormatI2o},
    {MESSAGING_DEVICE_PATH, MSG_MAC_ADDR_DP, 37, FormatMac},
    {MESSAGING_DEVICE_PATH, MSG_IPV4_DP, 16, FormatIpv4},
    {MESSAGING_DEVICE_PATH, MSG_IPV6_DP, 36, FormatIpv6},
    {MESSAGING_DEVICE_PATH, MSG_INFINIBAND_DP, 48, FormatInfiniBand},
    {MESSAGING_DEVICE_PATH, MSG_UART_DP, 19, FormatUart},
    {MESSAGING_DEVICE_PATH, MSG_VENDOR_DP, 20, FormatVendor},
    {MESSAGING_DEVICE_PATH, MSG_ISCSI_DP, 18, FormatIscsi},
    {MESSAGING_DEVICE_PATH, MSG_VLAN_DP, 6, FormatVlan},
    {MEDIA_DEVICE_PATH, MEDIA_HARDDRIVE_DP, 42, FormatHardDrive},
    {MEDIA_DEVICE_PATH, MEDIA_CDROM_DP, 8, FormatCdRom},
    {MEDIA_DEVICE_PATH, MEDIA_VENDOR_DP, 20, FormatVendor},
    {MEDIA_DEVICE_PATH, MEDIA_FILEPATH_DP, 4, FormatFilePath},
    {MEDIA_DEVICE_PATH, MEDIA_PROTOCOL_DP, 20, FormatMediaProtocol},
    {MEDIA_DEVICE_PATH, MEDIA_FIRMWARE_VOLUME_DP, 20, FormatFirmwareVolume},
    {MEDIA_DEVICE_PATH, MEDIA_FIRMWARE_FILE_DP, 20, FormatFirmwareFile},
    {MEDIA_DEVICE_PATH, MEDIA_RELATIVE_OFFSET_RANGE_DP, 24, FormatOffsetRange},
    {BBS_DEVICE_PATH, BBS_BBS_DP, 6, FormatLegacyBoot},
    {END_DEVICE_PATH_TYPE, END_INSTANCE_DEVICE_PATH_SUBTYPE, 4, FormatEndOfInstance},
};
static_assert(std::size(DevicePathNodeTable) == 36);

}  // namespace

void AppendNodeText(TEXT_ACCUMULATOR *Str, BYTES Node) {
  const NODE Fields{Node};
  const auto *Kind = std::find_if(std::begin(DevicePathNodeTable), std::end(DevicePathNodeTable), [&](NODE_KIND Row) {
    return Row.Type == Fields.U8(0) && Row.SubType == Fields.U8(1) && Row.MinimumLength <= Node.Size;
  });
  (Kind != std::end(DevicePathNodeTable) ? Kind->Format : FormatUnknown)(Str, Fields);
}
