// Posts with crossbars, boards, flags, pennants, banners and horns.
#include "signs_on_posts.h"

#include "dmatemat.h"
#include "notation.h"

namespace topo::ps {

namespace {

// The horn fixed to the post at seven units, flaring out on the side Side (+1 right,
// -1 left); the same outline in whatever unit the caller gives.
void horn(const Frame& f, Wide c, int Side) {
  // Only the sideways values carry Side; heights use c, so the left horn is an exact mirror of the
  // right one. With c = 3 and Side = -1 the mouth runs from (-15, -30) to (-15, -12). Another
  // value of Side would stretch the width.
  const Wide h = Side * c;
  f.stroke({f.R(0, -7 * c), f.R(2 * h, -7 * c), f.R(3 * h, -9 * c), f.R(4 * h, -10 * c),
            f.R(5 * h, -10 * c), f.R(5 * h, -4 * c), f.R(4 * h, -4 * c), f.R(3 * h, -5 * c),
            f.R(2 * h, -7 * c)});
}

// The units of the banners, each rounded from G on its own.
struct BannerUnits {
  // Rounding each unit from G keeps the proportions at small sizes: G = 2.6 gives c = 1 and d = 8,
  // where 6.5 times the rounded c would fall short. With G = 20 the units are 10, 65, 25, 17 and
  // 35.
  explicit BannerUnits(double G)
      : c(Round(0.5L * G)),
        d(Round(3.25L * G)),
        e(Round(1.25L * G)),
        f(Round(0.85L * G)),
        g(Round(1.75L * G)) {}
  Wide c, d, e, f, g;
};

// The bar from the post's top and the banner hanging from it, on the side Side.
void banner(const Frame& f, const BannerUnits& b, int Side) {
  const Wide s = Side;
  // With G = 20 on the right side the bar goes from (0, -65) to (30, -65). The cloth hangs from it
  // between u = 10 and 25, down to -40 at its edges and to a point at (17, -35).
  f.stroke({f.R(0, -b.d), f.R(s * 3 * b.c, -b.d)});
  f.stroke({f.R(s * b.e, -b.d), f.R(s * b.e, -4 * b.c), f.R(s * b.f, -b.g), f.R(s * b.c, -4 * b.c),
            f.R(s * b.c, -b.d)});
}

}  // namespace

void ZnPostCrossbar(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  // The bar sits a fifth of the height below the top: S = 210 gives c = 35, d = 30 and e = 42,
  // hence a bar at -168 reaching 30 to either side.
  const Wide c = S / 6, d = S / 7, e = S / 5;
  f.stroke({f.R(c, 0), f.R(0, 0), f.R(0, -S)});
  f.stroke({f.R(d, -S + e), f.R(-d, -S + e)});
}

void ZnPostHook(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  const Wide c = S / 3;
  f.stroke({f.R(c, 0), f.R(0, 0), f.R(0, -S)});
  // The two arms meet at the post's top and open to the right, so the upper one rises above S.
  // With S = 30 the line is (10, -40), (0, -30), (10, -20).
  f.stroke({f.R(c, -4 * c), f.R(0, -S), f.R(c, -2 * c)});
}

void ZnPostBox(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, int32_t T32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32, T = T32;
  // T sizes both the foot tick and the box, which is 3T wide and 2T high and hangs from the post's
  // top on the right. With S = 50 and T = 5 it spans -50 to -40; S must exceed 2T to keep it above
  // the foot.
  f.stroke({f.R(T, 0), f.R(0, 0), f.R(0, -S), f.R(3 * T, -S), f.R(3 * T, -S + 2 * T),
            f.R(0, -S + 2 * T)});
}

void ZnBoardOnPost(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide c = Round(0.5L * G), d = Round(1.25L * G);
  // The line goes up the post and round the board back to the post, closing it. With G = 20 the
  // board spans -25 to 25 across and -50 to -70 in height.
  f.stroke({f.R(c, 0), f.R(0, 0), f.R(0, -5 * c), f.R(-d, -5 * c), f.R(-d, -7 * c), f.R(d, -7 * c),
            f.R(d, -5 * c), f.R(0, -5 * c)});
}

void ZnTallBoardOnPost(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  // Here d is the height of the board's lower edge, whereas in ZnBoardOnPost it is half the
  // board's width. With G = 20 the board is 20 wide and runs from -35 to -70.
  const Wide c = Round(0.5L * G), d = Round(1.75L * G);
  f.stroke({f.R(c, 0), f.R(0, 0), f.R(0, -d), f.R(-c, -d), f.R(-c, -7 * c), f.R(c, -7 * c),
            f.R(c, -d), f.R(0, -d)});
}

void ZnFlagFilled(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  const Wide c = S / 2;
  f.stroke({f.R(-c, 0), f.R(c, 0)});
  f.stroke({f.R(0, 0), f.R(0, -4 * S)});
  // The square's left side lies on the upper quarter of the pole, so the flag's height and the
  // pole must change together.
  f.polygon({f.R(0, -4 * S), f.R(S, -4 * S), f.R(S, -3 * S), f.R(0, -3 * S)});
}

void ZnPennantTwoDots(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide c = Round(0.5L * G);
  // The dot's radius is taken from the rounded c, not from G: G = 40 gives c = 20 and d = 3, while
  // c = 3 already gives zero.
  const Wide d = Round(0.15L * c);
  f.stroke({f.R(-c, 0), f.R(c, 0)});
  f.stroke({f.R(0, 0), f.R(0, -8 * c), f.R(4 * c, -8 * c), f.R(4 * c, -5 * c), f.R(3 * c, -4 * c),
            f.R(2 * c, -5 * c), f.R(2 * c, -8 * c)});
  // The dots are centred at 3c, midway across the panel between 2c and 4c.
  f.disc(d, f.R(3 * c, -7 * c));
  f.disc(d, f.R(3 * c, -5 * c));
}

void ZnLozengeThreeDots(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide c = Round(0.25L * G), d = Round(0.1L * G);
  f.stroke({f.R(-c, 0), f.R(c, 0)});
  // The line climbs the post to the lower tip, goes up the right side and comes back down the
  // left. With G = 40 the tips are at -50 and -140 and the sides at ±20.
  f.stroke({f.R(0, 0), f.R(0, -5 * c), f.R(c, -6 * c), f.R(2 * c, -7 * c), f.R(2 * c, -12 * c),
            f.R(c, -13 * c), f.R(0, -14 * c), f.R(-c, -13 * c), f.R(-2 * c, -12 * c),
            f.R(-2 * c, -7 * c), f.R(-c, -6 * c), f.R(0, -5 * c)});
  f.disc(d, f.R(0, -7 * c));
  f.disc(d, f.R(0, -9 * c));
  f.disc(d, f.R(0, -11 * c));
}

void ZnArchTwoDots(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  // The frame is named F because f is one of the units below.
  const Frame F(Canvas, X, Y, A);
  const Wide c = Round(0.5L * G), d = Round(1.5L * G), e = Round(0.3L * G), f = Round(1.8L * G);
  const Wide g = Round(2.0L * G), h = Round(1.2L * G), j = Round(0.1L * G), k = Round(0.4L * G);
  // The arch stays open at the foot. With G = 20 its legs stand at ±10, rise to -30 and meet at
  // (0, -40).
  F.stroke({F.R(-c, 0), F.R(-c, -d), F.R(-e, -f), F.R(0, -g), F.R(e, -f), F.R(c, -d), F.R(c, 0)});
  F.disc(j, F.R(0, -h));
  F.disc(j, F.R(0, -k));
}

void ZnRingPostDial(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide c = Round(0.5L * G), d = Round(0.9L * G), e = Round(0.3L * G);
  // P is the dial's centre, already turned, and so can be passed straight to ring.
  const Point P = f.R(-3 * c, -6 * c);
  f.ring(c, f.R(0, 0));
  f.stroke({f.R(0, -c), f.R(0, -7 * c)});
  f.stroke({f.R(0, -6 * c), f.R(-c, -6 * c)});
  f.ring(d, P);
  // With P as third argument, R measures the offsets from the dial's centre instead of the device
  // point. G = 20 puts P at (-30, -60) and the hands' ends at (-36, -66) and (-36, -54) before
  // turning.
  f.stroke({f.R(-e, -e, P), P, f.R(-e, e, P)});
}

void ZnBannerOnPost(Canvas& Canvas, int32_t X, int32_t Y, double G, double Deg) {
  const Frame f(Canvas, X, Y, Rad2(Deg, 0, 0));
  const BannerUnits b(G);
  // The post begins b.c above the device point, leaving the point itself free, and ends above the
  // bar: -10 to -70 with the bar at -65 for G = 20.
  f.stroke({f.R(0, -b.c), f.R(0, -7 * b.c)});
  banner(f, b, +1);
}

void ZnTwoBannersOnPost(Canvas& Canvas, int32_t X, int32_t Y, double G, double Deg) {
  // This call draws the post and the right banner, so only the left one is added below. Deg goes
  // on unconverted because the callee converts it.
  ZnBannerOnPost(Canvas, X, Y, G, Deg);
  const Frame f(Canvas, X, Y, Rad2(Deg, 0, 0));
  banner(f, BannerUnits(G), -1);
}

void ZnHornRight(Canvas& Canvas, int32_t X, int32_t Y, double G, double Deg) {
  const Frame f(Canvas, X, Y, Rad2(Deg, 0, 0));
  const Wide c = Round(0.3L * G);
  // The post passes the horn's fixing at -7c: G = 10 gives c = 3, a post from -6 to -30 and the
  // horn fixed at -21.
  f.stroke({f.R(0, -2 * c), f.R(0, -10 * c)});
  horn(f, c, +1);
}

void ZnHornLeft(Canvas& Canvas, int32_t X, int32_t Y, double G, double Deg) {
  const Frame f(Canvas, X, Y, Rad2(Deg, 0, 0));
  const Wide c = Round(0.3L * G);
  f.stroke({f.R(0, -2 * c), f.R(0, -10 * c)});
  horn(f, c, -1);
}

void ZnTwoHorns(Canvas& Canvas, int32_t X, int32_t Y, double G, double Deg) {
  ZnHornRight(Canvas, X, Y, G, Deg);
  const Frame f(Canvas, X, Y, Rad2(Deg, 0, 0));
  // The factor 0.3 must match ZnHornRight, or the two horns would differ in size and height.
  horn(f, Round(0.3L * G), -1);
}

void ZnHornLeftBase(Canvas& Canvas, int32_t X, int32_t Y, double G, double Deg) {
  const Frame f(Canvas, X, Y, Rad2(Deg, 0, 0));
  // The unit is 0.2 G against 0.3 G in ZnHornLeft, so the same horn comes out about a third
  // smaller, on a post that reaches down to the base line.
  const Wide c = Round(0.2L * G);
  f.stroke({f.R(0, 0), f.R(0, -10 * c)});
  horn(f, c, -1);
  f.stroke({f.R(-3 * c, 0), f.R(3 * c, 0)});
}

}  // namespace topo::ps
