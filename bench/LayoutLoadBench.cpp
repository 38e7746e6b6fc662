// Time to load one page layout file (159 sections) into the real main window and put its panels on
// the page shown, headless and with the Qt backend (offscreen platform). Each iteration loads the
// shipped engineering Main page onto the other of two tabs, so every placed panel changes parent.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/FormMain.h"
#include "common/ProgramPaths.h"
#include "profiles/PageLayout.h"
#include "vcl/Forms.h"
#include "vcl/qt/QtBackend.h"

namespace {

using namespace vcl;

std::string SourceFolder() {
  if (const char* s = std::getenv("HELVION_SOURCE_DIR"); s && *s) return s;
  return std::filesystem::path(__FILE__).parent_path().parent_path().string();
}

std::unique_ptr<TForm_Main> MakeWindow() {
  FormFilesFolder = SourceFolder() + "/forms";
  auto form = std::make_unique<TForm_Main>(nullptr);
  form->UseSingleInstance = false;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* p = dynamic_cast<TPanel*>(form->Components(i));
    if (p && p->Tag > 0) {
      p->Height = 40;
      p->Visible = false;
    }
  }
  return form;
}

void RunLoad(benchmark::State& state, TForm_Main& form) {
  SettingFilePath = SourceFolder() + "/data/Engineer/" + LayoutFileName(0);
  int tab = 0;
  int shown = 0;
  for (auto _ : state) {
    form.PageControl->SetActivePageIndex(tab);
    LoadCurrentPageLayout(form);
    Application->ProcessMessages();  // under Qt: the re-parented widgets laid out
    tab ^= 1;
  }
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* p = dynamic_cast<TPanel*>(form.Components(i));
    shown += p && p->Tag > 0 && p->Visible;
  }
  state.counters["panels_shown"] = shown;
}

void BM_LayoutLoadHeadless(benchmark::State& state) {
  Backend* saved = GetBackend();
  SetBackend(nullptr);
  auto form = MakeWindow();
  RunLoad(state, *form);
  form.reset();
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
  auto form = MakeWindow();
  form->Show();
  Application->ProcessMessages();
  RunLoad(state, *form);
  form->Hide();
  form.reset();
  Application->ProcessMessages();
  SetBackend(saved);
}
BENCHMARK(BM_LayoutLoadQt)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
