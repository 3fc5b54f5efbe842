#include "crypto/Hash.h"

#include "crypto/OpenSsl.h"

namespace {

template <class CONTEXT, auto INIT, auto UPDATE, auto FINAL>
constexpr HASH_OPERATIONS OPERATIONS{
    .ContextSize = [] { return sizeof(CONTEXT); },
    .Init = [](void *Context) -> BOOLEAN { return Context != nullptr && INIT(static_cast<CONTEXT *>(Context)) != 0; },
    .Update = [](void *Context, const void *Data, UINTN Size) -> BOOLEAN {
      return Context != nullptr && (Data != nullptr || Size == 0) &&
             UPDATE(static_cast<CONTEXT *>(Context), Data, Size) != 0;
    },
    .Final = [](void *Context, UINT8 *Digest) -> BOOLEAN {
      return Context != nullptr && Digest != nullptr && FINAL(Digest, static_cast<CONTEXT *>(Context)) != 0;
    },
};

}  // namespace

constinit const HASH_OPERATIONS SHA1_OPERATIONS = OPERATIONS<SHA_CTX, SHA1_Init, SHA1_Update, SHA1_Final>;
constinit const HASH_OPERATIONS SHA256_OPERATIONS = OPERATIONS<SHA256_CTX, SHA256_Init, SHA256_Update, SHA256_Final>;
constinit const HASH_OPERATIONS SHA384_OPERATIONS = OPERATIONS<SHA512_CTX, SHA384_Init, SHA384_Update, SHA384_Final>;
constinit const HASH_OPERATIONS SHA512_OPERATIONS = OPERATIONS<SHA512_CTX, SHA512_Init, SHA512_Update, SHA512_Final>;
