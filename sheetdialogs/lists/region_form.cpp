/*
 * Lets the user pick a region or a district by name and hands back its name and code. UnitPicker
 * keeps the list and the picked pair, and the two derived forms add their own layout and buttons.
 * The exports at the end find the list file, pass its units to a form, run it and copy the pair
 * out. The pair follows the selection in the list, not the OK button, so it is already set when
 * the dialog closes.
 */
#include "lists/region_form.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <memory>

#include "files/files.h"
#include "lists/list_controls.h"
#include "lists/list_paths.h"
#include "lists/lists.h"
#include "ui/message.h"

namespace topo {

// Creates the list but places it in no layout; the derived constructors do that. ListBox1Click is
// virtual and is called when the selection changes, so this one connection also reaches an
// override in a derived form.
UnitPicker::UnitPicker(WindowHandle owner) : Form(owner) {
  ListBox1 = lists::nameList(*this, "ListBox1", 260, 300);
  lists::makeBold(ListBox1);
  QObject::connect(ListBox1, &QListWidget::itemSelectionChanged, this,
                   [this] { handle([this] { ListBox1Click(); }); });
}

// The rows are filled from units_.names in order and unsorted, so a row number is also the index
// into names and codes. Code that sorts or filters the list widget would break that match and
// return wrong codes.
void UnitPicker::setUnits(UnitList units) {
  units_ = std::move(units);
  lists::fillList(ListBox1, units_.names, false);
}

void UnitPicker::ListBox1Click() {
  const int row = lists::selectedRow(ListBox1);
  if (row < 0) return;  // a selection cleared is no click on a name
  pickedName = units_.names[static_cast<size_t>(row)];
  pickedCode = units_.codes[static_cast<size_t>(row)];
}

TVyborObl::TVyborObl(WindowHandle owner) : UnitPicker(owner) {
  setWindowTitle(QString::fromUtf8("Список вилоятов"));
  Edit1 = make<QLineEdit>("Edit1");
  Edit1->setReadOnly(true);
  QPushButton* OkBitBtn = lists::button(*this, "OkBitBtn", "OK", QStyle::SP_DialogOkButton);
  OkBitBtn->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OkBitBtn);
  auto* all = new QVBoxLayout(this);
  all->addWidget(ListBox1, 1);
  all->addWidget(Edit1);
  all->addLayout(buttons);

  QObject::connect(OkBitBtn, &QPushButton::clicked, this, &QDialog::accept);

  // The box only shows the name picked and takes the focus from the mouse alone.
  Edit1->setFocusPolicy(Qt::ClickFocus);
  setTabChain({ListBox1, OkBitBtn});
}

// The base must run first, as it sets the pickedName shown here. When the selection is cleared it
// changes nothing, and the box keeps the last name.
void TVyborObl::ListBox1Click() {
  UnitPicker::ListBox1Click();
  Edit1->setText(QString::fromStdString(pickedName));
}

TAreaTumsFrm::TAreaTumsFrm(WindowHandle owner) : UnitPicker(owner) {
  setWindowTitle(QString::fromUtf8("Туманы"));
  QPushButton* OkBitBtn = lists::button(*this, "OkBitBtn", "OK", QStyle::SP_DialogOkButton);
  OkBitBtn->setDefault(true);
  QPushButton* CancelBitBtn =
      lists::button(*this, "CancelBitBtn", "Cancel", QStyle::SP_DialogCancelButton);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OkBitBtn);
  buttons->addWidget(CancelBitBtn);
  auto* all = new QVBoxLayout(this);
  all->addWidget(ListBox1, 1);
  all->addLayout(buttons);

  QObject::connect(OkBitBtn, &QPushButton::clicked, this, &QDialog::accept);
  setCancelButton(CancelBitBtn);

  setTabChain({ListBox1, OkBitBtn, CancelBitBtn});
}

}  // namespace topo

void ShowVyborOblFrm(topo::WindowHandle AppHandle, const std::string& Dir, std::string& Name,
                     std::string& Code) {
  using namespace topo;
  auto form = std::make_unique<TVyborObl>(AppHandle);
  const std::string path = regionListPath(Dir);
  // Without the list file the dialog still opens, with no rows, and Name and Code come back empty.
  if (FileExists(path)) form->setUnits(readUnitList(path));
  form->execModal();
  Name = form->pickedName;
  Code = form->pickedCode;
}

// Region serves as both sub-folder and file name, as in "Region/Region.ray". If it leads out of
// Dir, no dialog is run and Name and Code keep the caller's values; otherwise both are
// overwritten, with empty strings when nothing was picked.
void ShowAreaTumsFrm(topo::WindowHandle AppHandle, const std::string& Dir,
                     const std::string& Region, std::string& Name, std::string& Code) {
  using namespace topo;
  auto form = std::make_unique<TAreaTumsFrm>(AppHandle);
  const std::optional<std::string> path = districtListPath(Dir, Region);
  if (!path) {
    showMessage(outsideFolderMessage(Region, Dir));
    return;
  }
  form->setUnits(readUnitList(*path));
  form->execModal();
  Name = form->pickedName;
  Code = form->pickedCode;
}
