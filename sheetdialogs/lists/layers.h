// The layer lists of the host's classifiers and the code lists of their layers, in
// RTF documents in the host program's folder: "Sloys.rtf" (the plain classifier) and
// "Sloys5.rtf" (the second one) hold one layer name per paragraph; a layer's own file,
// its name and ".rtf", holds a title paragraph and then one object code per paragraph.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace topo {

// The folder of the layer lists: the host program's folder, with its trailing slash.
std::string layerFolder();

// The layer list of a classifier: "Sloys.rtf" when Kind is 10, "Sloys5.rtf" otherwise.
std::string layerListName(int32_t Kind);

// The items of a list file, its lines first to last; a missing file gives an empty
// list. Paragraphs are items whatever their length (no wrapping into several items). A
// list keeps its first kMaxListRows items, and says so in a message when it has more.
std::vector<std::string> readListItems(const std::string& path);

// The codes of the ticked Layers, in list order and within a layer in file order,
// collected into Codes, which ends in one element 0. Codes is first set to {0}; each
// code lengthens it by one before its line is read, so that a line that is not an
// integer leaves ConvertError with the codes read so far and two trailing zeros.
// Returns the message to show: a layer whose file is missing, holds more than
// kMaxListRows codes or whose name leads out of Folder (the collection then ends there,
// keeping what it has), or "Не указаны слои."
// when no code was collected; empty when the codes are complete.
std::string collectLayerCodes(const std::string& folder, const std::vector<std::string>& layers,
                              std::vector<int32_t>& Codes);

}  // namespace topo
