/*
 * Checks that message texts reach an installed sink or, without a GUI, stderr, and that a missing
 * display raises an exception; the application test leaves a GUI running, so tests needing a
 * process without one skip themselves.
 */
#include "ui/message.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>

#include "ui/application.h"

namespace {

TEST(Messages, ASinkReceivesEachText) {
  std::vector<std::string> seen;
  auto old = topo::setMessageSink([&](const std::string& t) { seen.push_back(t); });
  topo::showMessage("Library X.so fail");
  topo::showError("Ошибка");
  // The sink holds a reference to the local vector, so it must be replaced before this test
  // returns.
  topo::setMessageSink(std::move(old));
  EXPECT_EQ(seen, (std::vector<std::string>{"Library X.so fail", "Ошибка"}));
}

TEST(Messages, WithoutAGuiTheTextIsOneLineOnStderr) {
  if (topo::guiRunning()) GTEST_SKIP() << "a GUI application runs in this process";
  ::testing::internal::CaptureStderr();
  topo::showMessage("Library Nowhere.so fail");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Library Nowhere.so fail\n");
}

TEST(Application, NoDisplayIsAClearErrorNotAnAbort) {
  if (QCoreApplication::instance() != nullptr) GTEST_SKIP() << "an application exists already";
  const char* keep = std::getenv("QT_QPA_PLATFORM");
  // Copied because changing the environment may invalidate the pointer from getenv.
  const std::string saved = keep ? keep : "";
  unsetenv("QT_QPA_PLATFORM");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  EXPECT_THROW(topo::ensureApplication(), topo::NoDisplayError);
  // The offscreen platform needs no display, so a retry after the failure can succeed.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  EXPECT_NO_THROW(topo::ensureApplication());
  EXPECT_TRUE(topo::guiRunning());
  if (!saved.empty()) setenv("QT_QPA_PLATFORM", saved.c_str(), 1);
}

}  // namespace
