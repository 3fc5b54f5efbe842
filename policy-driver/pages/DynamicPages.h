// The parts of the page set that are made at run time. A builder that fails leaves its section as it was.
#pragma once

#include "policy-driver/pages/SignatureEntries.h"
#include "policy-driver/policy/FirmwareImages.h"

// The entry text and the warning may be 0. "No" goes back without a callback.
void ShowConfirmationPage(EFI_HII_HANDLE HiiHandle, EFI_STRING_ID EntryText, EFI_STRING_ID Warning,
                          EFI_STRING_ID Question, EFI_FORM_ID BackForm, EFI_QUESTION_ID YesQuestionId);

// A confirmation that names an entry.
void AskAboutEntry(EFI_HII_HANDLE HiiHandle, const SIGNATURE_ENTRY &Entry, EFI_STRING_ID Question, EFI_FORM_ID BackForm,
                   EFI_QUESTION_ID YesQuestionId);

// The index of the entry for which this "Yes" holds. Nothing once any section has been built since the
// question was asked, or even tried: all dialogs share one form, and a new list has new indices.
std::optional<UINT16> ConfirmedEntry(EFI_QUESTION_ID YesQuestionId);

// Takes the place of the confirmation, on the same form.
void ShowResultPage(EFI_HII_HANDLE HiiHandle, EFI_STRING_ID Message, EFI_FORM_ID BackForm,
                    EFI_QUESTION_ID OkQuestionId);

// Whether a confirmation or a result could not be built, so that their form still holds an earlier one.
// Each failure is told once.
bool TakeDialogFailure();

// The label says which list question it is.
EFI_STATUS BuildEntryListForm(const SIGNATURE_ENTRY *Entries, UINTN Count, UINT16 Label, EFI_FORM_ID FormId,
                              EFI_HII_HANDLE HiiHandle);
EFI_STATUS BuildFirmwareImageListForm(const FIRMWARE_IMAGE_ENTRY *Images, UINT16 Count, UINT16 Label,
                                      EFI_FORM_ID FormId, EFI_HII_HANDLE HiiHandle);

// A language that lacks the source keeps its old text for the destination.
EFI_STATUS CopyStringToAllLanguages(EFI_HII_HANDLE HiiHandle, EFI_STRING_ID Destination, EFI_STRING_ID Source,
                                    const CHAR8 *Languages);
