// A computation that reaches for Qt Core's strings: it must not build, so that the
// computations stay plain C++ that needs no Qt at all.
#include <QString>

void boundaryProbe() { (void)QString::fromUtf8("probe").size(); }
