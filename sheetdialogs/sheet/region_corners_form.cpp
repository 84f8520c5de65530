// The two region forms: four corner boxes at the corners of a rectangle outlined by
// bevel lines, and the standard OK and Cancel buttons that write the form's OK byte.
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "region_corners.h"

namespace topo {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QFrame* bevel(QWidget* parent, QFrame::Shape shape) {
  auto* line = new QFrame(parent);
  line->setFrameShape(shape);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

// What tells the two forms apart.
struct RegionLayout {
  const char* caption;
  const char* cancelName;  // the Cancel button's component
  uint8_t& okByte;
  const char* rowLabels[2];
  int perRow;        // edits in a row of a box
  int places[4][2];  // column and row of the boxes in the order of their edits
  int chars;         // digits an edit holds, the last of a row LastChars
  int lastChars;
};

// The frame both forms share. The byte is written by the buttons: Enter clicks OK, and
// Escape and the window's close box act as Cancel, so that a dialog the user dismissed
// never hands back the OK of an earlier call. The corners are read after the dialog
// whichever way it closed: OK does not take a field that holds no finite number, and a
// dismissal gives such a field back the text it opened with, the host's own value.
class RegionForm : public Form {
 public:
  RegionForm(WindowHandle owner, const RegionLayout& layout) : Form(owner), okByte_(layout.okByte) {
    setWindowTitle(QString::fromLatin1(layout.caption));
    corners_ = new QGridLayout;
    corners_->setSpacing(0);
    corners_->addWidget(bevel(this, QFrame::HLine), 0, 1);
    corners_->addWidget(bevel(this, QFrame::HLine), 2, 1);
    corners_->addWidget(bevel(this, QFrame::VLine), 1, 0, Qt::AlignHCenter);
    corners_->addWidget(bevel(this, QFrame::VLine), 1, 2, Qt::AlignHCenter);
    corners_->setRowMinimumHeight(1, 24);
    corners_->setColumnMinimumWidth(1, 40);

    auto* OkBitBtn = make<QPushButton>("OkBitBtn");
    OkBitBtn->setText(QStringLiteral("OK"));
    OkBitBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    OkBitBtn->setDefault(true);
    auto* cancel = make<QPushButton>(layout.cancelName);
    cancel->setText(QStringLiteral("Cancel"));
    cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkBitBtn);
    buttons->addWidget(cancel);

    auto* all = new QVBoxLayout(this);
    all->addLayout(corners_);
    all->addSpacing(8);
    all->addLayout(buttons);
    all->setSizeConstraint(QLayout::SetFixedSize);

    const int perBox = 2 * layout.perRow;
    for (int k = 0; k < 4; ++k)
      cornerBox(layout.places[k][0], layout.places[k][1], layout.rowLabels, layout.perRow,
                perBox * k + 1, layout.chars, layout.lastChars);
    edit(1)->setFocus();
    setOkButton(OkBitBtn, [this] { OkBitBtnClick(); });
    const int edits = 4 * perBox;
    checkBeforeClosing([this, edits] {
      for (int n = 1; n <= edits; ++n) fieldNumber(edit(n));
    });

    // Tab in reading order: the top boxes, then the bottom ones, each from the left and
    // row by row inside; then OK and Cancel. (The edits are numbered in another order
    // on one of the forms.)
    std::vector<QWidget*> chain;
    for (int row = 0; row < 2; ++row)
      for (int column = 0; column < 2; ++column)
        for (int k = 0; k < 4; ++k)
          if (layout.places[k][0] == column && layout.places[k][1] == row)
            for (int i = 1; i <= perBox; ++i) chain.push_back(edit(perBox * k + i));
    chain.push_back(OkBitBtn);
    chain.push_back(cancel);
    setTabChain(chain);
  }

  void OkBitBtnClick() { okByte_ = 1; }

  QLineEdit* edit(int n) const {
    return component<QLineEdit>(("Edit" + std::to_string(n)).c_str());
  }
  // The texts of Edit1, Edit2, ... in and out.
  template <size_t N>
  void setTexts(const std::array<std::string, N>& texts) {
    for (size_t i = 0; i < N; ++i) edit(static_cast<int>(i) + 1)->setText(q(texts[i]));
  }
  template <class Texts>
  Texts texts() const {
    Texts t;
    for (size_t i = 0; i < t.size(); ++i)
      t[i] = edit(static_cast<int>(i) + 1)->text().toStdString();
    return t;
  }

 protected:
  // The Cancel button's handler of both forms, under the name each form gives it.
  void cancelled() { okByte_ = 0; }
  // The corner box at Column and Row (0 west or north, 1 east or south): the rows
  // Labels[0] and Labels[1] of PerRow edits each, numbered from First; an edit holds
  // Chars digits, the last of a row LastChars.
  void cornerBox(int column, int row, const char* const labels[2], int perRow, int first, int chars,
                 int lastChars) {
    auto* b = new QGroupBox(this);
    corners_->addWidget(b, 2 * row, 2 * column);
    auto* grid = new QGridLayout(b);
    grid->setHorizontalSpacing(4);
    for (int r = 0; r < 2; ++r) {
      grid->addWidget(new QLabel(QString::fromLatin1(labels[r]), b), r, 0);
      for (int i = 0; i < perRow; ++i) {
        auto* e = make<QLineEdit>(("Edit" + std::to_string(first + r * perRow + i)).c_str(), b);
        e->setAlignment(Qt::AlignRight);
        const QFontMetrics fm(e->font());
        const int n = i + 1 == perRow ? lastChars : chars;
        e->setFixedWidth(fm.horizontalAdvance(QLatin1Char('0')) * n + 16);
        grid->addWidget(e, r, i + 1);
      }
    }
  }

 private:
  uint8_t& okByte_;
  QGridLayout* corners_;
};

class TDivideMapFrm1 : public RegionForm {
 public:
  explicit TDivideMapFrm1(WindowHandle owner)
      : RegionForm(owner, {"DivideMapFrm1",
                           "CancelBitBtn",
                           DivideMapOk1,
                           {"X", "Y"},
                           1,
                           // top-left, top-right, bottom-left, bottom-right
                           {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
                           11,
                           11}) {
    setCancelButton(component<QPushButton>("CancelBitBtn"), [this] { CancelBitBtnClick(); });
  }
  void CancelBitBtnClick() { cancelled(); }
};

class TDivideMapFrm : public RegionForm {
 public:
  explicit TDivideMapFrm(WindowHandle owner)
      : RegionForm(owner, {"DivideMapFrm",
                           "BitBtn1",
                           DivideMapOk,
                           {"B", "L"},
                           3,
                           // top-left, top-right, bottom-right, bottom-left
                           {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                           3,
                           4}) {
    setCancelButton(component<QPushButton>("BitBtn1"), [this] { BitBtn1Click(); });
  }
  void BitBtn1Click() { cancelled(); }
};

}  // namespace

}  // namespace topo

void ShowDivideMapFrm1(topo::WindowHandle AppHandle, topo::TDn& Pts, double Xtop, double Xbottom,
                       double Yright, double Yleft, uint8_t& Ok) {
  using namespace topo;
  Pts.resize(5);
  auto form = std::make_unique<TDivideMapFrm1>(AppHandle);
  form->setTexts(FillDivideMap1(Xtop, Xbottom, Yright, Yleft));
  form->execModal();
  Pts = DivideMapRing1(form->texts<DivideMapTexts1>());
  Ok = DivideMapOk1;
}

void ShowDivideMapFrm(topo::WindowHandle AppHandle, topo::TDn& Pts, double L0, double Bnorth,
                      double Bsouth, double Least, double Lwest, uint8_t& Ok) {
  using namespace topo;
  Pts.resize(5);
  auto form = std::make_unique<TDivideMapFrm>(AppHandle);
  form->setTexts(FillDivideMap(Bnorth, Bsouth, Least, Lwest));
  form->execModal();
  Pts = DivideMapRing(form->texts<DivideMapTexts>(), L0);
  Ok = DivideMapOk;
}
