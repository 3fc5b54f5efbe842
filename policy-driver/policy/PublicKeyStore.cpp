#include "policy-driver/policy/PublicKeyStore.h"

#include <algorithm>

#include "framework/Status.h"
#include "policy-driver/policy/SignatureLists.h"

namespace {

constexpr UINTN MODULUS_SIZE = 256;

struct PUBLIC_KEY_STORE {
  UINT32 KeyLengthInBits;
  UINT8 Uninterpreted[20];
  UINT8 Modulus[MODULUS_SIZE];  // Least significant byte first.
};
static_assert(sizeof(PUBLIC_KEY_STORE) == 280);

}  // namespace

EFI_STATUS PublicKeyStoreToSignatureList(const void *Blob, UINTN BlobSize, const EFI_GUID *Owner,
                                         EFI_SIGNATURE_LIST **List, UINTN *ListSize) {
  if (Blob == nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  const auto Store = BYTES{Blob, BlobSize}.Read<PUBLIC_KEY_STORE>();
  if (!Store || Store->KeyLengthInBits / 8 != MODULUS_SIZE) {
    return EFI_UNSUPPORTED;
  }
  UINT8 Modulus[MODULUS_SIZE];
  RETURN_IF_ERROR(WordsToBigEndianBytes(Store->Modulus, MODULUS_SIZE / sizeof(UINT64), Modulus, sizeof(Modulus)));
  return NewSignatureList(BytesOf(Modulus), Owner, &EFI_CERT_RSA2048_GUID, List, ListSize);
}

EFI_STATUS WordsToBigEndianBytes(const UINT8 *Words, UINTN WordCount, UINT8 *Out, UINTN OutSize) {
  const BYTES Number{Words, WordCount * sizeof(UINT64)};
  for (UINTN Index = 0; Index < OutSize; ++Index) {
    Out[OutSize - 1 - Index] = Number.Read<UINT8>(Index).value_or(0);
  }
  const BYTES Excess = Number.From(OutSize);
  return std::all_of(Excess.begin(), Excess.end(), [](UINT8 Byte) { return Byte == 0; }) ? EFI_SUCCESS
                                                                                         : EFI_BUFFER_TOO_SMALL;
}
