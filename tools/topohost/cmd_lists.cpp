// topohost layers, regions and rtf-text: the layer picker and layer filter on the lists
// beside topohost, the region and district pickers on a folder of lists, each opened
// through the plug-in as the editor opens it and what it hands back printed; offscreen
// with --shot the dialog is shot to a PNG. --sample puts small sample lists in place for
// the run. rtf-text prints the plain lines of an RTF list as the dialogs read them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QDialog>
#include <QListWidget>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "args.h"
#include "dialog_run.h"
#include "files/files.h"
#include "host.h"
#include "loader/dynlib.h"
#include "text/text.h"
#include "ui/form.h"
#include "ui/rtf_text.h"

namespace topohost {

namespace {

namespace fs = std::filesystem;

struct SampleFile {
  std::string name;
  std::vector<std::string> lines;
};

// Layer lists of both classifiers and the code lists of their layers.
const std::vector<SampleFile> kLayerSamples = {
    {"Sloys.rtf", {"Рельеф суши", "Гидрография", "Населённые пункты", "Дороги", "Растительность"}},
    {"Sloys5.rtf", {"Опорные пункты", "Промышленные объекты", "Границы"}},
    {"Рельеф суши.rtf", {"Рельеф суши", "21100000", "21200000", "21300000"}},
    {"Гидрография.rtf", {"Гидрография", "31110000", "31120000"}},
    {"Населённые пункты.rtf", {"Населённые пункты", "41100000"}},
    {"Дороги.rtf", {"Дороги", "61100000", "61200000", "61300000", "61400000"}},
    {"Растительность.rtf", {"Растительность"}},
    {"Опорные пункты.rtf", {"Опорные пункты", "10000001", "10000002"}},
    {"Промышленные объекты.rtf", {"Промышленные объекты", "51000000"}},
    {"Границы.rtf", {"Границы", "81100000"}},
};

const std::vector<std::string> kRegionSample = {"Андижанская;03;",
                                                "Бухарская;06;",
                                                "Джизакская;08;",
                                                "Кашкадарьинская;10;",
                                                "Навоийская;12;",
                                                "Наманганская;14;",
                                                "Самаркандская;18;",
                                                "Сурхандарьинская;22;",
                                                "Сырдарьинская;24;",
                                                "Ташкентская;27;",
                                                "Ферганская;30;",
                                                "Хорезмская;33;",
                                                "Республика Каракалпакстан;35;"};
const char* const kSampleRegion = "Ферганская";
const std::vector<std::string> kDistrictSample = {
    "Алтыарыкский;01;",   "Багдадский;02;",   "Бешарыкский;03;", "Бувайдинский;04;",
    "Дангаринский;05;",   "Кувинский;06;",    "Риштанский;07;",  "Ташлакский;08;",
    "Узбекистанский;09;", "Учкуприкский;10;", "Ферганский;11;",  "Фуркатский;12;"};

// Creates the file Path with Bytes, only when nothing of that name is there (not even a
// link, dangling or not, or a FIFO): false when something is. A file it made and could
// not fill is removed again, and the failure names it.
bool createNew(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == EEXIST) return false;
    throw Failure("cannot create the sample list " + path + ": " + std::strerror(errno));
  }
  size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    ::unlink(path.c_str());
    throw Failure("cannot write the sample list " + path + ": " + std::strerror(error));
  }
  return true;
}

// Sample lists put beside topohost for one run: only names that nothing has yet (as
// lstat sees it: a dangling link or a FIFO is something) get a file, and exactly those
// files are removed again, so the lists of a user stay untouched. Each is recorded for
// removal once it is written, also for SIGINT or SIGTERM during the run (the dialog
// waits on screen); signals wait while the samples are being made.
class LayerSamples {
 public:
  explicit LayerSamples(const std::string& folder) {
    const SignalsHeld held;
    try {
      for (const SampleFile& f : kLayerSamples) {
        const std::string path = folder + f.name;
        if (!createNew(path, topo::rtfFromLines(f.lines))) continue;
        written_.push_back(path);
        removeOnInterrupt(path);
      }
    } catch (...) {
      remove();
      throw;
    }
  }
  ~LayerSamples() {
    const SignalsHeld held;
    remove();
  }
  LayerSamples(const LayerSamples&) = delete;
  LayerSamples& operator=(const LayerSamples&) = delete;

 private:
  void remove() {
    for (const std::string& path : written_) {
      ::unlink(path.c_str());
      unmarkOnInterrupt(path);
    }
    written_.clear();
  }
  std::vector<std::string> written_;
};

// A folder of sample region and district lists, made afresh for the run (never one
// that is there already) and removed at its end, or on SIGINT or SIGTERM.
class RegionSamples {
 public:
  RegionSamples() {
    const SignalsHeld held;
    std::string pattern = (fs::temp_directory_path() / "topohost_regions_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
      throw Failure("regions: cannot make a folder for the sample lists in " +
                    fs::temp_directory_path().string());
    dir_ = pattern;
    const fs::path region = dir_ / kSampleRegion;
    const fs::path regions = dir_ / "Viloyats.txt";
    const fs::path districts = region / (std::string(kSampleRegion) + ".ray");
    try {
      // Marked in the order of making: a signal removes them in the reverse one.
      for (const fs::path& p : {dir_, region, regions, districts}) {
        removeOnInterrupt(p.string());
        marked_.push_back(p.string());
      }
      fs::create_directory(region);
      topo::writeTextLines(regions.string(), kRegionSample);
      topo::writeTextLines(districts.string(), kDistrictSample);
    } catch (...) {
      remove();
      throw;
    }
  }
  ~RegionSamples() {
    const SignalsHeld held;
    remove();
  }
  RegionSamples(const RegionSamples&) = delete;
  RegionSamples& operator=(const RegionSamples&) = delete;
  std::string dir() const { return dir_.string(); }

 private:
  void remove() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
    for (const std::string& p : marked_) unmarkOnInterrupt(p);
    marked_.clear();
  }
  fs::path dir_;
  std::vector<std::string> marked_;
};

struct ListArgs {
  std::string shot;
  std::vector<int> picks;  // rows selected (pickers) or ticked (filter) before the shot
  std::vector<std::string> plain;
  bool sample = false;
  bool filter = false;
  int32_t kind = 10;
  std::string district;
  bool hasDistrict = false;
};

ListArgs parseArgs(const std::string& cmd, const std::vector<std::string>& args) {
  ListArgs a;
  // The value after the option at I, as a whole number.
  const auto value = [&](size_t i, const char* meaning) {
    return wholeNumber(args[i + 1], argument(i + 2, meaning));
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& s = args[i];
    const bool hasValue = i + 1 < args.size();
    const bool takesValue = s == "--shot" || s == "--pick" || (cmd == "layers" && s == "--kind") ||
                            (cmd == "regions" && s == "--district");
    if (takesValue && !hasValue) {
      missingValue(s);
    } else if (s == "--shot") {
      a.shot = args[++i];
    } else if (s == "--pick") {
      const int32_t row = value(i, "the row after --pick");
      ++i;
      if (row < 0) throw Failure("--pick takes a row number from 0, not " + args[i]);
      a.picks.push_back(row);
    } else if (s == "--sample") {
      a.sample = true;
    } else if (cmd == "layers" && s == "--filter") {
      a.filter = true;
    } else if (cmd == "layers" && s == "--kind") {
      a.kind = value(i, "the classifier after --kind");
      ++i;
      a.filter = true;
    } else if (cmd == "regions" && s == "--district") {
      a.district = args[++i];
      a.hasDistrict = true;
    } else if (s.size() > 1 && s[0] == '-') {
      unknownOption(s);
    } else {
      a.plain.push_back(s);
    }
  }
  requirePngShot(cmd, a.shot);
  if (!a.picks.empty() && a.shot.empty())
    throw Failure("--pick works on the offscreen run; add --shot OUT.png");
  return a;
}

// The picked rows are selected in the dialog's list, or ticked where its rows are tick
// boxes. A pick that cannot be made fails the run: the dialog is then closed without a
// shot and without being confirmed.
void pickRows(const std::string& cmd, QDialog& d, const std::vector<int>& picks) {
  if (picks.empty()) return;
  auto* list = d.findChild<QListWidget*>();
  if (list == nullptr) throw Failure(cmd + ": the dialog has no list to pick from");
  for (const int row : picks) {
    if (row >= list->count())
      throw Failure(cmd + ": there is no row " + std::to_string(row) + " to --pick: the list has " +
                    (list->count() == 0
                         ? std::string("no rows")
                         : "rows 0 to " + std::to_string(list->count() - 1) + " only"));
    QListWidgetItem* item = list->item(row);
    if (item->data(Qt::CheckStateRole).isValid())  // a tick box
      item->setCheckState(Qt::Checked);
    else
      list->setCurrentRow(row);
  }
}

// Runs Call with the dialog on screen (owned by a main window) or, with --shot,
// offscreen: the dialog gets the picks, is shot, and is then confirmed with Confirm
// when rows were picked, or closed by its close box.
template <class Call>
int runListDialog(const std::string& cmd, const ListArgs& a, const char* confirm, Call call) {
  ShotSteps steps;
  steps.prepare = [&a, cmd](QDialog& d) { pickRows(cmd, d, a.picks); };
  steps.close = [&a, confirm](QDialog& d) {
    if (a.picks.empty()) return d.reject();
    auto* ok = d.findChild<QAbstractButton*>(QString::fromLatin1(confirm));
    if (ok == nullptr) throw Failure(std::string("the dialog has no button ") + confirm);
    ok->click();
  };
  return runDialog(cmd, a.shot, steps, [&](topo::WindowHandle owner) {
    const Plugin dialogs("Sheetdialogs.so");
    call(dialogs, owner);
  });
}

int runLayers(const std::vector<std::string>& args) {
  const ListArgs a = parseArgs("layers", args);
  if (!a.plain.empty())
    throw Failure("takes options only, not '" + topo::quoteInput(a.plain.front()) + "'");
  const std::string folder = topo::programFolder();
  std::unique_ptr<LayerSamples> samples;
  if (a.sample) samples = std::make_unique<LayerSamples>(folder);
  if (!a.filter) {
    return runListDialog("layers", a, "OkBitBtn", [](const Plugin& p, topo::WindowHandle owner) {
      std::string name;
      int32_t index = -1;
      p.fn<topokit::ShowSloiObjFrmFn>(topokit::kShowSloiObjFrm)(owner, name, index);
      std::printf("LayerName \"%s\", LayerIndex %d\n", printable(name).c_str(), index);
    });
  }
  return runListDialog("layers", a, "ShowBitBtn", [&a](const Plugin& p, topo::WindowHandle owner) {
    std::vector<int32_t> codes;
    uint8_t noFill = 0;
    p.fn<topokit::ShowViewSloysFrmFn>(topokit::kShowViewSloysFrm)(owner, a.kind, codes, noFill);
    std::printf("Codes (%zu):", codes.size());
    for (const int32_t c : codes) std::printf(" %d", c);
    std::printf("\nNoFill %d\n", noFill);
  });
}

int runRegions(const std::vector<std::string>& args) {
  const ListArgs a = parseArgs("regions", args);
  std::unique_ptr<RegionSamples> samples;
  std::string dir;
  if (a.sample) {
    if (!a.plain.empty()) throw Failure("give a folder or --sample, not both");
    samples = std::make_unique<RegionSamples>();
    dir = samples->dir();
  } else {
    if (a.plain.size() != 1)
      throw Failure(a.plain.empty()
                        ? "give the folder of the lists (or --sample)"
                        : "give one folder of lists, not " + std::to_string(a.plain.size()));
    dir = a.plain.front();
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
      throw Failure("'" + topo::quoteInput(dir) + "' is no folder (of Viloyats.txt)");
  }
  std::string region = a.district;
  if (a.sample && a.hasDistrict && region.empty()) region = kSampleRegion;
  const auto print = [](const std::string& name, const std::string& code) {
    std::printf("Name \"%s\", Code \"%s\"\n", printable(name).c_str(), printable(code).c_str());
  };
  if (!a.hasDistrict) {
    return runListDialog("regions", a, "OkBitBtn", [&](const Plugin& p, topo::WindowHandle owner) {
      std::string name, code;
      p.fn<topokit::ShowVyborOblFrmFn>(topokit::kShowVyborOblFrm)(owner, dir, name, code);
      print(name, code);
    });
  }
  return runListDialog("regions", a, "OkBitBtn", [&](const Plugin& p, topo::WindowHandle owner) {
    std::string name = "(not written)", code = "(not written)";
    p.fn<topokit::ShowAreaTumsFrmFn>(topokit::kShowAreaTumsFrm)(owner, dir, region, name, code);
    print(name, code);
  });
}

int runRtfText(const std::vector<std::string>& args) {
  requireCount(args, 1, 1, "FILE");
  if (args[0].size() > 1 && args[0][0] == '-') unknownOption(args[0]);
  const std::vector<std::string> lines = topo::readRtfLines(args.front());
  for (size_t i = 0; i < lines.size(); ++i)
    std::printf("%zu\t%s\n", i, printable(lines[i]).c_str());
  return 0;
}

}  // namespace

Command layersCommand() {
  return {"layers",
          "layers [--filter] [--kind N] [--sample] [--pick ROW]... [--shot OUT.png]: the layer "
          "picker, or the layer filter of classifier N (10: Sloys.rtf, else Sloys5.rtf), on the "
          "lists beside topohost (--sample: sample lists for the run)",
          runLayers};
}

Command regionsCommand() {
  return {"regions",
          "regions (DIR | --sample) [--district REGION] [--pick ROW] [--shot OUT.png]: the region "
          "picker on DIR/Viloyats.txt, or the district picker on DIR/REGION/REGION.ray",
          runRegions};
}

Command rtfTextCommand() {
  return {"rtf-text", "rtf-text FILE: the plain lines of an RTF list, numbered from 0", runRtfText};
}

}  // namespace topohost
