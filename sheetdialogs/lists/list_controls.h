// The controls that the list dialogs share: a bold heading, a list of names and the
// buttons with their standard glyphs.
#pragma once

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <string>
#include <vector>

#include "ui/form.h"

namespace topo::lists {

inline void makeBold(QWidget* w) {
  QFont f = w->font();
  f.setBold(true);
  w->setFont(f);
}

inline QLabel* heading(Form& form, const char* name, const char* text) {
  auto* l = form.make<QLabel>(name);
  l->setText(QString::fromUtf8(text));
  makeBold(l);
  return l;
}

// A list of one column; its rows are chosen one at a time.
inline QListWidget* nameList(Form& form, const char* name, int width, int height) {
  auto* list = form.make<QListWidget>(name);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setMinimumSize(width, height);
  return list;
}

inline void fillList(QListWidget* list, const std::vector<std::string>& items, bool checkable) {
  list->clear();
  for (const std::string& text : items) {
    auto* item = new QListWidgetItem(QString::fromStdString(text), list);
    // A new item is user-checkable by default; only the filter's items have a tick box.
    if (checkable)
      item->setCheckState(Qt::Unchecked);
    else
      item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
  }
}

// The row the user selected; -1 when none is (the current row alone, which a list takes
// when it gets the focus, is no choice).
inline int selectedRow(const QListWidget* list) {
  const QList<QListWidgetItem*> items = list->selectedItems();
  return items.isEmpty() ? -1 : list->row(items.front());
}

inline QPushButton* button(Form& form, const char* name, const char* caption,
                           QStyle::StandardPixmap glyph) {
  auto* b = form.make<QPushButton>(name);
  b->setText(QString::fromUtf8(caption));
  b->setIcon(form.style()->standardIcon(glyph));
  b->setAutoDefault(false);
  return b;
}

}  // namespace topo::lists
