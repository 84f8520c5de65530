// The screen symbols that follow a direction draw, on a segment turned half round about
// its first point, what they drew before mirrored through that point: a barb, bar or
// side laid on the wrong hand, or a vertex that is not turned, shows at once. (The
// middle tick of ComOtkos 411 truncates its half sum, so it is left out; so are exact
// halves, which the lines below avoid.)
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "canvas/recording_canvas.h"
#include "ornaments.h"
#include "polyline_signs.h"
#include "segment_signs.h"

namespace {

using topo::Canvas;
using topo::Op;
using topo::RNn;
using Pts = std::vector<RNn>;
using Draw = std::function<void(Canvas&, const Pts&)>;

// pts mirrored through c.
Pts mirrored(const Pts& pts, RNn c) {
  Pts out;
  for (const RNn& p : pts) out.push_back({2 * c.X - p.X, 2 * c.Y - p.Y});
  return out;
}

std::vector<topo::Call> callsOf(const Draw& draw, const Pts& pts) {
  topo::RecordingCanvas rc;
  draw(rc, pts);
  return rc.calls();
}

// Line strokes and polygons, every vertex mirrored through c.
std::vector<std::string> mirroredCalls(std::vector<topo::Call> calls, RNn c) {
  std::vector<std::string> out;
  for (topo::Call& call : calls) {
    EXPECT_TRUE(call.op == Op::MoveTo || call.op == Op::LineTo || call.op == Op::Polygon)
        << call.str();
    for (size_t i = 0; i + 1 < call.args.size(); i += 2) {
      call.args[i] = 2 * c.X - call.args[i];
      call.args[i + 1] = 2 * c.Y - call.args[i + 1];
    }
    out.push_back(call.str());
  }
  return out;
}

std::vector<std::string> scriptOf(const Draw& draw, const Pts& pts) {
  topo::RecordingCanvas rc;
  draw(rc, pts);
  return rc.script();
}

TEST(Mirrored, DirectedSymbolsTurnWithTheirLine) {
  const struct {
    const char* name;
    Draw draw;
  } symbols[] = {
      {"NaprTechen", [](Canvas& c, const Pts& p) { NaprTechen(c, p); }},
      {"Drenaj", [](Canvas& c, const Pts& p) { Drenaj(c, p); }},
      {"D_PerehodPK", [](Canvas& c, const Pts& p) { D_PerehodPK(c, p); }},
      {"MestoShirn", [](Canvas& c, const Pts& p) { MestoShirn(c, p); }},
      {"Parnik", [](Canvas& c, const Pts& p) { Parnik(c, p); }},
      {"MostOs 0", [](Canvas& c, const Pts& p) { MostOs(c, p, 0); }},
      {"MostOs 1578", [](Canvas& c, const Pts& p) { MostOs(c, p, 1578); }},
      {"MostPesh", [](Canvas& c, const Pts& p) { MostPesh(c, p); }},
      {"TramLine", [](Canvas& c, const Pts& p) { TramLine(c, p); }},
      {"Vynoska", [](Canvas& c, const Pts& p) { Vynoska(c, p); }},
      {"ComOtkos 401", [](Canvas& c, const Pts& p) { ComOtkos(c, 401, p, 10); }},
      {"ComOtkos 905", [](Canvas& c, const Pts& p) { ComOtkos(c, 905, p, 10); }},
      {"ComOtkos 1351", [](Canvas& c, const Pts& p) { ComOtkos(c, 1351, p, 10); }},
      {"ComOtkos 1392", [](Canvas& c, const Pts& p) { ComOtkos(c, 1392, p, 10); }},
      {"ComOtkos5 3510", [](Canvas& c, const Pts& p) { ComOtkos5(c, 3510, p, 10); }},
  };
  const RNn c{500, 400};
  for (const Pts& line : {Pts{c, {537, 423}}, Pts{c, {471, 452}}, Pts{c, {561, 417}, {590, 341}}}) {
    for (const auto& s : symbols) {
      const auto want = mirroredCalls(callsOf(s.draw, line), c);
      EXPECT_FALSE(want.empty()) << s.name;
      EXPECT_EQ(scriptOf(s.draw, mirrored(line, c)), want) << s.name;
    }
  }
}

}  // namespace
