/*
 * Reads the layer lists and gathers the object codes of chosen layers from their RTF files. A list
 * that is too long is cut with a message shown here, while collectLayerCodes returns its refusals
 * as text for the caller to show.
 */
#include "lists/layers.h"

#include <optional>

#include "files/files.h"
#include "lists/list_paths.h"
#include "loader/dynlib.h"
#include "text/text.h"
#include "ui/message.h"
#include "ui/rtf_text.h"

namespace topo {

std::string layerFolder() { return programFolder(); }

std::string layerListName(int32_t Kind) { return Kind == 10 ? "Sloys.rtf" : "Sloys5.rtf"; }

std::vector<std::string> readListItems(const std::string& path) {
  if (!FileExists(path)) return {};
  bool more = false;
  std::vector<std::string> items = readRtfLines(path, kMaxFileSize, kMaxListRows, &more);
  if (more) showMessage(tooManyRowsMessage(path));
  return items;
}

std::string collectLayerCodes(const std::string& folder, const std::vector<std::string>& layers,
                              std::vector<int32_t>& Codes) {
  // Codes holds count + 1 elements between steps, the last being the closing 0. Codes 12 and 15
  // take it from {0} through {0, 0}, {12, 0} and {12, 0, 0} to {12, 15, 0}.
  Codes.assign(1, 0);
  size_t count = 0;
  for (const std::string& layer : layers) {
    const std::optional<std::string> path = pathInside(folder, layer + ".rtf");
    if (!path) return outsideFolderMessage(layer, folder);
    if (!FileExists(*path)) return "Файл " + quoteInput(*path) + " не существует.";
    // Its title and the codes; a longer file is refused rather than cut, since the codes
    // go to the host.
    bool more = false;
    // The extra row is for the title, so a file with exactly kMaxListRows codes is still accepted.
    const std::vector<std::string> lines =
        readRtfLines(*path, kMaxFileSize, kMaxListRows + 1, &more);
    if (more)
      return "В файле " + quoteInput(*path) + " больше " + listRowsText() +
             " кодов, коды слоя не собраны.";
    // Starts at 1 to pass over the title; an empty file or a title alone adds no code.
    for (size_t i = 1; i < lines.size(); ++i) {
      Codes.push_back(0);
      Codes[count] = strToInt(lines[i]);
      ++count;
    }
  }
  if (count == 0) return "Не указаны слои.";
  return {};
}

}  // namespace topo
