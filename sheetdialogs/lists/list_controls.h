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

// A list of one column; its rows are chosen one at a time. The rows are single lines of
// one font, so the view lays them out without measuring each (a list of a few hundred
// thousand rows opens at once).
inline QListWidget* nameList(Form& form, const char* name, int width, int height) {
  auto* list = form.make<QListWidget>(name);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  list->setMinimumSize(width, height);
  return list;
}

// Fills the list with Items in one insertion. (An item created on the list looks itself
// up among all the rows before it, which makes a row-by-row fill quadratic.)
inline void fillList(QListWidget* list, const std::vector<std::string>& items, bool checkable) {
  list->clear();
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& text : items) texts.append(QString::fromStdString(text));
  list->addItems(texts);
  for (int i = 0; i < list->count(); ++i) {
    QListWidgetItem* item = list->item(i);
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
