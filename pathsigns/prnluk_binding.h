// The linear symbols' binding to PrnLuk, the point symbol of the point-symbol library
// that some markers draw. The function is looked up by name in every export call that
// draws it and never linked: the two libraries only meet at run time, inside the host's
// process, and the host may unload the library between two calls.
#pragma once

#include <cstdint>

#include "canvas/canvas.h"
#include "dvarglob.h"

namespace topo::path {

// The module in which PrnLuk is looked up. This library never loads one into it, so it
// keeps its start value 0. A zero handle stands for the point-symbol library that the
// host has loaded into its process ("Pointsigns.so"); the lookup never loads it.
extern ModuleHandle hPointsigns;

// PrnLuk for the length of one export call: looked up when the first marker is drawn,
// and the module held until the binding goes, so that the host cannot unload it under a
// running PrnLuk. Every marker of a line finds the same function, so the lookup (a walk
// over the loaded modules and a dlopen, with an allocation for the path) is made once
// per call instead of once per marker, and a marker allocates nothing.
class PrnLukBinding {
 public:
  PrnLukBinding() = default;
  ~PrnLukBinding();
  PrnLukBinding(const PrnLukBinding&) = delete;
  PrnLukBinding& operator=(const PrnLukBinding&) = delete;

  // Draws PrnLuk at (X, Y) with size R. When the lookup found nothing it shows
  // "Нет процедуры PrnLuk" and draws nothing; an exception raised inside PrnLuk is
  // discarded, so the caller's line goes on.
  void draw(Canvas& Canvas, int32_t X, int32_t Y, int32_t R);

 private:
  using Fn = void(Canvas&, int32_t, int32_t, int32_t);
  void lookUp();

  bool looked_ = false;
  void* held_ = nullptr;
  Fn* fn_ = nullptr;
};

// One marker with a lookup of its own.
void CallPrnLuk(Canvas& Canvas, int32_t X, int32_t Y, int32_t R);

}  // namespace topo::path
