#include "region_corners.h"

#include <cmath>

#include "dmatemat.h"
#include "helpmat.h"
#include "text/text.h"

namespace topo {

uint8_t DivideMapOk1 = 0;
uint8_t DivideMapOk = 0;

namespace {

// The ring from its four corners in the order north-west, north-east, south-east,
// south-west.
TDn ring(const RDn& nw, const RDn& ne, const RDn& se, const RDn& sw) {
  return {nw, ne, se, sw, nw};
}

}  // namespace

DivideMapTexts1 FillDivideMap1(double Xtop, double Xbottom, double Yright, double Yleft) {
  const auto t = [](double v) { return formatFixed(v, 4, 2); };
  return {t(Xtop), t(Yleft), t(Xtop), t(Yright), t(Xbottom), t(Yleft), t(Xbottom), t(Yright)};
}

TDn DivideMapRing1(const DivideMapTexts1& texts) {
  const auto corner = [&](int first) {
    return RDn{readTypedReal(texts[first]).value, readTypedReal(texts[first + 1]).value};
  };
  // The edits run top-left, top-right, bottom-left, bottom-right.
  return ring(corner(0), corner(2), corner(6), corner(4));
}

DivideMapTexts FillDivideMap(double Bnorth, double Bsouth, double Least, double Lwest) {
  DivideMapTexts texts;
  // One conversion for each edge, shown in the two corners on it; First and Second are
  // the first edits of those two rows.
  const auto put = [&](double angle, int first, int second) {
    double d = 0, m = 0, s = 0;
    CallGra2(d, m, s, angle);
    const std::string dms[3] = {formatFixed(d, 2, 0), formatFixed(m, 2, 0), formatFixed(s, 3, 1)};
    for (int i = 0; i < 3; ++i) texts[first + i] = texts[second + i] = dms[i];
  };
  put(Bnorth, 0, 6);
  put(Lwest, 3, 21);
  put(Least, 9, 15);
  put(Bsouth, 12, 18);
  return texts;
}

TDn DivideMapRing(const DivideMapTexts& texts, double L0) {
  // Gra2 puts the sign on the degrees, so an angle of less than a degree west or south
  // shows as "-0"; Rad2 would read that zero as positive and move the corner across the
  // meridian or the equator. The sign of the degree text decides.
  const auto angle = [&](int first) {
    const double d = readTypedReal(texts[first]).value;
    const double a = CallRad2(std::fabs(d), readTypedReal(texts[first + 1]).value,
                              readTypedReal(texts[first + 2]).value);
    return std::signbit(d) ? -a : a;
  };
  RDn corner[4];
  for (int k = 0; k < 4; ++k) {
    const double b = angle(6 * k);
    const double l = angle(6 * k + 3);
    double x = 0, y = 0;
    CallMblxy(x, y, b, l, L0);
    corner[k] = RDn{x, y + FalseEasting};
  }
  // The boxes run top-left, top-right, bottom-right, bottom-left.
  return ring(corner[0], corner[1], corner[2], corner[3]);
}

}  // namespace topo
