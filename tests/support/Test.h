// What every test file starts from.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/Data.h"
#include "tests/support/Machine.h"
#include "tests/support/Person.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

MATCHER_P(Shows, Text, "shows \"" + Narrow(Text) + "\"") { return arg.find(Text) != STRING::npos; }

struct FIRMWARE_TEST : testing::Test {
  FIRMWARE Firmware;
};

struct MACHINE_TEST : testing::Test {
  MACHINE Machine;
  PERSON Setup;
};
