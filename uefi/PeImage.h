// As much of the PE/COFF format as an Authenticode digest needs.
#pragma once

#include "uefi/Types.h"

constexpr UINT16 DOS_SIGNATURE = 0x5A4D;  // "MZ"
constexpr UINTN DOS_PE_OFFSET_FIELD = 0x3C;

constexpr UINT32 PE_SIGNATURE = 0x00004550;  // "PE" and two zero bytes

constexpr UINT16 PE_MACHINE_IA32 = 0x014C;
constexpr UINT16 PE_MACHINE_ITANIUM = 0x0200;
constexpr UINT16 PE_MACHINE_EBC = 0x0EBC;
constexpr UINT16 PE_MACHINE_X64 = 0x8664;

constexpr UINT16 PE32_MAGIC = 0x010B;
constexpr UINT16 PE32_PLUS_MAGIC = 0x020B;

// The signature, the COFF header, and the optional header as far as PE32 and PE32+ agree.
struct [[gnu::packed]] PE_HEADER {
  UINT32 Signature;
  UINT16 Machine;
  UINT16 NumberOfSections;
  UINT8 TimeAndSymbols[12];
  UINT16 SizeOfOptionalHeader;
  UINT16 Characteristics;
  UINT16 Magic;  // The optional header starts here.
  UINT8 SizesAndVersions[58];
  UINT32 SizeOfHeaders;
  UINT32 CheckSum;
};
static_assert(offsetof(PE_HEADER, Magic) == 24 && offsetof(PE_HEADER, CheckSum) == 88);

// Where the two formats differ, as offsets from the PE signature.
struct PE_LAYOUT {
  UINTN NumberOfRvaAndSizes;
  UINTN CertificateTableEntry;
};
constexpr PE_LAYOUT PE32_LAYOUT{116, 152};
constexpr PE_LAYOUT PE32_PLUS_LAYOUT{132, 168};

constexpr UINT32 PE_CERTIFICATE_DIRECTORY_INDEX = 4;

struct [[gnu::packed]] PE_DATA_DIRECTORY {
  UINT32 Offset;
  UINT32 Size;
};

struct [[gnu::packed]] PE_SECTION_HEADER {
  UINT8 NameAndAddress[16];
  UINT32 SizeOfRawData;
  UINT32 PointerToRawData;
  UINT8 RelocationsAndFlags[16];
};
static_assert(sizeof(PE_SECTION_HEADER) == 40);
