// One routine for each IFR opcode that is made at run time. Each returns the opcode's address.
#pragma once

#include "hii-lib/FormLabel.h"
#include "hii-lib/OpCodeBuffer.h"

UINT8 *EmitEndOpCode(IFR_OPCODE_BUFFER *OpCodeHandle);

UINT8 *EmitOneOfOption(IFR_OPCODE_BUFFER *OpCodeHandle, EFI_STRING_ID StringId, UINT8 Flags, UINT8 Type, UINT64 Value);

// What follows the GUID is copied from the template, or left to the caller when there is none.
UINT8 *EmitGuidOpCode(IFR_OPCODE_BUFFER *OpCodeHandle, const EFI_GUID *Guid, const void *Template, UINTN OpCodeSize);

UINT8 *EmitLabel(IFR_OPCODE_BUFFER *OpCodeHandle, UINT16 LabelNumber);

// A new buffer that holds the label; empty without memory.
OPCODE_BUFFER StartWithLabel(UINT16 Label);

UINT8 *EmitActionQuestion(IFR_OPCODE_BUFFER *OpCodeHandle, EFI_QUESTION_ID QuestionId, EFI_STRING_ID Prompt,
                          EFI_STRING_ID Help, UINT8 QuestionFlags, EFI_STRING_ID QuestionConfig);

UINT8 *EmitSubtitle(IFR_OPCODE_BUFFER *OpCodeHandle, EFI_STRING_ID Prompt, EFI_STRING_ID Help, UINT8 Flags,
                    UINT8 Scope);

UINT8 *EmitGotoQuestion(IFR_OPCODE_BUFFER *OpCodeHandle, EFI_FORM_ID FormId, EFI_STRING_ID Prompt, EFI_STRING_ID Help,
                        UINT8 QuestionFlags, EFI_QUESTION_ID QuestionId);

// The question, its options, its defaults if there are any, and the END of its scope.
UINT8 *EmitOneOfQuestion(IFR_OPCODE_BUFFER *OpCodeHandle, EFI_QUESTION_ID QuestionId, EFI_VARSTORE_ID VarStoreId,
                         UINT16 VarOffset, EFI_STRING_ID Prompt, EFI_STRING_ID Help, UINT8 QuestionFlags,
                         UINT8 OneOfFlags, const IFR_OPCODE_BUFFER *OptionsOpCodeHandle,
                         const IFR_OPCODE_BUFFER *DefaultsOpCodeHandle);

UINT8 *EmitTextStatement(IFR_OPCODE_BUFFER *OpCodeHandle, EFI_STRING_ID Prompt, EFI_STRING_ID Help,
                         EFI_STRING_ID TextTwo);
