#include "circle_centres.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "dmatemat.h"
#include "help_frms.h"
#include "line_crossing.h"
#include "numbers/numbers.h"
#include "screen_draw.h"
#include "ui/message.h"

using topo::Canvas;
using topo::RDn;
using topo::RNn;
using topo::Round;
using topo::wrapAdd;
using topo::wrapSub;
using topo::scr::kPi;

namespace {

// The perpendicular bisectors are intersected on one side of each chord: +1 on the
// inner side of points that run clockwise on the screen, -1 for the other order.
enum class Side { Clockwise = 1, Counterclockwise = -1 };

// Whether the centre of the circle through the three points lies more than eight of the
// longest chords from them: every half bisector ends within four of them of point 0, so
// no pair can meet at such a centre. Three points on one line have no centre at all;
// their bisectors are parallel and their crossing would be a division by zero or a
// point made of rounding. The radius is abc / (2 |cross|), compared without dividing.
bool beyondReach(std::span<const RDn> map, const long double (&chord)[3]) {
  constexpr long double kFar = 8.0L;
  const long double ax = static_cast<long double>(map[1].X) - map[0].X;
  const long double ay = static_cast<long double>(map[1].Y) - map[0].Y;
  const long double bx = static_cast<long double>(map[2].X) - map[0].X;
  const long double by = static_cast<long double>(map[2].Y) - map[0].Y;
  const long double cross = std::fabs(ax * by - ay * bx);
  const long double longest = std::max({chord[0], chord[1], chord[2]});
  return chord[0] * chord[1] * chord[2] > 2.0L * kFar * longest * cross;
}

// A chord a -> b as the half bisectors take it: its length and direction from Dirug and
// its middle.
struct Chord {
  bool has = false;  // a and b differ
  double len = 0, angle = 0;
  RDn mid;
};

Chord chordOf(const RDn& a, const RDn& b) {
  Chord c;
  topo::Dirug(a.X, b.X, a.Y, b.Y, c.len, c.angle);
  if (c.angle == topo::NoDirection) return c;
  c.has = true;
  c.mid = {static_cast<double>((static_cast<long double>(a.X) + b.X) / 2),
           static_cast<double>((static_cast<long double>(a.Y) + b.Y) / 2)};
  return c;
}

// The far end of the chord's half bisector on one side, three chord lengths from the
// middle.
RDn farOf(const Chord& c, Side side) {
  const long double turn = static_cast<int>(side) * kPi / 2;
  const long double reach = 3.0L * c.len;
  return {static_cast<double>(c.mid.X + reach * std::cos(c.angle + turn)),
          static_cast<double>(c.mid.Y + reach * std::sin(c.angle + turn))};
}

// The host draws an arc through each three successive points of a line, so that the
// chord from the second point to the third of one arc is the chord from the first to the
// second of the next: the last chords are kept on this thread by the bits of their ends,
// with the far ends of their half bisectors once a side has needed them, and that chord's
// Dirug and extended cosine and sine are taken once, not twice.
class KeptChords {
 public:
  Chord chord(const RDn& a, const RDn& b) {
    if (Known* k = find(a, b)) return k->chord;
    Known& k = known_[next_++ % kKept];
    keyOf(a, b, k.key);
    k.chord = chordOf(a, b);
    k.farKnown[0] = k.farKnown[1] = false;
    return k.chord;
  }
  RDn far(const RDn& a, const RDn& b, const Chord& c, Side side) {
    const int s = side == Side::Clockwise ? 0 : 1;
    Known* k = find(a, b);
    if (k != nullptr && k->farKnown[s]) return k->far[s];
    const RDn f = farOf(c, side);
    if (k != nullptr) {
      k->far[s] = f;
      k->farKnown[s] = true;
    }
    return f;
  }

 private:
  static constexpr unsigned kKept = 8;
  struct Known {
    double key[4] = {};
    Chord chord;
    bool farKnown[2] = {false, false};
    RDn far[2];
  };
  static void keyOf(const RDn& a, const RDn& b, double (&key)[4]) {
    key[0] = a.X;
    key[1] = a.Y;
    key[2] = b.X;
    key[3] = b.Y;
  }
  Known* find(const RDn& a, const RDn& b) {
    double key[4];
    keyOf(a, b, key);
    for (unsigned i = 0; i < kKept && i < next_; ++i)
      if (std::memcmp(known_[i].key, key, sizeof key) == 0) return &known_[i];
    return nullptr;
  }
  Known known_[kKept];
  unsigned next_ = 0;
};

thread_local KeptChords keptChords;

// The centre of the circle through MapPts[0..2] from the half bisectors of one side,
// three chord lengths long. False when two points coincide or no pair meets. The far ends
// are taken only for points within reach, the only ones that use them.
bool centreOf(std::span<const RDn> map, Side side, RDn& centre) {
  if (map.size() < 3) return false;
  Chord ch[3];
  long double chord[3];
  for (int c = 0; c < 3; ++c) {
    ch[c] = keptChords.chord(map[c], map[(c + 1) % 3]);
    if (!ch[c].has) return false;
    chord[c] = ch[c].len;
  }
  if (beyondReach(map, chord)) return false;
  RDn mid[3], far[3];
  for (int c = 0; c < 3; ++c) {
    mid[c] = ch[c].mid;
    far[c] = keptChords.far(map[c], map[(c + 1) % 3], ch[c], side);
  }
  long double sx = 0, sy = 0;
  int found = 0;
  for (int c = 0; c < 3; ++c) {
    const int e = (c + 1) % 3;
    double x = 0.0, y = 0.0;
    bool ok = false;
    if (!topo::scr::crossingOfLines(mid[c].X, mid[c].Y, far[c].X, far[c].Y, mid[e].X, mid[e].Y,
                                    far[e].X, far[e].Y, x, y, ok))
      topo::DoisLine(mid[c].X, mid[c].Y, far[c].X, far[c].Y, mid[e].X, mid[e].Y, far[e].X, far[e].Y,
                     x, y, ok);
    if (!ok || x == 0 || y == 0) continue;
    sx += x;
    sy += y;
    ++found;
  }
  if (found == 0) return false;
  centre = {static_cast<double>(sx / found), static_cast<double>(sy / found)};
  return true;
}

void toScreen(const RDn& c, double Scale, double X0, double Y0, int32_t Offset, int32_t& ScrX,
              int32_t& ScrY) {
  ScrX = wrapAdd(Offset, Round((static_cast<long double>(c.Y) - Y0) * Scale));
  ScrY = wrapAdd(Offset, Round((static_cast<long double>(X0) - c.X) * Scale));
}

// The centre pixel found on one side of the chords; (0, 0) when there is none. With the
// orientation switch on, both sides hand their centre to the image transform, so that
// the pixel of a circle does not depend on the order of its points.
void centreOnSide(Side side, std::span<const RDn> MapPts, int32_t& ScrX, int32_t& ScrY,
                  double Scale, double X0, double Y0, int32_t Offset) {
  ScrX = 0;
  ScrY = 0;
  RDn c;
  if (!centreOf(MapPts, side, c)) return;
  if (topo::VOrientOn != 0) {
    topo::CallZemCoordInt(ScrX, ScrY, topo::VMode, c.X, c.Y, topo::VL0, topo::VOrient);
    return;
  }
  toScreen(c, Scale, X0, Y0, Offset, ScrX, ScrY);
}

// The centre pixel and the radius to ScrPts[0] of the circle of KrugD and DugaD; false
// (after the message and the red marker) when neither side finds a centre.
bool circleOnScreen(Canvas& cv, std::span<const RNn> scr, int32_t handedOn,
                    std::span<const RDn> map, double Scale, double X0, double Y0, int32_t Offset,
                    int32_t& sx, int32_t& sy, int32_t& r) {
  CentrD(map, handedOn, sx, sy, Scale, X0, Y0, Offset);
  if (sx == 0 && sy == 0) centreOnSide(Side::Counterclockwise, map, sx, sy, Scale, X0, Y0, Offset);
  const RNn p0 = scr[0];
  if (sx == 0 && sy == 0) {
    topo::showMessage("Ошибка при вычислении координат центра круга");
    topo::Pen pen = cv.pen();
    pen.color = 255;
    pen.width = 2;
    cv.setPen(pen);
    topo::scr::dot(cv, 10, {p0.X, p0.Y});
    return false;
  }
  const long double dx = wrapSub(sx, p0.X), dy = wrapSub(sy, p0.Y);
  r = Round(std::sqrt(dx * dx + dy * dy));
  return true;
}

}  // namespace

TOPO_EXPORT void Centr(std::span<const RNn> Pts, int32_t N, double Scale, double X0, double Y0,
                       int32_t& ScrX, int32_t& ScrY) {
  // The map table holds four points, of which the first three take part.
  if (N < 3 || N > 4 || Pts.size() < static_cast<size_t>(N)) return;
  RDn m[4];
  for (int32_t i = 0; i < N; ++i)
    m[i] = {static_cast<double>(X0 - topo::divide(Pts[i].Y, Scale)),
            static_cast<double>(topo::divide(Pts[i].X, Scale) + Y0)};
  double d01 = 0, a01 = 0, d02 = 0, a02 = 0, d = 0, a12 = 0;
  topo::Dirug(m[0].X, m[1].X, m[0].Y, m[1].Y, d01, a01);
  topo::Dirug(m[0].X, m[2].X, m[0].Y, m[2].Y, d02, a02);
  topo::Dirug(m[1].X, m[2].X, m[1].Y, m[2].Y, d, a12);
  if (a01 == topo::NoDirection || a02 == topo::NoDirection || a12 == topo::NoDirection) {
    ScrX = wrapAdd(Pts[0].X, Pts[2].X) / 2;
    ScrY = wrapAdd(Pts[0].Y, Pts[2].Y) / 2;
    return;
  }
  double t = static_cast<double>((kPi - 2.0L * (static_cast<long double>(a02) - a01)) / 2);
  const double r =
      static_cast<double>(topo::divide(d, 2.0L * std::cos(static_cast<long double>(t))));
  t = static_cast<double>(a12 + static_cast<long double>(t));
  const long double cx =
      m[1].X + static_cast<long double>(r) * std::cos(static_cast<long double>(t));
  const long double cy =
      m[1].Y + static_cast<long double>(r) * std::sin(static_cast<long double>(t));
  ScrX = Round((static_cast<long double>(static_cast<double>(cy)) - Y0) * Scale);
  ScrY = Round((X0 - static_cast<long double>(static_cast<double>(cx))) * Scale);
}

TOPO_EXPORT void CentrD(std::span<const RDn> MapPts, int32_t /*Unused*/, int32_t& ScrX,
                        int32_t& ScrY, double Scale, double X0, double Y0, int32_t Offset) {
  centreOnSide(Side::Clockwise, MapPts, ScrX, ScrY, Scale, X0, Y0, Offset);
}

TOPO_EXPORT void KrugD(Canvas& Canvas, std::span<const RNn> ScrPts, uint8_t Kind, int32_t HandedOn,
                       std::span<const RDn> MapPts, double Scale, double X0, double Y0,
                       int32_t Offset) {
  if (ScrPts.empty()) return;
  int32_t sx = 0, sy = 0, r = 0;
  if (!circleOnScreen(Canvas, ScrPts, HandedOn, MapPts, Scale, X0, Y0, Offset, sx, sy, r)) return;
  const int32_t x1 = wrapSub(sx, r), y1 = wrapSub(sy, r), x2 = wrapAdd(sx, r), y2 = wrapAdd(sy, r);
  if (Kind == 11)
    Canvas.ellipse(x1, y1, x2, y2);
  else
    Canvas.arc(x1, y1, x2, y2, x2, y2, x2, y2);
}

TOPO_EXPORT void DugaD(Canvas& Canvas, std::span<const RNn> ScrPts, uint8_t Kind, int32_t HandedOn,
                       std::span<const RDn> MapPts, double Scale, double X0, double Y0,
                       int32_t Offset) {
  if (ScrPts.size() < 3) return;
  int32_t sx = 0, sy = 0, r = 0;
  if (!circleOnScreen(Canvas, ScrPts, HandedOn, MapPts, Scale, X0, Y0, Offset, sx, sy, r)) return;
  const int32_t x1 = wrapSub(sx, r), y1 = wrapSub(sy, r), x2 = wrapAdd(sx, r), y2 = wrapAdd(sy, r);
  const RNn from = ScrPts[2], to = ScrPts[0];
  if (Kind == 2)
    Canvas.arc(x1, y1, x2, y2, from.X, from.Y, to.X, to.Y);
  else
    Canvas.chord(x1, y1, x2, y2, from.X, from.Y, to.X, to.Y);
}
