#include "hii-lib/HiiLib.h"

#include "debug-output/Debug.h"
#include "framework/DevicePath.h"
#include "framework/Services.h"
#include "hii-lib/HiiServices.h"

namespace {

constexpr CHAR16 GUID_KEY[] = u"GUID=";
constexpr CHAR16 NAME_KEY[] = u"&NAME=";
constexpr CHAR16 PATH_KEY[] = u"&PATH=";

// BlockToConfig wants a header of the right shape; the browser gets only what follows it.
constexpr TEXT TEMPLATE_HEADER = u"GUID=00000000000000000000000000000000&NAME=0000&PATH=00";

BYTES PackagesOf(const HII_PACKAGE_BLOCK *Block) { return BYTES{Block, Block->Length}.From(sizeof(*Block)); }

std::optional<TEXT> PieceBetween(TEXT Text, TEXT StartMarker, TEXT StopMarker) {
  const UINTN Start = Text.find(StartMarker);
  const UINTN Stop = Text.find(StopMarker, Start);
  if (Start == TEXT::npos || Stop == TEXT::npos) {
    return std::nullopt;
  }
  return Text.substr(Start, Stop - Start);
}

CHAR16 *ReadBrowserData(const EFI_FORM_BROWSER2_PROTOCOL *Browser, const EFI_GUID *Guid, const CHAR16 *Name) {
  UINTN Size = 0;
  CHAR16 Scratch = 0;
  const EFI_STATUS Status = Browser->BrowserCallback(Browser, &Size, &Scratch, TRUE, Guid, Name);
  if (!EFI_ERROR(Status)) {
    return AllocateZeroed<CHAR16>().Release();
  }
  if (Status != EFI_BUFFER_TOO_SMALL) {
    return nullptr;
  }
  POOL<CHAR16> Results = AllocateZeroed<CHAR16>(Size / sizeof(CHAR16) + 1);
  if (!Results || EFI_ERROR(Browser->BrowserCallback(Browser, &Size, Results.Get(), TRUE, Guid, Name))) {
    return nullptr;
  }
  return Results.Release();
}

}  // namespace

EFI_HII_HANDLE AddPackageListToDatabase(const EFI_GUID *PackageListGuid, EFI_HANDLE DeviceHandle,
                                        std::initializer_list<const HII_PACKAGE_BLOCK *> Blocks) {
  ASSERT_NOT_NULL(PackageListGuid);
  UINT32 PackagesSize = 0;
  for (const HII_PACKAGE_BLOCK *Block : Blocks) {
    PackagesSize += PackagesOf(Block).Size;
  }
  if (PackagesSize == 0 || gHii.Database == nullptr) {
    return nullptr;
  }

  const UINT32 ListSize = sizeof(EFI_HII_PACKAGE_LIST_HEADER) + PackagesSize + sizeof(END_PACKAGE);
  const POOL<UINT8> List = AllocateZeroed<UINT8>(ListSize);
  if (!List) {
    return nullptr;
  }
  UINT8 *Next = BytesOf(EFI_HII_PACKAGE_LIST_HEADER{*PackageListGuid, ListSize}).CopyTo(List.Get());
  for (const HII_PACKAGE_BLOCK *Block : Blocks) {
    Next = PackagesOf(Block).CopyTo(Next);
  }
  BytesOf(END_PACKAGE).CopyTo(Next);

  EFI_HII_HANDLE HiiHandle = nullptr;
  const EFI_STATUS Status = gHii.Database->NewPackageList(
      gHii.Database, reinterpret_cast<EFI_HII_PACKAGE_LIST_HEADER *>(List.Get()), DeviceHandle, &HiiHandle);
  return EFI_ERROR(Status) ? nullptr : HiiHandle;
}

void RemovePackageListFromDatabase(EFI_HII_HANDLE HiiHandle) {
  ASSERT_NOT_NULL(HiiHandle);
  const EFI_STATUS Status = gHii.Database->RemovePackageList(gHii.Database, HiiHandle);
  ASSERT_EFI_ERROR(Status);
}

CHAR16 *BuildConfigHeader(const EFI_GUID *Guid, const CHAR16 *Name, EFI_HANDLE DriverHandle) {
  BYTES Path;
  if (DriverHandle != nullptr) {
    const auto *DevicePath = FindProtocol<EFI_DEVICE_PATH_PROTOCOL>(DriverHandle);
    if (DevicePath == nullptr) {
      return nullptr;
    }
    Path = WholeDevicePath(DevicePath);
  }
  const TEXT NameText = OrEmpty(Name);

  constexpr UINTN FIXED_LENGTH = TEXT{u"GUID=&NAME=&PATH="}.size() + 2 * sizeof(EFI_GUID) + 1;
  const UINTN Length = FIXED_LENGTH + 4 * NameText.size() + 2 * Path.Size;
  POOL<CHAR16> Header = AllocateZeroed<CHAR16>(Length);
  if (!Header) {
    return nullptr;
  }
  std::span Rest{Header.Get(), Length};
  const auto AppendElement = [&Rest](TEXT Key, TEXT UnitFormat, const auto &Units) {
    Rest = Rest.subspan(Print(Rest, Key).size());
    for (const auto Unit : Units) {
      Rest = Rest.subspan(Print(Rest, UnitFormat, Unit).size());
    }
  };
  AppendElement(GUID_KEY, u"%02x", Guid != nullptr ? BytesOf(*Guid) : BYTES{});
  AppendElement(NAME_KEY, u"%04x", NameText);
  AppendElement(PATH_KEY, u"%02x", Path);
  return LowerCaseConfigValues(Header.Release());
}

CHAR16 *LowerCaseConfigValues(CHAR16 *ConfigString) {
  ASSERT_NOT_NULL(ConfigString);
  bool InValue = false;
  for (CHAR16 *Char = ConfigString; *Char != u'\0'; ++Char) {
    if (*Char == u'=' || *Char == u'&') {
      InValue = *Char == u'=';
    } else if (InValue && *Char >= u'A' && *Char <= u'F') {
      *Char += u'a' - u'A';
    }
  }
  return ConfigString;
}

BOOLEAN CompareConfigSubstrings(const CHAR16 *FirstString, const CHAR16 *SecondString, const CHAR16 *StartSearchString,
                                const CHAR16 *StopSearchString) {
  ASSERT_NOT_NULL(FirstString);
  ASSERT_NOT_NULL(SecondString);
  ASSERT_NOT_NULL(StartSearchString);
  ASSERT_NOT_NULL(StopSearchString);
  const auto Piece = PieceBetween(FirstString, StartSearchString, StopSearchString);
  return Piece && Piece == PieceBetween(SecondString, StartSearchString, StopSearchString);
}

BOOLEAN ConfigHeaderMatches(const CHAR16 *ConfigHdr, const EFI_GUID *Guid, const CHAR16 *Name) {
  ASSERT_NOT_NULL(ConfigHdr);
  const POOL<CHAR16> Wanted{BuildConfigHeader(Guid, Name, nullptr)};
  return Wanted && (Guid == nullptr || CompareConfigSubstrings(ConfigHdr, Wanted.Get(), GUID_KEY, NAME_KEY)) &&
         (Name == nullptr || CompareConfigSubstrings(ConfigHdr, Wanted.Get(), NAME_KEY, PATH_KEY));
}

CHAR16 *BlockToConfigResponse(const CHAR16 *ConfigRequest, const UINT8 *Block, UINTN BlockSize) {
  ASSERT_NOT_NULL(ConfigRequest);
  ASSERT_NOT_NULL(Block);
  CHAR16 *Response = nullptr;
  const CHAR16 *Progress = nullptr;
  const EFI_STATUS Status =
      gHii.ConfigRouting->BlockToConfig(gHii.ConfigRouting, ConfigRequest, Block, BlockSize, &Response, &Progress);
  return EFI_ERROR(Status) ? nullptr : Response;
}

CHAR16 *ExchangeBrowserData(const EFI_GUID *Guid, const CHAR16 *Name, CHAR16 *Results) {
  if (gHii.FormBrowser == nullptr && EFI_ERROR(LocateProtocol(&gHii.FormBrowser))) {
    return nullptr;
  }
  const EFI_FORM_BROWSER2_PROTOCOL *Browser = gHii.FormBrowser;
  if (Results == nullptr) {
    return ReadBrowserData(Browser, Guid, Name);
  }
  UINTN Size = 0;
  return EFI_ERROR(Browser->BrowserCallback(Browser, &Size, Results, FALSE, Guid, Name)) ? nullptr : Results;
}

BOOLEAN PushVarstoreToBrowser(const EFI_GUID *Guid, const CHAR16 *Name, UINTN BufferSize, const UINT8 *Buffer,
                              const CHAR16 *RequestElement) {
  ASSERT_NOT_NULL(Buffer);
  CHAR16 WholeBuffer[std::size(u"&OFFSET=0&WIDTH=0123456789ABCDEF")];
  const TEXT Element =
      RequestElement != nullptr ? RequestElement : Print(WholeBuffer, u"&OFFSET=0&WIDTH=%016LX", BufferSize);
  const POOL<CHAR16> Request = Concatenate<CHAR16>({TextBytes(TEMPLATE_HEADER), TextBytes(Element), BytesOf(u'\0')});
  if (!Request) {
    return FALSE;
  }
  const POOL<CHAR16> Response{BlockToConfigResponse(Request.Get(), Buffer, BufferSize)};
  constexpr UINTN BODY_START = TEMPLATE_HEADER.size() + 1;  // Behind the "&".
  return Response && TEXT{Response.Get()}.size() >= BODY_START &&
         ExchangeBrowserData(Guid, Name, &Response[BODY_START]) != nullptr;
}
