// Calls an engine command in a test and expects it to succeed.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "api/dispatcher.h"

namespace quillo::testing {

inline api::Json callOk(const std::string& name, const api::Json& arguments) {
  const auto outcome = api::engineDispatcher().call(name, arguments);
  EXPECT_EQ(outcome.status, api::Outcome::Status::ok) << name << ": " << outcome.error;
  return outcome.value;
}

}  // namespace quillo::testing
