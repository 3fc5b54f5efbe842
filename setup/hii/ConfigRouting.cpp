#include "setup/hii/ConfigRouting.h"

#include <algorithm>

#include "framework/DevicePath.h"
#include "uefi/HiiConfigAccess.h"
#include "uefi/HiiConfigRouting.h"

namespace {

void AppendHex(STRING &Text, UINT8 Byte) {
  constexpr TEXT DIGITS = u"0123456789abcdef";
  Text += DIGITS[Byte >> 4];
  Text += DIGITS[Byte & 0xF];
}

STRING HexBytes(BYTES Bytes) {
  STRING Text;
  for (const UINT8 Byte : Bytes) {
    AppendHex(Text, Byte);
  }
  return Text;
}

// Bytes as one little-endian number: the last comes first.
STRING HexNumber(BYTES Bytes) {
  STRING Text;
  for (UINTN Index = Bytes.Size; Index != 0; --Index) {
    AppendHex(Text, Bytes.Data[Index - 1]);
  }
  return Text;
}

STRING PathValueOf(EFI_HANDLE Driver) {
  const auto *Path = FindProtocol<EFI_DEVICE_PATH_PROTOCOL>(Driver);
  return Path != nullptr ? HexBytes(WholeDevicePath(Path)) : u"";
}

// Takes a key and its hexadecimal digits off Rest, and returns the digits. Otherwise Rest stays.
std::optional<TEXT> TakeValue(TEXT &Rest, TEXT Key) {
  if (!Rest.starts_with(Key)) {
    return std::nullopt;
  }
  const TEXT Digits = Rest.substr(Key.size(), Rest.find(u'&', Key.size()) - Key.size());
  if (!std::all_of(Digits.begin(), Digits.end(), HexDigitValue)) {
    return std::nullopt;
  }
  Rest.remove_prefix(Key.size() + Digits.size());
  return Digits;
}

// Returns the path's digits.
std::optional<TEXT> TakeHeader(TEXT &Rest) {
  const auto Guid = TakeValue(Rest, u"GUID=");
  const bool Named = Guid && Guid->size() == 2 * sizeof(EFI_GUID) && TakeValue(Rest, u"&NAME=");
  return Named ? TakeValue(Rest, u"&PATH=") : std::nullopt;
}

struct BLOCK_RANGE {
  UINT32 Offset;
  UINT32 Width;
};

std::optional<BLOCK_RANGE> TakeRange(TEXT &Rest) {
  const auto Offset = ParseNumber(TakeValue(Rest, u"&OFFSET=").value_or(u""), 16);
  const auto Width = ParseNumber(TakeValue(Rest, u"&WIDTH=").value_or(u""), 16);
  if (!Offset || !Width || *Offset > UINT32_MAX || *Width > UINT32_MAX) {
    return std::nullopt;
  }
  return BLOCK_RANGE{static_cast<UINT32>(*Offset), static_cast<UINT32>(*Width)};
}

// Starts every routine: *Progress always points at what has not been accepted yet.
bool Begin(const CHAR16 *Text, const CHAR16 **Progress) {
  if (Progress != nullptr) {
    *Progress = Text;
  }
  return Progress != nullptr && Text != nullptr;
}

EFI_STATUS BlockToConfig(const EFI_HII_CONFIG_ROUTING_PROTOCOL *, const CHAR16 *Request, const UINT8 *Block,
                         UINTN BlockSize, CHAR16 **Config, const CHAR16 **Progress) {
  if (!Begin(Request, Progress) || Block == nullptr || Config == nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  TEXT Rest = Request;
  if (!TakeHeader(Rest)) {
    return EFI_INVALID_PARAMETER;
  }
  STRING Response{Request, Rest.data()};
  for (*Progress = Rest.data(); !Rest.empty(); *Progress = Rest.data()) {
    const auto Range = TakeRange(Rest);
    const auto Value = Range ? BYTES{Block, BlockSize}.Slice(Range->Offset, Range->Width) : std::nullopt;
    if (!Value) {
      return Range ? EFI_DEVICE_ERROR : EFI_INVALID_PARAMETER;
    }
    Response.append(*Progress, Rest.data()).append(u"&VALUE=").append(HexNumber(*Value));
  }
  return DeliverInPool(Response, Config);
}

// Changes nothing unless the whole text is good.
EFI_STATUS ConfigToBlock(const EFI_HII_CONFIG_ROUTING_PROTOCOL *, const CHAR16 *Response, UINT8 *Block,
                         UINTN *BlockSize, const CHAR16 **Progress) {
  if (!Begin(Response, Progress) || Block == nullptr || BlockSize == nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  TEXT Rest = Response;
  if (!TakeHeader(Rest)) {
    return EFI_INVALID_PARAMETER;
  }
  std::vector<std::pair<BLOCK_RANGE, TEXT>> Values;
  UINTN Needed = 0;
  for (*Progress = Rest.data(); !Rest.empty(); *Progress = Rest.data()) {
    const auto Range = TakeRange(Rest);
    const auto Digits = TakeValue(Rest, u"&VALUE=");
    if (!Range || !Digits || Digits->empty()) {
      return EFI_INVALID_PARAMETER;
    }
    Values.emplace_back(*Range, *Digits);
    Needed = std::max(Needed, UINTN{Range->Offset} + Range->Width);
  }
  if (Needed > *BlockSize) {
    *BlockSize = Needed;
    return EFI_BUFFER_TOO_SMALL;
  }
  for (auto [Range, Digits] : Values) {
    for (UINTN Index = 0; Index < Range.Width; ++Index) {
      const TEXT LowestByte = Digits.substr(Digits.size() - std::min<UINTN>(Digits.size(), 2));
      Digits.remove_suffix(LowestByte.size());
      Block[Range.Offset + Index] = ParseNumber(LowestByte, 16).value_or(0);
    }
  }
  *BlockSize = std::max<UINTN>(Needed, 1) - 1;  // The index of the last byte that was written.
  return EFI_SUCCESS;
}

const EFI_HII_CONFIG_ACCESS_PROTOCOL *FindDriver(TEXT PathValue) {
  const auto SameDigit = [](CHAR16 First, CHAR16 Second) { return HexDigitValue(First) == HexDigitValue(Second); };
  for (const EFI_HANDLE Handle : FindHandles(EFI_HII_CONFIG_ACCESS_PROTOCOL::GUID)) {
    if (const STRING Path = PathValueOf(Handle);
        std::equal(Path.begin(), Path.end(), PathValue.begin(), PathValue.end(), SameDigit)) {
      return FindProtocol<EFI_HII_CONFIG_ACCESS_PROTOCOL>(Handle);
    }
  }
  return nullptr;
}

// Hands each part of a text that has several headers to the driver that its header names.
EFI_STATUS ForEachDriver(const CHAR16 *Text, const CHAR16 **Progress, auto Call) {
  if (!Begin(Text, Progress)) {
    return EFI_INVALID_PARAMETER;
  }
  TEXT Rest = Text;
  do {
    const STRING Part{Rest.substr(0, Rest.find(u"&GUID="))};
    TEXT Body = Part;
    const auto Path = TakeHeader(Body);
    const auto *Driver = Path ? FindDriver(*Path) : nullptr;
    if (Driver == nullptr) {
      return Path ? EFI_NOT_FOUND : EFI_INVALID_PARAMETER;
    }
    const CHAR16 *PartProgress = Part.c_str();
    if (const EFI_STATUS Status = Call(Driver, Part.c_str(), &PartProgress); EFI_ERROR(Status)) {
      *Progress += PartProgress - Part.c_str();
      return Status;
    }
    Rest.remove_prefix(std::min(Rest.size(), Part.size() + 1));
    *Progress = Rest.data();
  } while (!Rest.empty());
  return EFI_SUCCESS;
}

EFI_STATUS ExtractConfig(const EFI_HII_CONFIG_ROUTING_PROTOCOL *, const CHAR16 *Request, const CHAR16 **Progress,
                         CHAR16 **Results) {
  if (Results == nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  STRING All;
  RETURN_IF_ERROR(ForEachDriver(Request, Progress, [&All](const auto *Driver, const CHAR16 *Part, auto PartProgress) {
    POOL<CHAR16> Answer;
    RETURN_IF_ERROR(Driver->ExtractConfig(Driver, Part, PartProgress, Answer.Out()));
    All.append(All.empty() ? u"" : u"&").append(Answer.Get());
    return EFI_SUCCESS;
  }));
  return DeliverInPool(All, Results);
}

EFI_STATUS RouteConfig(const EFI_HII_CONFIG_ROUTING_PROTOCOL *, const CHAR16 *Configuration, const CHAR16 **Progress) {
  return ForEachDriver(Configuration, Progress, [](const auto *Driver, const CHAR16 *Part, auto PartProgress) {
    return Driver->RouteConfig(Driver, Part, PartProgress);
  });
}

constinit EFI_HII_CONFIG_ROUTING_PROTOCOL mProtocol{ExtractConfig, Unsupported,   RouteConfig,
                                                    BlockToConfig, ConfigToBlock, Unsupported};

}  // namespace

EFI_STATUS InstallConfigRouting() { return ProvideProtocol(&mProtocol); }

STRING MakeConfigHeader(const EFI_GUID &Guid, TEXT Name, EFI_HANDLE Driver) {
  STRING Header = u"GUID=" + HexBytes(BytesOf(Guid)) + u"&NAME=";
  for (const CHAR16 Char : Name) {
    Header += HexNumber(BytesOf(Char));
  }
  return Header + u"&PATH=" + PathValueOf(Driver);
}
