// A canvas that takes every call and keeps only a count, so that what a benchmark
// measures on it is the routine's own work: its arithmetic, turning and rounding.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "canvas/canvas.h"

namespace bench {

// Nothing set here is kept: the setters drop their argument and the getters return default values,
// so a routine that saves and restores a pen gets the default one back. Drawing calls all end in
// sink.
class NullCanvas : public topo::Canvas {
 public:
  topo::Pen pen() const override { return {}; }
  void setPen(const topo::Pen&) override {}
  topo::Brush brush() const override { return {}; }
  void setBrush(const topo::Brush&) override {}
  topo::Font font() const override { return {}; }
  void setFont(const topo::Font&) override {}
  // Stays the default point even after moveTo or lineTo, so a routine cannot read its position
  // back.
  topo::Point penPos() const override { return {}; }
  void moveTo(int32_t x, int32_t y) override { sink(x, y); }
  void lineTo(int32_t x, int32_t y) override { sink(x, y); }
  // Reads only the length, so the cost here does not grow with the number of points.
  void polyline(std::span<const topo::Point> p) override { sink(p.size(), 0); }
  void polygon(std::span<const topo::Point> p) override { sink(p.size(), 0); }
  void ellipse(int32_t x1, int32_t y1, int32_t, int32_t) override { sink(x1, y1); }
  void rectangle(int32_t x1, int32_t y1, int32_t, int32_t) override { sink(x1, y1); }
  void fillRect(int32_t x1, int32_t y1, int32_t, int32_t) override { sink(x1, y1); }
  void arc(int32_t x1, int32_t y1, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {
    sink(x1, y1);
  }
  void chord(int32_t x1, int32_t y1, int32_t, int32_t, int32_t, int32_t, int32_t,
             int32_t) override {
    sink(x1, y1);
  }
  void pie(int32_t x1, int32_t y1, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {
    sink(x1, y1);
  }
  uint32_t pixel(int32_t, int32_t) const override { return 0; }
  void setPixel(int32_t x, int32_t y, uint32_t) override { sink(x, y); }
  void textOut(int32_t x, int32_t y, const std::string&) override { sink(x, y); }
  uint64_t count() const { return count_; }

 private:
  // Adds 1, or 2 when a and b differ in parity, so the total depends on the arguments: (3, 4)
  // gives 3 ^ 4 = 7 and adds 2, (2, 4) gives 6 and adds 1. The unsigned cast comes before the
  // remainder, which would be -1 for a negative odd value.
  void sink(int64_t a, int64_t b) { count_ += 1 + static_cast<uint64_t>(a ^ b) % 2; }
  uint64_t count_ = 0;
};

}  // namespace bench
