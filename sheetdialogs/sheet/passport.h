// The sheet passport: who made a map sheet, from what, in which systems, and how its
// frames were matched with the neighbouring sheets. It lives in a sixteen-line text file
// beside the host's file (its extension replaced by ".psp"); files of the older eleven-line
// layout, without the relief interval and the four frame matchings, are read as well.
#pragma once

#include <topokit/sheetdialogs.h>

#include <array>
#include <string>
#include <vector>

#include "export.h"

namespace topo {

// The lines of the passport file in their order, each the index of its field.
struct PassportLine {
  enum : int {
    Nomenclature,
    CoordinateSystem,  // the editable drop-down of kPassportSystems
    SourceMaterial,
    WorkStart,
    WorkEnd,
    Executor,
    AcceptedBy,
    GroundMatch,
    HeightSystem,
    Maker,
    Scale,
    ReliefInterval,  // the first line that the older layout lacks
    FrameNorth,      // the four frame matchings, the last lines
    FrameWest,
    FrameEast,
    FrameSouth,
    Count
  };
};

inline constexpr int kPassportLines = PassportLine::Count;
// The lines of the older layout, which end with the scale.
inline constexpr int kPassportShortLines = PassportLine::ReliefInterval;

// The field texts in the order of the file's lines.
using PassportFields = std::array<std::string, kPassportLines>;

// The items of the coordinate system field; the first is its text on a new passport.
inline constexpr const char* kPassportSystems[] = {"Географическая 1942 г.",
                                                   "Прямоугольная 1942 г.", "Местная"};

// The label of each field, in the order of the file's lines.
inline constexpr const char* kPassportLabels[kPassportLines] = {
    "Номенклатура",         "Система координат", "Исходный материал",   "Дата начала работ",
    "Дата окончания работ", "Ф.И.О. исполнителя", "Работу принял",       "Соответс. местности",
    "Система высот",        "Предпр.-изготовитель", "Масштаб",           "Сечение рельефа",
    "Северная",             "Западная",          "Восточная",           "Южная"};

// The texts of a new passport.
PassportFields defaultPassport();

// The passport file of the host's file Path.
std::string passportPath(const std::string& path);

// Fills Fields from the lines of a passport file: lines 1 to 11 always (a line the file
// lacks reads as empty); lines 12 to 16 only when the file goes on after line 11, the
// ones it lacks then reading as empty too.
void takePassportLines(PassportFields& fields, const std::vector<std::string>& lines);
// Reads the passport file File into Fields, which keep their texts when nothing is at
// that path. InOutError when something is there and cannot be read (a folder, a FIFO, a
// file without read permission), so that it is never taken for a new passport.
void readPassport(const std::string& file, PassportFields& fields);
// Replaces File whole with the sixteen lines. A line break inside a field would shift
// every later field by a line, so it is written as a blank. ConvertError naming the
// field and the file for a text that code page 1251 cannot hold, InOutError on failure;
// the old file stays then.
void writePassport(const std::string& file, const PassportFields& fields);

}  // namespace topo
