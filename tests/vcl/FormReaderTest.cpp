// Form files: the window's design as text, read into a form.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "VclFixture.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/FormReader.h"
#include "vcl/Grids.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

using namespace vcl;
using vcltest::TGroupPanel;
using vcltest::VclTest;

namespace {

// Holds a second form named like the header "object Form_Test", which a load requires. It is built
// by an immediately invoked lambda, owned by the unique_ptr and destroyed with the holder.
struct TTestFormHolder {
  std::unique_ptr<vcltest::TTestForm> form = [] {
    auto f = std::make_unique<vcltest::TTestForm>(nullptr);
    f->Name = "Form_Test";
    return f;
  }();
};

// SetUp registers named handlers on the form before any load, so On... lines in form files can
// bind to them by name. Each handler appends to events so a test can check which ran and in what
// order.
class FormReader : public VclTest {
 protected:
  void SetUp() override {
    VclTest::SetUp();
    // The handler's type must match the event it is bound to. OnKeyDown needs a TKeyEvent, and a
    // mismatch is a load error (the "TKeyEvent" case below).
    form->RegisterHandler("Edit_UHighOFFKeyDown", TKeyEvent([this](TObject* s, WORD& k, TShiftState) {
                            events.push_back(static_cast<TComponent*>(s)->Name.Get() + " key " + std::to_string(k));
                          }));
    form->RegisterHandler("Radio_RemoteONClick", TNotifyEvent([this](TObject* s) {
                            events.push_back(static_cast<TComponent*>(s)->Name.Get() + " click");
                          }));
    form->RegisterHandler("Pop_Click", TNotifyEvent([this](TObject* s) {
                            // The sender's Tag lets one handler serve several menu items;
                            // Pop_Output1 logs "pop 103".
                            events.push_back("pop " + std::to_string(static_cast<TComponent*>(s)->Tag));
                          }));
    form->RegisterHandler("Combo_SelectModeChange", TNotifyEvent([this](TObject*) { events.push_back("mode"); }));
    form->RegisterHandler("FormClose", TCloseEvent([this](TObject*, TCloseAction&) { events.push_back("close"); }));
    form->RegisterHandler("TreeViewChange", TTVChangedEvent([this](TObject*, TTreeNode*) { events.push_back("tree"); }));
  }
  std::vector<std::string> events;
};

// Shared design text. Blocks are nested "object Name: Class ... end", '' is a quote inside a
// string, #n is a character code, + joins the next string line, [ ] is a set, < > holds collection
// items and ( ) a string list.
const char* kMainForm = R"(object Form_Test: TTestForm
  Caption = 'Helvion V7.1'
  ClientWidth = 1106
  ClientHeight = 741
  Color = clWhite
  Font.Name = 'Tahoma'
  Font.Height = -11
  WindowState = wsMaximized
  OnClose = FormClose
  object Group_Top: TGroupBox
    Align = alTop
    Height = 75
    Color = clSkyBlue
    object Combo_SelectMode: TComboBox
      Left = 8
      Top = -6
      Style = csDropDownList
      ItemIndex = 1
      Items.Strings = (
        'MoonRiver'
        'Standard')
      OnChange = Combo_SelectModeChange
    end
    object Radio_RemoteON: TRadioButton
      Caption = 'ON'
      Checked = True
      OnClick = Radio_RemoteONClick
    end
  end
  object PageControl: TPageControl
    Align = alClient
    ActivePage = TabSheet2
    PopupMenu = ScrollPopMenu
    object TabSheet1: TTabSheet
      PageControl = PageControl
      Caption = 'Main'
      object Scroll_Page1: TScrollBox
        Align = alClient
        object Group_Version: TPanel
          Left = 8
          Top = 8
          Width = 330
          Height = 150
          Tag = 150
          BevelOuter = bvNone
          object Label_DSP_Rev: TLabel
            Left = 120
            Top = 40
            Caption = 'V0.00'
            Font.Color = $00FF0000
            Font.Style = [fsBold, fsItalic]
          end
          object Edit_UHighOFF: TEdit
            Text = 'It''s'#13#10'two' +
              ' lines '#$263A
            OnKeyDown = Edit_UHighOFFKeyDown
          end
        end
      end
    end
    object TabSheet2: TTabSheet
      PageControl = PageControl
      TabVisible = False
      Caption = #26085#26412
    end
  end
  object StatusBar: TStatusBar
    Panels = <
      item
        Width = 45
      end
      item
        Width = 75
        Text = 'closed'
      end>
  end
  object TreeView: TTreeView
    OnChange = TreeViewChange
  end
  object List_Event: TRichEdit
    Lines.Strings = (
      'first'
      'second')
  end
  object Grid_Dev: TStringGrid
    ColCount = 11
    RowCount = 2
    FixedCols = 1
    Options = [goFixedVertLine, goRowSelect]
  end
  object Timer_Wait: TTimer
    Interval = 1000
  end
  object ScrollPopMenu: TPopupMenu
    AutoPopup = False
    object Pop_Main: TMenuItem
      Caption = 'Main Page'
      object Pop_Output1: TMenuItem
        Caption = '1. Output 1'
        Tag = 103
        OnClick = Pop_Click
      end
    end
  end
end
)";

TEST_F(FormReader, ReadsEveryKindOfValue) {
  LoadFormText(form.get(), kMainForm, "forms/Main.hfm");
  EXPECT_EQ(form->Caption.Get(), "Helvion V7.1");
  // ClientWidth 1106 is read back as Width 1106.
  EXPECT_EQ(form->Width.Get(), 1106);
  EXPECT_EQ(form->Color.Get(), clWhite);
  // Font.Height -11 is read as point size 8.
  EXPECT_EQ(form->Font->Size.Get(), 8);
  EXPECT_EQ(form->WindowState.Get(), wsMaximized);

  auto* top = form->Bind<TGroupBox>("Group_Top");
  EXPECT_EQ(top->Align.Get(), alTop);
  // No Width is given; alTop stretches the box to the form's 1106.
  EXPECT_EQ(top->Width.Get(), 1106);
  EXPECT_EQ(top->Color.Get(), clSkyBlue);
  auto* combo = form->Bind<TComboBox>("Combo_SelectMode");
  EXPECT_EQ(combo->Parent.Get(), top);
  EXPECT_EQ(combo->Top.Get(), -6);
  EXPECT_EQ(combo->Style.Get(), csDropDownList);
  EXPECT_EQ(combo->Items->Count(), 2);
  EXPECT_EQ(combo->ItemIndex.Get(), 1);  // the index written before its items still applies
  EXPECT_EQ(combo->Text.Get(), "Standard");
  EXPECT_TRUE(form->Bind<TRadioButton>("Radio_RemoteON")->Checked.Get());

  auto* pc = form->Bind<TPageControl>("PageControl");
  ASSERT_EQ(pc->PageCount(), 2);
  EXPECT_EQ(pc->ActivePage.Get(), form->Bind<TTabSheet>("TabSheet2"));  // named before the sheet existed
  // The active sheet has TabVisible = False, and TabIndex is -1.
  EXPECT_EQ(pc->TabIndex(), -1);
  EXPECT_EQ(pc->Pages(1)->Caption.Get(), "\xE6\x97\xA5\xE6\x9C\xAC");  // #26085#26412
  // PopupMenu names ScrollPopMenu, which appears later in the file, yet the reference still
  // resolves.
  EXPECT_EQ(pc->PopupMenu, form->FindComponent("ScrollPopMenu"));

  auto* group = form->Bind<TPanel>("Group_Version");
  // The panel's parent is the scroll box it is nested in, not the tab sheet around that.
  EXPECT_EQ(group->Parent.Get(), form->FindComponent("Scroll_Page1"));
  EXPECT_EQ(group->Tag.Get(), 150);
  EXPECT_EQ(group->BevelOuter.Get(), bvNone);
  auto* label = form->Bind<TLabel>("Label_DSP_Rev");
  EXPECT_EQ(label->Caption.Get(), "V0.00");
  EXPECT_EQ(label->Font->Color.Get(), clBlue);
  EXPECT_EQ(label->Font->Style.Get(), static_cast<TFontStyles>(fsBold | fsItalic));
  // '' gives one quote, #13#10 gives CR LF, and + joins the string on the next line.
  EXPECT_EQ(form->Bind<TEdit>("Edit_UHighOFF")->Text.Get(), "It's\r\ntwo lines \xE2\x98\xBA");

  auto* bar = form->Bind<TStatusBar>("StatusBar");
  ASSERT_EQ(bar->PanelCount(), 2);
  // Panels is indexed from zero, so 1 is the second item, with Width 75.
  EXPECT_EQ(bar->Panels(1).Width, 75);
  EXPECT_EQ(bar->Panels(1).Text, "closed");
  EXPECT_EQ(form->Bind<TRichEdit>("List_Event")->Lines->Count(), 2);
  auto* grid = form->Bind<TStringGrid>("Grid_Dev");
  EXPECT_EQ(grid->ColCount.Get(), 11);
  // The set is stored as a bit mask, with the two listed options at bits 0 and 12.
  EXPECT_EQ(grid->Options.Get(), (1u << 0) | (1u << 12));
  EXPECT_EQ(form->Bind<TTimer>("Timer_Wait")->Interval.Get(), 1000);
  auto* menu = form->Bind<TPopupMenu>("ScrollPopMenu");
  EXPECT_FALSE(menu->AutoPopup);
  ASSERT_EQ(menu->Items()->Count(), 1);
  // FindByTag searches below the top level, finding Pop_Output1 under Pop_Main by Tag 103.
  EXPECT_EQ(menu->Items()->FindByTag(103), form->FindComponent("Pop_Output1"));

  // Creation order is file order, everything owned by the form.
  std::vector<std::string> names;
  // Components lists nested controls and menu items too, since the form owns them whatever their
  // parent.
  for (int i = 0; i < form->ComponentCount(); ++i) names.push_back(form->Components(i)->Name.Get());
  EXPECT_EQ(names, (std::vector<std::string>{"Group_Top", "Combo_SelectMode", "Radio_RemoteON", "PageControl",
                                             "TabSheet1", "Scroll_Page1", "Group_Version", "Label_DSP_Rev",
                                             "Edit_UHighOFF", "TabSheet2", "StatusBar", "TreeView", "List_Event",
                                             "Grid_Dev", "Timer_Wait", "ScrollPopMenu", "Pop_Main", "Pop_Output1"}));
}

TEST_F(FormReader, EventsAreBoundByNameAndNeverRunWhileLoading) {
  LoadFormText(form.get(), kMainForm, "Main.hfm");
  EXPECT_TRUE(events.empty());  // Checked = True with an OnClick handler raised nothing
  form->Bind<TEdit>("Edit_UHighOFF")->KeyDown(VK_RETURN);
  // Unchecking from code first makes the following UserClick a real change, so its OnClick runs.
  form->Bind<TRadioButton>("Radio_RemoteON")->Checked = false;
  form->Bind<TRadioButton>("Radio_RemoteON")->UserClick();
  // The combo has no OnSelect, so the choice raises OnChange, logged as "mode".
  form->Bind<TComboBox>("Combo_SelectMode")->SelectItem(0);
  static_cast<TMenuItem*>(form->FindComponent("Pop_Output1"))->Click();
  form->Close();
  auto* tree = form->Bind<TTreeView>("TreeView");
  tree->ClickNode(tree->Items->Add(nullptr, "Inverters"));
  EXPECT_EQ(events, (std::vector<std::string>{"Edit_UHighOFF key 13", "Radio_RemoteON click", "mode", "pop 103",
                                              "close", "tree"}));
  // The form keeps what it bound, in file order, so a check can hold the code against the files.
  const std::vector<TForm::BoundEvent> bound = {{"Form_Test", "OnClose", "FormClose"},
                                                {"Combo_SelectMode", "OnChange", "Combo_SelectModeChange"},
                                                {"Radio_RemoteON", "OnClick", "Radio_RemoteONClick"},
                                                {"Edit_UHighOFF", "OnKeyDown", "Edit_UHighOFFKeyDown"},
                                                {"TreeView", "OnChange", "TreeViewChange"},
                                                {"Pop_Output1", "OnClick", "Pop_Click"}};
  // Each entry is component, event and handler in file order, with the form's own OnClose first.
  EXPECT_EQ(form->BoundEvents(), bound);
  // Six names, one per handler registered in SetUp, come back sorted.
  const std::vector<std::string> names = form->HandlerNames();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(names.size(), 6u);
}

// Several files load in order into one form, and a reference may name a component that a later
// file in the same set defines.
TEST_F(FormReader, SeveralFilesMakeOneForm) {
  // A directory per process keeps parallel runs of the test binary apart.
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("multi_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The page file names a menu that only the next file defines, and places its panel by a Parent line.
  std::ofstream(dir / "Main.hfm") << "object Form_Test: TTestForm\n  object Scroll_Page1: TScrollBox\n  end\nend\n";
  std::ofstream(dir / "Page1.hfm") << "object Form_Test: TTestForm\n"
                                      "  object Group_Status: TPanel\n"
                                      "    Parent = Scroll_Page1\n"
                                      "    Top = 170\n"
                                      "    PopupMenu = ScrollPopMenu\n"
                                      "    object Label_InvStatus: TLabel\n"
                                      "      Caption = 'State'\n"
                                      "    end\n"
                                      "  end\n"
                                      "end\n";
  std::ofstream(dir / "Menu.hfm") << "object Form_Test: TTestForm\n  object ScrollPopMenu: TPopupMenu\n  end\nend\n";
  LoadFormFiles(form.get(), {(dir / "Main.hfm").string(), (dir / "Page1.hfm").string(), (dir / "Menu.hfm").string()});
  auto* status = form->Bind<TPanel>("Group_Status");
  EXPECT_EQ(status->Parent.Get(), form->FindComponent("Scroll_Page1"));
  EXPECT_EQ(status->PopupMenu, form->FindComponent("ScrollPopMenu"));
  EXPECT_EQ(form->Bind<TLabel>("Label_InvStatus")->Parent.Get(), status);
  // Four components: Scroll_Page1, Group_Status, Label_InvStatus and ScrollPopMenu.
  EXPECT_EQ(form->ComponentCount(), 4);

  // Loaded alone, the page file cannot find the menu, and what it made is removed again.
  TTestFormHolder other;
  LoadFormFile(other.form.get(), (dir / "Main.hfm").string());
  EXPECT_THROW(LoadFormFile(other.form.get(), (dir / "Page1.hfm").string()), Exception);
  // Only Scroll_Page1 from Main.hfm remains.
  EXPECT_EQ(other.form->ComponentCount(), 1);
  std::filesystem::remove_all(dir);
}

TEST_F(FormReader, ProgramClassesAndParentLine) {
  // The factory lets a form file create a class by this name. Library classes such as TStringGrid
  // are known without registering.
  RegisterComponentClass("TGroupPanel", [](TComponent* owner) { return new TGroupPanel(owner); });
  EXPECT_TRUE(IsComponentClassRegistered("TGroupPanel"));
  EXPECT_TRUE(IsComponentClassRegistered("TStringGrid"));
  LoadFormText(form.get(), kMainForm, "Main.hfm");
  // A second text loads into the same form, and its Parent line places the new panel inside
  // Scroll_Page1 from the first load.
  LoadFormText(form.get(), R"(object Form_Test: TTestForm
  object Group_Status: TGroupPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 170
    Tag = 300
    PopupMenu = ScrollPopMenu
    object Label_InvStatus: TLabel
      Caption = 'State'
    end
  end
end
)",
               "Page1.hfm");
  auto* status = form->FindComponent("Group_Status");
  ASSERT_NE(status, nullptr);
  EXPECT_STREQ(status->ClassName(), "TGroupPanel");
  auto* panel = static_cast<TGroupPanel*>(status);
  EXPECT_EQ(panel->Parent.Get(), form->FindComponent("Scroll_Page1"));
  EXPECT_EQ(panel->Top.Get(), 170);
  EXPECT_EQ(panel->Tag.Get(), 300);  // properties of the library class it derives from
  EXPECT_EQ(form->Bind<TLabel>("Label_InvStatus")->Parent.Get(), panel);
  // The nested label is the last component created.
  EXPECT_EQ(form->Components(form->ComponentCount() - 1)->Name.Get(), "Label_InvStatus");
}

// Picture.FileName is resolved relative to the form file's own directory, and a picture that
// cannot be loaded fails the load.
TEST_F(FormReader, FilesOnDiskAndPicturesBesideThem) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("forms_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "img");
  // A 1 x 1 24-bit picture, red.
  const unsigned char bmp[58] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0,
                                 24, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0};
  // Binary mode writes the bytes unchanged.
  std::ofstream(dir / "img" / "dot.bmp", std::ios::binary).write(reinterpret_cast<const char*>(bmp), sizeof bmp);
  std::ofstream(dir / "Top.hfm") << "object Form_Test: TTestForm\n  object Image_SyncClock: TImage\n"
                                    "    Picture.FileName = 'img/dot.bmp'\n  end\nend\n";
  std::ofstream(dir / "Bad.hfm") << "object Form_Test: TTestForm\n  object Image_X: TImage\n"
                                    "    Picture.FileName = 'img/none.bmp'\n  end\nend\n";
  LoadFormFiles(form.get(), {(dir / "Top.hfm").string()});
  auto* image = form->Bind<TImage>("Image_SyncClock");
  EXPECT_EQ(image->Picture->Bitmap->GetPixel(0, 0), clRed);
  try {
    LoadFormFile(form.get(), (dir / "Bad.hfm").string());
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("Bad.hfm:3:"), std::string::npos) << e.what();
  }
  EXPECT_THROW(LoadFormFile(form.get(), (dir / "Missing.hfm").string()), Exception);
  std::filesystem::remove_all(dir);
}

struct BadForm {
  const char* text;
  const char* message;  // what the error must contain, after "Bad.hfm:<line>:"
  // The line, counted from 1, that must appear in the message prefix.
  int line;
};

// Existing and the handler "Notify" are set up first, so the "already exists" and
// wrong-handler-type cases have something to collide with. Every failure must start with
// "Bad.hfm:<line>: ", contain its text, and leave only Existing behind.
TEST_F(FormReader, ErrorsNameFileAndLineAndLeaveTheFormAsItWas) {
  form->RegisterHandler("Notify", TNotifyEvent([](TObject*) {}));
  LoadFormText(form.get(), "object Form_Test: TTestForm\n  object Existing: TPanel\n  end\nend\n", "Base.hfm");
  const std::vector<BadForm> cases{
      {"object Form_Test: TTestForm\n  object P: TPanel\n    Left = 1\n", "missing 'end'", 4},
      {"object Form_Test: TTestForm\n  object P: TFoo\n  end\nend\n", "unknown class TFoo", 2},
      {"object Form_Test: TTestForm\n  object P: TPanel\n    Flavour = 3\n  end\nend\n", "unknown property Flavour", 3},
      {"object Form_Test: TTestForm\n  object P: TPanel\n    OnClick = Nowhere\n  end\nend\n", "no handler named Nowhere", 3},
      {"object Form_Test: TTestForm\n  object E: TEdit\n    OnKeyDown = Notify\n  end\nend\n", "TKeyEvent", 3},
      {"object Form_Test: TTestForm\n  object P: TPanel\n    Left = 'x'\n  end\nend\n", "expected an integer", 3},
      {"object Form_Test: TTestForm\n  object P: TPanel\n    Left = 99999999999\n  end\nend\n", "out of range", 3},
      {"object Form_Test: TTestForm\n  object P: TPanel\n    Align = alMiddle\n  end\nend\n", "alClient", 3},
      {"object Form_Test: TTestForm\n  object P: TPanel\n    Caption = 'open\n  end\nend\n", "unterminated string", 3},
      {"object Form_Test: TTestForm\n  object P: TPanel\n    Caption = 'a' +\n  end\nend\n", "string after '+'", 4},
      {"object Form_Test: TTestForm\n  object Existing: TPanel\n  end\nend\n", "already exists", 2},
      {"object Form_Test: TOtherForm\nend\n", "class TOtherForm", 1},
      {"object Form_Other: TTestForm\nend\n", "form Form_Other", 1},
      {"  Left = 3\n", "starts with", 1},
      {"object Form_Test: TTestForm\nend\nend\n", "text after", 3},
      {"object Form_Test: TTestForm\n  object P: TPanel\n    PopupMenu = Nothing\n  end\nend\n", "names Nothing", 3},
      {"object Form_Test: TTestForm\n  object P: TPanel\n    PopupMenu = Existing\n  end\nend\n", "a TPanel", 3},
      {"object Form_Test: TTestForm\n  object T: TTimer\n    object L: TLabel\n    end\n  end\nend\n", "cannot hold", 3},
      {"object Form_Test: TTestForm\n  object P: TPanel\n    Parent = Ghost\n  end\nend\n", "names Ghost", 3},
      // A control placed inside itself, directly or through its children, would hang every walk up.
      {"object Form_Test: TTestForm\n  object P: TPanel\n  end\n  Parent = P\nend\n", "own parent", 4},
      {"object Form_Test: TTestForm\n  object P: TPanel\n    object Q: TPanel\n    end\n    Parent = Q\n  end\nend\n",
       "own parent", 5},
      {"object Form_Test: TTestForm\n  object P: TPanel\n    Picture.Data = {0A0B}\n  end\nend\n", "binary", 3},
      {"object Form_Test: TTestForm\n  object P: TPanel\n    Left = @\n  end\nend\n", "unexpected character", 3},
      {"object Form_Test: TTestForm\n  object P: TPanel\n    Caption = #55357\n  end\nend\n", "unpaired", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      LoadFormText(form.get(), c.text, "Bad.hfm");
      ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
      const std::string m = e.what();
      // rfind from position 0 returning 0 means the message starts with the prefix.
      EXPECT_EQ(m.rfind("Bad.hfm:" + std::to_string(c.line) + ": ", 0), 0u) << m;
      EXPECT_NE(m.find(c.message), std::string::npos) << m;
    }
    // What the failed file made is gone again.
    ASSERT_EQ(form->ComponentCount(), 1);
    EXPECT_EQ(form->ControlCount(), 1);
  }
}

// 300 panels, each with 9 labels, inside one scroll box: 1 + 300 × 10 = 3001 components.
TEST_F(FormReader, ThousandsOfComponentsLoadWithNamesIndexed) {
  std::string text = "object Form_Test: TTestForm\n  object Scroll_Page1: TScrollBox\n";
  for (int g = 0; g < 300; ++g) {
    text += "    object Group_" + std::to_string(g) + ": TPanel\n      Tag = " + std::to_string(25 + g) +
            "\n      Height = 40\n      Visible = False\n";
    for (int i = 0; i < 9; ++i)
      text += "      object Label_" + std::to_string(g) + "_" + std::to_string(i) + ": TLabel\n        Caption = '" +
              std::to_string(i) + "'\n        Font.Color = clBlue\n      end\n";
    text += "    end\n";
  }
  text += "  end\nend\n";
  LoadFormText(form.get(), text, "Big.hfm");
  ASSERT_EQ(form->ComponentCount(), 1 + 300 * 10);
  // The lower-case name still finds Label_299_8, so lookup ignores case.
  EXPECT_EQ(form->Bind<TLabel>("label_299_8")->Caption.Get(), "8");
  // Group 150 got Tag 25 + 150 = 175.
  EXPECT_EQ(form->Bind<TPanel>("Group_150")->Tag.Get(), 175);
  // Only the 300 panels are direct children; the labels belong to the panels.
  EXPECT_EQ(form->Bind<TScrollBox>("Scroll_Page1")->ControlCount(), 300);
}

}  // namespace
