#pragma once

// Gives back the pool memory that OpenSSL keeps after its first parse. OpenSSL cannot be used again
// afterwards, so this is for the image's unload.
void ReleaseCryptoLibrary();
