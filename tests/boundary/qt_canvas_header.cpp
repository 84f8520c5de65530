// A computation that reaches for the Qt canvas, whose header lies in the core's folder
// but needs Qt Gui: it must not build.
#include "canvas/qt_canvas.h"
