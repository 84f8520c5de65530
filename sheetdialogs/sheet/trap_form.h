// The sheet trapezium dialog: the corner table, the scheme with its side lengths, the
// areas, the two converters and the saving of the corners.
#pragma once

#include <QImage>
#include <functional>
#include <string>

#include "trapezium.h"
#include "ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QFrame;

namespace topo {

class Canvas;

class TTrapForm : public Form {
 public:
  explicit TTrapForm(WindowHandle owner);

  // Writes the table into the edits and the side lengths onto the scheme.
  void showCornerTable(const CornerTable& table);
  void setPath(const std::string& path) { Path = path; }

  void FormShow();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SaveButtonClick();

  QLabel* StaticText1;
  QLabel* StaticText6;
  QLabel* Image1;
  QLabel* Label9;
  QLabel* Label14;

 private:
  void paintScheme(const std::function<void(Canvas&)>& paint);
  QLineEdit* edit(int n) const;
  // The number in Edit<N>, an input of the converter Converter: ConvertError, led by
  // the converter's name, for a refused number or, when Required, an empty field.
  double inputIn(int n, const char* converter, bool required = true) const;

  std::string Path;
  QImage scheme_;
};

}  // namespace topo
