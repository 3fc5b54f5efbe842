#include "hii-lib/Emitters.h"

#include "debug-output/Debug.h"

namespace {

constexpr UINT8 QUESTION_FLAGS = EFI_IFR_FLAG_READ_ONLY | EFI_IFR_FLAG_CALLBACK | EFI_IFR_FLAG_RESET_REQUIRED;

EFI_IFR_QUESTION_HEADER QuestionWithoutStorage(EFI_QUESTION_ID QuestionId, EFI_STRING_ID Prompt, EFI_STRING_ID Help,
                                               UINT8 QuestionFlags) {
  ASSERT_WITH_TEXT((QuestionFlags & ~QUESTION_FLAGS) == 0, "(QuestionFlags & (~(0x01 | 0x04 | 0x10))) == 0");
  return {{Prompt, Help}, QuestionId, 0, 0, QuestionFlags};
}

}  // namespace

UINT8 *EmitEndOpCode(IFR_OPCODE_BUFFER *OpCodeHandle) {
  EFI_IFR_OP_HEADER OpCode{};
  return AppendOpCode(OpCodeHandle, &OpCode, EFI_IFR_END_OP, sizeof(OpCode));
}

UINT8 *EmitOneOfOption(IFR_OPCODE_BUFFER *OpCodeHandle, EFI_STRING_ID StringId, UINT8 Flags, UINT8 Type, UINT64 Value) {
  ASSERT(Type < 0x08);
  const UINTN Width = Type < std::size(EFI_IFR_TYPE_WIDTHS) ? EFI_IFR_TYPE_WIDTHS[Type] : 0;
  struct [[gnu::packed]] {
    EFI_IFR_ONE_OF_OPTION Option;
    UINT64 Value;
  } OpCode{{{}, StringId, static_cast<UINT8>(Flags & (EFI_IFR_OPTION_DEFAULT | EFI_IFR_OPTION_DEFAULT_MFG)), Type},
           Value};
  return AppendOpCode(OpCodeHandle, &OpCode, EFI_IFR_ONE_OF_OPTION_OP, sizeof(OpCode.Option) + Width);
}

UINT8 *EmitGuidOpCode(IFR_OPCODE_BUFFER *OpCodeHandle, const EFI_GUID *Guid, const void *Template, UINTN OpCodeSize) {
  ASSERT_NOT_NULL(Guid);
  EFI_IFR_GUID OpCode{{}, *Guid};
  ASSERT_WITH_TEXT(OpCodeSize >= sizeof(OpCode), "OpCodeSize >= sizeof (OpCode)");
  const UINTN ExtensionSize = OpCodeSize > sizeof(OpCode) ? OpCodeSize - sizeof(OpCode) : 0;
  UINT8 *Appended = AppendOpCodeWithExtension(OpCodeHandle, &OpCode, EFI_IFR_GUID_OP, sizeof(OpCode), ExtensionSize, 0);
  if (Appended != nullptr && Template != nullptr) {
    BYTES{Template, OpCodeSize}.From(sizeof(OpCode)).CopyTo(Appended + sizeof(OpCode));
  }
  return Appended;
}

UINT8 *EmitLabel(IFR_OPCODE_BUFFER *OpCodeHandle, UINT16 LabelNumber) {
  const IFR_LABEL_OPCODE Label = MakeLabel(LabelNumber);
  return EmitGuidOpCode(OpCodeHandle, &Label.Guid, &Label, sizeof(Label));
}

OPCODE_BUFFER StartWithLabel(UINT16 Label) {
  OPCODE_BUFFER Buffer{CreateOpCodeBuffer()};
  if (Buffer) {
    EmitLabel(Buffer.Get(), Label);
  }
  return Buffer;
}

UINT8 *EmitActionQuestion(IFR_OPCODE_BUFFER *OpCodeHandle, EFI_QUESTION_ID QuestionId, EFI_STRING_ID Prompt,
                          EFI_STRING_ID Help, UINT8 QuestionFlags, EFI_STRING_ID QuestionConfig) {
  EFI_IFR_ACTION OpCode{{}, QuestionWithoutStorage(QuestionId, Prompt, Help, QuestionFlags), QuestionConfig};
  return AppendOpCode(OpCodeHandle, &OpCode, EFI_IFR_ACTION_OP, sizeof(OpCode));
}

UINT8 *EmitSubtitle(IFR_OPCODE_BUFFER *OpCodeHandle, EFI_STRING_ID Prompt, EFI_STRING_ID Help, UINT8 Flags,
                    UINT8 Scope) {
  ASSERT(Scope <= 1);
  ASSERT_WITH_TEXT((Flags & ~EFI_IFR_FLAGS_HORIZONTAL) == 0, "(Flags & (~(0x01))) == 0");
  EFI_IFR_SUBTITLE OpCode{{}, {Prompt, Help}, Flags};
  return AppendOpCodeWithExtension(OpCodeHandle, &OpCode, EFI_IFR_SUBTITLE_OP, sizeof(OpCode), 0, Scope);
}

UINT8 *EmitGotoQuestion(IFR_OPCODE_BUFFER *OpCodeHandle, EFI_FORM_ID FormId, EFI_STRING_ID Prompt, EFI_STRING_ID Help,
                        UINT8 QuestionFlags, EFI_QUESTION_ID QuestionId) {
  EFI_IFR_REF OpCode{{}, QuestionWithoutStorage(QuestionId, Prompt, Help, QuestionFlags), FormId};
  return AppendOpCode(OpCodeHandle, &OpCode, EFI_IFR_REF_OP, sizeof(OpCode));
}

UINT8 *EmitOneOfQuestion(IFR_OPCODE_BUFFER *OpCodeHandle, EFI_QUESTION_ID QuestionId, EFI_VARSTORE_ID VarStoreId,
                         UINT16 VarOffset, EFI_STRING_ID Prompt, EFI_STRING_ID Help, UINT8 QuestionFlags,
                         UINT8 OneOfFlags, const IFR_OPCODE_BUFFER *OptionsOpCodeHandle,
                         const IFR_OPCODE_BUFFER *DefaultsOpCodeHandle) {
  ASSERT_NOT_NULL(OptionsOpCodeHandle);
  ASSERT_WITH_TEXT((QuestionFlags & ~(QUESTION_FLAGS | EFI_IFR_FLAG_OPTIONS_ONLY)) == 0,
                   "(QuestionFlags & (~(0x01 | 0x04 | 0x10 | 0x80))) == 0");
  struct {
    EFI_IFR_ONE_OF OneOf;
    UINT8 MinimumMaximumAndStep[3 * sizeof(UINT64)];
  } OpCode{{{}, {{Prompt, Help}, QuestionId, VarStoreId, VarOffset, QuestionFlags}, OneOfFlags}, {}};
  const UINTN Size = sizeof(OpCode.OneOf) + (3 << (OneOfFlags & EFI_IFR_NUMERIC_SIZE));

  const UINTN Position = GetOpCodeBufferLength(OpCodeHandle);
  AppendOpCodeWithExtension(OpCodeHandle, &OpCode, EFI_IFR_ONE_OF_OP, Size, 0, 1);
  AppendOpCodeBuffer(OpCodeHandle, OptionsOpCodeHandle);
  if (DefaultsOpCodeHandle != nullptr) {
    AppendOpCodeBuffer(OpCodeHandle, DefaultsOpCodeHandle);
  }
  EmitEndOpCode(OpCodeHandle);
  return OpCodeHandle->Incomplete ? nullptr : OpCodeHandle->Bytes + Position;
}

UINT8 *EmitTextStatement(IFR_OPCODE_BUFFER *OpCodeHandle, EFI_STRING_ID Prompt, EFI_STRING_ID Help,
                         EFI_STRING_ID TextTwo) {
  EFI_IFR_TEXT OpCode{{}, {Prompt, Help}, TextTwo};
  return AppendOpCode(OpCodeHandle, &OpCode, EFI_IFR_TEXT_OP, sizeof(OpCode));
}
