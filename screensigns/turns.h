// A direction that screen symbols turn by, with its cosine and sine twice: in double,
// which is cheap, and in extended precision, which decides every point as along() rounds
// it. The extended pair (glibc's 80-bit sincos costs about ten times the double one) is
// taken only when a point comes so near a half that the double pair might round it
// otherwise: a point worked out in double whose coordinates keep farther from a half
// than the double work can stray from the extended one lands where the extended pair
// puts it. Every point is the one along() gives.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <span>
#include <type_traits>

#include "screen_draw.h"

namespace topo::scr {

// The segment p -> q whose Dirug (an 80-bit arc tangent) is taken only when asked for:
// most segments of a ragged line are placed by the double cosine and sine of their
// vector alone, and need Dirug's own direction only where a point comes near a half.
class LazySegment {
 public:
  void of(RNn p, RNn q) {
    p_ = p;
    q_ = q;
    known_ = false;
  }
  const Segment& seg() {
    if (!known_) {
      seg_ = segmentOf(p_, q_);
      known_ = true;
    }
    return seg_;
  }

 private:
  RNn p_{}, q_{};
  Segment seg_;
  bool known_ = false;
};

class Turn {
 public:
  // The direction a; its double cosine and sine are those of a rounded to double.
  void aim(long double a) {
    a_ = a;
    lazy_ = nullptr;
    base_ = nullptr;
    const double d = static_cast<double>(a);
    fc_ = std::cos(d);
    fs_ = std::sin(d);
    // The double pair is within 2e-16 of the extended pair of the double angle in glibc,
    // and within |a - d| more of that of a.
    bound(2e-16 + static_cast<double>(std::fabs(a - d)));
  }

  // The direction of the segment p -> q (which differ), as Dirug gives it, with its double
  // pair made from the vector itself: (dx, dy) / |(dx, dy)| is within 3.5e-16 of the exact
  // direction's pair, and Dirug's direction, rounded to double, within 4.5e-16 of the
  // exact one; Dirug is taken only when the extended pair is. A vector so flat that
  // Dirug may put it on the axis (|dy| below 2.43e-7 of its length) is aimed at Dirug's
  // own direction at once. The Turn keeps a reference to lazy until it is aimed anew.
  // Gives the length in double, within 4e-16 of it of Dirug's.
  double aimAt(LazySegment& lazy, RNn p, RNn q) {
    const double dx = double(q.X) - p.X, dy = double(q.Y) - p.Y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (!(std::fabs(dy) > 2.5e-7 * len)) {
      aim(lazy.seg().angle);
      return len;
    }
    fc_ = dx / len;
    fs_ = dy / len;
    lazy_ = &lazy;
    bound(1e-15);
    return len;
  }

  // The direction t's + turn, formed in extended precision, its double pair t's rotated
  // by c = cos(turn) and s = sin(turn) (each the double nearest), instead of a cosine and
  // sine of its own. The rotated pair errs by at most 1.42 times t's error, the constants'
  // 1.2e-16 and three roundings of 1.1e-16; the extended sum of the angles by 1e-18.
  void aimRotated(const Turn& t, long double turn, double c, double s) {
    a_ = (t.pending() ? t.angle() : t.a_) + turn;
    lazy_ = nullptr;
    base_ = nullptr;
    fc_ = t.fc_ * c - t.fs_ * s;
    fs_ = t.fs_ * c + t.fc_ * s;
    bound(1.5 * t.cosError_ + 6e-16);
  }

  // The direction a quarter or half turn off the direction of t: a = t's + turn, formed
  // in extended precision, with t's double pair turned (a quarter turn: -sine, cosine)
  // for its own instead of a new one. a is within 4e-18 of the exact turn of t's
  // direction, so the turned pair is as near the extended pair of a as t's pair is to
  // its own, give or take that, and no double cosine and sine are taken for it.
  void aimTurned(const Turn& t, long double turn, int quarters) {
    if (t.pending()) {
      // t's own direction is not known yet: this one is t's + turn once it is, the turn
      // kept in the place of the direction until then.
      base_ = &t;
      a_ = turn;
      lazy_ = nullptr;
    } else {
      a_ = t.a_ + turn;
      lazy_ = nullptr;
      base_ = nullptr;
    }
    switch (quarters & 3) {
      case 0:
        fc_ = t.fc_, fs_ = t.fs_;
        break;
      case 1:
        fc_ = -t.fs_, fs_ = t.fc_;
        break;
      case 2:
        fc_ = -t.fc_, fs_ = -t.fs_;
        break;
      case 3:
        fc_ = t.fs_, fs_ = -t.fc_;
        break;
    }
    bound(t.cosError_ + 4e-18);
  }

  // p + dist (cos a, sin a), rounded as a whole, as along() gives it.
  [[gnu::always_inline]] Point along(Point p, long double dist) {
    if (!extended_) {
      const double d = static_cast<double>(dist);
      const double x = p.x + d * fc_, y = p.y + d * fs_;
      const double rx = std::rint(x), ry = std::rint(y);
      if (clear(x, rx, slackOf(p.x, d)) && clear(y, ry, slackOf(p.y, d)))
        return {static_cast<int32_t>(rx), static_cast<int32_t>(ry)};
    }
    return alongExtended(p, dist);
  }

  // p + d1 (cos a1, sin a1) + d2 (cos a2, sin a2) for the directions of t1 and t2, each
  // coordinate summed as (p + d1 cos a1) + d2 cos a2 in extended precision and rounded
  // once: a mark that stands off a point of a segment.
  [[gnu::always_inline]] static Point along(Point p, long double d1, Turn& t1, long double d2,
                                            Turn& t2) {
    if (!t1.extended_ && !t2.extended_) {
      const double e1 = static_cast<double>(d1), e2 = static_cast<double>(d2);
      const double x = (p.x + e1 * t1.fc_) + e2 * t2.fc_, y = (p.y + e1 * t1.fs_) + e2 * t2.fs_;
      const double rx = std::rint(x), ry = std::rint(y);
      // The second sum adds its own rounding, of at most the size of the first sum and
      // the term: within the slack that each distance and the origin already allow.
      const double more = std::fabs(e2) * t2.perDistance_;
      if (clear(x, rx, t1.slackOf(p.x, e1) + more) && clear(y, ry, t1.slackOf(p.y, e1) + more))
        return {static_cast<int32_t>(rx), static_cast<int32_t>(ry)};
    }
    return alongExtended(p, d1, t1, d2, t2);
  }

  // The extended cosine and sine, as along() takes them.
  long double cosine() {
    extend();
    return c_;
  }
  long double sine() {
    extend();
    return s_;
  }

  // The offsets (Round64(u cos a - v sin a), Round64(v cos a + u sin a)) by which
  // RotPoint turns the symbol point (u, v), where the double pair decides them; false
  // where a coordinate comes near a half, and RotPoint's extended work must.
  bool rotated(int32_t u, int32_t v, int64_t& ox, int64_t& oy) const {
    if (extended_) return false;
    const double x = u * fc_ - v * fs_, y = v * fc_ + u * fs_;
    const double rx = std::rint(x), ry = std::rint(y);
    const double slack = (std::fabs(double(u)) + std::fabs(double(v))) * perDistance_ + 1e-15;
    if (!(std::fabs(x - rx) < 0.5 - slack && std::fabs(y - ry) < 0.5 - slack)) return false;
    if (!(std::fabs(rx) < 0x1p52 && std::fabs(ry) < 0x1p52)) return false;
    ox = static_cast<int64_t>(rx);
    oy = static_cast<int64_t>(ry);
    return true;
  }

 private:
  // The slack of the double work for a double pair within `cosError` of the extended
  // pair, taken five times over.
  void bound(double cosError) {
    cosError_ = cosError;
    perDistance_ = 5 * cosError + 5 * 2.3e-16;
    extended_ = false;
  }

  [[gnu::noinline]] Point alongExtended(Point p, long double dist) {
    extend();
    return at(p.x + dist * c_, p.y + dist * s_);
  }

  // The two-term point in extended precision, apart from the double work so that a mark
  // loop keeps only that inline.
  [[gnu::noinline]] static Point alongExtended(Point p, long double d1, Turn& t1, long double d2,
                                               Turn& t2) {
    t1.extend();
    t2.extend();
    return at(p.x + d1 * t1.c_ + d2 * t2.c_, p.y + d1 * t1.s_ + d2 * t2.s_);
  }

  bool pending() const { return lazy_ != nullptr || base_ != nullptr; }

  // The direction as aim() and aimTurned() form it, once it is asked for.
  [[gnu::noinline]] long double angle() const {
    if (lazy_ != nullptr) return static_cast<long double>(lazy_->seg().angle);
    if (base_ != nullptr) return base_->angle() + a_;
    return a_;
  }

  void extend() {
    if (extended_) return;
    if (pending()) {
      a_ = angle();
      lazy_ = nullptr;
      base_ = nullptr;
    }
    // The directions that need the extended pair most are the few of the axes (Dirug's
    // exact 0, pi/2, pi and 3 pi/2, and the turns off them), whose marks fall on exact
    // halves: the last ones taken on this thread are kept by their bits, room for the
    // four axes with the two turns across each and a few more.
    constexpr unsigned kKnown = 16;
    struct Known {
      unsigned char bits[10];
      long double c, s;
    };
    static thread_local Known known[kKnown];
    static thread_local unsigned count = 0;
    unsigned char bits[10];
    std::memcpy(bits, &a_, sizeof bits);
    const unsigned n = count < kKnown ? count : kKnown;
    for (unsigned i = 0; i < n; ++i)
      if (std::memcmp(known[i].bits, bits, sizeof bits) == 0) {
        c_ = known[i].c;
        s_ = known[i].s;
        extended_ = true;
        return;
      }
    c_ = std::cos(a_);
    s_ = std::sin(a_);
    Known& k = known[count++ % kKnown];
    std::memcpy(k.bits, bits, sizeof bits);
    k.c = c_;
    k.s = s_;
    extended_ = true;
  }

  // How far v = o + dist * (double cosine or sine) may stray from the extended sum.
  // Besides the cosine's error over dist, dist in double, the product and the sum each
  // round by 1.2e-16 of their sizes: 2.3e-16 of |dist| above, five times over, with the
  // cosine's share at least doubling it, and 1e-15 of |o| + 1 here.
  double slackOf(int32_t o, double dist) const {
    return std::fabs(dist) * perDistance_ + (std::fabs(double(o)) + 1) * 1e-15;
  }

  // Whether v, rounded to r, keeps farther from a half than the slack of the double work,
  // and r fits 32 bits (else the extended pair decides, and raises where it must).
  static bool clear(double v, double r, double slack) {
    return std::fabs(v - r) < 0.5 - slack && r >= -2147483648.0 && r <= 2147483647.0;
  }

  long double a_ = 0;
  double fc_ = 1, fs_ = 0, cosError_ = 0, perDistance_ = 0;
  long double c_ = 1, s_ = 0;
  bool extended_ = false;
  // The direction still to be taken: Dirug's of a segment, or another Turn's + a_.
  LazySegment* lazy_ = nullptr;
  const Turn* base_ = nullptr;
};

// The segments of one walk along a line, kept by their vector. segmentOf (Dirug) sees
// only the difference of the two points, so a line whose segments come back to the same
// few vectors (a zigzag, a dashed edge, a staircase of pixels) takes Dirug's 80-bit arc
// tangent once for each vector, not once for each segment. With each vector that has a
// direction an Extra built from that direction is kept too (the Turns a symbol aims by
// it), so their cosines and sines are taken once for each vector as well. The kept
// length and direction are Dirug's own, bit for bit: the key is the exact integer
// difference, and nothing else enters Dirug.
template <class Extra, unsigned kBits = 4>
class KeptSegments {
  static_assert(std::is_trivially_destructible_v<Extra>);

 public:
  // An Extra built from the segment's two points takes Dirug itself, when it needs it:
  // seg is then left empty and the Extra is always there.
  static constexpr bool kLazy = std::is_constructible_v<Extra, RNn, RNn>;

  struct Kept {
    Segment seg;
    // Built from seg.angle; only there when seg.hasDirection() (or built from the two
    // points, see kLazy).
    Extra& extra() { return *std::launder(reinterpret_cast<Extra*>(raw_)); }

   private:
    friend class KeptSegments;
    int64_t dx_ = 0, dy_ = 0;
    alignas(Extra) unsigned char raw_[sizeof(Extra)];
  };

  KeptSegments() = default;
  KeptSegments(const KeptSegments&) = delete;
  KeptSegments& operator=(const KeptSegments&) = delete;

  // The segment p -> q as segmentOf gives it, with its Extra when it has a direction.
  // The reference holds until the next call.
  Kept& of(RNn p, RNn q) {
    const int64_t dx = int64_t{q.X} - p.X, dy = int64_t{q.Y} - p.Y;
    uint64_t h = static_cast<uint64_t>(dx) * 0x9E3779B97F4A7C15u + static_cast<uint64_t>(dy);
    h = (h ^ (h >> 29)) * 0xC2B2AE3D27D4EB4Fu;
    const unsigned home = static_cast<unsigned>(h >> (64 - kBits));
    // Each vector is looked for in its own slot and the next few; when they all hold
    // other vectors, it takes its own slot over. A line of ever new vectors (a ragged
    // zigzag) thus looks at a few slots for each, not at the whole table.
    for (unsigned n = 0; n < kProbes; ++n) {
      const unsigned i = (home + n) % kSlots;
      if (!(used_ & (uint64_t{1} << i))) return keep(i, p, q, dx, dy);
      if (slots_[i].dx_ == dx && slots_[i].dy_ == dy) return slots_[i];
    }
    return keep(home, p, q, dx, dy);
  }

 private:
  static constexpr unsigned kSlots = 1u << kBits;
  static constexpr unsigned kProbes = kSlots < 8 ? kSlots : 8;

  Kept& keep(unsigned i, RNn p, RNn q, int64_t dx, int64_t dy) {
    Kept& k = slots_[i];
    k.dx_ = dx;
    k.dy_ = dy;
    if constexpr (kLazy) {
      ::new (static_cast<void*>(k.raw_)) Extra(p, q);
    } else {
      k.seg = segmentOf(p, q);
      if (k.seg.hasDirection()) ::new (static_cast<void*>(k.raw_)) Extra(k.seg.angle);
    }
    used_ |= uint64_t{1} << i;
    return k;
  }

  static_assert(kBits <= 6);
  Kept slots_[kSlots];
  uint64_t used_ = 0;
};

// The host calls a symbol of two points once for each segment of a line, and the
// segments of a digitised line come back to a few short vectors: what such a symbol
// works out from a segment's vector is kept for the last ones on this thread by their
// exact integer difference, so that Dirug and the cosine and sine run once for each, as
// KeptSegments keeps them within one call. H::set(p, q) works it out; the reference
// holds until the next call for the same H.
template <class H>
H& keptOnThread(RNn p, RNn q) {
  struct Slot {
    int64_t dx = 0, dy = 0;
    bool used = false;
    H h;
  };
  static thread_local Slot slots[64];
  const int64_t dx = int64_t{q.X} - p.X, dy = int64_t{q.Y} - p.Y;
  const uint64_t h = (static_cast<uint64_t>(dx) * 0x9E3779B97F4A7C15u + static_cast<uint64_t>(dy)) *
                     0xC2B2AE3D27D4EB4Fu;
  Slot& k = slots[h >> 58];
  if (!k.used || k.dx != dx || k.dy != dy) {
    k.h.set(p, q);
    k.dx = dx;
    k.dy = dy;
    k.used = true;
  }
  return k.h;
}

// The segment of a symbol of two points with the Turn of its direction.
struct Heading {
  Segment seg;
  Turn turn;  // aimed at seg.angle; only when seg.hasDirection()
  void set(RNn p, RNn q) {
    seg = segmentOf(p, q);
    if (seg.hasDirection()) turn.aim(seg.angle);
  }
};
inline Heading& headingOf(RNn p, RNn q) { return keptOnThread<Heading>(p, q); }

// The Turn of a segment's direction for a symbol that needs no more of the segment: its
// double pair from the vector, Dirug only where a point comes near a half.
struct LazyHeading {
  LazySegment segment;
  Turn turn;  // only when has
  bool has = false;
  void set(RNn p, RNn q) {
    segment.of(p, q);
    has = p.X != q.X || p.Y != q.Y;
    if (has) turn.aimAt(segment, p, q);
  }
};
inline LazyHeading& lazyHeadingOf(RNn p, RNn q) { return keptOnThread<LazyHeading>(p, q); }

// A line of a far-zoomed map can span most of the 32-bit range, and marks every few
// pixels along it would be hundreds of millions of canvas calls in one call: the editor
// would freeze on them, and they would cover the line as a band. A call that would lay
// more marks than kMostElements (the platform's bound of one call) draws its line solid
// instead and leaves the marks out, as the linear symbols do with a pattern too fine to
// show.
using topo::kMostElements;

// Whether marks every `spacing` along the drawable segments of pts (at least
// len / spacing - 2 on a segment of length len) come to more than kMostElements. It counts
// fewer than the walks lay, so that every call below the bound draws all its marks.
inline bool tooManyMarks(std::span<const RNn> pts, double spacing) {
  double marks = 0;
  for (size_t i = 1; i < pts.size(); ++i) {
    const RNn p = pts[i - 1], q = pts[i];
    if (!drawable(p, q)) continue;
    const double dx = double(q.X) - p.X, dy = double(q.Y) - p.Y;
    const double len = std::sqrt(dx * dx + dy * dy) * (1 - 1e-12);
    marks += std::fmax(0.0, len / spacing - 2);
    if (marks > kMostElements) return true;
  }
  return false;
}

// The line itself, each drawable segment as one stroke: what a call draws in place of
// more marks than kMostElements.
inline void solidLine(Canvas& cv, std::span<const RNn> pts) {
  for (size_t i = 1; i < pts.size(); ++i)
    if (drawable(pts[i - 1], pts[i])) stroke(cv, pointOf(pts[i - 1]), pointOf(pts[i]));
}

}  // namespace topo::scr
