// topohost catalogue: every point symbol of one classifier, drawn by its object code
// through Znchk or Znchk5Prn as the editor asks for them, labelled with the code, on as
// many pages as it takes. topohost arrows: the six symbols on point arrays.
#include <topokit/types.h>  // the point type of the arrays

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "args.h"
#include "canvas/recording_canvas.h"
#include "host.h"
#include "sheet.h"
#include "text/text.h"

namespace topohost {

namespace {

using topo::Canvas;
using topo::RNn;

// The codes are not listed anywhere outside the plug-in: a code belongs to the
// classifier when its dispatcher draws something for it. Every code of both tables lies
// well below this bound.
constexpr int32_t kHighestCode = 99999;

// The sizes a host hands for one symbol: the main size, a dot radius, a second size
// (height, spacing, second radius) and the real size, all derived from one number.
struct Sizes {
  int32_t size, d, e;
  double g;
};
constexpr Sizes sizesFor(int32_t s) { return {s, std::max(1, s / 4), (3 * s) / 4, double(s)}; }
constexpr Sizes kProbeSizes = sizesFor(8);
constexpr double kAngleDeg = 0.0;
// Half the cell, less a margin: the reach from the point that a symbol may have.
constexpr int32_t kCell = 120, kReach = kCell / 2 - 6;

void drawCode(topokit::ZnchkFn* dispatch, Canvas& c, int32_t code, int32_t x, int32_t y,
              const Sizes& z) {
  dispatch(c, code, x, y, z.size, z.d, z.e, 0, z.g, kAngleDeg);
}

std::vector<int32_t> codesOf(topokit::ZnchkFn* dispatch) {
  std::vector<int32_t> codes;
  topo::RecordingCanvas probe;
  for (int32_t code = 0; code <= kHighestCode; ++code) {
    probe.clear();
    drawCode(dispatch, probe, code, 0, 0, kProbeSizes);
    if (!probe.calls().empty()) codes.push_back(code);
  }
  return codes;
}

// The symbols of one table differ widely in how far they reach for the same sizes (some
// take their real size in thirtieths): each is drawn at the largest size that keeps it
// inside its cell.
int32_t fittingSize(topokit::ZnchkFn* dispatch, int32_t code) {
  int32_t best = 0;
  topo::RecordingCanvas probe;
  for (int32_t s = 2; s <= 200; ++s) {
    probe.clear();
    drawCode(dispatch, probe, code, 0, 0, sizesFor(s));
    int32_t reach = 0;
    for (const topo::Point& p : probe.points())
      reach = std::max({reach, std::abs(p.x), std::abs(p.y)});
    if (reach <= kReach) best = s;
  }
  return best > 0 ? best : 2;
}

int runCatalogue(const std::vector<std::string>& args) {
  if (args.empty()) throw Failure("name the classifier (plain or 5) and at least one output file");
  if (args[0].size() > 1 && args[0][0] == '-') unknownOption(args[0]);
  if (args[0] != "plain" && args[0] != "5")
    throw Failure("'" + topo::quoteInput(args[0]) + "' is no classifier (" +
                  argument(1, "the classifier") + "): name plain or 5");
  requireOutputs(std::vector<std::string>(args.begin() + 1, args.end()), 2);
  const bool five = args[0] == "5";
  const std::vector<std::string> outputs(args.begin() + 1, args.end());
  const Plugin ps("Pointsigns.so");
  const char* name = five ? "Znchk5Prn" : "Znchk";
  topokit::ZnchkFn* dispatch = ps.fn<topokit::ZnchkFn>(name);

  const std::vector<int32_t> codes = codesOf(dispatch);
  std::vector<Cell> cells;
  for (const int32_t code : codes) {
    const Sizes z = sizesFor(fittingSize(dispatch, code));
    cells.push_back(
        {std::to_string(code) + "  size " + std::to_string(z.size),
         [=](Canvas& c, int32_t x, int32_t y) { drawCode(dispatch, c, code, x, y, z); }});
  }
  SheetLayout layout;
  layout.title = std::string("Pointsigns: ") + name + ", " + std::to_string(codes.size()) +
                 " codes (Size s, D s/4, E 3s/4, GSize s, 0 degrees)";
  layout.columns = 10;
  layout.cellWidth = kCell;
  layout.cellHeight = kCell;
  layout.rowsPerPage = 8;
  for (const std::string& f : drawSheet(layout, cells, outputs, std::string("catalogue ") + name))
    std::printf("wrote %s\n", f.c_str());
  return 0;
}

int runArrows(const std::vector<std::string>& args) {
  requireOutputs(args, 1);
  const Plugin ps("Pointsigns.so");
  const auto strelka2 = ps.fn<topokit::Strelka2Fn>(topokit::kStrelka2);
  const auto strelka1 = ps.fn<topokit::PrnStrelka1Fn>(topokit::kPrnStrelka1);
  const auto svjazi = ps.fn<topokit::StrelkaSvjaziFn>(topokit::kStrelkaSvjazi);
  const auto techen = ps.fn<topokit::NaprTechenPrnFn>(topokit::kNaprTechenPrn);
  const auto vynoska = ps.fn<topokit::PrnVynoskaFn>(topokit::kPrnVynoska);
  const auto drenaj = ps.fn<topokit::PrnDrenajFn>(topokit::kPrnDrenaj);

  // Each export gets the host's array of points about the cell centre, slanting up to
  // the right: the first two, or all three for the leader line. The exports may write
  // the tip into element 1.
  using OnArray = std::function<void(Canvas&, std::span<RNn>)>;
  const auto cell = [](std::string label, size_t count, OnArray draw) {
    return Cell{std::move(label), [=](Canvas& c, int32_t x, int32_t y) {
                  std::vector<RNn> p{{x - 70, y + 40}, {x + 20, y - 12}, {x + 70, y - 12}};
                  draw(c, std::span(p).first(count));
                }};
  };
  const std::vector<Cell> cells = {
      cell("Strelka2 head 16, len 120", 2, [=](Canvas& c, auto p) { strelka2(c, p, 16.0, 120.0); }),
      cell("PrnStrelka1 head 16, len 120", 2,
           [=](Canvas& c, auto p) { strelka1(c, p, 16, 120.0); }),
      cell("StrelkaSvjazi R 8, len 110", 2, [=](Canvas& c, auto p) { svjazi(c, p, 8, 110.0); }),
      cell("NaprTechenPrn head 20, len 140", 2,
           [=](Canvas& c, auto p) { techen(c, p, 20, 140.0); }),
      cell("PrnVynoska head 16, 3 points", 3, [=](Canvas& c, auto p) { vynoska(c, p, 16); }),
      cell("PrnDrenaj head 16", 2, [=](Canvas& c, auto p) { drenaj(c, p, 16); }),
  };
  SheetLayout layout;
  layout.title = "Pointsigns: symbols on point arrays";
  for (const std::string& f : drawSheet(layout, cells, args)) std::printf("wrote %s\n", f.c_str());
  return 0;
}

}  // namespace

Command catalogueCommand() {
  return {"catalogue",
          "catalogue plain|5 OUT.png|OUT.pdf|OUT.svg...: every code of the plain (Znchk) or the "
          "\"5\" (Znchk5Prn) classifier, labelled, over as many pages as it takes",
          runCatalogue};
}

Command arrowsCommand() {
  return {"arrows", "arrows OUT.png|OUT.pdf|OUT.svg...: the six symbols on point arrays",
          runArrows};
}

}  // namespace topohost
