// For images, which link our own build of libcrypto.
#include "crypto/Library.h"

#include "crypto/OpenSsl.h"

void ReleaseCryptoLibrary() { OPENSSL_cleanup(); }

// Subject names and the SHA*_Init family need no provider. Declining the two built-in ones here
// keeps the linker from pulling in all their algorithms, which would nearly double the image.
extern "C" {
int ossl_default_provider_init(const void *, const void *, const void **, void **) { return 0; }
int ossl_base_provider_init(const void *, const void *, const void **, void **) { return 0; }
}
