// Every handler the window has is reachable by the user: each handler a form file names exists and is
// bound to that component's event, and each handler the code registers or defines for a control is
// named by some form file. Handlers that stay unbound on purpose are listed here with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AppFixture.h"

namespace {

using HandlerBinding = apptest::MainWindowTest;

// Handlers written for controls whose pages or features are not on the window yet.
struct UnboundHandler {
  const char* Name;
  const char* Reason;
};
// Empty today: every handler written so far has its control on the window.
const std::vector<UnboundHandler>& Unbound() {
  static const std::vector<UnboundHandler> list = {};
  return list;
}

// The event properties the form files bind, read from their text: component, event, handler. Objects
// nest with "object ... end"; collection items ("item ... end") nest inside them.
std::vector<vcl::TForm::BoundEvent> EventsInFormFiles(const std::vector<std::string>& files) {
  const std::regex object(R"(^\s*(object|inherited|inline)\s+([A-Za-z_][A-Za-z0-9_]*)\s*:)");
  const std::regex item(R"(^\s*item\s*$)");
  const std::regex end(R"(^\s*end\s*>?\s*$)");
  const std::regex event(R"(^\s*(On[A-Za-z]+)\s*=\s*([A-Za-z_][A-Za-z0-9_]*)\s*$)");
  std::vector<vcl::TForm::BoundEvent> events;
  for (const std::string& path : files) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<std::string> stack;
    std::string line;
    while (std::getline(in, line)) {
      std::smatch m;
      if (std::regex_search(line, m, object)) stack.push_back(m[2].str());
      else if (std::regex_search(line, item)) stack.push_back("");
      else if (std::regex_search(line, end)) {
        if (!stack.empty()) stack.pop_back();
      } else if (std::regex_search(line, m, event)) {
        EXPECT_FALSE(stack.empty() || stack.back().empty()) << path << ": " << line;
        if (!stack.empty()) events.push_back({stack.back(), m[1].str(), m[2].str()});
      }
    }
    EXPECT_TRUE(stack.empty()) << path << " leaves objects open";
  }
  return events;
}

// Events a handler of a control is named after (the control's name, then one of these).
const char* const kEventSuffixes[] = {
    "DblClick",  "Click",      "KeyDown",   "KeyUp",     "KeyPress",  "Exit",       "Enter",
    "Change",    "Select",     "MouseDown", "MouseUp",   "MouseMove", "MouseEnter", "MouseLeave",
    "Timer",     "Resize",     "Show",      "Hide",      "Close",     "Create",     "ShortCut",
    "DropFiles", "DrawCell",   "SelectCell", "Popup",    "DragDrop",  "DragOver",   "Scroll",
    "DropDown",  "Paint",      "Changing"};

// Functions and methods of the program's own code that take a sender and are named after a component
// of the window and an event: the handlers the code defines, whether or not it registers them.
std::set<std::string> HandlersDefinedInSources(const vcl::TForm& form) {
  const std::regex definition(
      R"(\b(?:void|int)\s+(?:TForm_Main::)?([A-Za-z_][A-Za-z0-9_]*)\s*\(([^)]*)\)\s*(?:const\s*)?\{)");
  std::set<std::string> names;
  for (const char* folder : {"app", "entry", "profiles", "blocks", "upgrade", "datafiles"}) {
    const std::filesystem::path root = std::filesystem::path(HELVION_SOURCE_DIR) / folder;
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec)) {
      if (entry.path().extension() != ".cpp") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      for (std::sregex_iterator it(source.begin(), source.end(), definition), endIt; it != endIt; ++it) {
        const std::string name = (*it)[1].str();
        if ((*it)[2].str().find("TObject") == std::string::npos) continue;
        for (const char* suffix : kEventSuffixes) {
          const std::string s = suffix;
          if (name.size() <= s.size() || name.compare(name.size() - s.size(), s.size(), s) != 0) continue;
          const std::string control = name.substr(0, name.size() - s.size());
          if (control == "Form" || form.FindComponent(control)) {
            names.insert(name);
            break;
          }
        }
      }
    }
  }
  return names;
}

TEST_F(HandlerBinding, EveryHandlerAFormNamesExistsAndIsBound) {
  TForm_Main* form = MakeWindow();
  std::vector<vcl::TForm::BoundEvent> named = EventsInFormFiles(MainFormFiles(HELVION_SOURCE_DIR "/forms"));
  ASSERT_FALSE(named.empty());
  for (const auto& e : named) {
    EXPECT_NE(form->FindHandler(e.Handler), nullptr) << e.Component << "." << e.Event << " = " << e.Handler;
    // The top object of a file is the form itself.
    EXPECT_TRUE(e.Component == form->Name.Get() || form->FindComponent(e.Component)) << e.Component;
  }
  std::vector<vcl::TForm::BoundEvent> bound = form->BoundEvents();
  std::sort(named.begin(), named.end());
  std::sort(bound.begin(), bound.end());
  EXPECT_EQ(bound, named) << "every event a form file names is bound to that component, and nothing else is";
}

TEST_F(HandlerBinding, EveryHandlerTheCodeHasIsNamedByAForm) {
  TForm_Main* form = MakeWindow();
  std::set<std::string> named;
  for (const auto& e : EventsInFormFiles(MainFormFiles(HELVION_SOURCE_DIR "/forms"))) named.insert(e.Handler);
  std::map<std::string, std::string> unbound;
  for (const UnboundHandler& u : Unbound()) {
    EXPECT_TRUE(unbound.emplace(u.Name, u.Reason).second) << "listed twice: " << u.Name;
    EXPECT_GT(std::string(u.Reason).size(), 10u) << u.Name << " needs its reason";
  }

  const std::vector<std::string> registered = form->HandlerNames();
  const std::set<std::string> defined = HandlersDefinedInSources(*form);
  // The scan must see the handlers it is there for, or it proves nothing.
  for (const char* known : {"TreeViewDblClick", "Btn_ScanIDClick", "Edit_StartIDExit", "Combo_COMEnter"})
    EXPECT_TRUE(defined.count(known)) << "the source scan misses " << known;

  std::set<std::string> all(registered.begin(), registered.end());
  all.insert(defined.begin(), defined.end());
  std::vector<std::string> missing;
  for (const std::string& h : all)
    if (!named.count(h) && !unbound.count(h)) missing.push_back(h);
  EXPECT_TRUE(missing.empty()) << "handlers no form binds: " << ::testing::PrintToString(missing);

  // The list stays honest: each entry is a handler of the code that no form names yet.
  for (const auto& [name, reason] : unbound) {
    EXPECT_TRUE(all.count(name)) << name << " is listed as unbound but the code has no such handler";
    EXPECT_FALSE(named.count(name)) << name << " is listed as unbound but a form binds it";
  }
}

// Handlers defined in code but never registered cannot be bound by any form: a registered name is
// what the form reader looks up.
TEST_F(HandlerBinding, EveryHandlerTheCodeDefinesIsRegistered) {
  TForm_Main* form = MakeWindow();
  for (const std::string& h : HandlersDefinedInSources(*form))
    EXPECT_NE(form->FindHandler(h), nullptr) << h << " is written but never registered with the window";
}

}  // namespace
