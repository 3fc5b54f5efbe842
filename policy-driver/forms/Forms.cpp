// The static forms, as they stand on the screen.
#include "policy-driver/forms/FormBuilder.h"
#include "policy-driver/forms/Packages.h"

namespace {

// clang-format off

constexpr auto MAIN_FORM =
    Form(FORM_MAIN, STR_MAIN_TITLE,
         Ref(FORM_PK, PK_PAGE.Open, STR_PK_LINK, STR_PK_LINK_HELP),
         Ref(FORM_KEK, KEK_PAGE.Open, STR_KEK_LINK, STR_KEK_LINK_HELP),
         Ref(FORM_DB, DB_PAGE.Open, STR_DB_LINK, STR_DB_LINK_HELP),
         Ref(FORM_DBX, DBX_PAGE.Open, STR_DBX_LINK, STR_DBX_LINK_HELP),
         BlankLine(),
         GrayOutIf(IsSet(FIELD(AllPolicyAbsent)),
                   Ref(FORM_CONFIRM, QUESTION_DELETE_ALL, STR_DELETE_ALL, STR_DELETE_ALL_HELP)),
         Ref(FORM_CONFIRM, QUESTION_RESTORE_ALL, STR_RESTORE_ALL, STR_RESTORE_ALL_HELP),
         Ref(FORM_FIRMWARE, QUESTION_FIRMWARE_OPEN, STR_FIRMWARE_LINK, STR_FIRMWARE_LINK_HELP));

constexpr auto PK_FORM =
    Form(FORM_PK, STR_PK_TITLE,
         SuppressIf(IsSet(FIELD(PkPresent)), Text(STR_PK_ABSENT_NOTE)),
         GrayOutIf(IsClear(FIELD(PkPresent)),
                   Ref(FORM_CONFIRM, PK_PAGE.Question(STEP_DELETE), STR_PK_DELETE, STR_PK_DELETE_HELP),
                   Ref(FORM_EXPORT_BROWSE, PK_PAGE.Question(STEP_EXPORT), STR_PK_EXPORT, STR_PK_EXPORT_HELP)),
         BlankLine(),
         GrayOutIf(IsSet(FIELD(PkPresent)),
                   Ref(FORM_IMPORT_BROWSE, PK_PAGE.Question(STEP_IMPORT), STR_PK_IMPORT, STR_PK_IMPORT_HELP)),
         Ref(FORM_CONFIRM, PK_PAGE.Question(STEP_RESTORE), STR_PK_RESTORE, STR_PK_RESTORE_HELP));

struct LIST_FORM_TEXTS {
  EFI_STRING_ID Title;
  EFI_STRING_ID EmptyNote;
  EFI_IFR_STATEMENT_HEADER Delete, Export, Import, Restore;
};

constexpr auto ListForm(const DATABASE_PAGE &Page, const LIST_QUESTION &List, const LIST_FORM_TEXTS &Texts) {
  const auto Link = [&Page](EFI_FORM_ID Target, PAGE_STEP Step, EFI_IFR_STATEMENT_HEADER Line) {
    return Ref(Target, Page.Question(Step), Line.Prompt, Line.Help);
  };
  return Form(Page.Form, Texts.Title,
              SuppressIf(IsSet(Page.HasEntries), Text(Texts.EmptyNote)),
              SuppressIf(IsClear(Page.HasEntries), Section(List.Label)),
              GrayOutIf(IsClear(Page.HasEntries),
                        Link(FORM_CONFIRM, STEP_DELETE, Texts.Delete),
                        Link(FORM_EXPORT_BROWSE, STEP_EXPORT, Texts.Export)),
              BlankLine(),
              Link(FORM_IMPORT_BROWSE, STEP_IMPORT, Texts.Import),
              Link(FORM_CONFIRM, STEP_RESTORE, Texts.Restore));
}

constexpr auto KEK_FORM = ListForm(KEK_PAGE, KEK_LIST, {.Title = STR_KEK_TITLE,
                                                        .EmptyNote = STR_KEK_EMPTY_NOTE,
                                                        .Delete = {STR_KEK_DELETE, STR_KEK_DELETE_HELP},
                                                        .Export = {STR_KEK_EXPORT, STR_KEK_EXPORT_HELP},
                                                        .Import = {STR_KEK_IMPORT, STR_KEK_IMPORT_HELP},
                                                        .Restore = {STR_KEK_RESTORE, STR_KEK_RESTORE_HELP}});

constexpr auto DB_FORM = ListForm(DB_PAGE, DB_LIST, {.Title = STR_DB_TITLE,
                                                     .EmptyNote = STR_DB_EMPTY_NOTE,
                                                     .Delete = {STR_ENTRY_DELETE, STR_DB_DELETE_HELP},
                                                     .Export = {STR_ENTRY_EXPORT, STR_ENTRY_EXPORT_HELP},
                                                     .Import = {STR_ENTRY_IMPORT, STR_ENTRY_IMPORT_HELP},
                                                     .Restore = {STR_DB_RESTORE, STR_DB_RESTORE_HELP}});

constexpr auto DBX_FORM = ListForm(DBX_PAGE, DBX_LIST, {.Title = STR_DBX_TITLE,
                                                        .EmptyNote = STR_DBX_EMPTY_NOTE,
                                                        .Delete = {STR_ENTRY_DELETE, STR_DBX_DELETE_HELP},
                                                        .Export = {STR_ENTRY_EXPORT, STR_ENTRY_EXPORT_HELP},
                                                        .Import = {STR_ENTRY_IMPORT, STR_ENTRY_IMPORT_HELP},
                                                        .Restore = {STR_DBX_RESTORE, STR_DBX_RESTORE_HELP}});

constexpr auto FIRMWARE_FORM =
    Form(FORM_FIRMWARE, STR_FIRMWARE_TITLE,
         SuppressIf(IsNotZero(FIELD(FirmwareImagesListed)), Text(STR_FIRMWARE_EMPTY_NOTE)),
         SuppressIf(IsZero(FIELD(FirmwareImagesListed)), Section(FIRMWARE_LIST.Label)),
         GrayOutIf(IsZero(FIELD(FirmwareImagesListed)),
                   Ref(FORM_EXPORT_BROWSE, QUESTION_FIRMWARE_EXPORT, STR_ENTRY_EXPORT, STR_ENTRY_EXPORT_HELP)));

constexpr auto FAILED = IsSet(FIELD(FileSystemError));
constexpr auto FAILURE_TEXT = SuppressIf(IsClear(FIELD(FileSystemError)), Text(STR_FILE_SYSTEM_ERROR));

// The heading stands above the listing once a file system has been entered.
constexpr auto BrowseForm(EFI_FORM_ID Id, const auto &...Heading) {
  const auto NoneFound = IsClear(FIELD(FileSystemsFound));
  return Form(Id, STR_BROWSE_TITLE,
              SuppressIf(AnyOf(IsClear(FIELD(AtFileSystemList)), NoneFound, FAILED), Text(STR_SELECT_FILE_SYSTEM)),
              SuppressIf(AnyOf(IsSet(FIELD(AtFileSystemList)), NoneFound, FAILED), Heading...),
              SuppressIf(FAILED, Section(LABEL_BROWSE)),
              SuppressIf(IsSet(FIELD(FileSystemsFound)), Text(STR_NO_FILE_SYSTEM)),
              FAILURE_TEXT);
}

constexpr auto IMPORT_BROWSE_FORM =
    BrowseForm(FORM_IMPORT_BROWSE,
               Text(STR_SELECT_FILE),
               Text(STR_IMPORT_NOTE),
               BlankLine(),
               ShownText(FIELD(CurrentDirectoryName), QUESTION_IMPORT_DIRECTORY, STR_CURRENT_DIRECTORY));

constexpr auto EXPORT_BROWSE_FORM =
    BrowseForm(FORM_EXPORT_BROWSE,
               Text(STR_SELECT_DIRECTORY),
               ShownText(FIELD(CurrentDirectoryName), QUESTION_EXPORT_DIRECTORY, STR_CURRENT_DIRECTORY),
               Ref(FORM_EXPORT_NAME, QUESTION_USE_DIRECTORY, STR_USE_DIRECTORY, STR_USE_DIRECTORY_HELP),
               BlankLine());

constexpr auto IMPORT_DETAILS_FORM =
    Form(FORM_IMPORT_DETAILS, STR_FILE_NAME_TITLE,
         SuppressIf(FAILED,
                    ShownText(FIELD(ImportFileName), QUESTION_IMPORT_FILE, STR_FILE_TO_IMPORT),
                    TextField(FIELD(OwnerGuidText), QUESTION_OWNER_GUID, STR_OWNER_GUID, STR_OWNER_GUID_HELP)),
         SuppressIf(AnyOf(FAILED, IsClear(FIELD(ImportFileIsEfiImage))),
                    OneOf(FIELD(HashAlgorithm), QUESTION_HASH_ALGORITHM, STR_HASH_ALGORITHM, STR_HASH_ALGORITHM_HELP,
                          OPTION{STR_SHA256, HASH_CHOICE_SHA256},
                          OPTION{STR_SHA384, HASH_CHOICE_SHA384},
                          OPTION{STR_SHA512, HASH_CHOICE_SHA512})),
         SuppressIf(AnyOf(IsClear(FIELD(OwnerGuidInvalid)), FAILED), BlankLine(), Text(STR_OWNER_GUID_WARNING)),
         SuppressIf(FAILED, Ref(FORM_CONFIRM, QUESTION_IMPORT, STR_IMPORT, STR_EMPTY)),
         FAILURE_TEXT);

constexpr auto EXPORT_NAME_FORM =
    Form(FORM_EXPORT_NAME, STR_FILE_NAME_TITLE,
         Text(STR_ENTER_FILE_NAME),
         TextField(FIELD(ExportFileName), QUESTION_FILE_NAME, STR_FILE_NAME, STR_FILE_NAME_HELP),
         ShownText(FIELD(CurrentDirectoryName), QUESTION_CHOSEN_DIRECTORY, STR_CURRENT_DIRECTORY),
         SuppressIf(IsClear(FIELD(ExportFileExists)), BlankLine(), Text(STR_OVERWRITE_WARNING)),
         GrayOutIf(IsSet(FIELD(ExportDisabled)), Ref(FORM_CONFIRM, QUESTION_EXPORT, STR_EXPORT, STR_EMPTY)));

// The two hidden questions are never shown; they tie the modal answer to this form for the platform.
constexpr auto CONFIRM_FORM =
    Form(FORM_CONFIRM, STR_CONFIRM_TITLE,
         Section(LABEL_CONFIRM),
         SuppressIf(Always(),
                    SuppressIf(AnswerIs(QUESTION_MODAL_ANSWER, 1),
                               Ref(FORM_CONFIRM, QUESTION_MODAL_LINK, STR_EMPTY, STR_EMPTY, 0))),
         DisableIf(Always(), ByteQuestion(MODAL_ANSWER_STORE, QUESTION_MODAL_ANSWER)));

constexpr auto PACKAGE = FormsPackage(
    FormSet(POLICY_FORM_SET_GUID, STR_FORM_SET_TITLE, STR_FORM_SET_HELP,
            DefaultStore(0),
            DefaultStore(1),
            VarStore(MODAL_ANSWER_STORE, MODAL_ANSWER_GUID, MODAL_ANSWER_NAME, sizeof(UINT8)),
            VarStore(PAGE_STATE_STORE, PAGE_STATE_GUID, PAGE_STATE_NAME, sizeof(NO_COMMIT_VALUES)),
            MAIN_FORM, PK_FORM, KEK_FORM, DB_FORM, DBX_FORM, FIRMWARE_FORM,
            IMPORT_BROWSE_FORM, EXPORT_BROWSE_FORM, IMPORT_DETAILS_FORM, EXPORT_NAME_FORM, CONFIRM_FORM));

// clang-format on

static_assert(sizeof(PACKAGE) == 2'071);

constexpr auto BLOCK = PackageBlock(PACKAGE);

}  // namespace

const HII_PACKAGE_BLOCK *FormsPackageBlock() { return reinterpret_cast<const HII_PACKAGE_BLOCK *>(BLOCK.data()); }
