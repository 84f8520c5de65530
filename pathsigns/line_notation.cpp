#include "line_notation.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "dmatemat.h"

namespace topo::path {

namespace {

// A few directions with their cosine and sine, looked up by the bits of the angle (so
// that -0 and +0, whose sines differ in sign, are two entries). Every entry holds a
// true pair from the start: angle +0 with cosine 1 and sine 0.
struct KnownDir {
  uint64_t bits = 0;
  Dir d;
};
constexpr unsigned kKnownBits = 6;
thread_local KnownDir known[1u << kKnownBits];

KnownDir& knownSlot(uint64_t bits) {
  return known[(bits * 0x9E3779B97F4A7C15u) >> (64 - kKnownBits)];
}

}  // namespace

Dir dirOf(double a) {
  const uint64_t bits = std::bit_cast<uint64_t>(a);
  KnownDir& k = knownSlot(bits);
  if (k.bits != bits) {
    const long double al = a;
    k.d = {std::cos(al), std::sin(al)};
    k.bits = bits;
  }
  return k.d;
}

// A direction asked for lately has its extended pair at hand already.
QuickDir::QuickDir(double a) : a_(a) {
  const uint64_t bits = std::bit_cast<uint64_t>(a);
  const KnownDir& k = knownSlot(bits);
  if (k.bits == bits) {
    d_ = k.d;
    extended_ = true;
    return;
  }
  pen_ = QuickPen(a);
}

const Dir& QuickDir::exact() {
  if (!extended_) {
    d_ = dirOf(a_);
    extended_ = true;
  }
  return d_;
}

// The double work strays from the extended: the double cosine and sine by at most 2e-16
// from the extended pair in glibc (which is within 1e-19 of the true values), s by
// |s - sd| in double, the product and the sum by 1.2e-16 of their sizes each, and the
// extended work rounds by less than 1e-19 of the sizes; taken five times over.
bool QuickDir::quick(Real q, long double s, Point& p) const {
  const double sd = static_cast<double>(s);
  const double x = pen_.c() * sd + q.x, y = pen_.s() * sd + q.y;
  const double rx = std::rint(x), ry = std::rint(y);
  const double slack = std::fabs(sd) * 1.6e-15 +
                       static_cast<double>(std::fabs(s - static_cast<long double>(sd))) * 5 +
                       (std::fabs(q.x) + std::fabs(q.y) + 1) * 1e-15;
  if (!(std::fabs(x - rx) < 0.5 - slack && std::fabs(y - ry) < 0.5 - slack)) return false;
  if (!(rx >= -2147483648.0 && rx <= 2147483647.0 && ry >= -2147483648.0 && ry <= 2147483647.0))
    return false;
  p = {static_cast<int32_t>(rx), static_cast<int32_t>(ry)};
  return true;
}

namespace {

constexpr int kSide = 2 * ShortVectors::kTableReach + 1;

// Every vector of the table with its Dirug and dir(Ang); the zero vector has none and
// keeps hasDir false.
ShortVectors::Known* shortVectorTable() {
  static ShortVectors::Known* const table = [] {
    static ShortVectors::Known t[kSide * kSide];
    for (int j = 0; j < kSide; ++j) {
      for (int i = 0; i < kSide; ++i) {
        ShortVectors::Known& k = t[j * kSide + i];
        k.dx = i - ShortVectors::kTableReach;
        k.dy = j - ShortVectors::kTableReach;
        if (k.dx == 0 && k.dy == 0) continue;
        Dirug(0.0, k.dx, 0.0, k.dy, k.len, k.ang);
        k.dir = dirOf(k.ang);
        k.hasDir = true;
      }
    }
    return t;
  }();
  return table;
}

}  // namespace

ShortVectors::ShortVectors() : table_(shortVectorTable()) {}

ShortVectors::Known* ShortVectors::entry(Point a, Point b, double& Len) {
  const double x1 = a.x, x2 = b.x, y1 = a.y, y2 = b.y;
  const double dx = x2 - x1, dy = y2 - y1;  // exact: integers far within 53 bits
  if (std::fabs(dx) <= kTableReach && std::fabs(dy) <= kTableReach) {
    Known& k =
        table_[(static_cast<int>(dy) + kTableReach) * kSide + static_cast<int>(dx) + kTableReach];
    return k.hasDir ? &k : nullptr;
  }
  Known* known = kept();
  for (unsigned k = 0; k < count_; ++k) {
    if (known[k].dx == dx && known[k].dy == dy) return &known[k];
  }
  double ang = 0.0;
  Dirug(x1, x2, y1, y2, Len, ang);
  if (ang == NoDirection) return nullptr;
  Known& k = *::new (static_cast<void*>(known + next_)) Known{dx, dy, Len, ang, false, {}};
  next_ = (next_ + 1) % kKept;
  if (count_ < kKept) ++count_;
  return &k;
}

void ShortVectors::dirug(Point a, Point b, double& Len, double& Ang) {
  const Known* k = entry(a, b, Len);
  if (k == nullptr) {
    Ang = NoDirection;
    return;
  }
  Len = k->len;
  Ang = k->ang;
}

void ShortVectors::dirug(Point a, Point b, double& Len, double& Ang, Dir& d) {
  Known* k = entry(a, b, Len);
  if (k == nullptr) {
    Ang = NoDirection;
    return;
  }
  Len = k->len;
  Ang = k->ang;
  if (!k->hasDir) {
    k->dir = dirOf(k->ang);
    k->hasDir = true;
  }
  d = k->dir;
}

bool tooManyElements(std::initializer_list<std::span<const RNn>> lines, long double perUnit) {
  if (!(perUnit > 0)) return false;
  const auto sum = [&](auto length) {
    long double total = 0;
    for (std::span<const RNn> pts : lines) {
      for (size_t i = 1; i < pts.size(); ++i) {
        if (pts[i - 1].X < 0 || pts[i].X < 0) continue;
        // Exact: differences of 32-bit integers.
        total += length(static_cast<long double>(int64_t{pts[i].X} - pts[i - 1].X),
                        static_cast<long double>(int64_t{pts[i].Y} - pts[i - 1].Y));
      }
    }
    return total;
  };
  const long double most = kMostElements / perUnit;
  if (sum([](long double dx, long double dy) { return std::fabs(dx) + std::fabs(dy); }) <= most)
    return false;
  return sum([](long double dx, long double dy) { return std::sqrt(dx * dx + dy * dy); }) > most;
}

const Dir* ShortVectors::dirugKept(Point a, Point b, double& Len, double& Ang) {
  const Known* k = entry(a, b, Len);
  if (k == nullptr) {
    Ang = NoDirection;
    return nullptr;
  }
  Len = k->len;
  Ang = k->ang;
  return k->hasDir ? &k->dir : nullptr;
}

void disc(Canvas& c, Real q, long double r) {
  c.ellipse(Round(q.x - r), Round(q.y - r), Round(q.x + r), Round(q.y + r));
}

void ring(Canvas& c, Real q, long double r) {
  const int32_t x2 = Round(q.x + r), y2 = Round(q.y + r);
  c.arc(Round(q.x - r), Round(q.y - r), x2, y2, x2, y2, x2, y2);
}

void fill(Canvas& c, std::initializer_list<Point> points) {
  c.polygon(std::span<const Point>(points.begin(), points.size()));
}

}  // namespace topo::path
