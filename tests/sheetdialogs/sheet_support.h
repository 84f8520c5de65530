// Helpers of the dialog library's tests: the in-process Geocalc binding, a message log,
// and angles.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "helpmat.h"
#include "ui/message.h"

namespace sheettest {

inline double rad(double d, double m = 0, double s = 0) {
  return (d + m / 60 + s / 3600) * std::numbers::pi / 180;
}

// The number at the start of Text after blanks, read with the point whatever the
// process's locale (a Qt application sets the user's, whose decimal comma std::stod
// would follow); NaN when there is none.
inline double realIn(const std::string& text) {
  const size_t from = text.find_first_not_of(' ');
  double v = std::numeric_limits<double>::quiet_NaN();
  if (from != std::string::npos) std::from_chars(text.data() + from, text.data() + text.size(), v);
  return v;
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

// A fresh folder of the running test, removed with its contents at the end.
class TempDir {
 public:
  TempDir() {
    path = std::filesystem::temp_directory_path() /
           ("topo_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

}  // namespace sheettest
