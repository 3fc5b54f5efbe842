#include "policy-driver/pages/Import.h"

#include "file-explorer/FileUtil.h"
#include "framework/Status.h"
#include "framework/Variable.h"
#include "hii-lib/StringHelpers.h"
#include "policy-driver/pages/Browse.h"
#include "policy-driver/pages/Databases.h"
#include "policy-driver/pages/DynamicPages.h"
#include "policy-driver/pages/OwnerGuid.h"
#include "policy-driver/policy/ImageSignature.h"
#include "policy-driver/policy/PolicyVariables.h"
#include "policy-driver/policy/PublicKeyStore.h"
#include "policy-driver/policy/SignatureLists.h"

namespace {

UINT32 AlgorithmOfChoice(UINT16 Choice) {
  switch (Choice) {
    case HASH_CHOICE_SHA384:
      return IMAGE_HASH_SHA384;
    case HASH_CHOICE_SHA512:
      return IMAGE_HASH_SHA512;
    default:
      return IMAGE_HASH_SHA256;
  }
}

// A raw digest is known by its size alone.
EFI_STATUS DigestToSignatureList(BYTES Digest, const EFI_GUID *Owner, EFI_SIGNATURE_LIST **List, UINTN *ListSize) {
  for (const UINT32 Algorithm : {IMAGE_HASH_SHA256, IMAGE_HASH_SHA384, IMAGE_HASH_SHA512}) {
    if (const IMAGE_HASH_ALGORITHM &Row = ImageHashAlgorithms[Algorithm]; Row.DigestSize == Digest.Size) {
      return NewSignatureList(Digest, Owner, &Row.SignatureType, List, ListSize);
    }
  }
  return EFI_UNSUPPORTED;
}

EFI_STATUS FileToSignatureList(const POLICY_PRIVATE_DATA *Private, const IMPORT_KINDS &Accepted,
                               const CHAR16 *Extension, BYTES File, EFI_SIGNATURE_LIST **List, UINTN *ListSize) {
  const EFI_GUID *Owner = &Private->ImportOwnerGuid;
  if (IsCertificateFileName(Extension)) {
    return NewSignatureList(File, Owner, &EFI_CERT_X509_GUID, List, ListSize);
  }
  if (Accepted.KeyStores && CompareTextCaseless(Extension, KEY_STORE_EXTENSION) == 0) {
    return PublicKeyStoreToSignatureList(File.Data, File.Size, Owner, List, ListSize);
  }
  if (!Accepted.ImagesAndDigests) {
    return EFI_UNSUPPORTED;
  }
  if (CompareTextCaseless(Extension, EFI_IMAGE_EXTENSION) == 0) {
    return ImageToHashSignatureList(File.Data, File.Size, Owner,
                                    AlgorithmOfChoice(Private->NoCommitValues.HashAlgorithm), List, ListSize);
  }
  return DigestToSignatureList(File, Owner, List, ListSize);
}

EFI_STATUS Import(const POLICY_PRIVATE_DATA *Private, const EXPLORER_CONTEXT *Explorer,
                  const POLICY_DATABASE &Database) {
  if (Explorer->SelectedFile == nullptr) {
    return EFI_NOT_FOUND;
  }
  // The page grays the import out while there is a PK, but it is stale after Esc or a failed read.
  const bool IsPk = Database.Number == CURRENT_DB_PK;
  if (BUFFER Installed; IsPk && ReadVariable(Database.Name, Database.Vendor, &Installed) != EFI_NOT_FOUND) {
    return EFI_ACCESS_DENIED;
  }
  const CHAR16 *FileName = Explorer->SelectedFile->Context->FileName;
  BUFFER File;
  RETURN_IF_ERROR(ReadWholeFile(BrowsedDirectory(Explorer), FileName, File.Data.Out(), &File.Size));
  POOL<EFI_SIGNATURE_LIST> List;
  UINTN ListSize = 0;
  RETURN_IF_ERROR(
      FileToSignatureList(Private, *Database.Files, ExtensionOf(FileName), File.View(), List.Out(), &ListSize));
  return WritePolicyVariable(Database.Name, &Database.Vendor, List.Get(), ListSize, !IsPk);
}

}  // namespace

void StartImportBrowse(POLICY_PRIVATE_DATA *Private, EXPLORER_CONTEXT *Explorer) {
  const POLICY_DATABASE *Database = FindDatabase(Private->CurrentDb);
  const IMPORT_KINDS &Accepted = Database != nullptr ? *Database->Files : CERTIFICATE_FILES;
  Explorer->ExtensionList = Accepted.Extensions;
  // Emptied first: a language that lacks this note would keep the one of the last import.
  for (const EFI_STRING_ID Note : {EFI_STRING_ID{STR_EMPTY}, Accepted.Note}) {
    CopyStringToAllLanguages(Private->HiiHandle, STR_IMPORT_NOTE, Note, Private->Languages);
  }
  StartBrowse(Private, Explorer, FORM_IMPORT_BROWSE, FORM_IMPORT_DETAILS,
              EXPLORER_FILTER_EXTENSIONS | EXPLORER_HIDE_DOT);
}

void SetImportOwnerGuid(POLICY_PRIVATE_DATA *Private, const CHAR16 *Text) {
  NO_COMMIT_VALUES &State = Private->NoCommitValues;
  State.OwnerGuidText.Set(Text != nullptr ? Text : ZERO_GUID_TEXT);
  State.OwnerGuidInvalid =
      EFI_ERROR(ParseOwnerGuidText(State.OwnerGuidText.Get().data(), GUID_TEXT::LENGTH, &Private->ImportOwnerGuid));
  if (State.OwnerGuidInvalid) {
    Private->ImportOwnerGuid = {};
  }
  PushPageState(Private);
}

void ImportSelectedFile(POLICY_PRIVATE_DATA *Private, EXPLORER_CONTEXT *Explorer) {
  const POLICY_DATABASE *Database = FindDatabase(Private->CurrentDb);
  if (Database == nullptr) {
    ShowResultPage(Private->HiiHandle, STR_IMPORT_FAILED, FORM_MAIN, QUESTION_MAIN_MENU_OK);
    return;
  }
  const bool Imported = !EFI_ERROR(Import(Private, Explorer, *Database));
  if (Imported) {
    RequestBrowserReset();
  }
  ShowResultPage(Private->HiiHandle, Imported ? Database->Import.Done : STR_IMPORT_FAILED, Database->Page.Form,
                 Database->Page.Question(STEP_IMPORT_OK));
}

BOOLEAN IsCertificateFileName(const CHAR16 *Extension) {
  return Extension != nullptr && IsListedExtension(Extension, CERTIFICATE_FILES.Extensions);
}
