// Writes what the hatching, the coded marks, the slope marks and the fences draw on a
// fixed collection of lines, one call per text line, so that two builds can be compared
// byte for byte: the speed work on these routines must leave every drawing as it was.
//
//   marks_scripts OUT.txt     writes every recorded drawing to OUT.txt
//   marks_scripts             prints one digest per case
//
// Run it on the commit before a change and on the change, and compare the two files with
// cmp (or the digests with diff). The lines are the benchmarks' three kinds (rivers,
// zigzags, roads) and random ones: breaks (negative x for the fences), repeated vertices,
// negative and huge coordinates, and odd steps and sizes. A call that raises is written
// as its error, so that what raises is compared too.
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "coded_marks.h"
#include "dvarglob.h"
#include "hatching.h"
#include "line_sets.h"
#include "numbers/errors.h"
#include "slope_marks.h"

namespace {

using topo::RNn;
using topo::TNn;
using Draw = std::function<void(topo::Canvas&)>;

// Random lines of the odd kinds, from the sets' own generator.
TNn oddLine(bench::LineRandom& rnd, int kind) {
  TNn pts;
  const int n = rnd.between(2, 40);
  int32_t x = rnd.between(-300, 300), y = rnd.between(-300, 300);
  for (int i = 0; i < n; ++i) {
    switch (kind) {
      case 0:  // small, with repeated vertices
        if (rnd.between(0, 3) != 0) {
          x += rnd.between(-30, 30);
          y += rnd.between(-30, 30);
        }
        break;
      case 1:  // breaks: some vertices at negative x
        x = rnd.between(-50, 400);
        y += rnd.between(-40, 40);
        break;
      case 2:  // far from the origin, segments up to a few thousand units
        if (i == 0) {
          x = rnd.between(-1000000, 1000000) * 1000;
          y = rnd.between(-1000000, 1000000) * 1000;
        }
        x += rnd.between(-3000, 3000);
        y += rnd.between(-3000, 3000);
        break;
      default:  // within a few thousand units of the ends of the 32-bit range
        x = std::numeric_limits<int32_t>::max() - rnd.between(0, 5000);
        y = std::numeric_limits<int32_t>::min() + rnd.between(0, 5000);
        if (n % 2 != 0) x = -x;
        break;
    }
    pts.push_back({x, y});
  }
  return pts;
}

// A closed outline of a few vertices around a centre, for the hatching.
TNn outline(bench::LineRandom& rnd, int32_t cx, int32_t cy, int32_t radius) {
  TNn pts;
  const int n = rnd.between(3, 30);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    const double r = radius * (0.3 + 0.7 * rnd.uniform());
    pts.push_back({cx + static_cast<int32_t>(std::lround(r * std::cos(a))),
                   cy + static_cast<int32_t>(std::lround(r * std::sin(a)))});
  }
  if (rnd.between(0, 1) != 0) pts.push_back(pts.front());
  return pts;
}

std::string scriptOf(const Draw& draw) {
  topo::RecordingCanvas rc;
  std::string out;
  try {
    draw(rc);
  } catch (const std::exception& e) {
    out += std::string("raised ") + e.what() + "\n";
  }
  for (const topo::Call& c : rc.calls()) {
    out += c.str();
    if (c.op == topo::Op::SetPen) out += " width " + std::to_string(c.pen.width);
    out += '\n';
  }
  return out;
}

uint64_t digest(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char ch : s) h = (h ^ ch) * 1099511628211ull;
  return h;
}

struct Case {
  std::string name;
  Draw draw;
};

std::vector<Case> cases() {
  std::vector<Case> all;
  std::vector<std::pair<std::string, TNn>> lines;
  for (bench::LineKind kind :
       {bench::LineKind::River, bench::LineKind::Zigzag, bench::LineKind::Road}) {
    int i = 0;
    for (TNn& l : bench::lineSet(kind, 3, 77)) {
      lines.push_back({std::string(bench::lineKindName(kind)) + std::to_string(i++), l});
    }
  }
  bench::LineRandom rnd(4242);
  for (int i = 0; i < 40; ++i) lines.push_back({"odd" + std::to_string(i), oddLine(rnd, i % 4)});
  lines.push_back({"empty", {}});
  lines.push_back({"one", {{5, 5}}});
  lines.push_back({"same", {{5, 5}, {5, 5}, {5, 5}}});

  const double steps[] = {10, 7.3, 2.5, 0.75, 33.3};
  const int32_t codes[] = {382,  791,  850,  1350, 3970, 1962, 3860, 1581, 1610, 1920,
                           2541, 1680, 1960, 2040, 2421, 2440, 2420, 3510, 4720, 4721,
                           4740, 4754, 4763, 4770, 4860, 2800, 3530, 1672, 7};
  for (const auto& [name, pts] : lines) {
    const bool far = name.rfind("odd", 0) == 0 && std::stoi(name.substr(3)) % 4 >= 2;
    for (size_t si = 0; si < std::size(steps); ++si) {
      const double step = steps[si];
      for (int32_t code : codes) {
        if ((code + static_cast<int32_t>(si)) % 2 != 0 && code != 2541 && code != 1920) continue;
        all.push_back(
            {"PrnOtkos5 " + name + " " + std::to_string(code) + " " + std::to_string(step),
             [pts, code, step](topo::Canvas& c) { PrnOtkos5(c, code, pts, step, 4); }});
      }
      for (int32_t code : {0, 4730}) {
        all.push_back(
            {"PrnOgrada500 " + name + " " + std::to_string(code) + " " + std::to_string(step),
             [pts, code, step](topo::Canvas& c) { PrnOgrada500(c, code, pts, step, 3); }});
      }
      for (int32_t code : {382, 791, 850, 1680, 2440, 2441, 3530, 2800}) {
        if ((code / 10 + static_cast<int32_t>(si)) % 2 != 0) continue;
        // Rows of dots between edges thousands of units apart, at every mark, would make
        // the file of billions of lines.
        const bool dots = code == 2440 || code == 2441 || code == 3530;
        if (dots && far) continue;
        for (int32_t gap : {12, -30}) {
          all.push_back({"PrnOtksSkala5 " + name + " " + std::to_string(code) + " " +
                             std::to_string(step) + " " + std::to_string(gap),
                         [pts, code, step, gap](topo::Canvas& c) {
                           TNn bottom = pts;
                           for (RNn& p : bottom) {
                             // Beside the top edge, never wrapped across the range.
                             const int64_t y = int64_t{p.Y} + gap;
                             p.Y =
                                 static_cast<int32_t>(y == static_cast<int32_t>(y) ? y : p.Y - gap);
                           }
                           if (bottom.size() > 3) bottom.pop_back();
                           PrnOtksSkala5(c, code, pts, bottom, step, 8);
                         }});
        }
      }
    }
  }

  // The hatching: outlines of every kind, at steps that keep the old routine's time in
  // reason, horizontal and vertical.
  std::vector<std::pair<std::string, TNn>> outlines;
  for (int i = 0; i < 30; ++i) {
    const int32_t r = rnd.between(20, 400);
    outlines.push_back({"outline" + std::to_string(i),
                        outline(rnd, rnd.between(-500, 500), rnd.between(-500, 500), r)});
  }
  for (const auto& [name, pts] : lines) {
    if (name.rfind("odd", 0) == 0 && name != "odd0" && name != "odd1" && name != "odd4") continue;
    outlines.push_back({name, pts});
  }
  const double hatch[][2] = {{40, 40}, {20, 10}, {7, 3.6}, {-20, 10}, {20, -10}, {0.01, 7}};
  for (const auto& [name, pts] : outlines) {
    const bool big = pts.size() > 100;
    for (const auto& ab : hatch) {
      if (big && ab[0] != 40) continue;
      for (uint8_t vertical : {0, 1, 2}) {
        all.push_back(
            {"PrnNeft " + name + " " + std::to_string(ab[0]) + " " + std::to_string(ab[1]) + " " +
                 std::to_string(vertical),
             [pts, ab, vertical](topo::Canvas& c) { PrnNeft(c, pts, ab[0], ab[1], vertical); }});
      }
    }
  }
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  std::FILE* out = nullptr;
  if (argc > 1) {
    out = std::fopen(argv[1], "w");
    if (out == nullptr) {
      std::perror(argv[1]);
      return 1;
    }
  }
  for (const Case& c : cases()) {
    const std::string s = scriptOf(c.draw);
    if (out != nullptr) {
      std::fprintf(out, "== %s\n%s", c.name.c_str(), s.c_str());
    } else {
      std::printf("%016" PRIx64 " %s\n", digest(s), c.name.c_str());
    }
  }
  if (out != nullptr && std::fclose(out) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
