#include "policy-driver/policy/Defaults.h"

#include "crypto/Hash.h"
#include "framework/FirmwareVolume.h"
#include "framework/Status.h"
#include "policy-driver/policy/SignatureLists.h"
#include "uefi/FirmwareVolume.h"
#include "uefi/Platform.h"
#include "uefi/Variable.h"

namespace {

constexpr UINT8 BuiltInDbxDigest[] = {TAMSEL_BUILT_IN_DBX_DIGEST};
static_assert(sizeof(BuiltInDbxDigest) == SHA256_DIGEST_SIZE);

constexpr EFI_GUID PK_OWNER = "A65F1588-A90B-4C2E-9633-A4DA468C66E7"_guid;
constexpr EFI_GUID KEK_OWNER = "77FA9ABD-0359-4D32-BD60-28F4E78F784B"_guid;
constexpr EFI_GUID SECOND_DB_OWNER = "A3D5E95B-0A8F-4753-8735-445AFB708F62"_guid;

constexpr EFI_GUID DBX_PAYLOAD_FILE = "83072A6C-4399-49FF-ACFA-34F06C618BC0"_guid;

struct CERTIFICATE_FILE {
  EFI_GUID File;
  EFI_GUID Owner;
};

EFI_STATUS ListCertificates(std::initializer_list<CERTIFICATE_FILE> Files, EFI_SIGNATURE_LIST **List, UINTN *ListSize) {
  *List = nullptr;
  *ListSize = 0;
  for (const auto &[File, Owner] : Files) {
    BUFFER Certificate;
    RETURN_IF_ERROR(ReadSectionFromAnyVolume(File, EFI_SECTION_RAW, 0, &Certificate));
    RETURN_IF_ERROR(
        AppendSignatureList(Certificate.Data.Get(), Certificate.Size, &Owner, &EFI_CERT_X509_GUID, List, ListSize));
  }
  return EFI_SUCCESS;
}

}  // namespace

EFI_STATUS GetDefaultPk(EFI_SIGNATURE_LIST **List, UINTN *ListSize) {
  return ListCertificates({{"2C37326C-3FC1-4B03-97BE-2071CC819B46"_guid, PK_OWNER}}, List, ListSize);
}

EFI_STATUS GetDefaultKek(EFI_SIGNATURE_LIST **List, UINTN *ListSize) {
  return ListCertificates({{"59995375-C63B-4C92-B57C-815F36C2D1F1"_guid, KEK_OWNER}}, List, ListSize);
}

EFI_STATUS GetDefaultDb(EFI_SIGNATURE_LIST **List, UINTN *ListSize) {
  return ListCertificates({{"D3893910-1C49-48CC-AB01-44CDAA294B23"_guid, KEK_OWNER},
                           {"3731771D-BB37-4796-AE82-3EC8C7FE9DCE"_guid, KEK_OWNER},
                           {"0558610E-A522-4FB4-A594-7A47E9359C7D"_guid, SECOND_DB_OWNER},
                           {"CC897A59-3586-42AA-BDB1-4266CFB67619"_guid, SECOND_DB_OWNER}},
                          List, ListSize);
}

EFI_STATUS GetDefaultDbx(EFI_SIGNATURE_LIST **List, UINTN *ListSize) {
  RETURN_IF_ERROR(BuildBuiltInDbxList(&PLATFORM_VENDOR_GUID, List, ListSize));
  BUFFER Payload;
  RETURN_IF_ERROR(ReadSectionFromAnyVolume(DBX_PAYLOAD_FILE, EFI_SECTION_RAW, 0, &Payload));
  return AppendAuthenticatedPayloadLists(Payload.Data.Get(), Payload.Size, List, ListSize);
}

EFI_STATUS GetDefaultDbt(EFI_SIGNATURE_LIST **List, UINTN *ListSize) { return ListCertificates({}, List, ListSize); }

EFI_STATUS BuildBuiltInDbxList(const EFI_GUID *Owner, EFI_SIGNATURE_LIST **List, UINTN *ListSize) {
  return NewSignatureList(BytesOf(BuiltInDbxDigest), Owner, &EFI_CERT_SHA256_GUID, List, ListSize);
}

EFI_STATUS AppendAuthenticatedPayloadLists(const UINT8 *Payload, UINTN PayloadSize, EFI_SIGNATURE_LIST **List,
                                           UINTN *ListSize) {
  if (Payload == nullptr || PayloadSize == 0) {
    return EFI_SUCCESS;
  }
  const BYTES Signed = BYTES{Payload, PayloadSize}.From(offsetof(EFI_VARIABLE_AUTHENTICATION_2, AuthInfo));
  const auto CertificateSize = Signed.Read<UINT32>(offsetof(WIN_CERTIFICATE, dwLength));
  if (!CertificateSize || *CertificateSize < sizeof(WIN_CERTIFICATE_UEFI_GUID) || *CertificateSize > Signed.Size) {
    return EFI_COMPROMISED_DATA;
  }
  return AppendToImage({Signed.From(*CertificateSize)}, List, ListSize);
}
