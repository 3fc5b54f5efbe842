/*
 * Writes the db variable through SetVariable and checks what the store keeps: replacing, appending
 * without duplicates, deleting, and refusing bad input with the old contents intact.
 */
#include "tests/support/Test.h"
#include "uefi/Variable.h"

namespace {

struct PolicyStore : MACHINE_TEST {
  static EFI_STATUS Write(UINT32 Attributes, const BLOB &Data) {
    return gRT->SetVariable(u"db", &EFI_IMAGE_SECURITY_DATABASE_GUID, Attributes, Data.size(), Data.data());
  }

  const BLOB One = Counting(32, 1), Two = Counting(32, 2), Three = Counting(32, 3);
  const BLOB Present = ListOf(EFI_CERT_SHA256_GUID, {One, Two});
};

}  // namespace

TEST_F(PolicyStore, ReplacesAppendsAndDeletes) {
  // 0x27 includes time-based authentication, and 0x67 adds append.
  EXPECT_EQ(Write(0x27, Authenticated(Present)), EFI_SUCCESS);
  EXPECT_EQ(Machine.Variable(u"db"), Present);
  // A hash under another owner is a different signature, so it is kept although One is present.
  const BLOB OtherOwner = ListOf(EFI_CERT_SHA256_GUID, {One}, {});
  EXPECT_EQ(Write(0x67, Authenticated(Present + ListOf(EFI_CERT_SHA256_GUID, {Two, Three}) + OtherOwner)), EFI_SUCCESS);
  EXPECT_EQ(Machine.Variable(u"db"), Present + ListOf(EFI_CERT_SHA256_GUID, {Three}) + OtherOwner);
  EXPECT_EQ(Write(0x27, Authenticated({})), EFI_SUCCESS);
  EXPECT_THAT(Machine.Policy, IsEmpty());
  EXPECT_EQ(Write(0x27, Authenticated({})), EFI_NOT_FOUND);
}

TEST_F(PolicyStore, RefusesABadWriteWithNothingChanged) {
  Machine.Policy[u"db"] = Present;
  const BLOB List = ListOf(EFI_CERT_SHA256_GUID, {Three});
  const BLOB Good = Authenticated(List);
  EXPECT_EQ(Write(0x07, Good), EFI_INVALID_PARAMETER);
  // The header has 40 bytes, so 39 are too few. The patches hit the nanoseconds, the certificate's
  // length (below 24, then past the data), its type and its GUID.
  for (const BLOB &Data : {Part(Good, 0, 39), Patched(Good, 8, {1}), Patched(Good, 16, U32(23)),
                           Patched(Good, 16, U32(999)), Patched(Good, 22, U16(2)), Patched(Good, 24, {0})}) {
    EXPECT_EQ(Write(0x27, Data), EFI_SECURITY_VIOLATION);
  }
  // The list is 28 + 48 = 76 bytes, and 47 does not divide the 48 bytes of signatures.
  for (const BLOB &Lists : {List + BLOB{0}, Part(List, 0, 75), Patched(List, 16, U32(0)), Patched(List, 20, U32(~0U)),
                            Patched(List, 24, U32(0)), Patched(List, 24, U32(47))}) {
    EXPECT_EQ(Write(0x67, Authenticated(Lists)), EFI_INVALID_PARAMETER);
  }
  EXPECT_EQ(Machine.Variable(u"db"), Present);
}
