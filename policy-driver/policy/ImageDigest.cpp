#include "policy-driver/policy/ImageDigest.h"

#include <algorithm>
#include <span>
#include <tuple>

#include "framework/Pool.h"
#include "uefi/SignatureList.h"

namespace {

constexpr UINT8 SHA1_OID[] = {0x2B, 0x0E, 0x03, 0x02, 0x1A};
constexpr UINT8 SHA224_OID[] = {0x60, 0x86, 0x48, 0x01, 0x65, 0x03, 0x04, 0x02, 0x04};
constexpr UINT8 SHA256_OID[] = {0x60, 0x86, 0x48, 0x01, 0x65, 0x03, 0x04, 0x02, 0x01};
constexpr UINT8 SHA384_OID[] = {0x60, 0x86, 0x48, 0x01, 0x65, 0x03, 0x04, 0x02, 0x02};
constexpr UINT8 SHA512_OID[] = {0x60, 0x86, 0x48, 0x01, 0x65, 0x03, 0x04, 0x02, 0x03};

const PE_LAYOUT *LayoutByMachine(const PE_HEADER &Header) {
  switch (Header.Machine) {
    case PE_MACHINE_IA32:
    case PE_MACHINE_EBC:
      return &PE32_LAYOUT;
    case PE_MACHINE_ITANIUM:
    case PE_MACHINE_X64:
      return &PE32_PLUS_LAYOUT;
    default:
      return nullptr;
  }
}

const PE_LAYOUT *LayoutByMagic(const PE_HEADER &Header) {
  switch (Header.Magic) {
    case PE32_MAGIC:
      // Some Itanium images are PE32+ and say otherwise.
      return Header.Machine == PE_MACHINE_ITANIUM ? &PE32_PLUS_LAYOUT : &PE32_LAYOUT;
    case PE32_PLUS_MAGIC:
      return &PE32_PLUS_LAYOUT;
    default:
      return nullptr;
  }
}

// Nothing when the headers end before they say.
std::optional<bool> HasCertificateTableEntry(BYTES Headers, const PE_LAYOUT &Layout) {
  const auto DirectoryCount = Headers.Read<UINT32>(Layout.NumberOfRvaAndSizes);
  return DirectoryCount ? std::optional{*DirectoryCount > PE_CERTIFICATE_DIRECTORY_INDEX} : std::nullopt;
}

struct IMAGE_HASHER {
  BYTES Image;
  const HASH_OPERATIONS &Operations;
  void *Context;

  // False also for a range that runs backwards or leaves the image.
  bool Hash(UINTN Start, UINTN End) const {
    const auto Piece = Start <= End ? Image.Slice(Start, End - Start) : std::nullopt;
    return Piece && (Piece->Size == 0 || Operations.Update(Context, Piece->Data, Piece->Size));
  }
};

// Leaves out the two fields that signing changes. Returns the size of the certificate table.
std::optional<UINT32> HashHeaders(const IMAGE_HASHER &Hasher, const PE_HEADER &Header, UINTN PeOffset) {
  const PE_LAYOUT *Layout = LayoutByMagic(Header);
  const auto HasEntry =
      Layout != nullptr ? HasCertificateTableEntry(Hasher.Image.From(PeOffset), *Layout) : std::nullopt;
  const UINTN CheckSum = PeOffset + offsetof(PE_HEADER, CheckSum);
  const UINTN BehindCheckSum = CheckSum + sizeof(Header.CheckSum);
  if (!HasEntry || !Hasher.Hash(0, CheckSum)) {
    return std::nullopt;
  }
  if (!*HasEntry) {
    return Hasher.Hash(BehindCheckSum, Header.SizeOfHeaders) ? std::optional{0U} : std::nullopt;
  }
  const UINTN EntryOffset = PeOffset + Layout->CertificateTableEntry;
  const auto Entry = Hasher.Image.Read<PE_DATA_DIRECTORY>(EntryOffset);
  if (!Entry || !Hasher.Hash(BehindCheckSum, EntryOffset) ||
      !Hasher.Hash(EntryOffset + sizeof(*Entry), Header.SizeOfHeaders)) {
    return std::nullopt;
  }
  return UINT32{Entry->Size};
}

// In file order, and in table order where two start together. Returns the sum of their sizes.
std::optional<UINT64> HashSections(const IMAGE_HASHER &Hasher, const PE_HEADER &Header, UINTN PeOffset) {
  struct SECTION {
    UINT32 Start;
    UINT32 Position;
    UINT32 Size;
  };
  const UINTN Count = Header.NumberOfSections;
  const auto Table = Hasher.Image.Slice(PeOffset + offsetof(PE_HEADER, Magic) + Header.SizeOfOptionalHeader,
                                        Count * sizeof(PE_SECTION_HEADER));
  const POOL<SECTION> Storage = Allocate<SECTION>(Count);
  if (!Table || !Storage) {
    return std::nullopt;
  }
  const std::span Sections{Storage.Get(), Count};
  for (UINT32 Position = 0; Position < Count; ++Position) {
    const auto Section = *Table->Read<PE_SECTION_HEADER>(Position * sizeof(PE_SECTION_HEADER));
    Sections[Position] = {Section.PointerToRawData, Position, Section.SizeOfRawData};
  }
  std::sort(Sections.begin(), Sections.end(), [](const SECTION &First, const SECTION &Second) {
    return std::tie(First.Start, First.Position) < std::tie(Second.Start, Second.Position);
  });

  UINT64 Total = 0;
  for (const SECTION &Section : Sections) {
    if (Section.Size != 0 && !Hasher.Hash(Section.Start, UINT64{Section.Start} + Section.Size)) {
      return std::nullopt;  // The section runs past the end of the file.
    }
    Total += Section.Size;
  }
  return Total;
}

bool HashImage(const IMAGE_HASHER &Hasher, const PE_HEADER &Header, UINTN PeOffset) {
  const auto CertificatesSize = HashHeaders(Hasher, Header, PeOffset);
  const auto SectionsSize = CertificatesSize ? HashSections(Hasher, Header, PeOffset) : std::nullopt;
  if (!SectionsSize) {
    return false;
  }
  // Whatever else the file holds counts too, except for the certificates at its end.
  const UINT64 Hashed = Header.SizeOfHeaders + *SectionsSize;
  const UINTN ImageSize = Hasher.Image.Size;
  return ImageSize <= Hashed || (*CertificatesSize <= ImageSize && Hasher.Hash(Hashed, ImageSize - *CertificatesSize));
}

}  // namespace

constexpr IMAGE_HASH_ALGORITHM ImageHashAlgorithms[] = {
    {u"SHA1", SHA1_DIGEST_SIZE, SHA1_OID, sizeof(SHA1_OID), &SHA1_OPERATIONS, EFI_CERT_SHA1_GUID},
    {u"SHA224", SHA224_DIGEST_SIZE, SHA224_OID, sizeof(SHA224_OID), nullptr, {}},
    {u"SHA256", SHA256_DIGEST_SIZE, SHA256_OID, sizeof(SHA256_OID), &SHA256_OPERATIONS, EFI_CERT_SHA256_GUID},
    {u"SHA384", SHA384_DIGEST_SIZE, SHA384_OID, sizeof(SHA384_OID), &SHA384_OPERATIONS, EFI_CERT_SHA384_GUID},
    {u"SHA512", SHA512_DIGEST_SIZE, SHA512_OID, sizeof(SHA512_OID), &SHA512_OPERATIONS, EFI_CERT_SHA512_GUID},
};

EFI_STATUS LocatePeSecurityDirectory(const void *Image, UINTN ImageSize, UINT32 *PeHeaderOffset,
                                     const PE_HEADER **PeHeader, const PE_DATA_DIRECTORY **CertificateTableEntry) {
  const BYTES File{Image, ImageSize};
  const auto Offset = File.Read<UINT16>() == DOS_SIGNATURE ? File.Read<UINT32>(DOS_PE_OFFSET_FIELD) : 0;
  const BYTES Headers = Offset ? File.From(*Offset) : BYTES{};
  const auto Header = Headers.Read<PE_HEADER>();
  const PE_LAYOUT *Layout = Header && Header->Signature == PE_SIGNATURE ? LayoutByMachine(*Header) : nullptr;
  if (Layout == nullptr) {
    return EFI_UNSUPPORTED;
  }
  // The machine type places the entry, but whether there is one is read as the digest reads it.
  const PE_LAYOUT *HashedLayout = LayoutByMagic(*Header);
  const auto HasEntry = HasCertificateTableEntry(Headers, HashedLayout != nullptr ? *HashedLayout : *Layout);
  const auto Entry = Headers.Slice(Layout->CertificateTableEntry, sizeof(PE_DATA_DIRECTORY));
  if (!HasEntry || (*HasEntry && !Entry)) {
    return EFI_UNSUPPORTED;
  }
  *PeHeaderOffset = *Offset;
  *PeHeader = reinterpret_cast<const PE_HEADER *>(Headers.Data);
  *CertificateTableEntry = *HasEntry ? reinterpret_cast<const PE_DATA_DIRECTORY *>(Entry->Data) : nullptr;
  return EFI_SUCCESS;
}

BOOLEAN ComputeImageDigest(UINT32 Algorithm, const void *Image, UINTN ImageSize, const PE_HEADER *PeHeader,
                           UINT32 PeHeaderOffset, UINT8 *Digest, UINTN *DigestSize, EFI_GUID *SignatureType) {
  if (Algorithm >= IMAGE_HASH_COUNT || ImageHashAlgorithms[Algorithm].Operations == nullptr) {
    return FALSE;
  }
  const IMAGE_HASH_ALGORITHM &Row = ImageHashAlgorithms[Algorithm];
  const HASH_OPERATIONS &Operations = *Row.Operations;
  std::fill_n(Digest, MAX_DIGEST_SIZE, 0);
  *DigestSize = Row.DigestSize;
  *SignatureType = Row.SignatureType;

  const POOL<UINT8> Context = Allocate<UINT8>(Operations.ContextSize());
  return Operations.Init(Context.Get()) &&
         HashImage({{Image, ImageSize}, Operations, Context.Get()}, *PeHeader, PeHeaderOffset) &&
         Operations.Final(Context.Get(), Digest);
}
