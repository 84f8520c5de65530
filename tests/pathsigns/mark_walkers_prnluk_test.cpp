// The markers that draw PrnLuk find it by name in the point-symbol library that the host
// has loaded, and go on without it when it is not there.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <topokit/pathsigns.h>
#include <topokit/pointsigns.h>

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "mark_walkers.h"
#include "mark_walkers_scripts.h"
#include "plugins.h"
#include "prnluk_binding.h"
#include "ui/message.h"

namespace {

using topo::RNn;
using walkertest::Script;
using walkertest::operator+;

// N = 2 with Kind set: PrnLuk at 30 and 65 (radius 3) between the dashes.
const std::vector<RNn> kLine = {{0, 0}, {100, 0}};

Script line(int x1, int x2) { return walkertest::line(x1, 0, x2, 0); }

bool pointsignsLoaded() {
  const std::string path = topotest::binDir() + "Pointsigns.so";
  void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (h != nullptr) dlclose(h);
  return h != nullptr;
}

class Messages {
 public:
  Messages() : old_(topo::setMessageSink([this](const std::string& s) { shown.push_back(s); })) {}
  ~Messages() { topo::setMessageSink(old_); }
  std::vector<std::string> shown;

 private:
  topo::MessageSink old_;
};

// What the line looks like with each marker drawn by Marker.
Script withMarkers(const std::function<Script(int32_t x)>& marker) {
  return line(0, 10) + line(15, 25) + marker(30) + line(35, 45) + line(50, 60) + marker(65) +
         line(70, 80) + line(85, 95);
}

TEST(CallPrnLuk, WithoutThePointSymbolLibraryShowsItsMessageForEachMarker) {
  if (pointsignsLoaded()) GTEST_SKIP() << "Pointsigns.so was loaded by an earlier test";
  const Messages messages;
  topo::RecordingCanvas rc;
  PrnGazoprd(rc, kLine, 5, 10, 3, 2, 1);
  EXPECT_EQ(rc.script(), withMarkers([](int32_t) { return Script{}; }));
  EXPECT_EQ(messages.shown,
            (std::vector<std::string>{"Нет процедуры PrnLuk", "Нет процедуры PrnLuk"}));
}

TEST(CallPrnLuk, FindsPrnLukInThePointSymbolLibraryTheHostLoaded) {
  const topotest::Loaded ps("Pointsigns.so");
  const auto luk = ps.fn<topokit::PrnLukFn>(topokit::kPrnLuk);
  ASSERT_NE(luk, nullptr);
  const Messages messages;
  topo::RecordingCanvas rc;
  PrnGazoprd(rc, kLine, 5, 10, 3, 2, 1);
  EXPECT_EQ(rc.script(), withMarkers([&](int32_t x) {
              topo::RecordingCanvas one;
              luk(one, x, 0, 3);
              return one.script();
            }));
  EXPECT_TRUE(messages.shown.empty());
}

// The lookup is made once in each call: a library that the host unloads after one call
// is missed by the next, and found again once the host loads it again.
TEST(CallPrnLuk, EachCallFindsTheLibraryAsTheHostHasItThen) {
  const auto drawn = [] {
    topo::RecordingCanvas rc;
    PrnGazoprd(rc, kLine, 5, 10, 3, 2, 1);
    return rc.script();
  };
  Script withLuk;
  {
    const topotest::Loaded ps("Pointsigns.so");
    withLuk = drawn();
  }
  EXPECT_NE(withLuk, withMarkers([](int32_t) { return Script{}; }));
  if (!pointsignsLoaded()) {
    const Messages messages;
    EXPECT_EQ(drawn(), withMarkers([](int32_t) { return Script{}; }));
    EXPECT_EQ(messages.shown.size(), 2u);
  }
  const topotest::Loaded again("Pointsigns.so");
  const Messages messages;
  EXPECT_EQ(drawn(), withLuk);
  EXPECT_TRUE(messages.shown.empty());
}

// A surface that fails in the middle of PrnLuk, which draws an arc where no dash does.
class FailingArcs : public topo::RecordingCanvas {
 public:
  void arc(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {
    throw std::runtime_error("surface lost");
  }
};

TEST(CallPrnLuk, DiscardsAnExceptionOfPrnLukAndTheLineGoesOn) {
  const topotest::Loaded ps("Pointsigns.so");
  FailingArcs rc;
  EXPECT_NO_THROW(PrnGazoprd(rc, kLine, 5, 10, 3, 2, 1));
  EXPECT_EQ(rc.script(), withMarkers([](int32_t) { return Script{}; }));
}

TEST(CallPrnLuk, ModuleHandleStaysZero) { EXPECT_EQ(topo::path::hPointsigns, 0u); }

TEST(MarkWalkerExports, AreFoundByNameAndDrawPrnLukAcrossPlugins) {
  const topotest::Loaded path("Pathsigns.so");
  for (const char* name :
       {"PrnGranObl", "PrnGazoprd", "PrnKiariz", "PrnOgrMetFund5", "PrnKabel", "PrnNaves"})
    EXPECT_NE(path.sym(name), nullptr) << name;
  for (const char* name : {"CallPrnLuk", "PrnHalfCircle", "PrnRingDash", "hPointsigns"})
    EXPECT_EQ(path.sym(name), nullptr) << name << " stays private";

  // Both plug-ins loaded as a host loads them, each in its own scope.
  const topotest::Loaded ps("Pointsigns.so");
  const auto luk = ps.fn<topokit::PrnLukFn>(topokit::kPrnLuk);
  topo::RecordingCanvas rc;
  path.fn<topokit::PrnGazoprdFn>(topokit::kPrnGazoprd)(rc, kLine, 5, 10, 3, 2, 1);
  EXPECT_EQ(rc.script(), withMarkers([&](int32_t x) {
              topo::RecordingCanvas one;
              luk(one, x, 0, 3);
              return one.script();
            }));
}

}  // namespace
