// The region picker and the district picker.
#pragma once

#include <string>

#include "lists/regions.h"
#include "ui/form.h"

class QLineEdit;
class QListWidget;

namespace topo {

// What the two pickers share: the names shown in bold, the codes kept beside them, and
// the pair picked by the last click.
class UnitPicker : public Form {
 public:
  explicit UnitPicker(WindowHandle owner);

  void setUnits(UnitList units);
  virtual void ListBox1Click();

  std::string pickedName;
  std::string pickedCode;

 protected:
  QListWidget* ListBox1;
  UnitList units_;
};

class TVyborObl : public UnitPicker {
 public:
  explicit TVyborObl(WindowHandle owner);
  void ListBox1Click() override;

 private:
  QLineEdit* Edit1;
};

class TAreaTumsFrm : public UnitPicker {
 public:
  explicit TAreaTumsFrm(WindowHandle owner);
};

}  // namespace topo
