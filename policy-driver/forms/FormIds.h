// The numbers on which the forms and the code agree.
#pragma once

#include "policy-driver/forms/PageState.h"
#include "policy-driver/forms/StringIds.h"
#include "uefi/Ifr.h"

// Also the GUID of the package list.
inline constexpr EFI_GUID POLICY_FORM_SET_GUID = "387B9F2B-726F-4380-811F-E22152571B86"_guid;

constexpr EFI_VARSTORE_ID PAGE_STATE_STORE = 0xF015;
constexpr EFI_GUID PAGE_STATE_GUID = "83058311-A423-4997-8203-DBCFFB75DDCC"_guid;
constexpr CHAR16 PAGE_STATE_NAME[] = u"NoCommitValues";

constexpr EFI_VARSTORE_ID MODAL_ANSWER_STORE = 0xBAC1;
constexpr EFI_GUID MODAL_ANSWER_GUID = "99DE07C5-8818-4A80-A48F-BC8D257F7BAA"_guid;
constexpr CHAR16 MODAL_ANSWER_NAME[] = u"VrimModalFormData";

enum : EFI_FORM_ID {
  FORM_MAIN = 0x01,
  FORM_PK = 0x02,
  FORM_KEK = 0x03,
  FORM_DB = 0x04,
  FORM_DBX = 0x05,
  FORM_DBT = 0x06,  // Not in the package.
  FORM_FIRMWARE = 0x07,
  FORM_CONFIRM = 0x64,
  FORM_EXPORT_BROWSE = 0x65,
  FORM_EXPORT_NAME = 0x66,
  FORM_IMPORT_BROWSE = 0x67,
  FORM_IMPORT_DETAILS = 0x68,
};

constexpr UINT16 LABEL_CONFIRM = 0x5A70;
constexpr UINT16 LABEL_BROWSE = 0x5A74;

enum : EFI_QUESTION_ID {
  // Only shown, or not even that.
  QUESTION_IMPORT_DIRECTORY = 0x0001,
  QUESTION_EXPORT_DIRECTORY = 0x0002,
  QUESTION_IMPORT_FILE = 0x0003,
  QUESTION_CHOSEN_DIRECTORY = 0x0004,
  QUESTION_MODAL_LINK = 0x0005,
  QUESTION_MODAL_ANSWER = 0x0006,

  QUESTION_FIRMWARE_OPEN = 0x5A60,
  QUESTION_FIRMWARE_EXPORT = 0x5A69,
  QUESTION_FIRMWARE_EXPORT_OK = 0x5A6A,

  QUESTION_NO = 0x5A71,
  QUESTION_FILE_NAME = 0x5A72,
  QUESTION_OWNER_GUID = 0x5A73,
  QUESTION_USE_DIRECTORY = 0x5A75,
  QUESTION_EXPORT = 0x5A76,
  QUESTION_IMPORT = 0x5A78,
  QUESTION_HASH_ALGORITHM = 0x5A90,

  QUESTION_DELETE_ALL = 0x5A80,
  QUESTION_DELETE_ALL_YES = 0x5A81,
  QUESTION_RESTORE_ALL = 0x5A82,
  QUESTION_RESTORE_ALL_YES = 0x5A83,
  QUESTION_MAIN_MENU_OK = 0x7F00,  // Nothing handles it.
};

// Every database page asks the same run of questions. A "Yes" stands on the confirmation page, an
// "OK" on the result page.
enum PAGE_STEP : UINT16 {
  STEP_DELETE,
  STEP_DELETE_YES,
  STEP_DELETE_OK,
  STEP_RESTORE,
  STEP_RESTORE_YES,
  STEP_RESTORE_OK,
  STEP_EXPORT,
  STEP_EXPORT_OK,
  STEP_IMPORT,
  STEP_IMPORT_OK,
  STEP_OPEN,  // The link from the main menu, whose id stands before the run.
};

struct DATABASE_PAGE {
  EFI_FORM_ID Form;
  EFI_QUESTION_ID Open;
  EFI_QUESTION_ID FirstStep;
  STATE_FIELD<BOOLEAN> HasEntries;

  constexpr EFI_QUESTION_ID Question(PAGE_STEP Step) const { return Step == STEP_OPEN ? Open : FirstStep + Step; }

  // Nothing for a question of another page.
  constexpr std::optional<PAGE_STEP> StepOf(EFI_QUESTION_ID Id) const {
    if (Id >= FirstStep && Id <= Question(STEP_IMPORT_OK)) {
      return static_cast<PAGE_STEP>(Id - FirstStep);
    }
    return Id == Open ? std::optional{STEP_OPEN} : std::nullopt;
  }
};

constexpr DATABASE_PAGE PK_PAGE{FORM_PK, 0x5A00, 0x5A01, FIELD(PkPresent)};
constexpr DATABASE_PAGE KEK_PAGE{FORM_KEK, 0x5A20, 0x5A23, FIELD(KekHasEntries)};
constexpr DATABASE_PAGE DB_PAGE{FORM_DB, 0x5A30, 0x5A33, FIELD(DbHasEntries)};
constexpr DATABASE_PAGE DBX_PAGE{FORM_DBX, 0x5A40, 0x5A43, FIELD(DbxHasEntries)};
constexpr DATABASE_PAGE DBT_PAGE{FORM_DBT, 0x5A50, 0x5A53, FIELD(DbtHasEntries)};

// A one-of that is put behind its label at run time.
struct LIST_QUESTION {
  UINT16 Label;
  EFI_QUESTION_ID Id;
  STATE_FIELD<UINT16> Selection;
  EFI_STRING_ID Prompt;
  EFI_STRING_ID Help;
};

constexpr LIST_QUESTION KEK_LIST{0x5A21, 0x5A22, FIELD(KekSelection), STR_KEK_LIST, STR_KEK_LIST_HELP};
constexpr LIST_QUESTION DB_LIST{0x5A31, 0x5A32, FIELD(DbSelection), STR_ENTRY_LIST, STR_DB_LIST_HELP};
constexpr LIST_QUESTION DBX_LIST{0x5A41, 0x5A42, FIELD(DbxSelection), STR_ENTRY_LIST, STR_DBX_LIST_HELP};
constexpr LIST_QUESTION DBT_LIST{0x5A51, 0x5A52, FIELD(DbtSelection), STR_ENTRY_LIST, STR_DBT_LIST_HELP};
constexpr LIST_QUESTION FIRMWARE_LIST{0x5A61, 0x5A62, FIELD(FirmwareImageSelection), STR_FIRMWARE_LIST,
                                      STR_FIRMWARE_LIST_HELP};

constexpr LIST_QUESTION LIST_QUESTIONS[] = {KEK_LIST, DB_LIST, DBX_LIST, DBT_LIST, FIRMWARE_LIST};
