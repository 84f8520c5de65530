// The cost of the list dialogs on long lists: each export of the built plug-in opened
// on a list of N rows (the file read, the list filled, the dialog shown and closed),
// offscreen, through dlopen as the editor calls it. The region and district pickers read
// text lists from a folder of the bench's own; the layer picker and the layer filter read
// the RTF lists of the program's folder, which the bench takes under the same lock as
// the tests and leaves as it found it. The baseline fills a bare list widget row by row,
// each new item looked up among the rows before it, against one insertion of all the
// rows: the quadratic fill the dialogs no longer make. Each iteration is one dialog;
// the counters are rows per second.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <topokit/sheetdialogs.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/files.h"
#include "loader/dynlib.h"
#include "ui/application.h"
#include "ui/rtf_text.h"

namespace {

namespace fs = std::filesystem;

// The built plug-in, loaded once for every case.
void* plugin() {
  static void* handle = [] {
    void* h = dlopen(TOPO_BIN_DIR "/Sheetdialogs.so", RTLD_NOW | RTLD_LOCAL);
    if (h == nullptr) std::abort();
    return h;
  }();
  return handle;
}

template <class F>
F* exported(const char* name) {
  auto* f = reinterpret_cast<F*>(dlsym(plugin(), name));
  if (f == nullptr) std::abort();
  return f;
}

// Runs Call, which opens a modal dialog; Act gets the dialog once its loop runs and
// closes it (by default with its close box). A message box counts as a failure.
void withDialog(const std::function<void()>& call,
                const std::function<void(QDialog&)>& act = nullptr) {
  bool acted = false;
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<QDialog*>(w);
      if (d == nullptr || !d->isVisible()) continue;
      if (qobject_cast<QMessageBox*>(d) != nullptr) std::abort();
      if (acted) return;
      acted = true;
      if (act) act(*d);
      if (d->isVisible()) d->close();
      return;
    }
  });
  timer.start();
  call();
  timer.stop();
  if (!acted) std::abort();
}

std::vector<std::string> unitLines(int64_t n) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(n));
  for (int64_t k = 0; k < n; ++k)
    lines.push_back("Т" + std::to_string(k) + ";" + std::to_string(k) + ";");
  return lines;
}

// A folder of the bench's own, removed at the end.
struct TempFolder {
  TempFolder()
      : path(fs::temp_directory_path() / ("topo_lists_bench_" + std::to_string(getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempFolder() { fs::remove_all(path); }
  fs::path path;
};

// The program's folder under the tests' lock, its list files put back at the end.
class ProgramFolderLists {
 public:
  explicit ProgramFolderLists(std::vector<std::string> names) : names_(std::move(names)) {
    lock_ = ::open(topo::programFolder().c_str(), O_RDONLY | O_DIRECTORY);
    if (lock_ < 0 || ::flock(lock_, LOCK_EX) != 0) std::abort();
    for (const std::string& n : names_) {
      const std::string p = topo::programFolder() + n;
      saved_.push_back(topo::FileExists(p) ? std::optional(topo::readFileBytes(p)) : std::nullopt);
    }
  }
  ~ProgramFolderLists() {
    for (size_t i = 0; i < names_.size(); ++i) {
      const std::string p = topo::programFolder() + names_[i];
      fs::remove(p);
      if (saved_[i]) topo::replaceFile(p, *saved_[i]);
    }
    ::close(lock_);
  }
  void write(const std::string& name, const std::vector<std::string>& paragraphs) const {
    topo::replaceFile(topo::programFolder() + name, topo::rtfFromLines(paragraphs));
  }

 private:
  std::vector<std::string> names_;
  std::vector<std::optional<std::vector<uint8_t>>> saved_;
  int lock_ = -1;
};

void rowsPerSecond(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RegionPicker(benchmark::State& state) {
  const TempFolder dir;
  topo::writeTextLines((dir.path / "Viloyats.txt").string(), unitLines(state.range(0)));
  auto* show = exported<topokit::ShowVyborOblFrmFn>(topokit::kShowVyborOblFrm);
  for (auto _ : state) {
    std::string name, code;
    withDialog([&] { show(0, dir.path.string(), name, code); });
  }
  rowsPerSecond(state);
}

void BM_DistrictPicker(benchmark::State& state) {
  const TempFolder dir;
  fs::create_directories(dir.path / "Фергана");
  topo::writeTextLines((dir.path / "Фергана" / "Фергана.ray").string(), unitLines(state.range(0)));
  auto* show = exported<topokit::ShowAreaTumsFrmFn>(topokit::kShowAreaTumsFrm);
  for (auto _ : state) {
    std::string name, code;
    withDialog([&] { show(0, dir.path.string(), "Фергана", name, code); });
  }
  rowsPerSecond(state);
}

std::vector<std::string> layerNames(int64_t n) {
  std::vector<std::string> names;
  names.reserve(static_cast<size_t>(n));
  for (int64_t k = 0; k < n; ++k) names.push_back("Layer " + std::to_string(k));
  return names;
}

void BM_LayerPicker(benchmark::State& state) {
  const ProgramFolderLists lists({"Sloys.rtf"});
  lists.write("Sloys.rtf", layerNames(state.range(0)));
  auto* show = exported<topokit::ShowSloiObjFrmFn>(topokit::kShowSloiObjFrm);
  for (auto _ : state) {
    std::string name;
    int32_t index = 0;
    withDialog([&] { show(0, name, index); });
  }
  rowsPerSecond(state);
}

void BM_LayerFilter(benchmark::State& state) {
  const ProgramFolderLists lists({"Sloys5.rtf"});
  lists.write("Sloys5.rtf", layerNames(state.range(0)));
  auto* show = exported<topokit::ShowViewSloysFrmFn>(topokit::kShowViewSloysFrm);
  for (auto _ : state) {
    std::vector<int32_t> codes;
    uint8_t noFill = 0;
    withDialog([&] { show(0, 5, codes, noFill); });
  }
  rowsPerSecond(state);
}

// One ticked layer whose file holds N codes: "Показать" collects them and closes.
void BM_LayerCodes(benchmark::State& state) {
  const ProgramFolderLists lists({"Sloys5.rtf", "Коды.rtf"});
  lists.write("Sloys5.rtf", {"Коды"});
  std::vector<std::string> codes{"Коды слоя"};
  for (int64_t k = 0; k < state.range(0); ++k) codes.push_back(std::to_string(1000 + k));
  lists.write("Коды.rtf", codes);
  auto* show = exported<topokit::ShowViewSloysFrmFn>(topokit::kShowViewSloysFrm);
  for (auto _ : state) {
    std::vector<int32_t> got;
    uint8_t noFill = 0;
    withDialog([&] { show(0, 5, got, noFill); },
               [](QDialog& d) {
                 d.findChild<QListWidget*>("CheckListBox1")->item(0)->setCheckState(Qt::Checked);
                 d.findChild<QPushButton*>("ShowBitBtn")->click();
               });
    if (got.size() != static_cast<size_t>(state.range(0)) + 1) std::abort();
  }
  rowsPerSecond(state);
}

QStringList rowTexts(int64_t n) {
  QStringList texts;
  texts.reserve(n);
  for (int64_t k = 0; k < n; ++k) texts.append(QStringLiteral("Туман %1").arg(k));
  return texts;
}

void BM_BaselineRowByRow(benchmark::State& state) {
  const QStringList texts = rowTexts(state.range(0));
  for (auto _ : state) {
    QListWidget list;
    list.setUniformItemSizes(true);
    for (const QString& t : texts) new QListWidgetItem(t, &list);
    benchmark::DoNotOptimize(list.count());
  }
  rowsPerSecond(state);
}

void BM_BaselineInOneGo(benchmark::State& state) {
  const QStringList texts = rowTexts(state.range(0));
  for (auto _ : state) {
    QListWidget list;
    list.setUniformItemSizes(true);
    list.addItems(texts);
    benchmark::DoNotOptimize(list.count());
  }
  rowsPerSecond(state);
}

// Up to 200 000 rows: short rows, so that the longest list stays within the readers'
// size limit for a list file.
void rows(benchmark::internal::Benchmark* b) {
  for (int64_t n : {25000, 50000, 100000, 200000}) b->Arg(n);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_RegionPicker)->Apply(rows);
BENCHMARK(BM_DistrictPicker)->Apply(rows);
BENCHMARK(BM_LayerPicker)->Apply(rows);
BENCHMARK(BM_LayerFilter)->Apply(rows);
BENCHMARK(BM_LayerCodes)->Apply(rows);
BENCHMARK(BM_BaselineRowByRow)->Arg(6250)->Arg(12500)->Arg(25000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineInOneGo)
    ->Arg(6250)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The dialogs open without a screen unless the caller chose a platform.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  topo::ensureApplication();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
