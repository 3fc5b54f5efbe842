#include "policy-driver/policy/PolicyVariables.h"

#include "tests/support/Test.h"

namespace {

constexpr EFI_GUID DATABASES = "D719B2CB-3D3A-4596-A3BC-DAD00E67656F"_guid;
constexpr EFI_GUID ENABLE = "F0A30BC7-AF08-4556-99C4-001009C93A44"_guid;
constexpr EFI_GUID VENDOR = "55E1FC65-A898-4214-A8A9-1AE839CD329A"_guid;

using WRITE = std::tuple<STRING, EFI_GUID, UINT32, BLOB>;

struct PolicyVariables : MACHINE_TEST {
  std::vector<WRITE> TakeWrites() {
    std::vector<WRITE> Writes;
    for (const auto &[Name, Value] : std::exchange(Machine.VariableWrites, {})) {
      Writes.emplace_back(Name, Value.Vendor, Value.Attributes, Value.Data);
    }
    return Writes;
  }
};

}  // namespace

TEST_F(PolicyVariables, AWriteCarriesTheTimeAndNoSignature) {
  const BLOB Header =
      Hex("EF07 07 0E 09 1E 3B 00 00000000 0000 00 00  18000000 0002 F10E 9DD2AF4ADF68EE498AA9347D375665A7");
  const BLOB List = ListOf(EFI_CERT_SHA256_GUID, {Counting(32)});
  EXPECT_EQ(WritePolicyVariable(u"dbx", &DATABASES, nullptr, 0, FALSE), EFI_SUCCESS);
  EXPECT_EQ(WritePolicyVariable(u"dbx", &DATABASES, List.data(), List.size(), TRUE), EFI_SUCCESS);
  EXPECT_EQ(WritePolicyVariable(u"dbx", &DATABASES, nullptr, 99, FALSE), EFI_SUCCESS);
  EXPECT_THAT(TakeWrites(),
              ElementsAre(WRITE{u"dbx", DATABASES, 0x67, Header + List}, WRITE{u"dbx", DATABASES, 0x27, Header}));

  Machine.VariableCalls.FailIn(1);  // The clock.
  EXPECT_EQ(WritePolicyVariable(u"dbx", &DATABASES, List.data(), List.size(), FALSE), EFI_DEVICE_ERROR);
  EXPECT_THAT(TakeWrites(), IsEmpty());
}

TEST_F(PolicyVariables, SideVariablesAreWrittenOnlyWhenTheyDiffer) {
  const std::vector<WRITE> Reset{{u"BrowserResetRequired", VENDOR, 2, {1}}};
  const std::vector<WRITE> Disable{
      {u"VrimPr", VENDOR, 2, {1}}, {u"SecureBootEnable", ENABLE, 3, {0}}, {u"VrimPr", VENDOR, 2, {}}};
  for (const BLOB &Value : {BLOB{}, BLOB{0}, BLOB{1}, BLOB{1, 1}}) {
    if (!Value.empty()) {
      Machine.Variables = {{u"BrowserResetRequired", {VENDOR, 2, Value}}, {u"SecureBootEnable", {ENABLE, 3, Value}}};
    }
    RequestBrowserReset();
    EXPECT_EQ(TakeWrites(), Value == BLOB{1} ? std::vector<WRITE>{} : Reset);
    ForceSecureBootDisabled();
    EXPECT_EQ(TakeWrites(), Value == BLOB{0} ? std::vector<WRITE>{} : Disable);
  }
}
