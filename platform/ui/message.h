// The one service through which the libraries show a message to the user. It holds no
// Qt: the computations call it, and the part of the platform that runs the GUI supplies
// the message box.
#pragma once

#include <functional>
#include <string>

namespace topo {

// A modal message box when a Qt GUI application runs, one line on stderr otherwise;
// a sink installed by a test receives the text instead.
void showMessage(const std::string& text);
// The error message box of a dialog's event handlers.
void showError(const std::string& text);

using MessageSink = std::function<void(const std::string&)>;
// Installs Sink (an empty one restores the default) and returns the previous one.
MessageSink setMessageSink(MessageSink sink);

// Shows Text to the user (as an error when Error is set) and returns true, or returns
// false when it cannot, so that the text goes to stderr instead.
using MessagePresenter = bool (*)(const std::string& text, bool error);
// The GUI part installs its message box here when it is linked in; a null one leaves
// only stderr.
void setMessagePresenter(MessagePresenter presenter);

}  // namespace topo
