// The three orientation dialogs. Each export builds its form, shows it modally, reads it
// and destroys it within the call.
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "orientation_dialogs.h"

namespace topo {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }
QString q(const std::string& text) { return QString::fromStdString(text); }
std::string s(const QLineEdit* e) { return e->text().toStdString(); }

QLabel* label(QWidget* parent, const char* text) {
  auto* l = new QLabel(u(text), parent);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

void fitChars(QLineEdit* e, int chars) {
  // The width is that of the given number of "0" digits in the field's own font, plus 16 pixels
  // for the frame and margins, so it follows the font in use.
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 16);
}

// The entry of one control point's ground coordinates.
class TOrnDlg : public Form {
 public:
  TOrnDlg(WindowHandle owner, uint8_t mode) : Form(owner), Mode(mode) {
    setWindowTitle(u("Геодезические координаты"));

    auto* GroupBox1 = make<QGroupBox>("GroupBox1");
    GroupBox1->setTitle(u("Прямоугольные"));
    auto* rect = new QGridLayout(GroupBox1);
    // Creates a line edit inside the given group box, with room for the given number of digits.
    const auto field = [&](QGroupBox* box, const char* name, int chars) {
      auto* e = make<QLineEdit>(name, box);
      fitChars(e, chars);
      return e;
    };
    EditX = field(GroupBox1, "EditX", 12);
    EditY = field(GroupBox1, "EditY", 12);
    EditH = field(GroupBox1, "EditH", 8);
    LabelH = label(GroupBox1, "H");
    LabelH->setObjectName(QStringLiteral("LabelH"));
    rect->addWidget(label(GroupBox1, "X "), 0, 0);
    rect->addWidget(EditX, 0, 1);
    rect->addWidget(label(GroupBox1, "Y "), 1, 0);
    rect->addWidget(EditY, 1, 1);
    rect->addWidget(LabelH, 2, 0);
    rect->addWidget(EditH, 2, 1, Qt::AlignLeft);
    rect->setRowStretch(3, 1);

    auto* GroupBox2 = make<QGroupBox>("GroupBox2");
    GroupBox2->setTitle(u("Географические"));
    auto* geo = new QGridLayout(GroupBox2);
    const char* const bNames[3] = {"EditBDeg", "EditBMin", "EditBSec"};
    const char* const lNames[3] = {"EditLDeg", "EditLMin", "EditLSec"};
    const int chars[3] = {4, 3, 6};
    geo->addWidget(label(GroupBox2, "B"), 0, 0);
    geo->addWidget(label(GroupBox2, "L"), 1, 0);
    // Column 0 holds the letters B and L, so degrees, minutes and seconds (i = 0, 1, 2) go to
    // columns 1 to 3, B on row 0 and L on row 1.
    for (int i = 0; i < 3; ++i) {
      B[i] = field(GroupBox2, bNames[i], chars[i]);
      L[i] = field(GroupBox2, lNames[i], chars[i]);
      geo->addWidget(B[i], 0, i + 1);
      geo->addWidget(L[i], 1, i + 1);
    }
    EditGeoH = field(GroupBox2, "EditGeoH", 8);
    LabelGeoH = label(GroupBox2, "H");
    LabelGeoH->setObjectName(QStringLiteral("LabelGeoH"));
    geo->addWidget(LabelGeoH, 2, 0);
    geo->addWidget(EditGeoH, 2, 1, 1, 3, Qt::AlignLeft);
    geo->setRowStretch(3, 1);
    // Both heights start hidden, each with its label; FormShow reveals them when Mode is not 0.
    // Their texts are collected by fields() in either case.
    for (QWidget* w : {static_cast<QWidget*>(EditH), static_cast<QWidget*>(LabelH),
                       static_cast<QWidget*>(EditGeoH), static_cast<QWidget*>(LabelGeoH)})
      w->setVisible(false);

    auto* groups = new QHBoxLayout;
    groups->addWidget(GroupBox1);
    groups->addWidget(GroupBox2);

    auto* OkButton = make<QPushButton>("OkButton");
    OkButton->setText(u("Принять"));
    OkButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    OkButton->setDefault(true);
    auto* CancelButton = make<QPushButton>("CancelButton");
    CancelButton->setText(QStringLiteral("Cancel"));
    CancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    buttons->addStretch(1);

    auto* all = new QVBoxLayout(this);
    all->addLayout(groups);
    all->addLayout(buttons);
    // The window is held at the size its layout asks for, so it grows by itself when FormShow
    // reveals the heights, and the user cannot resize it.
    all->setSizeConstraint(QLayout::SetFixedSize);

    setOkButton(OkButton);
    setCancelButton(CancelButton, [this] { Kind = 0; });
    // The entry is read after the dialog whichever way it closed.
    checkBeforeClosing([this] {
      // These are the same ten fields that fields() collects for readOrnEntry; a field added to
      // one list belongs in the other as well.
      for (QLineEdit* e : {EditX, EditY, EditH, B[0], B[1], B[2], L[0], L[1], L[2], EditGeoH})
        fieldNumber(e);
    });
    // Only the user's own edits empty the other group: clearing a field is no edit, so
    // the first character typed into one group is kept.
    for (QLineEdit* e : {EditX, EditY})
      QObject::connect(e, &QLineEdit::textEdited, this,
                       [this] { handle([this] { RectChange(); }); });
    for (int i = 0; i < 3; ++i)
      for (QLineEdit* e : {B[i], L[i]})
        QObject::connect(e, &QLineEdit::textEdited, this,
                         [this] { handle([this] { GeoChange(); }); });
    onShow([this] { FormShow(); });

    // Tab in reading order: the rectangular group, then the geographic one row by row
    // (B degrees, minutes, seconds, then L), each with its height; then the buttons.
    setTabChain({EditX, EditY, EditH, B[0], B[1], B[2], L[0], L[1], L[2], EditGeoH, OkButton,
                 CancelButton});
  }

  // With Mode 0 the heights stay hidden and typing starts at the degrees of B; with any other Mode
  // they appear and typing starts at X.
  void FormShow() {
    if (Mode != 0) {
      for (QWidget* w : {static_cast<QWidget*>(EditH), static_cast<QWidget*>(LabelH),
                         static_cast<QWidget*>(EditGeoH), static_cast<QWidget*>(LabelGeoH)})
        w->setVisible(true);
      EditX->setFocus();
    } else {
      B[0]->setFocus();
    }
  }
  // Runs on the user's edits of X or Y. The geographic group comes up already filled by
  // showGeographic, and readOrnEntry lets that group win, so without this clearing a typed X and Y
  // would be overridden by the old angles. EditH is left alone, and editing it does not clear
  // anything, so a height may be typed before X and Y.
  void RectChange() {
    for (int i = 0; i < 3; ++i) {
      B[i]->clear();
      L[i]->clear();
    }
    EditGeoH->clear();
  }
  // The counterpart for edits of B or L. The geographic entry would win anyway; clearing the other
  // group leaves on screen only the entry that will be handed back. A height typed in EditGeoH
  // beforehand is kept.
  void GeoChange() {
    EditX->clear();
    EditY->clear();
    EditH->clear();
  }

  // Takes both angles in radians. setText does not emit textEdited, so filling the fields here
  // does not set off GeoChange.
  void showGeographic(double b, double l) {
    const std::array<std::string, 3> tb = dmsFieldTexts(b), tl = dmsFieldTexts(l);
    for (int i = 0; i < 3; ++i) {
      B[i]->setText(q(tb[i]));
      L[i]->setText(q(tl[i]));
    }
  }
  // A copy of the texts as they stand, with no checking or conversion; it can be taken after the
  // window has closed, as long as the form exists.
  OrnFields fields() const {
    OrnFields f;
    f.X = s(EditX);
    f.Y = s(EditY);
    f.H = s(EditH);
    for (int i = 0; i < 3; ++i) {
      f.B[i] = s(B[i]);
      f.L[i] = s(L[i]);
    }
    f.GeoH = s(EditGeoH);
    return f;
  }

  uint8_t Mode;
  // What the entry holds: 0 nothing to use, 1 rectangular, 2 geographic. It starts at 0 because
  // readOrnEntry leaves it untouched when neither group is filled.
  uint8_t Kind = 0;

 private:
  QLineEdit* EditX;
  QLineEdit* EditY;
  QLineEdit* EditH;
  QLabel* LabelH;
  QLineEdit* B[3];
  QLineEdit* L[3];
  QLineEdit* EditGeoH;
  QLabel* LabelGeoH;
};

// The residuals of a fit in a grid.
class TRezOrnDlg : public Form {
 public:
  explicit TRezOrnDlg(WindowHandle owner) : Form(owner) {
    setWindowTitle(u("Результаты ориентирования"));
    auto* Label1 = make<QLabel>("Label1");
    Label1->setText(u("Расхождения на ориентирных точках"));
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    StringGrid1 = make<QTableWidget>("StringGrid1");
    StringGrid1->setColumnCount(3);
    StringGrid1->verticalHeader()->setVisible(false);
    // The grid is for display only: no editing, no selection and no keyboard focus, which leaves
    // the OK button as the one control the keyboard reaches.
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setFocusPolicy(Qt::NoFocus);
    // One height for all rows. fill reads it back to work out the height of the grid, and it
    // applies although the vertical header is hidden.
    StringGrid1->verticalHeader()->setDefaultSectionSize(StringGrid1->fontMetrics().height() + 8);
    auto* BitBtn1 = make<QPushButton>("BitBtn1");
    BitBtn1->setText(QStringLiteral("OK"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setDefault(true);
    QObject::connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Label1, 0, Qt::AlignHCenter);
    all->addWidget(StringGrid1);
    all->addWidget(BitBtn1, 0, Qt::AlignHCenter);
  }

  // Must be called before the window is shown, since nothing else fills the grid. Element 0 of the
  // span is skipped by residualGridRows, so a span of 10 elements gives 9 rows.
  void fill(std::span<const RDn> resid) {
    const std::vector<std::array<std::string, 3>> rows = residualGridRows(resid);
    // The first text row is the header, so the table has one row fewer, and text row r goes to
    // table row r - 1. The count is set before the items because setItem needs an existing cell.
    StringGrid1->setRowCount(static_cast<int>(rows.size()) - 1);
    for (int c = 0; c < 3; ++c) {
      StringGrid1->setHorizontalHeaderItem(c, new QTableWidgetItem(q(rows[0][c])));
      for (size_t r = 1; r < rows.size(); ++r) {
        // The table takes ownership of each item set on it, so the items are not deleted here.
        auto* item = new QTableWidgetItem(q(rows[r][c]));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        StringGrid1->setItem(static_cast<int>(r) - 1, c, item);
      }
    }
    // Needs the texts in place, since the columns are fitted to them. Each column then gets 16
    // pixels more, and the sum with the frame becomes the grid's width.
    StringGrid1->resizeColumnsToContents();
    int width = 2 * StringGrid1->frameWidth();
    for (int c = 0; c < 3; ++c) {
      StringGrid1->setColumnWidth(c, StringGrid1->columnWidth(c) + 16);
      width += StringGrid1->columnWidth(c);
    }
    // Room for the nine points of a fit; a longer array scrolls.
    const int shown = std::min<int>(StringGrid1->rowCount(), 9);
    const int rowHeight = StringGrid1->verticalHeader()->defaultSectionSize();
    // The height allows for three to nine rows: 2 points still get room for 3, and 12 points get
    // room for 9 and scroll. Width for the scroll bar is reserved in every case, so its appearance
    // does not cover the last column.
    StringGrid1->setFixedSize(width + StringGrid1->verticalScrollBar()->sizeHint().width(),
                              StringGrid1->horizontalHeader()->sizeHint().height() +
                                  std::max(shown, 3) * rowHeight + 2 * StringGrid1->frameWidth());
  }

  QTableWidget* StringGrid1;
};

// The viewer of a residual file.
class TOrnPresizFrm : public Form {
 public:
  explicit TOrnPresizFrm(WindowHandle owner) : Form(owner) {
    setWindowFlag(Qt::Tool);
    setWindowTitle(u("Результаты ориентирования"));
    Memo1 = make<QPlainTextEdit>("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setMinimumSize(300, 180);
    // The label is hidden and not placed in the layout; it holds the path as text, while the
    // reading goes by the member path.
    Label1 = make<QLabel>("Label1");
    Label1->setVisible(false);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Memo1);
    onShow([this] { FormShow(); });
  }

  // Reads once the window's loop runs, so that an error box stands over the open window.
  void FormShow() {
    // Passing this as the context object drops the pending call if the form is destroyed before
    // the timer fires.
    QTimer::singleShot(0, this, [this] { handle([this] { loadResiduals(); }); });
  }

  void loadResiduals() {
    Memo1->clear();
    std::vector<std::string> lines;
    // Used on both ways out of the reading. For a file that announces 3 points but holds 2, the
    // two lines are shown and the exception then goes on to the caller.
    const auto showLines = [&] {
      for (const std::string& l : lines) Memo1->appendPlainText(q(l));
    };
    try {
      readResidualLines(path, lines);
    } catch (...) {
      showLines();  // what was read before the failure, which the caller reports
      throw;
    }
    showLines();
  }

  // The path as the host gave it, byte for byte (a file name need not be UTF-8); the
  // label shows it.
  void setPath(const std::string& p) {
    // Must be set before execModal, because the file is read once the window is up. The bytes are
    // kept apart from the label since the conversion to QString replaces whatever is not valid
    // UTF-8, and the result could no longer open the file.
    path = p;
    Label1->setText(q(p));
  }

  QPlainTextEdit* Memo1;
  QLabel* Label1;
  std::string path;
};

}  // namespace

}  // namespace topo

// On entry X and Y are the angles B and L in radians, shown in the geographic fields. On return
// their meaning depends on Kind: rectangular coordinates as typed for 1, radians for 2.
void ShowOrnDlgFrm(topo::WindowHandle AppHandle, uint8_t Mode, double& X, double& Y, double& H,
                   double& Ldeg, uint8_t& Kind) {
  using namespace topo;
  auto form = std::make_unique<TOrnDlg>(AppHandle, Mode);
  form->showGeographic(X, Y);
  const int result = form->execModal();
  // Done after Cancel too, so X, Y, H and Ldeg may change even when the dialog is not accepted.
  // Fields left as shown come back as Kind 2 with the angles rounded to the displayed hundredth of
  // a second.
  readOrnEntry(form->fields(), X, Y, H, Ldeg, form->Kind);
  // Comes after readOrnEntry, which may have set Kind to 1 or 2 from the filled fields; in the
  // other order a cancelled dialog would report an entry.
  if (result != QDialog::Accepted) form->Kind = 0;
  Kind = form->Kind;
}

void ShowRezOrnFrm(topo::WindowHandle AppHandle, std::span<const topo::RDn> Resid) {
  auto form = std::make_unique<topo::TRezOrnDlg>(AppHandle);
  form->fill(Resid);
  form->execModal();
}

// Returns when the viewer is closed. The file is opened from within the modal loop, not here.
void ShowOrnPresizFrm(topo::WindowHandle AppHandle, const std::string& Path) {
  auto form = std::make_unique<topo::TOrnPresizFrm>(AppHandle);
  form->setPath(Path);
  form->execModal();
}
