// The Qt application object that the dialogs and message boxes need. A host may have
// its own; when it has none, one is created on first need.
#pragma once

#include <stdexcept>

#include "numbers/errors.h"

class QApplication;

namespace topo {

// The running QApplication, created when there is none. A process without a display
// and without QT_QPA_PLATFORM, or one whose host runs a QGuiApplication or a
// QCoreApplication (beside which no QApplication can be made), gets NoDisplayError
// instead of Qt's abort.
QApplication& ensureApplication();
// The same for a program that only draws into files: it runs offscreen unless the caller
// chose a Qt platform.
QApplication& ensureOffscreenApplication();
// True when a Qt GUI application object exists.
bool guiRunning();

}  // namespace topo
