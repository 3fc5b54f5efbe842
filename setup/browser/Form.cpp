#include "setup/browser/Form.h"

#include "setup/browser/Expression.h"

namespace {

struct FORM_READER {
  FORM_SET &Set;
  EFI_FORM_ID Wanted;
  std::optional<FORM> Form{};

  void AddStatement(const OPCODE &OpCode, bool Grayed) {
    const BYTES Fields = OpCode.Bytes.From(sizeof(EFI_IFR_OP_HEADER));
    const auto Texts = Fields.Read<EFI_IFR_STATEMENT_HEADER>().value_or(EFI_IFR_STATEMENT_HEADER{});
    STATEMENT Statement{.Kind = OpCode.Code,
                        .Prompt = TextOf(Set, Texts.Prompt),
                        .Help = TextOf(Set, Texts.Help),
                        .Grayed = Grayed,
                        .Storage = StorageOf(OpCode)};
    if (const auto Question = Fields.Read<EFI_IFR_QUESTION_HEADER>(); Question && Statement.IsQuestion()) {
      Statement.QuestionId = Question->QuestionId;
      Statement.Flags = Question->Flags;
    }
    if (OpCode.Code == EFI_IFR_TEXT_OP) {
      Statement.SecondText = TextOf(Set, OpCode.As<EFI_IFR_TEXT>().TextTwo);
    } else if (OpCode.Code == EFI_IFR_REF_OP) {
      Statement.Target = OpCode.As<EFI_IFR_REF>().FormId;
    } else if (OpCode.Code == EFI_IFR_STRING_OP) {
      Statement.MinimumLength = OpCode.As<EFI_IFR_STRING>().MinSize;
    }
    Form->Statements.push_back(std::move(Statement));
  }

  void AddChoice(const OPCODE &OpCode) {
    const auto Option = OpCode.As<EFI_IFR_ONE_OF_OPTION>();
    if (!Form->Statements.empty() && Option.Type < std::size(EFI_IFR_TYPE_WIDTHS)) {
      const auto Value = OpCode.Bytes.Slice(sizeof(Option), EFI_IFR_TYPE_WIDTHS[Option.Type]);
      Form->Statements.back().Choices.push_back(
          {TextOf(Set, Option.Option), Option.Type, NumberFrom(Value.value_or(BYTES{}))});
    }
  }

  // An opcode that is not named here is stepped over, and its scope with it.
  void Read(BYTES Rest, bool InForm, bool Grayed) {
    while (const auto OpCode = TakeOpCode(Rest)) {
      BYTES Contents = OpCode->Contents;
      switch (OpCode->Code) {
        case EFI_IFR_FORM_OP:
          if (const auto Header = OpCode->As<EFI_IFR_FORM>(); Header.FormId == Wanted) {
            Form = {TextOf(Set, Header.FormTitle), {}};
            Read(Contents, true, Grayed);
          }
          break;
        case EFI_IFR_SUPPRESS_IF_OP:
        case EFI_IFR_DISABLE_IF_OP:
          if (!TakeCondition(Set, Contents)) {
            Read(Contents, InForm, Grayed);
          }
          break;
        case EFI_IFR_GRAY_OUT_IF_OP: {
          const bool Holds = TakeCondition(Set, Contents);
          Read(Contents, InForm, Grayed || Holds);
          break;
        }
        case EFI_IFR_SUBTITLE_OP:
        case EFI_IFR_TEXT_OP:
        case EFI_IFR_REF_OP:
        case EFI_IFR_ACTION_OP:
        case EFI_IFR_STRING_OP:
        case EFI_IFR_ONE_OF_OP:
          if (InForm) {
            AddStatement(*OpCode, Grayed);
            Read(Contents, true, Grayed);
          }
          break;
        case EFI_IFR_ONE_OF_OPTION_OP:
          if (InForm) {
            AddChoice(*OpCode);
          }
          break;
        default:
          break;
      }
    }
  }
};

}  // namespace

std::optional<FORM> ReadForm(FORM_SET &Set, EFI_FORM_ID Id) {
  FORM_READER Reader{Set, Id};
  Reader.Read(View(Set.OpCodes), false, false);
  return std::move(Reader.Form);
}
