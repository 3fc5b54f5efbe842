// One form as it stands now: its conditions applied and its texts looked up.
#pragma once

#include "setup/browser/FormSet.h"

struct CHOICE {
  STRING Text;
  UINT8 Type;
  UINT64 Value;
};

struct STATEMENT {
  UINT8 Kind;  // Its opcode.
  STRING Prompt;
  STRING Help;
  STRING SecondText;  // A text's.
  bool Grayed = false;
  EFI_QUESTION_ID QuestionId = 0;
  UINT8 Flags = 0;
  STORAGE Storage;
  EFI_FORM_ID Target = 0;       // A reference's.
  UINTN MinimumLength = 0;      // A string's.
  std::vector<CHOICE> Choices;  // A one-of's.

  bool IsQuestion() const { return Kind != EFI_IFR_TEXT_OP && Kind != EFI_IFR_SUBTITLE_OP; }
};

struct FORM {
  STRING Title;
  std::vector<STATEMENT> Statements;
};

// Nothing when there is no such form, or it is suppressed.
std::optional<FORM> ReadForm(FORM_SET &Set, EFI_FORM_ID Id);
