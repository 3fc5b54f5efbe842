#include "hii-lib/HiiLanguage.h"

#include "debug-output/Debug.h"
#include "framework/Language.h"
#include "framework/Variable.h"
#include "hii-lib/HiiServices.h"

namespace {

// Packages of this language hold configuration keywords, not texts for people.
constexpr ASCII KEYWORD_LANGUAGE_PREFIX = "x-UEFI";

}  // namespace

CHAR8 *ListPackageLanguages(EFI_HII_HANDLE HiiHandle) {
  ASSERT_NOT_NULL(HiiHandle);
  UINTN Size = 0;
  CHAR8 Scratch = 0;
  if (HiiHandle == nullptr || gHii.String == nullptr ||
      gHii.String->GetLanguages(gHii.String, HiiHandle, &Scratch, &Size) != EFI_BUFFER_TOO_SMALL) {
    return nullptr;
  }
  POOL<CHAR8> Languages = AllocateZeroed<CHAR8>(Size);
  if (!Languages || EFI_ERROR(gHii.String->GetLanguages(gHii.String, HiiHandle, Languages.Get(), &Size))) {
    return nullptr;
  }
  return Languages.Release();
}

EFI_STRING_ID StoreHiiString(EFI_HII_HANDLE HiiHandle, EFI_STRING_ID StringId, const CHAR16 *String,
                             const CHAR8 *SupportedLanguages) {
  if (HiiHandle == nullptr || String == nullptr) {
    return 0;
  }
  const POOL<CHAR8> Languages =
      SupportedLanguages != nullptr ? DuplicateText(SupportedLanguages) : POOL<CHAR8>{ListPackageLanguages(HiiHandle)};
  if (!Languages) {
    return 0;
  }
  bool Stored = false;
  for (CHAR8 *Rest = Languages.Get(); const CHAR8 *Tag = TakeLanguageTag(&Rest);) {
    if (SupportedLanguages == nullptr && ASCII{Tag}.starts_with(KEYWORD_LANGUAGE_PREFIX)) {
      continue;
    }
    const EFI_STATUS Status =
        StringId == 0 ? gHii.String->NewString(gHii.String, HiiHandle, &StringId, Tag, nullptr, String, nullptr)
                      : gHii.String->SetString(gHii.String, HiiHandle, StringId, Tag, String, nullptr);
    if (EFI_ERROR(Status)) {
      return 0;
    }
    Stored = true;
  }
  return Stored ? StringId : 0;
}

CHAR16 *FetchHiiString(EFI_HII_HANDLE HiiHandle, EFI_STRING_ID StringId, const CHAR8 *Language) {
  if (HiiHandle == nullptr || StringId == 0) {
    return nullptr;
  }
  const POOL<CHAR8> Languages{ListPackageLanguages(HiiHandle)};
  if (!Languages) {
    return nullptr;
  }
  const POOL<CHAR8> PlatformLanguage = ReadPlatformLanguage();
  const POOL<CHAR8> Tag = DuplicateText(
      BestLanguage(Languages.Get(), {OrEmpty(Language), OrEmpty(PlatformLanguage.Get()), Languages.Get()}));
  POOL<CHAR16> Text;
  if (!Tag || EFI_ERROR(ReadHiiString(HiiHandle, StringId, Tag.Get(), &Text))) {
    return nullptr;
  }
  return Text.Release();
}

EFI_STATUS ReadHiiString(EFI_HII_HANDLE HiiHandle, EFI_STRING_ID StringId, const CHAR8 *Language, POOL<CHAR16> *Text) {
  UINTN Size = 0;
  CHAR16 Scratch = 0;
  if (gHii.String->GetString(gHii.String, Language, HiiHandle, StringId, &Scratch, &Size, nullptr) !=
      EFI_BUFFER_TOO_SMALL) {
    return EFI_NOT_FOUND;
  }
  POOL<CHAR16> Buffer = AllocateZeroed<CHAR16>(Size / sizeof(CHAR16) + 1);
  if (!Buffer) {
    return EFI_OUT_OF_RESOURCES;
  }
  if (EFI_ERROR(gHii.String->GetString(gHii.String, Language, HiiHandle, StringId, Buffer.Get(), &Size, nullptr))) {
    return EFI_NOT_FOUND;
  }
  *Text = std::move(Buffer);
  return EFI_SUCCESS;
}
