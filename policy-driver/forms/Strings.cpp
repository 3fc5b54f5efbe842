#include "policy-driver/forms/Packages.h"
#include "policy-driver/forms/languages/de-DE.h"
#include "policy-driver/forms/languages/en-US.h"
#include "policy-driver/forms/languages/es-ES.h"
#include "policy-driver/forms/languages/fr-FR.h"
#include "policy-driver/forms/languages/ja-JP.h"
#include "policy-driver/forms/languages/zh-Hans.h"

namespace {

constexpr LANGUAGE ENGLISH{"en-US", EN_US};
constexpr LANGUAGE FRENCH{"fr-FR", FR_FR};
constexpr LANGUAGE GERMAN{"de-DE", DE_DE};
constexpr LANGUAGE SPANISH{"es-ES", ES_ES};
constexpr LANGUAGE JAPANESE{"ja-JP", JA_JP};
constexpr LANGUAGE CHINESE{"zh-Hans", ZH_HANS};

static_assert(StringPackageLength(ENGLISH) == 16'896);

// English comes first: it is complete, and the first language is what a missing text falls back to.
constexpr auto BLOCK = PackageBlock(StringPackage<ENGLISH>(), StringPackage<FRENCH>(), StringPackage<GERMAN>(),
                                    StringPackage<SPANISH>(), StringPackage<JAPANESE>(), StringPackage<CHINESE>());

}  // namespace

const HII_PACKAGE_BLOCK *StringPackagesBlock() { return reinterpret_cast<const HII_PACKAGE_BLOCK *>(BLOCK.data()); }
