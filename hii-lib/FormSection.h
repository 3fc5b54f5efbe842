// Replacing what lies between two labels of a registered form.
//
// The start buffer holds the start label and then the new content; the end buffer holds the end
// label. Without an end buffer the content is inserted behind the start label and nothing is removed.
// Without a GUID any form set will do.
#pragma once

#include "hii-lib/OpCodeBuffer.h"
#include "uefi/Ifr.h"

EFI_STATUS UpdateFormSection(EFI_HII_HANDLE HiiHandle, const EFI_GUID *FormSetGuid, EFI_FORM_ID FormId,
                             const IFR_OPCODE_BUFFER *StartOpCodeHandle, const IFR_OPCODE_BUFFER *EndOpCodeHandle);

// Writes the rebuilt package to Output, which has room for the package and the start buffer.
// EFI_NOT_FOUND when the package has no such section.
EFI_STATUS SpliceFormsPackage(const EFI_GUID *FormSetGuid, EFI_FORM_ID FormId, BYTES Package,
                              const IFR_OPCODE_BUFFER *StartOpCodeHandle, const IFR_OPCODE_BUFFER *EndOpCodeHandle,
                              UINT8 *Output);
