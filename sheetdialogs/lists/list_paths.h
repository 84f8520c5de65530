// File names built from list entries and host arguments: a layer, region or district
// name names a file inside the folder of its lists and never one outside it.
#pragma once

#include <optional>
#include <string>

namespace topo {

// Folder, "/" and Relative, when that stays inside Folder: Relative has no ".." component
// and no NUL character (a leading or doubled "/" only joins inside). Sub-folders inside
// are allowed. std::nullopt otherwise.
std::optional<std::string> pathInside(const std::string& folder, const std::string& relative);

// The message that refuses Name, whose file would lie outside Folder.
std::string outsideFolderMessage(const std::string& name, const std::string& folder);

// The message of a list file at Path that holds more rows than a list keeps
// (kMaxListRows): only the first ones are shown.
std::string tooManyRowsMessage(const std::string& path);
// kMaxListRows as a message writes it, "200 000".
std::string listRowsText();

}  // namespace topo
