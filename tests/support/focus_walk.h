// The focus chain of a dialog as the keyboard walks it, by the names of its components.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QWidget;

namespace topotest {

// The component that holds Widget: the widget itself or its nearest named ancestor (the
// inner parts of a Qt control, such as a spin box's edit, have no name of their own or
// one that begins with "qt_"). Empty for none.
std::string componentOf(const QWidget* widget);

// The components that the Tab key (Backtab when Forward is false) visits in Dialog,
// pressed in the widget that has the focus: the focused one first, up to the one before
// the focus comes back to it, at most Limit steps. Empty when nothing in Dialog has the
// focus.
std::vector<std::string> tabWalk(QDialog& dialog, bool forward = true, int limit = 100);

// Walk as it would be seen from the component First on (a chain is a ring); Walk as it
// is when First is not in it.
std::vector<std::string> startingAt(std::vector<std::string> walk, const std::string& first);

}  // namespace topotest
