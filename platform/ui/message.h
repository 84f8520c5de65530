// The one service through which the libraries show a message to the user.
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

}  // namespace topo
