#pragma once

#include "framework/Pool.h"

// The first common name in the subject of a DER certificate; for a subject without one, all of it as
// "/type=value/type=value". Bytes outside printable ASCII appear as \xHH. Empty when the certificate
// does not parse or there is no memory.
POOL<CHAR8> ReadSubjectName(BYTES Certificate);
