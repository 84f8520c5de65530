/*
 * Joins list entries to their folder, refusing names that would climb out of it, and words the
 * messages about refused names and overlong lists.
 */
#include "lists/list_paths.h"

#include "files/files.h"
#include "text/text.h"

namespace topo {

std::optional<std::string> pathInside(const std::string& folder, const std::string& relative) {
  // File calls that take C strings stop at a NUL, so the name opened would differ from the name
  // checked.
  if (relative.find('\0') != std::string::npos) return std::nullopt;
  size_t start = 0;
  // Compares whole components between slashes: "a/../b" is refused, while "a..b" passes.
  while (start <= relative.size()) {
    size_t end = relative.find('/', start);
    if (end == std::string::npos) end = relative.size();
    if (relative.compare(start, end - start, "..") == 0) return std::nullopt;
    start = end + 1;
  }
  if (!folder.empty() && folder.back() == '/') return folder + relative;
  return folder + "/" + relative;
}

std::string outsideFolderMessage(const std::string& name, const std::string& folder) {
  return "Имя \"" + quoteInput(name) + "\" ведёт за пределы папки " + quoteInput(folder) +
         ", файл не открыт.";
}

std::string listRowsText() {
  std::string rows = std::to_string(kMaxListRows);
  // Works from the right so that positions still to come do not shift: 1234567 becomes "1234 567",
  // then "1 234 567".
  for (size_t i = rows.size(); i > 3; i -= 3) rows.insert(i - 3, " ");
  return rows;
}

std::string tooManyRowsMessage(const std::string& path) {
  const std::string rows = listRowsText();
  return "В списке " + quoteInput(path) + " больше " + rows + " строк: показаны первые " + rows +
         ".";
}

}  // namespace topo
