#include "policy-driver/ConfigAccess.h"

#include <span>

#include "hii-lib/HiiLib.h"
#include "policy-driver/pages/Databases.h"

namespace {

// Empty when the text is addressed to somebody else.
std::span<UINT8> StoreNamedBy(POLICY_PRIVATE_DATA *Private, const CHAR16 *Header) {
  if (ConfigHeaderMatches(Header, &PAGE_STATE_GUID, nullptr)) {
    return {reinterpret_cast<UINT8 *>(&Private->NoCommitValues), sizeof(Private->NoCommitValues)};
  }
  if (ConfigHeaderMatches(Header, &MODAL_ANSWER_GUID, nullptr)) {
    return {&Private->ModalAnswer, sizeof(Private->ModalAnswer)};
  }
  return {};
}

}  // namespace

EFI_STATUS PolicyExtractConfig(const EFI_HII_CONFIG_ACCESS_PROTOCOL *This, const CHAR16 *Request,
                               const CHAR16 **Progress, CHAR16 **Results) {
  if (Progress == nullptr || Results == nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  *Progress = Request;
  POLICY_PRIVATE_DATA *Private = PRIVATE_FROM(This, ConfigAccess);
  Private->NoCommitValues.AllPolicyAbsent = AllPolicyVariablesAbsent();
  if (Request == nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  const std::span Store = StoreNamedBy(Private, Request);
  if (Store.empty()) {
    return EFI_NOT_FOUND;
  }
  return Private->ConfigRouting->BlockToConfig(Private->ConfigRouting, Request, Store.data(), Store.size(), Results,
                                               Progress);
}

EFI_STATUS PolicyRouteConfig(const EFI_HII_CONFIG_ACCESS_PROTOCOL *This, const CHAR16 *Configuration,
                             const CHAR16 **Progress) {
  if (Configuration == nullptr || Progress == nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  *Progress = Configuration;
  POLICY_PRIVATE_DATA *Private = PRIVATE_FROM(This, ConfigAccess);
  const std::span Store = StoreNamedBy(Private, Configuration);
  if (Store.empty()) {
    return EFI_NOT_FOUND;
  }
  UINTN Size = Store.size();
  return Private->ConfigRouting->ConfigToBlock(Private->ConfigRouting, Configuration, Store.data(), &Size, Progress);
}
