// Time to load one page layout file (159 sections) into the real main window and put its panels on
// the page shown, headless and with the Qt backend (offscreen platform). The window is brought up as a
// user meets it: shown over a copy of the shipped base folder, the engineering mode chosen in the mode
// list. Each iteration loads the engineering Main page onto the other of the first two tabs, so every
// placed panel changes parent. A run that places no panel measures nothing and fails the program.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchSupport.h"
#include "app/FormMain.h"
#include "app/Globals.h"
#include "common/ProgramPaths.h"
#include "profiles/PageLayout.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/QtBackend.h"

namespace {

using bench::SourceFolder;

using namespace vcl;
namespace fs = std::filesystem;

bool g_measuredNothing = false;

// A copy of the shipped base folder, so nothing the window saves lands in the source tree.
// The window shown, with the engineering mode chosen through the mode list.
std::unique_ptr<TForm_Main> MakeWindow(const bench::BaseCopy& base, ScriptedDialogs& dialogs) {
  FormFilesFolder = SourceFolder() + "/forms";
  BaseFolderAtStart = base.Path();
  Application->SetDialogs(&dialogs);
  auto form = std::make_unique<TForm_Main>(nullptr);
  form->UseSingleInstance = false;
  form->Show();
  Application->ProcessMessages();
  auto* modes = form->Bind<TComboBox>("Combo_SelectMode");
  const int engineer = modes->Items->IndexOf("Engineer");
  if (engineer >= 0) modes->SelectItem(engineer);
  Application->ProcessMessages();
  return form;
}

// Group panels on the page shown and visible there.
int PanelsOnPage(TForm_Main& form, int pageIndex) {
  const TTabSheet* sheet = form.PageControl->Pages(pageIndex);
  int shown = 0;
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* p = dynamic_cast<TPanel*>(form.Components(i));
    if (!p || p->Tag <= 0 || !p->Visible) continue;
    for (const TControl* c = p->Parent; c; c = c->Parent)
      if (c == sheet) {
        ++shown;
        break;
      }
  }
  return shown;
}

void RunLoad(benchmark::State& state, TForm_Main& form, const ScriptedDialogs& dialogs) {
  if (!dialogs.Records().empty()) {
    state.SkipWithError(("the window said: " + dialogs.Records().front().text).c_str());
    g_measuredNothing = true;
    return;
  }
  const std::string layout = BaseFolderAtStart + "/Engineer/" + LayoutFileName(0);
  int tab = 1;
  for (auto _ : state) {
    form.PageControl->SetActivePageIndex(tab);
    SettingFilePath = layout;
    LoadCurrentPageLayout(form);
    Application->ProcessMessages();  // under Qt: the re-parented widgets laid out
    tab ^= 1;
  }
  const int shown = PanelsOnPage(form, tab ^ 1);
  state.counters["panels_shown"] = shown;
  if (shown == 0) {
    state.SkipWithError("no panel was placed on the page: nothing was measured");
    g_measuredNothing = true;
  }
}

void RunCase(benchmark::State& state) {
  bench::BaseCopy base;
  ScriptedDialogs dialogs;
  {
    auto form = MakeWindow(base, dialogs);
    RunLoad(state, *form, dialogs);
    form->Hide();
  }
  Application->ProcessMessages();
  Application->SetDialogs(nullptr);
  BaseFolderAtStart.clear();
}

void BM_LayoutLoadHeadless(benchmark::State& state) {
  Backend* saved = GetBackend();
  SetBackend(nullptr);
  RunCase(state);
  SetBackend(saved);
}
BENCHMARK(BM_LayoutLoadHeadless)->Unit(benchmark::kMillisecond);

void BM_LayoutLoadQt(benchmark::State& state) {
  static QApplication* app = nullptr;
  static qt::QtBackend* backend = nullptr;
  if (!app) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_LayoutLoadBench";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    backend = new qt::QtBackend();
  }
  Backend* saved = GetBackend();
  SetBackend(backend);
  RunCase(state);
  SetBackend(saved);
}
BENCHMARK(BM_LayoutLoadQt)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_measuredNothing) {
    std::fprintf(stderr, "bench_LayoutLoadBench: a run placed no panel, so it measured nothing\n");
    return 1;
  }
  return 0;
}
