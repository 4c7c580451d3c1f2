#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// One named row of a table of text results: what a routine gave and what it should give.
struct TTextCase {
  const char* Name;
  std::string Actual;
  std::string Expected;
};

inline void ExpectAll(std::initializer_list<TTextCase> cases) {
  for (const TTextCase& row : cases) EXPECT_EQ(row.Actual, row.Expected) << row.Name;
}
