// The plain text of RTF documents, the way a rich-edit control shows it: one line per
// paragraph, without the fonts, colours, styles, pictures and document information.
// The lists of the editor are Cyrillic, so \'xx escapes and raw 8-bit bytes are read
// as code page 1251 whatever code page the document declares; \uN characters are
// taken as Unicode.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/files.h"

namespace topo {

// The paragraphs of an RTF text, as UTF-8 lines. \par, \line, \sect, \page and \row
// end a line; the mark that ends the last paragraph opens no further empty line, as
// the control's own final paragraph mark does. Tolerant of damage: an unmatched "}"
// is ignored and a missing one ends the text. At most MaxLines lines are kept; More, when
// given, tells whether the text holds more.
std::vector<std::string> rtfLines(std::string_view rtf, size_t maxLines = SIZE_MAX,
                                  bool* more = nullptr);

// The lines of the file at Path: RTF when it begins with "{\rtf" (after a UTF-8
// byte-order mark, if any), otherwise text lines as readTextLines decodes them, as the
// control loads a file that is not RTF. The document's own 8-bit bytes are code page
// 1251 unless the file is UTF-8 (a byte-order mark, or valid UTF-8 beyond ASCII).
// InOutError when the file is not a regular file, is larger than MaxSize or cannot be
// opened or read. MaxLines and More as for rtfLines.
std::vector<std::string> readRtfLines(const std::string& path, size_t maxSize = kMaxFileSize,
                                      size_t maxLines = SIZE_MAX, bool* more = nullptr);

// A small RTF document of the Lines, one paragraph each, as a word processor saves a
// Cyrillic list: a font table, code page 1251 escapes. ConvertError for a character
// that code page 1251 cannot hold.
std::string rtfFromLines(const std::vector<std::string>& lines);

}  // namespace topo
