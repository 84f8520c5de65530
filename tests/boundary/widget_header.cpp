// A computation that reaches for a widget: it must not build.
#include <QWidget>

void boundaryProbe() { QWidget().show(); }
