#include "policy-driver/pages/DynamicPages.h"

#include <algorithm>
#include <utility>

#include "framework/Language.h"
#include "framework/Services.h"
#include "hii-lib/Emitters.h"
#include "hii-lib/FormSection.h"
#include "hii-lib/HiiLanguage.h"
#include "hii-lib/HiiServices.h"
#include "policy-driver/forms/FormIds.h"

namespace {

struct NAMED_ENTRY {
  EFI_QUESTION_ID YesQuestionId;
  UINT16 Index;
};

// Every builder clears this before anything can fail: the page that then stays is no longer the one meant.
constinit std::optional<NAMED_ENTRY> mNamedEntry;

constinit bool mDialogFailed = false;

void BuildDialog(EFI_HII_HANDLE HiiHandle, auto EmitContent) {
  mNamedEntry.reset();
  const OPCODE_BUFFER pOpCodeContainer = StartWithLabel(LABEL_CONFIRM);
  ASSERT_NOT_NULL(pOpCodeContainer);
  const OPCODE_BUFFER pEndContainer = StartWithLabel(FORM_END_LABEL);
  ASSERT_NOT_NULL(pEndContainer);
  if (!pOpCodeContainer || !pEndContainer) {
    mDialogFailed = true;
    return;
  }
  EmitContent(pOpCodeContainer.Get());
  mDialogFailed = EFI_ERROR(
      UpdateFormSection(HiiHandle, &POLICY_FORM_SET_GUID, FORM_CONFIRM, pOpCodeContainer.Get(), pEndContainer.Get()));
}

// An item's option has the item's string for its text and the item's position for its value.
EFI_STATUS BuildList(const auto *Items, UINTN Count, UINT16 Label, EFI_FORM_ID FormId, EFI_HII_HANDLE HiiHandle) {
  mNamedEntry.reset();
  const LIST_QUESTION *List = std::find_if(std::begin(LIST_QUESTIONS), std::end(LIST_QUESTIONS),
                                           [Label](const LIST_QUESTION &Row) { return Row.Label == Label; });
  if (List == std::end(LIST_QUESTIONS)) {
    return EFI_NOT_FOUND;
  }
  const OPCODE_BUFFER OpCodeContainer = StartWithLabel(Label);
  ASSERT_NOT_NULL(OpCodeContainer);
  const OPCODE_BUFFER OptionsContainer{CreateOpCodeBuffer()};
  ASSERT_NOT_NULL(OptionsContainer);
  const OPCODE_BUFFER EndContainer = StartWithLabel(FORM_END_LABEL);
  ASSERT_NOT_NULL(EndContainer);
  if (!OpCodeContainer || !OptionsContainer || !EndContainer) {
    return EFI_OUT_OF_RESOURCES;
  }
  for (UINTN Position = 0; Position < Count; ++Position) {
    EmitOneOfOption(OptionsContainer.Get(), Items[Position].StringId, 0, EFI_IFR_TYPE_NUM_SIZE_16, Position);
  }
  EmitOneOfQuestion(OpCodeContainer.Get(), List->Id, PAGE_STATE_STORE, List->Selection.Offset, List->Prompt, List->Help,
                    EFI_IFR_FLAG_CALLBACK, EFI_IFR_NUMERIC_SIZE_2, OptionsContainer.Get(), nullptr);
  return UpdateFormSection(HiiHandle, &POLICY_FORM_SET_GUID, FormId, OpCodeContainer.Get(), EndContainer.Get());
}

void EmitLine(IFR_OPCODE_BUFFER *Page, EFI_STRING_ID Text) { EmitTextStatement(Page, Text, STR_EMPTY, STR_EMPTY); }

}  // namespace

void ShowConfirmationPage(EFI_HII_HANDLE HiiHandle, EFI_STRING_ID EntryText, EFI_STRING_ID Warning,
                          EFI_STRING_ID Question, EFI_FORM_ID BackForm, EFI_QUESTION_ID YesQuestionId) {
  BuildDialog(HiiHandle, [&](IFR_OPCODE_BUFFER *Page) {
    if (EntryText != STR_NONE) {
      EmitTextStatement(Page, STR_SELECTED_ENTRY, STR_EMPTY, EntryText);
      EmitSubtitle(Page, STR_EMPTY, STR_EMPTY, 0, 0);
    }
    if (Warning != STR_NONE) {
      EmitLine(Page, Warning);
    }
    EmitLine(Page, Question);
    EmitGotoQuestion(Page, BackForm, STR_NO, STR_EMPTY, 0, QUESTION_NO);
    EmitActionQuestion(Page, YesQuestionId, STR_YES, STR_EMPTY, EFI_IFR_FLAG_CALLBACK, STR_NONE);
  });
}

void AskAboutEntry(EFI_HII_HANDLE HiiHandle, const SIGNATURE_ENTRY &Entry, EFI_STRING_ID Question, EFI_FORM_ID BackForm,
                   EFI_QUESTION_ID YesQuestionId) {
  ShowConfirmationPage(HiiHandle, Entry.StringId, STR_NONE, Question, BackForm, YesQuestionId);
  if (!mDialogFailed) {
    mNamedEntry = {YesQuestionId, Entry.Index};
  }
}

std::optional<UINT16> ConfirmedEntry(EFI_QUESTION_ID YesQuestionId) {
  return mNamedEntry && mNamedEntry->YesQuestionId == YesQuestionId ? std::optional{mNamedEntry->Index} : std::nullopt;
}

void ShowResultPage(EFI_HII_HANDLE HiiHandle, EFI_STRING_ID Message, EFI_FORM_ID BackForm,
                    EFI_QUESTION_ID OkQuestionId) {
  BuildDialog(HiiHandle, [&](IFR_OPCODE_BUFFER *Page) {
    EmitLine(Page, Message);
    EmitGotoQuestion(Page, BackForm, STR_OK, STR_EMPTY, EFI_IFR_FLAG_CALLBACK, OkQuestionId);
  });
}

bool TakeDialogFailure() { return std::exchange(mDialogFailed, false); }

EFI_STATUS BuildEntryListForm(const SIGNATURE_ENTRY *Entries, UINTN Count, UINT16 Label, EFI_FORM_ID FormId,
                              EFI_HII_HANDLE HiiHandle) {
  return BuildList(Entries, Count, Label, FormId, HiiHandle);
}

EFI_STATUS BuildFirmwareImageListForm(const FIRMWARE_IMAGE_ENTRY *Images, UINT16 Count, UINT16 Label,
                                      EFI_FORM_ID FormId, EFI_HII_HANDLE HiiHandle) {
  return BuildList(Images, Count, Label, FormId, HiiHandle);
}

EFI_STATUS CopyStringToAllLanguages(EFI_HII_HANDLE HiiHandle, EFI_STRING_ID Destination, EFI_STRING_ID Source,
                                    const CHAR8 *Languages) {
  if (gHii.String == nullptr) {
    RETURN_IF_ERROR(LocateProtocol(&gHii.String));
  }
  const POOL<CHAR8> Tags = Languages != nullptr ? DuplicateText(Languages) : POOL<CHAR8>{};
  if (!Tags) {
    return EFI_OUT_OF_RESOURCES;
  }
  for (CHAR8 *Rest = Tags.Get(); const CHAR8 *Tag = TakeLanguageTag(&Rest);) {
    POOL<CHAR16> Text;
    const EFI_STATUS Status = ReadHiiString(HiiHandle, Source, Tag, &Text);
    if (Status == EFI_NOT_FOUND) {
      continue;
    }
    RETURN_IF_ERROR(Status);
    RETURN_IF_ERROR(gHii.String->SetString(gHii.String, HiiHandle, Destination, Tag, Text.Get(), nullptr));
  }
  return EFI_SUCCESS;
}
