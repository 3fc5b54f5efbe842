#include "framework/Pool.h"

#include "framework/Services.h"

void *AllocatePool(UINTN Size) {
  void *Buffer = nullptr;
  return EFI_ERROR(gBS->AllocatePool(EfiBootServicesData, Size != 0 ? Size : 1, &Buffer)) ? nullptr : Buffer;
}

void FreePool(void *Buffer) { gBS->FreePool(Buffer); }
