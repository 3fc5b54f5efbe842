#include "setup/browser/Expression.h"

namespace {

struct EVALUATOR {
  FORM_SET &Set;
  std::vector<UINT64> Stack{};
  bool Defined = true;

  UINT64 Pop() {
    Defined = Defined && !Stack.empty();
    const UINT64 Top = Defined ? Stack.back() : 0;
    Stack.resize(Defined ? Stack.size() - 1 : 0);
    return Top;
  }

  UINT64 Load(const STORAGE &Storage) {
    const std::span Value = ValueAt(Set, Storage);
    Defined = Defined && !Value.empty();
    return NumberFrom({Value.data(), Value.size()});
  }

  UINT64 Get(const EFI_IFR_GET &Get) {
    const UINT8 Type = Get.VarStoreType;
    const UINT64 Value =
        Load({Get.VarStoreId, Get.VarOffset, Type < std::size(EFI_IFR_TYPE_WIDTHS) ? EFI_IFR_TYPE_WIDTHS[Type] : 0U});
    return Type == EFI_IFR_TYPE_BOOLEAN ? Value != 0 : Value;
  }

  UINT64 AnswerTo(EFI_QUESTION_ID Id) {
    STORAGE Storage;
    ForEveryOpCode(View(Set.OpCodes), [&](const OPCODE &OpCode) {
      if (StorageOf(OpCode).Width != 0 && OpCode.As<EFI_IFR_ONE_OF>().Question.QuestionId == Id) {
        Storage = StorageOf(OpCode);
      }
    });
    return Load(Storage);
  }

  // The order of the operands matters to none of these.
  UINT64 Combine(UINT8 Operator) {
    const UINT64 Second = Pop();
    const UINT64 First = Pop();
    switch (Operator) {
      case EFI_IFR_AND_OP:
        return First != 0 && Second != 0;
      case EFI_IFR_OR_OP:
        return First != 0 || Second != 0;
      default:
        return (First == Second) == (Operator == EFI_IFR_EQUAL_OP);
    }
  }

  // Nothing for an opcode that is no expression known here.
  std::optional<UINT64> Evaluate(const OPCODE &OpCode) {
    switch (OpCode.Code) {
      case EFI_IFR_TRUE_OP:
      case EFI_IFR_FALSE_OP:
        return OpCode.Code == EFI_IFR_TRUE_OP;
      case EFI_IFR_UINT8_OP:
      case EFI_IFR_UINT16_OP:
      case EFI_IFR_UINT32_OP:
      case EFI_IFR_UINT64_OP:
        return NumberFrom(OpCode.Bytes.From(sizeof(EFI_IFR_OP_HEADER)));
      case EFI_IFR_GET_OP:
        return Get(OpCode.As<EFI_IFR_GET>());
      case EFI_IFR_EQ_ID_VAL_OP:
        return AnswerTo(OpCode.As<EFI_IFR_EQ_ID_VAL>().QuestionId) == OpCode.As<EFI_IFR_EQ_ID_VAL>().Value;
      case EFI_IFR_NOT_OP:
        return Pop() == 0;
      case EFI_IFR_AND_OP:
      case EFI_IFR_OR_OP:
      case EFI_IFR_EQUAL_OP:
      case EFI_IFR_NOT_EQUAL_OP:
        return Combine(OpCode.Code);
      default:
        return std::nullopt;
    }
  }

  // Stops in front of the first opcode that it does not know.
  void Run(BYTES &Rest) {
    for (BYTES Ahead = Rest; const auto OpCode = TakeOpCode(Ahead); Rest = Ahead) {
      const auto Value = Evaluate(*OpCode);
      if (!Value) {
        return;
      }
      Stack.push_back(*Value);
      BYTES Scope = OpCode->Contents;
      Run(Scope);
      Defined = Defined && Scope.Size == 0;
    }
  }
};

}  // namespace

bool TakeCondition(FORM_SET &Set, BYTES &Contents) {
  EVALUATOR Evaluator{Set};
  Evaluator.Run(Contents);
  const UINT64 Result = Evaluator.Pop();
  return Evaluator.Defined && Result != 0;
}
