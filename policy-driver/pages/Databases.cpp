#include "policy-driver/pages/Databases.h"

#include <algorithm>

#include "framework/Status.h"
#include "framework/Variable.h"
#include "policy-driver/policy/Defaults.h"
#include "uefi/Variable.h"

namespace {

constexpr const CHAR16 *CERTIFICATE_EXTENSIONS[] = {u".cer", u".der", u".crt", nullptr};
constexpr const CHAR16 *KEY_EXTENSIONS[] = {u".cer", u".der", u".crt", KEY_STORE_EXTENSION, nullptr};
constexpr const CHAR16 *HASH_EXTENSIONS[] = {u".cer", u".der", u".crt", EFI_IMAGE_EXTENSION, u".hsh", nullptr};

constexpr IMPORT_KINDS KEY_FILES{.Extensions = KEY_EXTENSIONS, .Note = STR_KEY_FILES_NOTE, .KeyStores = true};
constexpr IMPORT_KINDS HASH_FILES{.Extensions = HASH_EXTENSIONS, .Note = STR_HASH_FILES_NOTE, .ImagesAndDigests = true};

constexpr OPERATION_TEXTS ENTRY_DELETE{STR_ENTRY_DELETE_QUESTION, STR_ENTRY_DELETE_DONE, STR_ENTRY_DELETE_FAILED};
constexpr TRANSFER_TEXTS ENTRY_EXPORT{STR_ENTRY_EXPORT, STR_ENTRY_EXPORT_DONE};
constexpr TRANSFER_TEXTS ENTRY_IMPORT{STR_ENTRY_IMPORT, STR_ENTRY_IMPORT_DONE};

constinit SIGNATURE_LISTING KekEntries;
constinit SIGNATURE_LISTING DbEntries;
constinit SIGNATURE_LISTING DbxEntries;
constinit SIGNATURE_LISTING DbtEntries;

constexpr POLICY_DATABASE DATABASES[] = {
    {.Number = CURRENT_DB_PK,
     .Name = u"PK",
     .Vendor = EFI_GLOBAL_VARIABLE,
     .Page = PK_PAGE,
     .Delete = {STR_PK_DELETE_QUESTION, STR_PK_DELETE_DONE, STR_PK_DELETE_FAILED},
     .Restore = {STR_PK_RESTORE_QUESTION, STR_PK_RESTORE_DONE, STR_PK_RESTORE_FAILED},
     .Export = {STR_PK_EXPORT, STR_PK_EXPORT_DONE},
     .Import = {STR_PK_IMPORT, STR_PK_IMPORT_DONE},
     .Files = &CERTIFICATE_FILES,
     .GetDefault = GetDefaultPk},

    {.Number = CURRENT_DB_KEK,
     .Name = u"KEK",
     .Vendor = EFI_GLOBAL_VARIABLE,
     .Page = KEK_PAGE,
     .List = &KEK_LIST,
     .Listing = &KekEntries,
     .Delete = {STR_KEK_DELETE_QUESTION, STR_KEK_DELETE_DONE, STR_KEK_DELETE_FAILED},
     .Restore = {STR_KEK_RESTORE_QUESTION, STR_KEK_RESTORE_DONE, STR_KEK_RESTORE_FAILED},
     .Export = {STR_KEK_EXPORT, STR_KEK_EXPORT_DONE},
     .Import = {STR_KEK_IMPORT, STR_KEK_IMPORT_DONE},
     .Files = &KEY_FILES,
     .GetDefault = GetDefaultKek},

    {.Number = CURRENT_DB_DB,
     .Name = u"db",
     .Vendor = EFI_IMAGE_SECURITY_DATABASE_GUID,
     .Page = DB_PAGE,
     .List = &DB_LIST,
     .Listing = &DbEntries,
     .Delete = ENTRY_DELETE,
     .Restore = {STR_DB_RESTORE_QUESTION, STR_DB_RESTORE_DONE, STR_DB_RESTORE_FAILED},
     .Export = ENTRY_EXPORT,
     .Import = ENTRY_IMPORT,
     .Files = &HASH_FILES,
     .GetDefault = GetDefaultDb},

    {.Number = CURRENT_DB_DBX,
     .Name = u"dbx",
     .Vendor = EFI_IMAGE_SECURITY_DATABASE_GUID,
     .Page = DBX_PAGE,
     .List = &DBX_LIST,
     .Listing = &DbxEntries,
     .Delete = ENTRY_DELETE,
     .Restore = {STR_DBX_RESTORE_QUESTION, STR_DBX_RESTORE_DONE, STR_DBX_RESTORE_FAILED},
     .Export = ENTRY_EXPORT,
     .Import = ENTRY_IMPORT,
     .Files = &HASH_FILES,
     .GetDefault = GetDefaultDbx},

    // No form leads here; the row answers as soon as one does.
    {.Number = CURRENT_DB_DBT,
     .Name = u"dbt",
     .Vendor = EFI_IMAGE_SECURITY_DATABASE_GUID,
     .Page = DBT_PAGE,
     .List = &DBT_LIST,
     .Listing = &DbtEntries,
     .Delete = ENTRY_DELETE,
     .Restore = {STR_DBT_RESTORE_QUESTION, STR_DBT_RESTORE_DONE, STR_DBT_RESTORE_FAILED},
     .Export = ENTRY_EXPORT,
     .Import = ENTRY_IMPORT,
     .Files = &CERTIFICATE_FILES,
     .GetDefault = GetDefaultDbt},
};

}  // namespace

constexpr IMPORT_KINDS CERTIFICATE_FILES{.Extensions = CERTIFICATE_EXTENSIONS, .Note = STR_CERTIFICATE_FILES_NOTE};

const POLICY_DATABASE *FindDatabase(CURRENT_DB Number) {
  const auto *Found = std::find_if(std::begin(DATABASES), std::end(DATABASES),
                                   [Number](const POLICY_DATABASE &Row) { return Row.Number == Number; });
  return Found != std::end(DATABASES) ? Found : nullptr;
}

std::span<const POLICY_DATABASE> WholePolicy() { return {DATABASES, FindDatabase(CURRENT_DB_DBT)}; }

BOOLEAN AllPolicyVariablesAbsent() {
  for (const POLICY_DATABASE &Database : WholePolicy()) {
    if (BUFFER Contents; ReadVariable(Database.Name, Database.Vendor, &Contents) == EFI_SUCCESS) {
      return FALSE;
    }
  }
  return TRUE;
}

EFI_STATUS ReadVariableAsShown(const POLICY_DATABASE &Database, BUFFER *Contents) {
  RETURN_IF_ERROR(ReadVariable(Database.Name, Database.Vendor, Contents));
  const SIGNATURE_LISTING *Listing = Database.Listing;
  if (Listing != nullptr && (Listing->Entries == nullptr || Listing->Listed.View() != Contents->View())) {
    return EFI_ABORTED;
  }
  return EFI_SUCCESS;
}

void DropListedEntries(SIGNATURE_LISTING *Listing) {
  FreeSignatureEntries(Listing->Entries, Listing->Count);
  *Listing = {.StringIds = std::move(Listing->StringIds)};
}

void ReleaseAllListings() {
  for (const POLICY_DATABASE &Database : DATABASES) {
    if (Database.Listing != nullptr) {
      DropListedEntries(Database.Listing);
      Database.Listing->StringIds = {};
    }
  }
}
