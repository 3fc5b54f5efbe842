#include "policy-driver/pages/PrivateData.h"

#include "hii-lib/HiiLib.h"
#include "policy-driver/forms/FormIds.h"

bool PushPageState(const POLICY_PRIVATE_DATA *Private) {
  const BYTES State = BytesOf(Private->NoCommitValues);
  return PushVarstoreToBrowser(&PAGE_STATE_GUID, PAGE_STATE_NAME, State.Size, State.Data, nullptr);
}
