#include "framework/DevicePathFromText.h"
#include "framework/FirmwareVolume.h"
#include "framework/Language.h"
#include "framework/Print.h"
#include "tests/support/Test.h"
#include "uefi/FirmwareVolume.h"

using Framework = FIRMWARE_TEST;

TEST_F(Framework, BytesNeverWrapOrLeaveTheirBounds) {
  const BLOB Four = Hex("01 02 03 04");
  const BYTES Bytes = View(Four);
  EXPECT_EQ(Bytes.Read<UINT16>(1), 0x0302);
  EXPECT_TRUE(Bytes.Slice(4, 0));
  EXPECT_FALSE(Bytes.Read<UINT16>(3));
  EXPECT_FALSE(Bytes.Slice(2, SIZE_MAX));
  EXPECT_FALSE(Bytes.Slice(SIZE_MAX, 2));
  EXPECT_EQ(Bytes.From(5).Size, 0U);
  EXPECT_FALSE(Allocate<UINT64>(SIZE_MAX / 8 + 2));
}

TEST_F(Framework, PrintsEveryPlaceholder) {
  CHAR16 Line[80];
  EXPECT_EQ(Print(Line, u"%x %lx", 0x1'0000'00ABU, 0x1'0000'00ABU), u"AB 1000000AB");
  EXPECT_EQ(Print(Line, u"%02x %04x %08x %016LX %02x", 5, 0xAB, 1, 527, 0x123),
            u"05 00AB 00000001 000000000000020F 123");
  EXPECT_EQ(Print(Line, u"%d %d %ld %ld", 0, 0x80000000U, 0x80000000U, INT64_MIN),
            u"0 -2147483648 2147483648 -9223372036854775808");
  EXPECT_EQ(Print(Line, u"%c%s %a", u'日', u"本", "ascii"), u"日本 ascii");
  EXPECT_EQ(Print(Line, u"%g", &SOME_OWNER), u"0BADCAFE-1111-2222-3333-444455556666");
  EXPECT_EQ(Print(Line, u"%r, %r", EFI_NOT_FOUND, EFI_ERROR_BIT | 0x77), u"Not Found, 8000000000000077");
  CHAR8 Short[5];
  EXPECT_EQ(Print(Short, "ab%a", "cdef"), "abcd");
  EXPECT_STREQ(Short, "abcd");
}

TEST_F(Framework, ChoosesTheBestLanguage) {
  constexpr ASCII SUPPORTED = "en-US;fr-FR;zh-Hans";
  EXPECT_EQ(BestLanguage(SUPPORTED, {"", "fr-CA", "en"}), "fr-FR");
  EXPECT_EQ(BestLanguage(SUPPORTED, {"zh-Hans-CN;en-US"}), "zh-Hans");
  EXPECT_EQ(BestLanguage(SUPPORTED, {"it-IT", "-", ";fr"}), "");
}

TEST_F(Framework, ConvertsTextToDevicePaths) {
  const auto Convert = [](TEXT Text) -> std::optional<BLOB> {
    const auto Path = DevicePathFromText(Text);
    return Path ? std::optional{Copy({Path.Get(), DevicePathNodes(Path.Get()).Size + 4})} : std::nullopt;
  };
  const std::pair<TEXT, BLOB> Good[] = {
      {u"PciRoot(0x0)/Pci(0x1D,0x7)/USB(0x2,1)/Unit(10)",
       Hex("02010C00 D041030A 00000000  01010600 07 1D  03050600 02 01  03110500 0A")},
      {u"PcieRoot(1)/Ctrl(0x10203)", Hex("02010C00 D041080A 01000000  01050800 03020100")},
      {u"Acpi(PNP0501,2)/Acpi(0x1234)/Acpi()",
       Hex("02010C00 D0410105 02000000  02010C00 34120000 00000000  02010C00 00000000 00000000")},
      {u"VenHw(0badcafe-1111-2222-3333-444455556666,01fF)", Hex("01041600") + Raw(SOME_OWNER) + Hex("01 FF")},
      {u"", {}},
  };
  for (const auto &[Text, Nodes] : Good) {
    EXPECT_EQ(Convert(Text), Nodes + EndNode()) << Narrow(Text);
  }
  for (const TEXT Text : {u"PciRoot(0)/Sata(0,0,0)", u"Pci(1,2", u"Pci", u"Pci(0x100,0)", u"Pci(1,2,3)", u"Pci(1x,2)",
                          u"Pci(1,2)//USB(0,0)", u"VenHw(0badcafe)", u"Acpi(PNP05,0)",
                          u"VenHw(0badcafe-1111-2222-3333-444455556666,1)"}) {
    EXPECT_EQ(Convert(Text), std::nullopt) << Narrow(Text);
  }
}

TEST_F(Framework, ReadsFromItsOwnFirmwareVolumeFirst) {
  struct ONE_FILE_VOLUME : EFI_FIRMWARE_VOLUME2_PROTOCOL {
    EFI_GUID File;
    UINT8 Contents;
  };
  const EFI_FIRMWARE_VOLUME2_PROTOCOL Reader{
      .ReadSection = [](auto *This, const EFI_GUID *File, UINT8, UINTN, void **Buffer, UINTN *Size, UINT32 *) {
        const auto *Volume = static_cast<const ONE_FILE_VOLUME *>(This);
        *Buffer = *File == Volume->File ? Concatenate({BytesOf(Volume->Contents)}).Release() : nullptr;
        *Size = 1;
        return *Buffer != nullptr ? EFI_SUCCESS : EFI_NOT_FOUND;
      }};
  const ONE_FILE_VOLUME Volumes[] = {{Reader, SOME_OWNER, 1}, {Reader, EFI_CERT_X509_GUID, 2}, {Reader, SOME_OWNER, 3}};
  EFI_LOADED_IMAGE_PROTOCOL Image{};
  for (const EFI_FIRMWARE_VOLUME2_PROTOCOL &Volume : Volumes) {
    Image.DeviceHandle = FIRMWARE::Install(&Volume);
  }
  gImageHandle = FIRMWARE::Install(&Image);

  BUFFER Section;
  ASSERT_EQ(ReadSectionFromAnyVolume(SOME_OWNER, 0x19, 0, &Section), EFI_SUCCESS);
  EXPECT_EQ(Copy(Section.View()), BLOB{3});
  ASSERT_EQ(ReadSectionFromAnyVolume(EFI_CERT_X509_GUID, 0x19, 0, &Section), EFI_SUCCESS);
  EXPECT_EQ(Copy(Section.View()), BLOB{2});
  EXPECT_EQ(ReadSectionFromAnyVolume(EFI_CERT_SHA1_GUID, 0x19, 0, &Section), EFI_NOT_FOUND);
}
