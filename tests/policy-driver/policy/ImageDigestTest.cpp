#include "policy-driver/policy/ImageSignature.h"
#include "tests/support/Test.h"
#include "tests/support/Tools.h"

namespace {

constexpr UINTN PE = 0x40;
constexpr UINTN CHECKSUM = PE + 88;
constexpr UINTN ENTRY = PE + 168;

using OUTCOME = std::pair<EFI_STATUS, BLOB>;

OUTCOME Import(const BLOB &Image, UINT32 Algorithm = 2) {
  POOL<EFI_SIGNATURE_LIST> List;
  UINTN Size = 0;
  const EFI_STATUS Status =
      ImageToHashSignatureList(Image.data(), Image.size(), &SOME_OWNER, Algorithm, List.Out(), &Size);
  return {Status, Copy({List.Get(), Size})};
}

OUTCOME Listed(const EFI_GUID &Type, const BLOB &Digest) { return {EFI_SUCCESS, ListOf(Type, {Digest})}; }

// The bytes of the ranges, each from its start to its end.
BLOB Ranges(const BLOB &Image, const std::vector<std::pair<UINTN, UINTN>> &Bounds) {
  BLOB Bytes;
  for (const auto &[Start, End] : Bounds) {
    Bytes = Bytes + Part(Image, Start, End - Start);
  }
  return Bytes;
}

BLOB Headers(const BLOB &Image, UINTN Entry = ENTRY) {
  return Ranges(Image, {{0, CHECKSUM}, {CHECKSUM + 4, Entry}, {Entry + 8, 0x200}});
}

BLOB WithCertificate(const BLOB &Image, UINT16 Type, const BLOB &Data) {
  const BLOB Table = U32(8 + Data.size()) + U16(0x200) + U16(Type) + Data;
  return Patched(Image, ENTRY, U32(Image.size()) + U32(Table.size())) + Table;
}

BLOB SignedData(const std::string &Oid) { return Hex("30 82") + BLOB(30) + Hex(Oid); }

using ImageDigest = FIRMWARE_TEST;

}  // namespace

TEST_F(ImageDigest, AgreesWithPesignOnUnsignedImages) {
  for (const BLOB &Image : {DriverImage("release"), DriverImage("debug") + Counting(13)}) {
    EXPECT_EQ(Import(Image), Listed(EFI_CERT_SHA256_GUID, PesignDigest(Image)));
  }
}

TEST_F(ImageDigest, AgreesWithOsslsigncodeOnImagesThatItSigned) {
  const auto Sign = [](const std::string &Algorithm) {
    return RunTool(
        "openssl req -x509 -newkey rsa:2048 -noenc -keyout key -subj /CN=Signer -out certificate && "
        "osslsigncode sign -certs certificate -key key -h " +
            Algorithm + " -in image -out signed >&2 && cat signed",
        {{"image", DriverImage("release") + Counting(5)}});
  };
  const std::pair<std::string, EFI_GUID> Cases[] = {{"sha1", EFI_CERT_SHA1_GUID},
                                                    {"sha256", EFI_CERT_SHA256_GUID},
                                                    {"sha384", EFI_CERT_SHA384_GUID},
                                                    {"sha512", EFI_CERT_SHA512_GUID}};
  for (const auto &[Algorithm, Type] : Cases) {
    const BLOB Signed = Sign(Algorithm);
    const BLOB Digits = RunTool("osslsigncode verify -in signed | grep -oP -m1 'Calculated message digest *: \\K\\w+'",
                                {{"signed", Signed}});
    EXPECT_EQ(Import(Signed, Algorithm == "sha512" ? 3 : 4),
              Listed(Type, Hex(std::string{Digits.begin(), Digits.end()})));
  }
  EXPECT_EQ(Import(Sign("md5")).first, EFI_UNSUPPORTED);
}

TEST_F(ImageDigest, AnUnsignedImageGetsTheChosenAlgorithm) {
  const BLOB Image = PeImage(0x200, {});
  EXPECT_EQ(Import(Image, 3), Listed(EFI_CERT_SHA384_GUID, DigestOf("sha384", Headers(Image))));
  EXPECT_EQ(Import(Image, 4), Listed(EFI_CERT_SHA512_GUID, DigestOf("sha512", Headers(Image))));
  for (const UINT32 Algorithm : {0, 1, 5}) {
    EXPECT_EQ(Import(Image, Algorithm), Listed(EFI_CERT_SHA256_GUID, DigestOf("sha256", Headers(Image))));
  }
}

TEST_F(ImageDigest, HashesTheRightBytesInTheRightOrder) {
  const BLOB Plain = PeImage(0x300, {{0x200, 0x100}});
  const BLOB Body = Part(Plain, 0x200);
  const BLOB Shuffled = PeImage(0x300, {{0x280, 0x40}, {0x200, 0x30}, {0xFFFFFF, 0}, {0x200, 0x10}});
  const BLOB FourDirectories = PeImage(0x310, {{0x200, 0x100}}, 4);
  const BLOB Itanium = Patched(Patched(Plain, PE + 4, U16(0x200)), PE + 24, U16(0x10B));
  const BLOB Ia32 = Patched(Patched(Itanium, PE + 4, U16(0x14C)), PE + 116, U32(16));
  const BLOB Signed = WithCertificate(Plain, 2, SignedData("608648016503040201"));
  const BLOB ByGuid = WithCertificate(Plain, 0x0EF1, Raw("A7717414-C616-4977-9420-844712A735BF"_guid));
  const BLOB NoDosHeader = Part(PeImage(0x240, {}), PE);

  const std::pair<BLOB, BLOB> Cases[] = {
      {Shuffled,
       Headers(Shuffled) + Ranges(Shuffled, {{0x200, 0x230}, {0x200, 0x210}, {0x280, 0x2C0}, {0x280, 0x300}})},
      // What stands where the entry would be is the section table, and says nothing about a signature.
      {FourDirectories, Ranges(FourDirectories, {{0, CHECKSUM}, {CHECKSUM + 4, 0x310}})},
      {Itanium, Headers(Itanium) + Body},
      {Ia32, Headers(Ia32, PE + 152) + Body},
      {Patched(Plain, ENTRY, U32(0xFFFFFFFF)), Headers(Plain) + Body},
      {Signed, Headers(Plain) + Body},
      {Signed + BLOB{0xEE}, Headers(Plain) + Body + Part(Signed, 0x300, 1)},
      {ByGuid, Headers(Plain) + Body},
      {NoDosHeader, Ranges(NoDosHeader, {{0, 88}, {92, 168}, {176, 0x200}})},
  };
  for (UINTN Row = 0; const auto &[Image, Hashed] : Cases) {
    EXPECT_EQ(Import(Image), Listed(EFI_CERT_SHA256_GUID, DigestOf("sha256", Hashed))) << "row " << Row++;
  }
}

TEST_F(ImageDigest, RefusesWhatItCannotHash) {
  const BLOB Plain = PeImage(0x300, {{0x200, 0x100}});
  const BLOB Sha256 = SignedData("608648016503040201");
  const BLOB Signed = WithCertificate(Plain, 2, Sha256);
  const std::pair<BLOB, EFI_STATUS> Cases[] = {
      {{'M', 'Z'}, EFI_UNSUPPORTED},
      {Part(Plain, 0, ENTRY + 7), EFI_UNSUPPORTED},
      {Patched(Plain, 0x3C, U32(0xFFFFFFFF)), EFI_UNSUPPORTED},
      {Patched(Plain, PE + 2, {1}), EFI_UNSUPPORTED},
      {Patched(Plain, PE + 4, U16(0xAA64)), EFI_UNSUPPORTED},
      {Patched(Plain, PE + 24, U16(0x107)), EFI_SECURITY_VIOLATION},
      {Patched(Plain, PE + 84, U32(ENTRY + 7)), EFI_SECURITY_VIOLATION},
      {Patched(Plain, PE + 84, U32(0x301)), EFI_SECURITY_VIOLATION},
      {Patched(Plain, PE + 6, U16(0xFFFF)), EFI_SECURITY_VIOLATION},
      {PeImage(0x300, {{0x200, 0x101}}), EFI_SECURITY_VIOLATION},
      {PeImage(0x300, {{0xFFFFFFFF, 2}}), EFI_SECURITY_VIOLATION},
      {Patched(Signed, ENTRY + 4, U32(Signed.size() - 0x300 + 1)), EFI_UNSUPPORTED},
      {Patched(Signed, ENTRY + 4, U32(0xFFFFFFFF)), EFI_UNSUPPORTED},
      {Patched(Signed, ENTRY, U32(Signed.size() - 7)), EFI_UNSUPPORTED},
      {WithCertificate(Plain, 2, Part(Sha256, 0, 40)), EFI_UNSUPPORTED},
      {WithCertificate(Plain, 2, Patched(Sha256, 1, {0x81})), EFI_UNSUPPORTED},
      {WithCertificate(Plain, 2, SignedData("608648016503040204")), EFI_UNSUPPORTED},
      {WithCertificate(Plain, 0x0EF1, Raw(SOME_OWNER)), EFI_ABORTED},
      {WithCertificate(Plain, 0x0EF1, {}), EFI_ABORTED},
      {WithCertificate(Plain, 1, Sha256), EFI_ABORTED},
  };
  for (UINTN Row = 0; const auto &[Image, Status] : Cases) {
    EXPECT_EQ(Import(Image), OUTCOME(Status, {})) << "row " << Row++;
  }
}
