// A computation that reaches for the dialogs' form: it must not build.
#include "ui/form.h"

void boundaryProbe() { topo::Form().execModal(); }
