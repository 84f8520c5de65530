// The map window edges and scale are read by the maths and the grid but written by no
// operation of the libraries; a host feeds them here.
#include <topokit/setters.h>

#include "dvarglob.h"
#include "export.h"

TOPO_EXPORT void SetMapWindow(double Xmax, double Xmin, double Ymax, double Ymin,
                              long double Masht) {
  topo::VXmax = Xmax;
  topo::VXmin = Xmin;
  topo::VYmax = Ymax;
  topo::VYmin = Ymin;
  topo::VMasht = Masht;
}
