#include "policy-driver/policy/SignatureLists.h"

#include "policy-driver/policy/Defaults.h"
#include "tests/support/Policy.h"
#include "tests/support/Test.h"

using SignatureLists = MACHINE_TEST;

TEST_F(SignatureLists, NewListsAgreeWithSbsiglist) {
  const BLOB &Der = Certificate("/CN=Some CA");
  const BLOB Digest = Counting(32);
  EFI_SIGNATURE_LIST *List = nullptr;
  UINTN Size = 0;
  EXPECT_EQ(AppendSignatureList(Der.data(), Der.size(), &SOME_OWNER, &EFI_CERT_X509_GUID, &List, &Size), EFI_SUCCESS);
  EXPECT_EQ(AppendSignatureList(Digest.data(), 32, nullptr, &EFI_CERT_SHA256_GUID, &List, &Size), EFI_SUCCESS);
  EXPECT_EQ(AppendSignatureList(nullptr, 32, nullptr, &EFI_CERT_SHA256_GUID, &List, &Size), EFI_INVALID_PARAMETER);
  EXPECT_EQ(AppendSignatureList(Digest.data(), 0xFFFFFFFF - 43, nullptr, &EFI_CERT_SHA256_GUID, &List, &Size),
            EFI_INVALID_PARAMETER);
  EXPECT_EQ(Copy({List, Size}),
            RunTool("sbsiglist --owner 0badcafe-1111-2222-3333-444455556666 --type x509 --output first der && "
                    "sbsiglist --owner 00000000-0000-0000-0000-000000000000 --type sha256 --output second digest && "
                    "cat first second",
                    {{"der", Der}, {"digest", Digest}}));
  FreePool(List);
}

TEST_F(SignatureLists, TheDbxPayloadIsReadWithinItsBounds) {
  const BLOB BuiltIn = Part(DefaultPolicy()[u"dbx"], 0, 76);
  const BLOB Lists = SampleHashList(u"dbx");
  const std::pair<BLOB, std::optional<BLOB>> Cases[] = {
      {Authenticated(Lists), BuiltIn + Lists},
      {Authenticated({}), BuiltIn},
      {{}, BuiltIn},
      {BLOB(19), std::nullopt},
      {BLOB(16) + U32(4), std::nullopt},
      {Patched(Authenticated(Lists), 16, U32(23)), std::nullopt},
      {Part(Authenticated({}), 0, 39), std::nullopt},
      {Patched(Authenticated({}), 16, U32(~0U - 15)), std::nullopt},
  };
  for (const auto &[Payload, Expected] : Cases) {
    Machine.DefaultFiles[DBX_DEFAULT_FILE] = Payload;
    POOL<EFI_SIGNATURE_LIST> List;
    UINTN Size = 0;
    const EFI_STATUS Status = GetDefaultDbx(List.Out(), &Size);
    EXPECT_EQ(EFI_ERROR(Status) ? std::nullopt : std::optional{Copy({List.Get(), Size})}, Expected);
  }
}
