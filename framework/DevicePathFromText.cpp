#include "framework/DevicePathFromText.h"

namespace {

constexpr UINT32 PCI_ROOT_HID = 0x0A03 << 16 | PNP_EISA_VENDOR;
constexpr UINT32 PCIE_ROOT_HID = 0x0A08 << 16 | PNP_EISA_VENDOR;

// Reads a node's arguments in order and writes its fields. One bad argument spoils the conversion.
struct NODE_WRITER {
  TEXT Arguments;
  UINT8 *Next;
  bool Valid = true;

  void Put(const auto &Field) { Next = BytesOf(Field).CopyTo(Next); }

  UINT64 Checked(std::optional<UINT64> Value, UINT64 Largest) {
    Valid = Valid && Value && *Value <= Largest;
    return Value.value_or(0);
  }

  template <class T>
  T Hex(TEXT Digits) {
    return static_cast<T>(Checked(ParseNumber(Digits, 16), static_cast<T>(~T{0})));
  }

  // Decimal, or hexadecimal after "0x". An argument that is left out is 0.
  template <class T>
  T Number() {
    const TEXT Text = TakeUntil(Arguments, u',');
    if (Text.starts_with(u"0x") || Text.starts_with(u"0X")) {
      return Hex<T>(Text.substr(2));
    }
    return Text.empty() ? 0 : static_cast<T>(Checked(ParseNumber(Text, 10), static_cast<T>(~T{0})));
  }

  // Three letters and four digits, as in PNP0A03, or a plain number.
  UINT32 EisaId() {
    if (Arguments.empty() || Arguments.front() < u'A') {
      return Number<UINT32>();
    }
    const TEXT Text = TakeUntil(Arguments, u',');
    if (Text.size() != 7) {
      Valid = false;
      return 0;
    }
    UINT32 Vendor = 0;
    for (const CHAR16 Letter : Text.substr(0, 3)) {
      Valid = Valid && Letter >= u'A' && Letter <= u'Z';
      Vendor = Vendor << 5 | (Letter & 0x1F);
    }
    return UINT32{Hex<UINT16>(Text.substr(3))} << 16 | Vendor;
  }

  void PutHexBytes(TEXT Digits) {
    Valid = Valid && Digits.size() % 2 == 0;
    for (; Digits.size() >= 2; Digits.remove_prefix(2)) {
      Put(Hex<UINT8>(Digits.substr(0, 2)));
    }
  }

  void PutGuid() {
    const TEXT Text = TakeUntil(Arguments, u',');
    if (Text.size() != 36 || Text[8] != u'-' || Text[13] != u'-' || Text[18] != u'-' || Text[23] != u'-') {
      Valid = false;
      return;
    }
    Put(Hex<UINT32>(Text.substr(0, 8)));
    Put(Hex<UINT16>(Text.substr(9, 4)));
    Put(Hex<UINT16>(Text.substr(14, 4)));
    PutHexBytes(Text.substr(19, 4));
    PutHexBytes(Text.substr(24));
  }

  void PutAcpi(UINT32 Hid) {
    Put(Hid);
    Put(Number<UINT32>());
  }
};

struct NODE_FORM {
  TEXT Name;
  UINT8 Type;
  UINT8 SubType;
  void (*PutFields)(NODE_WRITER &Node);
};

constexpr NODE_FORM NODE_FORMS[] = {
    {u"PciRoot", ACPI_DEVICE_PATH, ACPI_DP, [](NODE_WRITER &Node) { Node.PutAcpi(PCI_ROOT_HID); }},
    {u"PcieRoot", ACPI_DEVICE_PATH, ACPI_DP, [](NODE_WRITER &Node) { Node.PutAcpi(PCIE_ROOT_HID); }},
    {u"Acpi", ACPI_DEVICE_PATH, ACPI_DP, [](NODE_WRITER &Node) { Node.PutAcpi(Node.EisaId()); }},
    {u"Pci", HARDWARE_DEVICE_PATH, HW_PCI_DP,
     [](NODE_WRITER &Node) {
       const auto Device = Node.Number<UINT8>();  // First in the text, last in the node.
       Node.Put(Node.Number<UINT8>());
       Node.Put(Device);
     }},
    {u"Ctrl", HARDWARE_DEVICE_PATH, HW_CONTROLLER_DP, [](NODE_WRITER &Node) { Node.Put(Node.Number<UINT32>()); }},
    {u"VenHw", HARDWARE_DEVICE_PATH, HW_VENDOR_DP,
     [](NODE_WRITER &Node) {
       Node.PutGuid();
       Node.PutHexBytes(TakeUntil(Node.Arguments, u','));
     }},
    {u"USB", MESSAGING_DEVICE_PATH, MSG_USB_DP,
     [](NODE_WRITER &Node) {
       Node.Put(Node.Number<UINT8>());
       Node.Put(Node.Number<UINT8>());
     }},
    {u"Unit", MESSAGING_DEVICE_PATH, MSG_DEVICE_LOGICAL_UNIT_DP,
     [](NODE_WRITER &Node) { Node.Put(Node.Number<UINT8>()); }},
};

// Returns the end of the node, or null when the text is not one of the forms.
UINT8 *ConvertNode(TEXT Text, UINT8 *Start) {
  const TEXT Name = TakeUntil(Text, u'(');
  if (!Text.ends_with(u')')) {
    return nullptr;
  }
  Text.remove_suffix(1);
  for (const NODE_FORM &Form : NODE_FORMS) {
    if (Form.Name != Name) {
      continue;
    }
    NODE_WRITER Node{Text, Start + sizeof(EFI_DEVICE_PATH_PROTOCOL)};
    Form.PutFields(Node);
    if (!Node.Valid || !Node.Arguments.empty() || Node.Next - Start > UINT16_MAX) {
      return nullptr;
    }
    BytesOf(EFI_DEVICE_PATH_PROTOCOL{Form.Type, Form.SubType, static_cast<UINT16>(Node.Next - Start)}).CopyTo(Start);
    return Node.Next;
  }
  return nullptr;
}

}  // namespace

POOL<EFI_DEVICE_PATH_PROTOCOL> DevicePathFromText(TEXT Text) {
  // No form takes more than two bytes for a character of its text; "Acpi()" takes just that.
  const POOL<UINT8> Nodes = Allocate<UINT8>(2 * Text.size());
  if (!Nodes) {
    return {};
  }
  if (Text.starts_with(u'/')) {
    Text.remove_prefix(1);
  }
  UINT8 *End = Nodes.Get();
  while (!Text.empty()) {
    End = ConvertNode(TakeUntil(Text, u'/'), End);
    if (End == nullptr) {
      return {};
    }
  }
  return MakeDevicePath({Nodes.Get(), static_cast<UINTN>(End - Nodes.Get())});
}
