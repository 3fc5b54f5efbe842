// The words in which Forms.cpp describes the page set. Each gives the IFR bytes of what it names.
#pragma once

#include <algorithm>

#include "hii-lib/FormLabel.h"
#include "policy-driver/forms/Assemble.h"
#include "policy-driver/forms/FormIds.h"

// An opcode from its record, whose header is filled in here, and whatever follows the record.
constexpr auto OpCode(UINT8 Code, const auto &...Fields) {
  auto Bytes = Join(Fields...);
  static_assert(sizeof(Bytes) <= EFI_IFR_LENGTH_MASK);
  Bytes[0] = Code;
  Bytes[1] = sizeof(Bytes);
  return Bytes;
}

constexpr auto OpCode(UINT8 Code) { return OpCode(Code, EFI_IFR_OP_HEADER{}); }

// The first opcode opens a scope, and an END closes it behind the contents.
constexpr auto Scope(const auto &...OpCodes) {
  auto Bytes = Join(OpCodes..., OpCode(EFI_IFR_END_OP));
  Bytes[1] |= EFI_IFR_SCOPE_BIT;
  return Bytes;
}

// Expressions, in postfix order.

constexpr auto ValueOf(UINT16 Offset, UINT8 Type) {
  return OpCode(EFI_IFR_GET_OP, EFI_IFR_GET{{}, PAGE_STATE_STORE, Offset, Type});
}

constexpr auto FlagEquals(STATE_FIELD<BOOLEAN> Flag, UINT8 Constant) {
  return Join(ValueOf(Flag.Offset, EFI_IFR_TYPE_BOOLEAN), OpCode(Constant), OpCode(EFI_IFR_EQUAL_OP));
}

constexpr auto CompareWithZero(STATE_FIELD<UINT16> Number, UINT8 Comparison) {
  return Join(ValueOf(Number.Offset, EFI_IFR_TYPE_NUM_SIZE_16), OpCode(EFI_IFR_UINT64_OP, EFI_IFR_UINT64{{}, 0}),
              OpCode(Comparison));
}

constexpr auto IsSet(STATE_FIELD<BOOLEAN> Flag) { return FlagEquals(Flag, EFI_IFR_TRUE_OP); }
constexpr auto IsClear(STATE_FIELD<BOOLEAN> Flag) { return FlagEquals(Flag, EFI_IFR_FALSE_OP); }
constexpr auto IsZero(STATE_FIELD<UINT16> Number) { return CompareWithZero(Number, EFI_IFR_EQUAL_OP); }
constexpr auto IsNotZero(STATE_FIELD<UINT16> Number) { return CompareWithZero(Number, EFI_IFR_NOT_EQUAL_OP); }
constexpr auto Always() { return OpCode(EFI_IFR_TRUE_OP); }

constexpr auto AnswerIs(EFI_QUESTION_ID Question, UINT16 Value) {
  return OpCode(EFI_IFR_EQ_ID_VAL_OP, EFI_IFR_EQ_ID_VAL{{}, Question, Value});
}

constexpr auto AnyOf(const auto &First, const auto &...Others) {
  return Join(First, Join(Others, OpCode(EFI_IFR_OR_OP))...);
}

// Conditions. An expression of several opcodes gets a scope of its own.

template <UINTN SIZE>
constexpr auto Condition(UINT8 Code, const BYTE_ARRAY<SIZE> &Test, const auto &...Statements) {
  if constexpr (SIZE <= sizeof(EFI_IFR_EQ_ID_VAL)) {  // Longer than that is no single opcode here.
    return Scope(OpCode(Code), Test, Statements...);
  } else {
    return Scope(OpCode(Code), Scope(Test), Statements...);
  }
}

constexpr auto SuppressIf(const auto &...Rest) { return Condition(EFI_IFR_SUPPRESS_IF_OP, Rest...); }
constexpr auto GrayOutIf(const auto &...Rest) { return Condition(EFI_IFR_GRAY_OUT_IF_OP, Rest...); }
constexpr auto DisableIf(const auto &...Rest) { return Condition(EFI_IFR_DISABLE_IF_OP, Rest...); }

// Statements.

constexpr auto Text(EFI_STRING_ID Prompt) {
  return OpCode(EFI_IFR_TEXT_OP, EFI_IFR_TEXT{{}, {Prompt, STR_EMPTY}, STR_NONE});
}

constexpr auto BlankLine() {
  return Scope(OpCode(EFI_IFR_SUBTITLE_OP, EFI_IFR_SUBTITLE{{}, {STR_EMPTY, STR_NONE}, 0}));
}

constexpr auto Ref(EFI_FORM_ID Target, EFI_QUESTION_ID Id, EFI_STRING_ID Prompt, EFI_STRING_ID Help,
                   UINT8 Flags = EFI_IFR_FLAG_CALLBACK) {
  constexpr UINT16 NO_STORAGE = 0xFFFF;
  return OpCode(EFI_IFR_REF_OP, EFI_IFR_REF{{}, {{Prompt, Help}, Id, 0, NO_STORAGE, Flags}, Target});
}

template <class FIELD_TYPE>
constexpr auto TextField(STATE_FIELD<FIELD_TYPE> Field, EFI_QUESTION_ID Id, EFI_STRING_ID Prompt, EFI_STRING_ID Help,
                         UINT8 Flags = EFI_IFR_FLAG_CALLBACK) {
  const EFI_IFR_QUESTION_HEADER Question{{Prompt, Help}, Id, PAGE_STATE_STORE, Field.Offset, Flags};
  return Scope(OpCode(EFI_IFR_STRING_OP, EFI_IFR_STRING{{}, Question, 0, FIELD_TYPE::LENGTH, 0}));
}

constexpr auto ShownText(STATE_FIELD<PATH_TEXT> Field, EFI_QUESTION_ID Id, EFI_STRING_ID Prompt) {
  return TextField(Field, Id, Prompt, STR_EMPTY, EFI_IFR_FLAG_READ_ONLY);
}

struct OPTION {
  EFI_STRING_ID Text;
  UINT16 Value;
};

constexpr auto OneOf(STATE_FIELD<UINT16> Field, EFI_QUESTION_ID Id, EFI_STRING_ID Prompt, EFI_STRING_ID Help,
                     auto... Options) {
  const EFI_IFR_QUESTION_HEADER Question{{Prompt, Help}, Id, PAGE_STATE_STORE, Field.Offset, EFI_IFR_FLAG_CALLBACK};
  const UINT16 Step = 0;
  return Scope(
      OpCode(EFI_IFR_ONE_OF_OP, EFI_IFR_ONE_OF{{}, Question, EFI_IFR_DISPLAY_UINT_DEC | EFI_IFR_NUMERIC_SIZE_2},
             std::min({Options.Value...}), std::max({Options.Value...}), Step),
      OpCode(EFI_IFR_ONE_OF_OPTION_OP,
             EFI_IFR_ONE_OF_OPTION{{}, Options.Text, EFI_IFR_NUMERIC_SIZE_2, EFI_IFR_TYPE_NUM_SIZE_16},
             Options.Value)...);
}

// A numeric without texts over the first byte of a store.
constexpr auto ByteQuestion(EFI_VARSTORE_ID Store, EFI_QUESTION_ID Id) {
  const EFI_IFR_QUESTION_HEADER Question{{STR_NONE, STR_NONE}, Id, Store, 0, 0};
  const UINT8 MinimumMaximumAndStep[] = {0, UINT8_MAX, 0};
  return Scope(OpCode(EFI_IFR_NUMERIC_OP,
                      EFI_IFR_NUMERIC{{}, Question, EFI_IFR_DISPLAY_UINT_DEC | EFI_IFR_NUMERIC_SIZE_1},
                      MinimumMaximumAndStep));
}

// A section that is filled at run time.
constexpr auto Section(UINT16 Label) { return Join(MakeLabel(Label), MakeLabel(FORM_END_LABEL)); }

// The frame.

constexpr auto Form(EFI_FORM_ID Id, EFI_STRING_ID Title, const auto &...Statements) {
  return Scope(OpCode(EFI_IFR_FORM_OP, EFI_IFR_FORM{{}, Id, Title}), Statements...);
}

constexpr auto DefaultStore(UINT16 Id) {
  return OpCode(EFI_IFR_DEFAULTSTORE_OP, EFI_IFR_DEFAULTSTORE{{}, STR_NONE, Id});
}

template <UINTN LENGTH>
constexpr auto VarStore(EFI_VARSTORE_ID Id, const EFI_GUID &Guid, const CHAR16 (&Name)[LENGTH], UINT16 Size) {
  BYTE_ARRAY<LENGTH> AsciiName{};
  std::copy_n(Name, LENGTH, AsciiName.begin());
  return OpCode(EFI_IFR_VARSTORE_OP, EFI_IFR_VARSTORE{{}, Guid, Id, Size}, AsciiName);
}

// The form set is its own one class.
constexpr auto FormSet(const EFI_GUID &Guid, EFI_STRING_ID Title, EFI_STRING_ID Help, const auto &...Contents) {
  return Scope(OpCode(EFI_IFR_FORM_SET_OP, EFI_IFR_FORM_SET{{}, Guid, Title, Help, 1}, Guid), Contents...);
}

constexpr auto FormsPackage(const auto &OpCodes) {
  return Join(PackageHeader(EFI_HII_PACKAGE_FORMS, sizeof(EFI_HII_PACKAGE_HEADER) + sizeof(OpCodes)), OpCodes);
}
