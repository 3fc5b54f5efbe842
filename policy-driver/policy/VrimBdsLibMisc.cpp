#include "policy-driver/policy/VrimBdsLibMisc.h"

#include "debug-output/Debug.h"
#include "framework/Variable.h"

UINT8 *ReadVariableWithSize(const CHAR16 *VariableName, const EFI_GUID *VendorGuid, UINTN *Size) {
  BUFFER Contents;
  if (ReadVariable(VariableName, *VendorGuid, &Contents) == EFI_OUT_OF_RESOURCES) {
    return nullptr;
  }
  ASSERT_WITH_TEXT(
      !Contents.Data == (Contents.Size == 0),
      "((Buffer == ((void *) 0)) && (BufferSize == 0)) || ((Buffer != ((void *) 0)) && (BufferSize != 0))");
  *Size = Contents.Size;
  return Contents.Data.Release();
}
