/*
 * Shows a modal dialog that describes one font: a sample text in its style and four lines for
 * name, size, style and height. The constructor builds the labels and an OK button but leaves the
 * font's details blank; ShowFontViewFrm fills them and then runs the dialog. Nothing goes back to
 * the caller. The wording of the four lines comes from plain text functions, so the code here just
 * places it.
 */
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>

#include "colours/form_parts.h"
#include "font_forms.h"

namespace topo {

// Changes weight and slant on a copy of the label's font and sets it back, so family and size stay
// the label's own. A flag counts as set for any value but 0.
void showSample(QLabel& sample, const std::string& text, uint8_t italic, uint8_t bold) {
  sample.setText(QString::fromStdString(text));
  QFont f = sample.font();
  f.setBold(bold != 0);
  f.setItalic(italic != 0);
  sample.setFont(f);
}

TFontViewFrm::TFontViewFrm(WindowHandle owner) : Form(owner) {
  setWindowTitle(QStringLiteral("FontViewFrm"));
  QLabel* HeadLabel = make<QLabel>("HeadLabel");
  HeadLabel->setText(QString::fromUtf8("Шрифт"));
  QFont bold = HeadLabel->font();
  bold.setBold(true);
  HeadLabel->setFont(bold);
  SampleLabel = make<QLabel>("SampleLabel");
  SampleLabel->setFrameShape(QFrame::StyledPanel);
  SampleLabel->setAlignment(Qt::AlignCenter);
  SampleLabel->setMinimumSize(220, 40);
  SampleLabel->setAutoFillBackground(true);
  NameLabel = make<QLabel>("NameLabel");
  SizeLabel = make<QLabel>("SizeLabel");
  StyleLabel = make<QLabel>("StyleLabel");
  HeightLabel = make<QLabel>("HeightLabel");
  QPushButton* OKButton;
  // OKButton has no value until this call fills it in, so the connect below must come after it.
  QHBoxLayout* buttons = dialogButtons(*this, "OK", OKButton, nullptr);

  auto* all = new QVBoxLayout(this);
  all->addWidget(HeadLabel);
  all->addWidget(SampleLabel);
  for (QLabel* l : {NameLabel, SizeLabel, StyleLabel, HeightLabel}) all->addWidget(l);
  all->addLayout(buttons);
  // The dialog takes its size from the layout, so it fits texts set after construction, and the
  // user cannot resize it.
  all->setSizeConstraint(QLayout::SetFixedSize);
  QObject::connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace topo

void ShowFontViewFrm(topo::WindowHandle AppHandle, const std::string& Sample,
                     const std::string& FontName, int32_t SizePx, uint8_t Italic, uint8_t Bold,
                     double HeightMM) {
  using namespace topo;
  auto form = std::make_unique<TFontViewFrm>(AppHandle);
  showSample(*form->SampleLabel, Sample, Italic, Bold);
  form->NameLabel->setText(QString::fromStdString(fontNameText(FontName)));
  form->SizeLabel->setText(QString::fromStdString(fontSizeText(SizePx, "pixel")));
  form->StyleLabel->setText(QString::fromStdString(fontStyleWord(Italic, Bold)));
  form->HeightLabel->setText(QString::fromStdString(fontHeightText("Высота", HeightMM)));
  form->execModal();
}
