// Time to create and show a form the size of the main window: 167 group panels with their labels, edits
// and combo boxes, about 3,000 components, headless and with the Qt backend (offscreen platform).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/QtBackend.h"

namespace {

using namespace vcl;

constexpr int kPanels = 167;

class TBenchForm : public TForm {
 public:
  VCL_CLASS(TBenchForm)
  explicit TBenchForm(TComponent* owner) : TForm(owner) {}
};

// One group panel: 8 labels, 6 edits and 3 combo boxes, as the monitor pages hold them.
void AddGroup(TForm* form, TWinControl* parent, int index) {
  auto* panel = new TPanel(form);
  panel->Name = "Group_" + std::to_string(index);
  panel->Parent = parent;
  panel->SetBounds(8 + (index % 4) * 340, 8 + (index / 4) * 160, 330, 150);
  panel->Color = clWhite;
  for (int i = 0; i < 8; ++i) {
    auto* l = new TLabel(form);
    l->Parent = panel;
    l->SetBounds(6, 6 + i * 17, 110, 13);
    l->Caption = "Value " + std::to_string(i) + " && more";
  }
  for (int i = 0; i < 6; ++i) {
    auto* e = new TEdit(form);
    e->Parent = panel;
    e->SetBounds(120, 6 + i * 22, 80, 21);
    e->Text = std::to_string(index * 10 + i);
  }
  for (int i = 0; i < 3; ++i) {
    auto* c = new TComboBox(form);
    c->Parent = panel;
    c->Style = csDropDownList;
    c->SetBounds(210, 6 + i * 26, 110, 21);
    c->Items->Assign(std::vector<std::string>{"Off", "On", "Auto"});
    c->ItemIndex = i;
  }
}

TForm* BuildForm() {
  auto* form = new TBenchForm(nullptr);
  form->SetBounds(0, 0, 1106, 741);
  form->Color = clWhite;
  auto* box = new TScrollBox(form);
  box->Parent = form;
  box->Align = alClient;
  for (int i = 0; i < kPanels; ++i) AddGroup(form, box, i);
  return form;
}

void RunCreateAndShow(benchmark::State& state) {
  int components = 0;
  for (auto _ : state) {
    TForm* form = BuildForm();
    form->Show();
    Application->ProcessMessages();  // under Qt: layout and the first paint of the window
    components = form->ComponentCount();
    state.PauseTiming();
    delete form;
    Application->ProcessMessages();
    state.ResumeTiming();
  }
  state.counters["components"] = components;
}

void BM_FormCreateHeadless(benchmark::State& state) {
  Backend* saved = GetBackend();
  SetBackend(nullptr);
  RunCreateAndShow(state);
  SetBackend(saved);
}
BENCHMARK(BM_FormCreateHeadless)->Unit(benchmark::kMillisecond);

void BM_FormCreateQt(benchmark::State& state) {
  static QApplication* app = nullptr;
  static qt::QtBackend* backend = nullptr;
  if (!app) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_FormCreateBench";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    backend = new qt::QtBackend();
  }
  Backend* saved = GetBackend();
  SetBackend(backend);
  RunCreateAndShow(state);
  SetBackend(saved);
}
BENCHMARK(BM_FormCreateQt)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
