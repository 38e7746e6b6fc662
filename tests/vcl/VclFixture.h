#pragma once
// Shared set-up of the headless component tests: a form, scripted dialogs and a virtual clock.
#include <gtest/gtest.h>

#include <memory>

#include "vcl/Clock.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

namespace vcltest {

class TTestForm : public vcl::TForm {
 public:
  VCL_CLASS(TTestForm)
  explicit TTestForm(vcl::TComponent* owner) : vcl::TForm(owner) {}
};

// A subclass of TPanel with a class name of its own, as the window's group panels have.
class TGroupPanel : public vcl::TPanel {
 public:
  VCL_CLASS(TGroupPanel)
  using vcl::TPanel::TPanel;
};

class VclTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vcl::Application->SetDialogs(&dialogs);
    form = std::make_unique<TTestForm>(nullptr);
    form->Name = "Form_Test";
  }
  void TearDown() override {
    form.reset();
    // Nothing a test posted may leak into the next one.
    vcl::Application->ProcessMessages();
    vcl::Application->SetDialogs(nullptr);
  }
  template <typename T>
  T* Make(vcl::TWinControl* parent, const std::string& name = {}) {
    auto* c = new T(form.get());
    if (!name.empty()) c->Name = name;
    if constexpr (std::is_base_of_v<vcl::TControl, T>) c->Parent = parent;
    return c;
  }

  vcl::VirtualClock clock;
  vcl::ScopedClock useClock{&clock};
  vcl::ScriptedDialogs dialogs;
  std::unique_ptr<TTestForm> form;
};

}  // namespace vcltest
