#include "framework/Variable.h"

#include "framework/Services.h"
#include "uefi/Variable.h"

EFI_STATUS ReadVariable(const CHAR16 *Name, const EFI_GUID &Vendor, BUFFER *Contents) {
  *Contents = {};
  UINTN Size = 0;
  const EFI_STATUS Status = gRT->GetVariable(Name, &Vendor, nullptr, &Size, nullptr);
  if (Status != EFI_BUFFER_TOO_SMALL) {
    return Status;
  }
  POOL<UINT8> Data = AllocateZeroed<UINT8>(Size);
  if (!Data) {
    return EFI_OUT_OF_RESOURCES;
  }
  RETURN_IF_ERROR(gRT->GetVariable(Name, &Vendor, nullptr, &Size, Data.Get()));
  *Contents = {std::move(Data), Size};
  return EFI_SUCCESS;
}

POOL<CHAR8> ReadPlatformLanguage() {
  BUFFER Tag;
  if (EFI_ERROR(ReadVariable(u"PlatformLang", EFI_GLOBAL_VARIABLE, &Tag))) {
    return {};
  }
  // Whoever wrote the variable may have left the terminator out.
  return Concatenate<CHAR8>({Tag.View(), BytesOf('\0')});
}
