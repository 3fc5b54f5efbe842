// Independent tools, as makers of input and as judges. One that is missing or fails is a problem.
#pragma once

#include "tests/support/Data.h"

// Runs a shell command in a new folder that holds these files, and returns what it prints.
BLOB RunTool(const std::string &Command, const std::vector<std::pair<std::string, BLOB>> &Files = {});

// In DER, the same each time for one subject. Subjects of one length give certificates of one size.
const BLOB &Certificate(const std::string &Subject);

inline BLOB CertificateList(const std::string &CommonName, const EFI_GUID &Owner = SOME_OWNER) {
  return ListOf(EFI_CERT_X509_GUID, {Certificate("/CN=" + CommonName)}, Owner);
}

// By "openssl dgst"; the algorithm is a name such as "sha256".
BLOB DigestOf(const std::string &Algorithm, const BLOB &Data);

// The Authenticode digest of an unsigned image, by pesign.
BLOB PesignDigest(const BLOB &Image);

// One of our own images: "release" or "debug".
BLOB DriverImage(const std::string &Preset);
