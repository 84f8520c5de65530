// The forms of the colour library: the editor that mixes and saves the eighteen
// colours, and the picker that hands a colour, a style and a width to the host.
#pragma once

#include <QImage>
#include <functional>

#include "colours.h"
#include "form_parts.h"
#include "ui/form.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QSpinBox;

namespace topo {

// The eighteen swatches in file order ("Shape1" to "Shape18"), the outline and the fill
// of each category on one row of Grid, from row FirstRow on, between the category
// labels (the column Labels, or none when it is negative).
std::array<Swatch*, kColorLibLines> makeLibrarySwatches(Form& form, QGridLayout& grid, int firstRow,
                                                        int outlineColumn, int labelColumn,
                                                        int fillColumn);
// Reads the library file into the swatches (see readColorLib); bad lines raise after the
// swatches of the good ones have their colours, the bad ones staying white.
void showColorLib(const std::array<Swatch*, kColorLibLines>& swatches);

class TCreaColLibForm : public Form {
 public:
  explicit TCreaColLibForm(WindowHandle owner);

  void FormCreate();
  void ScrollBarChange();
  void ShapeMouseDown(int k);
  void SaveButtonClick();

  uint32_t mixed() const { return mixed_; }

 private:
  std::array<Swatch*, kColorLibLines> shapes_{};
  QScrollBar* bars_[3]{};
  QLineEdit* boxes_[3]{};
  Swatch* MixShape = nullptr;
  uint32_t mixed_ = 0;
};

class TColorLibFrm : public Form {
 public:
  explicit TColorLibFrm(WindowHandle owner);

  void FormCreate();
  void OutlineMouseDown(int k);
  void FillMouseDown(int k);
  void PenStyleClick(uint8_t style);
  void WidthChange();
  void BrushStyleClick(uint8_t style);
  void OKButtonClick();

  uint32_t PenColor = 0, BrushColor = 0;
  uint8_t PenStyle = 0, BrushStyle = 0;
  int32_t PenWidth = 0;
  uint8_t Accepted = 0, ForSelected = 0, ForAllOfType = 0;

 private:
  void showBoxes(uint32_t color);
  void paintPen(const std::function<void(Canvas&)>& paint);
  void paintBrush(const std::function<void(Canvas&)>& paint);

  std::array<Swatch*, kColorLibLines> shapes_{};
  QLabel* PenImage = nullptr;
  QLabel* BrushImage = nullptr;
  QImage penImage_, brushImage_;
  PenPreview lastLine_;
  QSpinBox* WidthSpin = nullptr;
  QLineEdit* boxes_[4]{};
  QRadioButton* ForSelectedRadio = nullptr;
  QRadioButton* ForAllRadio = nullptr;
};

}  // namespace topo
