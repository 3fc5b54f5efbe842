#pragma once

#include "setup/browser/FormSet.h"

// Takes the expression off the front of a condition's contents and says whether it holds. One that
// cannot be evaluated does not.
bool TakeCondition(FORM_SET &Set, BYTES &Contents);
