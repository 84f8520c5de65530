// The single elements of which linear symbols are made, each drawn at one point P =
// (X, Y) of the canvas and turned to the direction A of the line there (radians from the
// canvas x axis towards its y axis). The mark side is A + pi/2: on the y-down canvas, to
// the right of the direction of travel. Sizes are in canvas units; a zero size collapses
// an element onto its point and a negative one turns it to the other side. No element
// changes the pen or the brush. They are exports, declared in the installed header.
#pragma once

#include <topokit/pathsigns.h>

#include "canvas/canvas.h"
#include "export.h"
#include "line_notation.h"

namespace topo::path {

// The directions that the arrow heads along A use, each taken when a head first needs it,
// for a walker that puts heads on many dashes of one segment: strlkarier and strlkavan
// with these are the exports themselves.
class ArrowDirs {
 public:
  explicit ArrowDirs(double A) : A_(A) {}
  double angle() const { return A_; }
  QuickDir& along();  // A
  QuickDir& back1();  // (A + pi) + pi/6, the barbs of strlkarier
  QuickDir& back2();  // (A + pi) - pi/6
  QuickDir& fore1();  // A + pi/6, the barbs of strlkavan
  QuickDir& fore2();  // A - pi/6

 private:
  QuickDir& known(unsigned k, double a);

  double A_;
  unsigned known_ = 0;
  QuickDir dirs_[5];
};
// Tip is (Round X, Round Y), which the caller has at hand.
void strlkarier(Canvas& Canvas, double X, double Y, Point Tip, ArrowDirs& A, double L,
                uint8_t Double2);
void strlkavan(Canvas& Canvas, double X, double Y, Point Tip, ArrowDirs& A, double L,
               uint8_t Double2);

}  // namespace topo::path
