// Helpers of the dialog library's tests: the in-process Geocalc binding, a message log,
// and angles.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "helpmat.h"
#include "ui/message.h"

namespace sheettest {

inline double rad(double d, double m = 0, double s = 0) {
  return (d + m / 60 + s / 3600) * std::numbers::pi / 180;
}

// Records every message shown in this process while it lives.
class MessageLog {
 public:
  MessageLog() {
    old_ = topo::setMessageSink([this](const std::string& t) { texts.push_back(t); });
  }
  ~MessageLog() { topo::setMessageSink(std::move(old_)); }
  std::vector<std::string> texts;

 private:
  topo::MessageSink old_;
};

// Tests of the in-process code bind Geocalc as the plug-in does when it loads.
class WithGeocalc : public ::testing::Test {
 protected:
  void SetUp() override {
    MessageLog quiet;
    topo::loadGeocalc();
    ASSERT_GE(topo::hGeocalc, 32u) << "Geocalc.so was not found beside the tests";
  }
};

}  // namespace sheettest
