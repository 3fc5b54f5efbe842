// The page set as data, assembled when the driver is compiled.
#pragma once

#include "hii-lib/HiiLib.h"

const HII_PACKAGE_BLOCK *StringPackagesBlock();
const HII_PACKAGE_BLOCK *FormsPackageBlock();
