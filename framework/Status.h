#pragma once

#include "uefi/Types.h"

#define RETURN_IF_ERROR(Expression)                                              \
  do {                                                                           \
    if (const EFI_STATUS FailedStatus = (Expression); EFI_ERROR(FailedStatus)) { \
      return FailedStatus;                                                       \
    }                                                                            \
  } while (false)
