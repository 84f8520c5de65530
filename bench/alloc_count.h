// Counts the program's heap allocations, so that a benchmark on the idle canvas can show
// that the routines allocate nothing per call. It replaces the global operator new and
// delete: include it in the one source file of a benchmark program, and only there.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "null_canvas.h"

namespace bench {

inline std::atomic<uint64_t> allocations{0};

// Reports the allocations made while the benchmark ran, per iteration.
class AllocationCount {
 public:
  AllocationCount() : start_(allocations.load(std::memory_order_relaxed)) {}
  void report(benchmark::State& state) const {
    const uint64_t made = allocations.load(std::memory_order_relaxed) - start_;
    state.counters["allocs_per_iter"] =
        static_cast<double>(made) / static_cast<double>(state.iterations());
  }

 private:
  uint64_t start_;
};

// The routines' own work: Draw on a canvas that does nothing, every iteration, with the
// allocations per iteration reported.
template <class Draw>
void onIdleCanvas(benchmark::State& state, Draw draw) {
  NullCanvas canvas;
  const AllocationCount allocs;
  for (auto _ : state) {
    draw(canvas);
    benchmark::DoNotOptimize(canvas.count());
  }
  allocs.report(state);
}

}  // namespace bench

void* operator new(std::size_t n) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n != 0 ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
