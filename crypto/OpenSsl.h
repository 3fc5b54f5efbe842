// The only file that includes OpenSSL's headers: configured for UEFI, they expect its integer types.
#pragma once

#include "uefi/Types.h"

// The SHA*_Init family is deprecated in favour of providers, which would double the image.
#define OPENSSL_SUPPRESS_DEPRECATED

#include <openssl/crypto.h>
#include <openssl/sha.h>
#include <openssl/x509.h>
