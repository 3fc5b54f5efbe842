// Small text and memory helpers that all subsystems share.
#pragma once

#include "uefi/Types.h"

// Folds a to z only.
CHAR16 FoldToUpperChar16(CHAR16 Char);

// 0 when the texts are equal but for the case of a to z.
INTN CompareTextCaseless(const CHAR16 *First, const CHAR16 *Second);

// Widens Count bytes, terminators included, into a new terminated pool text. Null on failure.
CHAR16 *DuplicateAsciiAsChar16(const CHAR8 *Source, UINTN Count);

// Two upper-case digits, without a terminator.
void ByteToHexChars(UINT8 Value, CHAR16 *Out);

void ReleaseIfNotNull(void *Buffer);
