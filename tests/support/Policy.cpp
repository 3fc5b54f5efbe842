#include "tests/support/Policy.h"

namespace {

BLOB PayloadLists() { return ListOf(EFI_CERT_SHA256_GUID, {Counting(32, 0xD0), Counting(32, 0xD1)}); }

}  // namespace

BLOB SampleHashList(TEXT Name) { return ListOf(EFI_CERT_SHA256_GUID, {Counting(32, Name.back())}); }

POLICY SamplePolicy() {
  POLICY Policy{{u"PK", CertificateList("Owner")}};
  for (const CHAR16 *Name : {u"KEK", u"db", u"dbx", u"dbt"}) {
    Policy[Name] = CertificateList("First CA") + CertificateList("Second CA") + SampleHashList(Name);
  }
  return Policy;
}

// Nothing parses the default certificates, so any bytes will do.
void Provision(MACHINE &Machine) {
  Machine.Policy = SamplePolicy();
  Machine.DefaultFiles = {
      {"2C37326C-3FC1-4B03-97BE-2071CC819B46", Counting(11)},
      {KEK_DEFAULT_FILE, Counting(12)},
      {"D3893910-1C49-48CC-AB01-44CDAA294B23", Counting(13)},
      {"3731771D-BB37-4796-AE82-3EC8C7FE9DCE", Counting(14)},
      {THIRD_DB_DEFAULT_FILE, Counting(15)},
      {"CC897A59-3586-42AA-BDB1-4266CFB67619", Counting(16)},
      {DBX_DEFAULT_FILE, Counting(16) + U32(29) + Counting(25) + PayloadLists()},
  };
}

POLICY DefaultPolicy() {
  constexpr EFI_GUID FIRST = "77FA9ABD-0359-4D32-BD60-28F4E78F784B"_guid;
  constexpr EFI_GUID SECOND = "A3D5E95B-0A8F-4753-8735-445AFB708F62"_guid;
  const auto List = [](UINTN Size, const EFI_GUID &Owner) {
    return ListOf(EFI_CERT_X509_GUID, {Counting(Size)}, Owner);
  };
  return {
      {u"PK", List(11, "A65F1588-A90B-4C2E-9633-A4DA468C66E7"_guid)},
      {u"KEK", List(12, FIRST)},
      {u"db", List(13, FIRST) + List(14, FIRST) + List(15, SECOND) + List(16, SECOND)},
      {u"dbx", ListOf(EFI_CERT_SHA256_GUID, {DigestOf("sha256", {})}, "55E1FC65-A898-4214-A8A9-1AE839CD329A"_guid) +
                   PayloadLists()},
  };
}
