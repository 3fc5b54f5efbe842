// OpenSSL's SHA family behind one shape. The caller provides a context of ContextSize bytes.
#pragma once

#include "uefi/Types.h"

constexpr UINTN SHA1_DIGEST_SIZE = 20;
constexpr UINTN SHA224_DIGEST_SIZE = 28;
constexpr UINTN SHA256_DIGEST_SIZE = 32;
constexpr UINTN SHA384_DIGEST_SIZE = 48;
constexpr UINTN SHA512_DIGEST_SIZE = 64;

struct HASH_OPERATIONS {
  UINTN (*ContextSize)();
  BOOLEAN (*Init)(void *Context);
  BOOLEAN (*Update)(void *Context, const void *Data, UINTN Size);
  BOOLEAN (*Final)(void *Context, UINT8 *Digest);
};

extern const HASH_OPERATIONS SHA1_OPERATIONS;
extern const HASH_OPERATIONS SHA256_OPERATIONS;
extern const HASH_OPERATIONS SHA384_OPERATIONS;
extern const HASH_OPERATIONS SHA512_OPERATIONS;
