// A provisioned machine whose driver is started.
#pragma once

#include "tests/support/Policy.h"
#include "tests/support/Test.h"

struct PAGE_SET_TEST : MACHINE_TEST {
  PAGE_SET_TEST() {
    Provision(Machine);
    Machine.Boot();
  }

  // Opens setup anew on the sample policy, as if nothing had been changed yet.
  PERSON &StartOver() {
    Machine.Policy = SamplePolicy();
    Machine.Variables.clear();
    return Setup.Open();
  }

  // The sample policy with one variable replaced, or with no bytes removed.
  static POLICY SampleWith(const STRING &Name, const BLOB &Contents) {
    POLICY Policy = SamplePolicy();
    Policy[Name] = Contents;
    std::erase_if(Policy, [](const auto &Entry) { return Entry.second.empty(); });
    return Policy;
  }

  // What the driver has left beside the policy, such as "BrowserResetRequired=1".
  std::string SideVariables() const {
    std::string Text;
    for (const auto &[Name, Value] : Machine.Variables) {
      Text += (Text.empty() ? "" : " ") + Narrow(Name) + "=" + std::to_string(Value.Data.at(0));
    }
    return Text;
  }

  void ExpectNothingChanged() const {
    EXPECT_EQ(Machine.Policy, SamplePolicy());
    EXPECT_EQ(SideVariables(), "");
  }

  static constexpr const char *RESET = "BrowserResetRequired=1";
  static constexpr const char *RESET_AND_DISABLED = "BrowserResetRequired=1 SecureBootEnable=0";
};
