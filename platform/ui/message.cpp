#include "ui/message.h"

#include <cstdio>

namespace topo {

namespace {

MessageSink& sink() {
  static MessageSink s;
  return s;
}

// A function-local static, so that a presenter installed by another object's static
// initialiser is never overwritten by this file's own initialisation.
MessagePresenter& presenter() {
  static MessagePresenter p = nullptr;
  return p;
}

void show(const std::string& text, bool error) {
  if (sink()) {
    sink()(text);
    return;
  }
  if (presenter() != nullptr && presenter()(text, error)) return;
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

}  // namespace

void showMessage(const std::string& text) { show(text, false); }
void showError(const std::string& text) { show(text, true); }

MessageSink setMessageSink(MessageSink s) {
  MessageSink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

void setMessagePresenter(MessagePresenter p) { presenter() = p; }

}  // namespace topo
