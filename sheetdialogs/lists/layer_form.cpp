/*
 * Runs two modal dialogs over the layer lists: one picks a single layer, the other ticks several
 * layers and gathers their object codes. The handlers leave their results in public fields of the
 * form, and showSloiObj and showViewSloys copy these to the caller's references once execModal
 * returns. A handler that gives up a choice must therefore reset the fields itself. The two
 * exports at the end run the same dialogs on the folder from layerFolder.
 */
#include "lists/layer_form.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

#include "lists/layers.h"
#include "lists/list_controls.h"
#include "lists/list_paths.h"
#include "lists/lists.h"
#include "numbers/errors.h"
#include "ui/message.h"

namespace topo {

namespace {

// A fixed list name always lies inside its folder.
std::string listPath(const std::string& folder, const std::string& file) {
  if (folder.empty()) return {};  // the program's folder is unknown: no list, not "/Sloys.rtf"
  return *pathInside(folder, file);
}

// The glyph of the no-fill button: a framed background, struck through.
QIcon noFillGlyph() {
  QPixmap pm(20, 20);
  // A new QPixmap has undefined contents, so it is cleared before anything is painted.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(150, 200, 240));
  p.drawRect(2, 4, 15, 11);
  // The red stroke is drawn last so that it lies over the framed background.
  p.setPen(QPen(QColor(200, 0, 0), 2));
  p.drawLine(3, 17, 17, 2);
  return QIcon(pm);
}

// The stretch in front pushes both buttons to the right. The row is created without a parent, so
// the caller must add it to a layout, which then owns it.
QHBoxLayout* buttonRow(QWidget* left, QWidget* right) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(left);
  row->addWidget(right);
  return row;
}

}  // namespace

TSloiObjFrm::TSloiObjFrm(WindowHandle owner, std::string folder)
    : Form(owner), folder_(std::move(folder)) {
  setWindowTitle(QString::fromUtf8("Слои"));
  QLabel* Label1 = lists::heading(*this, "Label1", "Слои");
  ListBox1 = lists::nameList(*this, "ListBox1", 240, 280);
  QPushButton* OkBitBtn = lists::button(*this, "OkBitBtn", "OK", QStyle::SP_DialogOkButton);
  QPushButton* CloseBitBtn =
      lists::button(*this, "CloseBitBtn", "&Close", QStyle::SP_DialogCloseButton);

  auto* all = new QVBoxLayout(this);
  all->addWidget(Label1);
  all->addWidget(ListBox1, 1);
  all->addLayout(buttonRow(OkBitBtn, CloseBitBtn));

  // The list is filled after ListBox1 exists and before its selection signal is connected, so the
  // filling cannot reach ListBox1Click.
  handle([this] { FormCreate(); });
  QObject::connect(ListBox1, &QListWidget::itemSelectionChanged, this,
                   [this] { handle([this] { ListBox1Click(); }); });
  // OK closes the dialog also when its handler fails, as a button with a modal result.
  QObject::connect(OkBitBtn, &QPushButton::clicked, this, [this] {
    handle([this] { OkBitBtnClick(); });
    accept();
  });
  onClick(CloseBitBtn, this, &TSloiObjFrm::CloseBitBtnClick);

  // Enter picks the layer, as OK does.
  OkBitBtn->setDefault(true);
  setTabChain({ListBox1, OkBitBtn, CloseBitBtn});
}

int32_t TSloiObjFrm::selectedIndex() const { return lists::selectedRow(ListBox1); }

// The picker works on one classifier: 10 makes layerListName return "Sloys.rtf". The final false
// leaves the rows without tick boxes.
void TSloiObjFrm::FormCreate() {
  lists::fillList(ListBox1, readListItems(listPath(folder_, layerListName(10))), false);
}

void TSloiObjFrm::ListBox1Click() {
  const int32_t row = selectedIndex();
  if (row < 0) return;  // a selection cleared is no click on an item
  index = row;
  name = ListBox1->item(row)->text().toStdString();
}

// Reads the selection afresh instead of relying on the last click. With no selection the fields
// are set to -1 and an empty name before the throw, so showSloiObj hands back "nothing chosen" and
// not an earlier click, although the dialog still closes.
void TSloiObjFrm::OkBitBtnClick() {
  index = selectedIndex();
  if (index < 0) {
    name.clear();
    throw topo::RangeError("List index out of bounds (-1)");
  }
  name = ListBox1->item(index)->text().toStdString();
}

// ListBox1Click has already stored the row last clicked, so the fields are reset here; otherwise
// Close would return that layer as if it had been picked.
void TSloiObjFrm::CloseBitBtnClick() {
  index = -1;
  name.clear();
  reject();
}

// Leaves the list empty, unlike the picker's constructor: the list file depends on Kind, so
// readLayers must be called before the dialog is run.
TViewSloysFrm::TViewSloysFrm(WindowHandle owner, std::string folder)
    : Form(owner), folder_(std::move(folder)) {
  setWindowTitle(QString::fromUtf8("Вывод по слоям"));
  QLabel* Label1 = lists::heading(*this, "Label1", "Существующие слои");
  SpeedButton1 = make<QToolButton>("SpeedButton1");
  SpeedButton1->setCheckable(true);
  SpeedButton1->setIcon(noFillGlyph());
  SpeedButton1->setIconSize(QSize(20, 20));
  SpeedButton1->setToolTip(QString::fromUtf8("Без заливки фона"));
  CheckListBox1 = lists::nameList(*this, "CheckListBox1", 260, 300);
  QPushButton* ShowBitBtn =
      lists::button(*this, "ShowBitBtn", "Показать", QStyle::SP_DialogApplyButton);
  QPushButton* CloseBitBtn =
      lists::button(*this, "CloseBitBtn", "&Close", QStyle::SP_DialogCloseButton);

  auto* head = new QHBoxLayout;
  head->addWidget(Label1);
  head->addStretch(1);
  head->addWidget(SpeedButton1);
  auto* all = new QVBoxLayout(this);
  all->addLayout(head);
  all->addWidget(CheckListBox1, 1);
  all->addLayout(buttonRow(ShowBitBtn, CloseBitBtn));

  onClick(SpeedButton1, this, &TViewSloysFrm::SpeedButton1Click);
  onClick(ShowBitBtn, this, &TViewSloysFrm::ShowBitBtnClick);
  onClick(CloseBitBtn, this, &TViewSloysFrm::CloseBitBtnClick);

  setTabChain({SpeedButton1, CheckListBox1, ShowBitBtn, CloseBitBtn});
}

void TViewSloysFrm::readLayers(int32_t Kind) {
  lists::fillList(CheckListBox1, readListItems(listPath(folder_, layerListName(Kind))), true);
}

// The button is checkable, so by the time of the click signal isChecked already gives the new
// state.
void TViewSloysFrm::SpeedButton1Click() { noFill = SpeedButton1->isChecked() ? 1 : 0; }

// Gathers the ticked names from top to bottom, which sets the order of the codes. With a message
// the dialog stays open, so the user can change the ticks and try again; accept is reached just
// when the codes are complete.
void TViewSloysFrm::ShowBitBtnClick() {
  std::vector<std::string> ticked;
  for (int i = 0; i < CheckListBox1->count(); ++i) {
    const QListWidgetItem* item = CheckListBox1->item(i);
    if (item->checkState() == Qt::Checked) ticked.push_back(item->text().toStdString());
  }
  // Each attempt starts codes anew, so codes from a failed try do not pile up in the next one.
  const std::string message = collectLayerCodes(folder_, ticked, codes);
  if (!message.empty()) {
    showMessage(message);
    return;
  }
  accept();
}

void TViewSloysFrm::CloseBitBtnClick() {
  // Empty codes tell showViewSloys to leave the caller's Codes as they were.
  codes.clear();
  reject();
}

// The caller's values are overwritten however the dialog ends: with no layer chosen LayerName
// becomes empty and LayerIndex -1.
void showSloiObj(WindowHandle owner, const std::string& folder, std::string& LayerName,
                 int32_t& LayerIndex) {
  auto form = std::make_unique<TSloiObjFrm>(owner, folder);
  form->index = -1;
  form->name.clear();
  form->execModal();
  LayerName = form->name;
  LayerIndex = form->index;
}

// NoFill is written however the dialog ends, but Codes is replaced just when the form holds some.
// Codes 12 and 15 arrive as {12, 15, 0}, with the closing 0 included.
void showViewSloys(WindowHandle owner, const std::string& folder, int32_t Kind,
                   std::vector<int32_t>& Codes, uint8_t& NoFill) {
  auto form = std::make_unique<TViewSloysFrm>(owner, folder);
  form->readLayers(Kind);
  NoFill = 0;
  form->execModal();
  NoFill = form->noFill;
  if (!form->codes.empty()) Codes = form->codes;
}

}  // namespace topo

void ShowSloiObjFrm(topo::WindowHandle AppHandle, std::string& LayerName, int32_t& LayerIndex) {
  topo::showSloiObj(AppHandle, topo::layerFolder(), LayerName, LayerIndex);
}

void ShowViewSloysFrm(topo::WindowHandle AppHandle, int32_t Kind, std::vector<int32_t>& Codes,
                      uint8_t& NoFill) {
  topo::showViewSloys(AppHandle, topo::layerFolder(), Kind, Codes, NoFill);
}
