// A host catches every fault that leaves a plug-in as one family, topo::Error, declared
// in the installed errors.h; each error keeps its standard base for hosts that catch
// those. Thrown inside the built plug-ins, caught here as a host catches them.
#include <gtest/gtest.h>
#include <topokit/errors.h>
#include <topokit/maths.h>
#include <topokit/sheetdialogs.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "plugins.h"

namespace {

// What a host sees of one fault: caught as topo::Error, its text, and which standard
// classes the same object also is.
struct Caught {
  bool asError = false;
  std::string text;
  bool runtimeError = false;
  bool outOfRange = false;
  std::string type;
};

Caught raise(const std::function<void()>& call) {
  Caught c;
  try {
    call();
  } catch (const topo::Error& e) {
    c.asError = true;
    c.text = e.what();
    c.runtimeError = dynamic_cast<const std::runtime_error*>(&e) != nullptr;
    c.outOfRange = dynamic_cast<const std::out_of_range*>(&e) != nullptr;
    c.type = typeid(e).name();
  } catch (...) {
  }
  return c;
}

TEST(ErrorFamily, EveryPlugInsShortArrayIsATopoErrorAndStillAStdOutOfRange) {
  for (const char* file :
       {"Pointsigns.so", "Pathsigns.so", "Sheetdialogs.so", "Screensigns.so", "Reliefgrid.so"}) {
    const topotest::Loaded plugin(file);
    const auto area = plugin.fn<topokit::AreaFn>(topokit::kArea);
    ASSERT_NE(area, nullptr) << file;
    std::vector<topo::RDn> ring(2);  // a ring of four points needs five elements
    const Caught c = raise([&] { area(ring, 4); });
    EXPECT_TRUE(c.asError) << file;
    EXPECT_TRUE(c.outOfRange) << file;
    EXPECT_EQ(c.type, typeid(topo::RangeError).name()) << file;
    EXPECT_NE(c.text.find("Area"), std::string::npos) << file << ": " << c.text;
    // The std::out_of_range that hosts caught before is the same object.
    bool std = false;
    try {
      area(ring, 4);
    } catch (const std::out_of_range&) {
      std = true;
    }
    EXPECT_TRUE(std) << file;
  }
}

TEST(ErrorFamily, ArithmeticAndFileFaultsOfAPlugInAreTopoErrorsAndStdRuntimeErrors) {
  const topotest::Loaded dialogs("Sheetdialogs.so");
  // A record with a zero scale: the transform divides by it.
  const auto zemCoordInt = dialogs.fn<topokit::ZemCoordIntFn>(topokit::kZemCoordInt);
  int32_t px = 0, py = 0;
  const Caught math = raise([&] { zemCoordInt(px, py, 1.0, 1.0, 0, 0.0, topo::RZemPar{}); });
  EXPECT_TRUE(math.asError);
  EXPECT_TRUE(math.runtimeError);
  EXPECT_FALSE(math.outOfRange);
  EXPECT_EQ(math.type, typeid(topo::MathError).name());

  // A fit whose files go into a folder that does not exist.
  const auto fit = dialogs.fn<topokit::NormalUrvMFn>(topokit::kNormalUrvM);
  topo::TOrnPoints img{}, gnd{};
  img[1] = {100, 0};
  gnd[0] = {5000, 7000};
  gnd[1] = {5100, 7000};
  topo::RZemPar r{};
  std::vector<topo::RDn> resid(3);
  const std::string path = "/nonexistent-topokit-folder/scan.tif";
  const Caught io = raise([&] { fit(path, 2, img, gnd, 0, 0, 0.0, r, resid); });
  EXPECT_TRUE(io.asError);
  EXPECT_TRUE(io.runtimeError);
  EXPECT_EQ(io.type, typeid(topo::InOutError).name());
  EXPECT_NE(io.text.find("/nonexistent-topokit-folder/scan.ort"), std::string::npos) << io.text;
}

}  // namespace
