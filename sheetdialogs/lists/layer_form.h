// The layer picker and the layer filter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class QListWidget;
class QToolButton;

namespace topo {

class TSloiObjFrm : public Form {
 public:
  // Folder: where "Sloys.rtf" lies (the host program's folder for the export).
  TSloiObjFrm(WindowHandle owner, std::string folder);

  void FormCreate();
  void ListBox1Click();
  void OkBitBtnClick();
  void CloseBitBtnClick();

  int32_t index = -1;
  std::string name;

 private:
  // The item the user has selected (not merely the current one), -1 when none.
  int32_t selectedIndex() const;

  std::string folder_;
  QListWidget* ListBox1;
};

class TViewSloysFrm : public Form {
 public:
  TViewSloysFrm(WindowHandle owner, std::string folder);

  // Fills the list from the classifier's layer list.
  void readLayers(int32_t Kind);

  void SpeedButton1Click();
  void ShowBitBtnClick();
  void CloseBitBtnClick();

  std::vector<int32_t> codes;
  uint8_t noFill = 0;

 private:
  std::string folder_;
  QListWidget* CheckListBox1;
  QToolButton* SpeedButton1;
};

// The dialogs of the exports on the lists of Folder.
void showSloiObj(WindowHandle owner, const std::string& folder, std::string& LayerName,
                 int32_t& LayerIndex);
void showViewSloys(WindowHandle owner, const std::string& folder, int32_t Kind,
                   std::vector<int32_t>& Codes, uint8_t& NoFill);

}  // namespace topo
