/*
 * Builds a modal dialog around one parsed map sheet and fills it with results computed in
 * trapezium.cpp. ShowTrapFrm drives a run: it constructs the form, completes the captions, parses
 * the nomenclature into the shared corner arrays, hands over the table and the areas, and then
 * shows the dialog. Drawing accumulates in one image, scheme_, which gets the side lengths before
 * the show and the outline during it. The two converters use their own fields and leave the table
 * alone, while saving goes back to the shared corner arrays.
 */
#include "trap_form.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "canvas/qt_canvas.h"
#include "display_formats.h"
#include "dvarglob.h"
#include "helpmat.h"
#include "numbers/errors.h"
#include "numbers/numbers.h"
#include "sheetdialogs.h"
#include "text/text.h"
#include "ui/qstrings.h"

namespace topo {

namespace {

// The converters as their refusals name them.
constexpr char kPlaneToGeo[] = "XY → BL";
constexpr char kGeoToPlane[] = "BL → XY";

// The image and Image1 share this size, so scheme coordinates are label pixels one to one, and
// whatever is drawn outside it is lost.
constexpr int kSchemeWidth = 246;
constexpr int kSchemeHeight = 231;

// Corners 1 to 4 of the scheme, with the places of their numbers.
constexpr Point kSchemeCorner[4] = {{20, 200}, {40, 20}, {200, 20}, {220, 200}};
constexpr Point kSchemeNumber[4] = {{5, 197}, {25, 17}, {210, 17}, {230, 197}};

QLabel* boldText(Form& form, const char* name, const char* caption) {
  QLabel* l = form.make<QLabel>(name);
  l->setText(QString::fromUtf8(caption));
  // The font is copied, changed and set back because QWidget::font() gives read-only access.
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// These captions get no component name because nothing looks them up later; the parent owns and
// deletes them.
QLabel* caption(QWidget* parent, const char* text) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

// Room for Chars digits of the edit's font and its frame, no more: the dialog keeps
// the compact size of the original form.
void fitChars(QLineEdit* e, int chars) {
  const QFontMetrics fm(e->font());
  // With digits 7 pixels wide, 12 chars give 7 × 12 + 16 = 100 pixels.
  e->setFixedWidth(fm.horizontalAdvance(QLatin1Char('0')) * chars + 16);
}

}  // namespace

TTrapForm::TTrapForm(WindowHandle owner)
    : Form(owner), scheme_(kSchemeWidth, kSchemeHeight, QImage::Format_RGB32) {
  setWindowTitle(QString::fromUtf8("Трапеция"));
  // A new QImage has uninitialised pixels, so it is filled before the first pixmap is taken from
  // it.
  scheme_.fill(Qt::white);

  StaticText1 = boldText(*this, "StaticText1", "Номенклатура");
  StaticText6 = boldText(*this, "StaticText6", "Масштаб 1:");
  auto* heads = new QHBoxLayout;
  heads->addWidget(StaticText1);
  heads->addStretch(1);
  heads->addWidget(StaticText6);

  Image1 = make<QLabel>("Image1");
  Image1->setFixedSize(kSchemeWidth, kSchemeHeight);
  Image1->setPixmap(QPixmap::fromImage(scheme_));

  // The corner table: a row per corner, the columns B, L, X, Y.
  auto* table = new QGridLayout;
  table->setHorizontalSpacing(6);
  const char* const columnHeads[4][2] = {
      {"StaticText2", "B"}, {"StaticText3", "L"}, {"StaticText4", "X"}, {"StaticText5", "Y"}};
  for (int c = 0; c < 4; ++c) {
    QLabel* h = make<QLabel>(columnHeads[c][0]);
    h->setText(QString::fromLatin1(columnHeads[c][1]));
    h->setAlignment(Qt::AlignCenter);
    table->addWidget(h, 0, c + 1);
  }
  for (int k = 0; k < 4; ++k) {
    const std::string name = "Label" + std::to_string(k + 1);
    QLabel* l = make<QLabel>(name.c_str());
    l->setText(QString::number(k + 1));
    table->addWidget(l, k + 1, 0);
    for (int c = 0; c < 4; ++c) {
      // Edits are numbered down the columns: 1 to 4 hold B, 5 to 8 L, 9 to 12 X and 13 to 16 Y.
      // Column c = 2 and corner k = 1 give 2 × 4 + 1 + 1 = 10, so Edit10 is X of corner 2.
      // showCornerTable and the tab chain rely on this numbering.
      const std::string editName = "Edit" + std::to_string(c * 4 + k + 1);
      auto* e = make<QLineEdit>(editName.c_str());
      e->setAlignment(Qt::AlignRight);
      // X is a single number and needs less room; B and L have three parts, and Y carries the zone
      // in front.
      fitChars(e, c == 2 ? 10 : 12);
      table->addWidget(e, k + 1, c + 1);
    }
  }
  Label9 = make<QLabel>("Label9");
  Label14 = make<QLabel>("Label14");
  auto* tableSide = new QVBoxLayout;
  tableSide->addLayout(table);
  tableSide->addSpacing(12);
  tableSide->addWidget(Label9);
  tableSide->addWidget(Label14);
  tableSide->addStretch(1);

  auto* middle = new QHBoxLayout;
  middle->addWidget(Image1, 0, Qt::AlignTop);
  middle->addSpacing(8);
  middle->addLayout(tableSide, 1);

  // The converters.
  auto* Panel1 = make<QFrame>("Panel1");
  Panel1->setFrameShape(QFrame::StyledPanel);
  Panel1->setFrameShadow(QFrame::Raised);
  auto* conv = new QGridLayout(Panel1);
  conv->setHorizontalSpacing(4);
  // Chars 0: the edit fills the columns it spans.
  const auto field = [&](const char* name, int chars) {
    auto* e = make<QLineEdit>(name, Panel1);
    if (chars > 0) fitChars(e, chars);
    return e;
  };
  const auto button = [&](const char* name) {
    auto* b = make<QToolButton>(name, Panel1);
    b->setArrowType(Qt::RightArrow);
    b->setToolTip(QString::fromUtf8("Вычислить"));
    return b;
  };

  QLabel* StaticText7 = make<QLabel>("StaticText7", Panel1);
  StaticText7->setText(QStringLiteral("XY -----> BL"));
  QToolButton* SpeedButton1 = button("SpeedButton1");
  QLineEdit* Edit18 = field("Edit18", 0);
  Edit18->setToolTip(QString::fromUtf8("Вводить с номером зоны"));
  // Each input edit of this row spans three columns, which the row below fills with degrees,
  // minutes and seconds; col += 2 steps over the rest of the span. Both rows therefore have their
  // button in column 9 and end in column 13.
  int col = 0;
  conv->addWidget(StaticText7, 0, col++);
  conv->addWidget(caption(Panel1, "X"), 0, col++);
  conv->addWidget(field("Edit17", 0), 0, col++, 1, 3);
  col += 2;
  conv->addWidget(caption(Panel1, "Y"), 0, col++);
  conv->addWidget(Edit18, 0, col++, 1, 3);
  col += 2;
  conv->addWidget(SpeedButton1, 0, col++);
  conv->addWidget(caption(Panel1, "B"), 0, col++);
  conv->addWidget(field("Edit19", 11), 0, col++);
  conv->addWidget(caption(Panel1, "L"), 0, col++);
  conv->addWidget(field("Edit20", 11), 0, col++);

  QLabel* StaticText8 = make<QLabel>("StaticText8", Panel1);
  StaticText8->setText(QStringLiteral("BL ---- > XY"));
  QToolButton* SpeedButton2 = button("SpeedButton2");
  col = 0;
  conv->addWidget(StaticText8, 1, col++);
  conv->addWidget(caption(Panel1, "B"), 1, col++);
  // The numbers are not consecutive: 24, 26, 27 are the degrees, minutes and seconds of B, and 25,
  // 28, 29 those of L. SpeedButton2Click reads them by the same numbers.
  for (const char* name : {"Edit24", "Edit26", "Edit27"}) conv->addWidget(field(name, 4), 1, col++);
  conv->addWidget(caption(Panel1, "L"), 1, col++);
  for (const char* name : {"Edit25", "Edit28", "Edit29"}) conv->addWidget(field(name, 4), 1, col++);
  conv->addWidget(SpeedButton2, 1, col++);
  conv->addWidget(caption(Panel1, "X"), 1, col++);
  conv->addWidget(field("Edit22", 11), 1, col++);
  conv->addWidget(caption(Panel1, "Y"), 1, col++);
  conv->addWidget(field("Edit23", 11), 1, col++);

  auto* SaveButton = make<QPushButton>("SaveButton");
  SaveButton->setText(QString::fromUtf8("Сохранить"));
  auto* BitBtn1 = make<QPushButton>("BitBtn1");
  BitBtn1->setText(QStringLiteral("Close"));
  BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(SaveButton);
  buttons->addWidget(BitBtn1);

  auto* all = new QVBoxLayout(this);
  all->addLayout(heads);
  all->addLayout(middle);
  all->addWidget(Panel1);
  all->addLayout(buttons);
  // Ties the window to the layout's size hint: the user cannot resize it, and it still grows when
  // a caption is lengthened later.
  all->setSizeConstraint(QLayout::SetFixedSize);

  edit(17)->setFocus();
  onShow([this] { FormShow(); });
  onClick(SpeedButton1, this, &TTrapForm::SpeedButton1Click);
  onClick(SpeedButton2, this, &TTrapForm::SpeedButton2Click);
  onClick(SaveButton, this, &TTrapForm::SaveButtonClick);
  QObject::connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

  // Tab in reading order: the corner table row by row; each converter's inputs, its
  // button, its outputs; the buttons last.
  setTabChain({"Edit1",  "Edit5",  "Edit9",      "Edit13", "Edit2",        "Edit6",  "Edit10",
               "Edit14", "Edit3",  "Edit7",      "Edit11", "Edit15",       "Edit4",  "Edit8",
               "Edit12", "Edit16", "Edit17",     "Edit18", "SpeedButton1", "Edit19", "Edit20",
               "Edit24", "Edit26", "Edit27",     "Edit25", "Edit28",       "Edit29", "SpeedButton2",
               "Edit22", "Edit23", "SaveButton", "BitBtn1"});
}

// Callers use the result without a null check, so n must be a number the constructor made: 1 to 20
// or 22 to 29. There is no Edit21.
QLineEdit* TTrapForm::edit(int n) const {
  return component<QLineEdit>(("Edit" + std::to_string(n)).c_str());
}

double TTrapForm::inputIn(int n, const char* converter, bool required) const {
  const std::string lead = std::string(converter) + ". ";
  // An empty input would convert the point 0 with no word to the user.
  if (required && edit(n)->text().trimmed().isEmpty())
    throw ConvertError(lead + fieldMessage(edit(n), "введите число"));
  // The empty-field error is thrown before this block; inside it, the catch would put the
  // converter's name in front twice.
  try {
    return fieldNumber(edit(n));
  } catch (const ConvertError& e) {
    throw ConvertError(lead + e.what());
  }
}

// Nothing clears scheme_ between calls, so each paint adds to what earlier ones drew. The font is
// set here because every call starts with a new painter in its default state.
void TTrapForm::paintScheme(const std::function<void(Canvas&)>& paint) {
  {
    // The inner scope ends the canvas first and then the painter, so that painting on scheme_ is
    // finished before it is converted below.
    QPainter painter(&scheme_);
    QtCanvas canvas(painter, &scheme_);
    Font font = canvas.font();
    font.height = 12;
    canvas.setFont(font);
    paint(canvas);
  }
  // The label holds its own pixmap, so a change to scheme_ becomes visible only after this.
  Image1->setPixmap(QPixmap::fromImage(scheme_));
}

void TTrapForm::showCornerTable(const CornerTable& table) {
  for (int k = 0; k < 4; ++k) {
    const CornerRow& row = table.rows[k];
    edit(k + 1)->setText(q(row.B));
    edit(k + 5)->setText(q(row.L));
    edit(k + 9)->setText(q(row.X));
    edit(k + 13)->setText(q(row.Y));
  }
  // The texts sit beside the sides they measure: north above the top edge, west left of the left
  // edge, and the diagonal's length near the middle of the line from corner 2 to corner 4.
  paintScheme([&](Canvas& c) {
    c.textOut(100, 10, table.north);
    c.textOut(100, 200, table.south);
    c.textOut(20, 100, table.west);
    c.textOut(110, 100, table.diagonal);
  });
}

// Runs when the dialog is shown, after ShowTrapFrm has drawn the lengths and set the captions, so
// it adds to the image and to the texts instead of replacing them.
void TTrapForm::FormShow() {
  paintScheme([](Canvas& c) {
    c.setPen(Pen{});
    for (int k = 0; k < 4; ++k) {
      const Point p = kSchemeCorner[k];
      c.ellipse(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
      c.textOut(kSchemeNumber[k].x, kSchemeNumber[k].y, std::to_string(k + 1));
    }
    // Goes from corner 2 round 3, 4 and 1 back to 2, then across to 4, the diagonal that
    // FillCornerTable measures. The points repeat kSchemeCorner as literals, so moving a corner
    // means changing both.
    c.moveTo(40, 20);
    for (const Point p :
         {Point{200, 20}, Point{220, 200}, Point{20, 200}, Point{40, 20}, Point{220, 200}})
      c.lineTo(p.x, p.y);
  });
  StaticText6->setText(StaticText6->text() + QString::number(VMashtTail));
  StaticText1->setText(StaticText1->text() + QStringLiteral("  ") + q(VNomenTail));
}

// Both inputs are read before anything is written, so a ConvertError leaves the earlier result in
// Edit19 and Edit20.
void TTrapForm::SpeedButton1Click() {
  const double x = inputIn(17, kPlaneToGeo);
  const double y = inputIn(18, kPlaneToGeo);
  const ZoneGeoPoint p = zonePlaneToGeo(x, y);
  edit(19)->setText(q(dmsText(p.B, 2, 2)));
  edit(20)->setText(q(dmsText(p.L, 2, 2)));
}

void TTrapForm::SpeedButton2Click() {
  // The degrees must be given; empty minutes and seconds count as 0.
  const double bd = inputIn(24, kGeoToPlane), ld = inputIn(25, kGeoToPlane);
  const auto part = [this](int n) { return inputIn(n, kGeoToPlane, false); };
  const double bm = part(26), bs = part(27), lm = part(28), ls = part(29);
  const ZonePlanePoint p = geoToZonePlane(bd, bm, bs, ld, lm, ls);
  edit(22)->setText(q(formatFixed(p.X, kCornerMetres)));
  edit(23)->setText(q(zonedEastingText(p.zone, p.Y)));
}

// Without a path the button does nothing. The saved corners come from CornerB and CornerL as the
// last parse left them; text typed into the table is not read.
void TTrapForm::SaveButtonClick() {
  if (!Path.empty()) saveTrapeziumOrt(Path);
}

}  // namespace topo

void ShowTrapFrm(topo::WindowHandle AppHandle, char Mode, int32_t Scale, const std::string& Nomen,
                 const std::string& Path) {
  using namespace topo;
  const GeocalcCall geocalc;  // one lookup of each Geocalc function for the whole dialog
  auto form = std::make_unique<TTrapForm>(AppHandle);
  // The last digit of the scale is cut here and FormShow appends VMashtTail: 100000 shows as
  // 10000, and a tail of 0 makes it 100000 again.
  form->StaticText6->setText(form->StaticText6->text() + QString::number(Scale / 10));
  const QString head = form->StaticText1->text();
  form->StaticText1->setText(Mode == '?' ? head + QStringLiteral(" U-") + q(Nomen)
                                         : head + QStringLiteral("  ") + q(Nomen));
  form->setPath(Path);
  uint8_t ok = 0;
  if (Mode == '?')
    ParseNomenLocal(Scale, Nomen, ok);
  else
    ParseNomen(Scale, Nomen, ok);
  // After a refused nomenclature the form is destroyed without having been shown; the parser has
  // already given its message.
  if (ok == 0) return;
  // Must follow the parse, which sets the corners, the zone and the axial meridian that the table
  // and the areas are computed from.
  form->showCornerTable(FillCornerTable(Scale));
  std::string plane, sphere;
  // The arguments are the south, north, west and east edges, picked from the corners that hold
  // them.
  TrapAreas(plane, sphere, CornerB[0], CornerB[1], CornerL[0], CornerL[3]);
  form->Label9->setText(q(sphere));
  form->Label14->setText(q(plane));
  form->execModal();
}
