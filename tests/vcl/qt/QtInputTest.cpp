// User input on the widgets becomes the components' events, in the library's order and only once.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include "QtFixture.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

using namespace vcl;
using qttest::QtBackend;

namespace {
// Records the mouse and click events of a control into the log.
void Trace(TControl* c, std::vector<std::string>& log) {
  c->OnMouseDown = [&log](TObject*, TMouseButton b, TShiftState s, int, int) {
    log.push_back(std::string("down") + (b == mbRight ? "R" : "") + (s & ssDouble ? "2" : ""));
  };
  c->OnMouseUp = [&log](TObject*, TMouseButton b, TShiftState, int, int) {
    log.push_back(std::string("up") + (b == mbRight ? "R" : ""));
  };
  c->OnClick = [&log](TObject*) { log.push_back("click"); };
  c->OnDblClick = [&log](TObject*) { log.push_back("dbl"); };
}
using Log = std::vector<std::string>;
}  // namespace

TEST_F(QtBackend, CheckBoxMouseDownSeesOldState) {
  auto* check = Make<TCheckBox>(form, 10, 10, 100, 17);
  Trace(check, log);
  bool stateAtDown = true;
  check->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
    stateAtDown = check->Checked;
    log.push_back("down");
  };
  ShowForm();
  Click(W(check));
  EXPECT_FALSE(stateAtDown);
  EXPECT_TRUE(check->Checked.Get());
  EXPECT_TRUE(Q_<QCheckBox>(check)->isChecked());
  EXPECT_EQ(log, (Log{"down", "click", "up"}));
  // The widget never toggles itself: a second click goes back, with one click event each time.
  Click(W(check));
  EXPECT_FALSE(check->Checked.Get());
  EXPECT_FALSE(Q_<QCheckBox>(check)->isChecked());
  EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 2);
}

TEST_F(QtBackend, RadioButtonsStayExclusiveThroughTheComponent) {
  auto* a = Make<TRadioButton>(form, 10, 10, 100, 17);
  auto* b = Make<TRadioButton>(form, 10, 30, 100, 17);
  a->Checked = true;
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  ShowForm();
  Click(W(b));
  EXPECT_TRUE(b->Checked.Get());
  EXPECT_FALSE(a->Checked.Get());
  EXPECT_FALSE(Q_<QCheckBox>(a) ? true : qobject_cast<QAbstractButton*>(W(a))->isChecked());
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(W(b))->isChecked());
  Click(W(b));  // clicking a checked radio button changes nothing
  EXPECT_EQ(clicks, 1);
}

TEST_F(QtBackend, ButtonClickAndDoubleClickOrder) {
  auto* panel = Make<TPanel>(form, 0, 0, 100, 50);
  auto* button = Make<TButton>(form, 10, 60, 75, 25);
  Trace(panel, log);
  ShowForm();
  DoubleClick(W(panel));
  EXPECT_EQ(log, (Log{"down", "click", "up", "down2", "dbl", "up"}));
  log.clear();
  Trace(button, log);
  Click(W(button));
  EXPECT_EQ(log, (Log{"down", "click", "up"}));
  // A release outside the control is no click.
  log.clear();
  Mouse(W(button), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
  Mouse(W(button), QEvent::MouseButtonRelease, QPoint(500, 5), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(log, (Log{"down", "up"}));
  // Disabled controls get no input.
  log.clear();
  button->Enabled = false;
  Click(W(button));
  EXPECT_TRUE(log.empty());
}

TEST_F(QtBackend, AcceleratorOfAButtonClicksItOnce) {
  auto* check = Make<TCheckBox>(form, 10, 10, 100, 17);
  check->Caption = "&Broadcast";
  ShowForm();
  QShortcutEvent e(QKeySequence(Qt::ALT | Qt::Key_B), 0);
  QApplication::sendEvent(W(check), &e);
  EXPECT_TRUE(check->Checked.Get());
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(W(check))->isChecked());
}

TEST_F(QtBackend, RightClickOpensTheNearestMenuThroughTheHook) {
  auto* scroll = Make<TScrollBox>(form, 0, 0, 300, 200);
  auto* panel = Make<TPanel>(scroll, 10, 10, 100, 50);
  auto* menu = new TPopupMenu(form);
  auto* item = new TMenuItem(form);
  item->Caption = "Show &All";
  menu->Items()->Add(item);
  scroll->PopupMenu = menu;
  Trace(panel, log);
  bool popped = false;
  menu->OnPopup = [&](TObject*) { log.push_back("popup"); };
  auto saved = TPopupMenu::ShowHook;
  TPopupMenu::ShowHook = [&](TPopupMenu* m, int, int) { popped = m == menu; };
  ShowForm();
  Click(W(panel), QPoint(5, 5), Qt::RightButton);
  TPopupMenu::ShowHook = saved;
  EXPECT_TRUE(popped);
  EXPECT_EQ(menu->PopupComponent, panel);
  EXPECT_EQ(log, (Log{"downR", "upR", "popup"}));
  // Without AutoPopup the menu stays shut.
  log.clear();
  menu->AutoPopup = false;
  Click(W(panel), QPoint(5, 5), Qt::RightButton);
  EXPECT_EQ(log, (Log{"downR", "upR"}));
}

TEST_F(QtBackend, PopupMenuChoiceClicksTheItem) {
  auto* menu = new TPopupMenu(form);
  auto* first = new TMenuItem(form);
  auto* second = new TMenuItem(form);
  first->Caption = "Design &Mode";
  second->Caption = "&Reset";
  menu->Items()->Add(first);
  menu->Items()->Add(second);
  int chosen = 0;
  first->OnClick = [&](TObject*) { chosen = 1; };
  second->OnClick = [&](TObject*) { chosen = 2; };
  ShowForm();
  // Choose the second entry with the keyboard once the menu is open.
  QTimer::singleShot(0, [] {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return;
    for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) {
      QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
      QApplication::sendEvent(popup, &e);
    }
  });
  menu->Popup(100, 100);
  EXPECT_EQ(chosen, 2);
}

TEST_F(QtBackend, KeysOnEditsUseVirtualKeyCodes) {
  auto* edit = Make<TEdit>(form, 10, 10, 100, 21);
  std::vector<int> keys;
  std::vector<TShiftState> shifts;
  edit->OnKeyDown = [&](TObject*, WORD& k, TShiftState s) {
    keys.push_back(k);
    shifts.push_back(s);
  };
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  ShowForm();
  W(edit)->setFocus();
  Pump();
  ASSERT_TRUE(W(edit)->hasFocus());
  Key(W(edit), Qt::Key_Return);
  Key(W(edit), Qt::Key_F11);
  Key(W(edit), Qt::Key_5, "5");
  Key(W(edit), Qt::Key_A, "A", Qt::ShiftModifier);
  EXPECT_EQ(keys, (std::vector<int>{13, 122, '5', 'A'}));
  EXPECT_EQ(shifts.back(), TShiftState(ssShift));
  // Typed characters change the text through the component, one OnChange each.
  EXPECT_EQ(edit->Text.Get(), "5A");
  EXPECT_EQ(changes, 2);
}

TEST_F(QtBackend, FormShortCutSeesKeysFirst) {
  auto* edit = Make<TEdit>(form, 10, 10, 100, 21);
  std::vector<std::string> order;
  form->OnShortCut = [&](TObject*, WORD& k, TShiftState) {
    order.push_back("shortcut" + std::to_string(k));
    if (k == 27) k = 0;  // consumed
  };
  edit->OnKeyDown = [&](TObject*, WORD& k, TShiftState) { order.push_back("edit" + std::to_string(k)); };
  ShowForm();
  W(edit)->setFocus();
  Pump();
  Key(W(edit), Qt::Key_F11);
  Key(W(edit), Qt::Key_Escape);
  EXPECT_EQ(order, (std::vector<std::string>{"shortcut122", "edit122", "shortcut27"}));
}

TEST_F(QtBackend, FocusMovesRaiseEnterAndExitOnce) {
  auto* a = Make<TEdit>(form, 10, 10, 100, 21);
  auto* b = Make<TEdit>(form, 10, 40, 100, 21);
  a->OnEnter = [&](TObject*) { log.push_back("enterA"); };
  a->OnExit = [&](TObject*) { log.push_back("exitA"); };
  b->OnEnter = [&](TObject*) { log.push_back("enterB"); };
  b->OnExit = [&](TObject*) { log.push_back("exitB"); };
  ShowForm();
  W(a)->setFocus(Qt::MouseFocusReason);
  Pump();
  W(b)->setFocus(Qt::MouseFocusReason);
  Pump();
  EXPECT_EQ(log, (Log{"enterA", "exitA", "enterB"}));
  EXPECT_EQ(form->ActiveControl.Get(), b);
  // Focus set by the program moves the widget's focus without a second round of events.
  log.clear();
  a->SetFocus();
  Pump();
  EXPECT_EQ(log, (Log{"exitB", "enterA"}));
  EXPECT_TRUE(W(a)->hasFocus());
}

TEST_F(QtBackend, ComboChoiceAndTypingGoThroughTheComponent) {
  auto* combo = Make<TComboBox>(form, 10, 10, 120, 21);
  combo->Items->Assign(std::vector<std::string>{"MoonTide", "MoonRiver"});
  combo->OnChange = [&](TObject*) { log.push_back("change:" + combo->Text.Get()); };
  ShowForm();
  auto* box = Q_<QComboBox>(combo);
  emit box->activated(1);
  EXPECT_EQ(combo->ItemIndex.Get(), 1);
  EXPECT_EQ(log, (Log{"change:MoonRiver"}));
  log.clear();
  emit box->lineEdit()->textEdited("MoonTide");
  EXPECT_EQ(combo->ItemIndex.Get(), 0);
  EXPECT_EQ(log, (Log{"change:MoonTide"}));
}

// An editable combo box selects its text when entered, also by the click into it, even when its
// OnEnter refills the list: what the user types then replaces the text. Every later click selects it
// again; a drag selects only what it covers.
TEST_F(QtBackend, ClickIntoAnEditableComboSelectsItsTextSoTypingReplacesIt) {
  auto* other = Make<TEdit>(form, 10, 40, 100, 21);
  auto* combo = Make<TComboBox>(form, 10, 10, 120, 21);
  combo->Text = "ttyS0";
  combo->OnEnter = [&](TObject*) {
    combo->Items->Assign(std::vector<std::string>{"ttyS0", "ttyUSB0"});
    combo->ItemIndex = 0;
  };
  ShowForm();
  other->SetFocus();
  Pump();
  auto* box = Q_<QComboBox>(combo);
  QLineEdit* edit = box->lineEdit();
  // A real press gives the focus first (Qt does so for the window system's events), then arrives.
  edit->setFocus(Qt::MouseFocusReason);
  Click(edit, edit->rect().center());
  Pump();
  EXPECT_EQ(box->currentText().toStdString(), "ttyS0");
  EXPECT_EQ(edit->selectedText().toStdString(), "ttyS0");
  Key(edit, Qt::Key_Slash, "/");
  Key(edit, Qt::Key_T, "t");
  EXPECT_EQ(combo->Text.Get(), "/t");
  // A further click into the focused box selects the whole text again.
  Click(edit, QPoint(2, edit->height() / 2));
  Pump();
  EXPECT_EQ(edit->selectedText().toStdString(), "/t");
  // A drag over the first three characters selects those only.
  combo->Text = "ttyUSB0";
  Pump();
  const int y = edit->height() / 2;
  // The first point of the edit at which a press puts the caret before character `pos`.
  auto xAt = [&](int pos) {
    for (int x = 0; x < edit->width(); ++x)
      if (edit->cursorPositionAt(QPoint(x, y)) == pos) return x;
    return -1;
  };
  const int x0 = xAt(0);
  const int x3 = xAt(3);
  ASSERT_GE(x0, 0);
  ASSERT_GE(x3 - x0, QApplication::startDragDistance());
  Mouse(edit, QEvent::MouseButtonPress, QPoint(x0, y), Qt::LeftButton, Qt::LeftButton);
  Mouse(edit, QEvent::MouseMove, QPoint(x3, y), Qt::NoButton, Qt::LeftButton);
  Mouse(edit, QEvent::MouseButtonRelease, QPoint(x3, y), Qt::LeftButton, Qt::NoButton);
  Pump();
  EXPECT_EQ(edit->selectedText().toStdString(), "tty");
  // Entered by the keyboard, the text is selected as well.
  other->SetFocus();
  Pump();
  combo->Text = "ttyS0";
  Pump();
  box->setFocus(Qt::TabFocusReason);
  Pump();
  EXPECT_EQ(edit->selectedText().toStdString(), "ttyS0");
}

TEST_F(QtBackend, TabClickSelectsThroughThePageControl) {
  auto* pc = Make<TPageControl>(form, 0, 0, 400, 300);
  TTabSheet* sheets[3];
  for (int i = 0; i < 3; ++i) {
    sheets[i] = new TTabSheet(form);
    sheets[i]->Caption = "Page " + std::to_string(i);
    sheets[i]->PageControl = pc;
  }
  sheets[1]->TabVisible = false;
  bool allow = true;
  pc->OnChanging = [&](TObject*, bool& a) { a = allow; };
  pc->OnChange = [&](TObject*) { log.push_back("change"); };
  ShowForm();
  auto* bar = W(pc)->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isTabVisible(1));
  const QPoint third = bar->tabRect(2).center();
  allow = false;
  Click(bar, third);
  EXPECT_EQ(pc->ActivePage.Get(), sheets[0]);
  EXPECT_EQ(bar->currentIndex(), 0);
  allow = true;
  Click(bar, third);
  EXPECT_EQ(pc->ActivePage.Get(), sheets[2]);
  EXPECT_EQ(bar->currentIndex(), 2);
  EXPECT_TRUE(W(sheets[2])->isVisible());
  EXPECT_FALSE(W(sheets[0])->isVisible());
  EXPECT_EQ(log, (Log{"change"}));
}

TEST_F(QtBackend, TreeClicksReachTheirNodes) {
  auto* tree = Make<TTreeView>(form, 0, 0, 200, 200);
  TTreeNode* root = tree->Items->Add(nullptr, "Inverters");
  TTreeNode* id1 = tree->Items->AddChild(root, "ID 1");
  tree->Items->AddChild(id1, "detail");
  root->Expand();
  TTreeNode* changedTo = nullptr;
  tree->OnChange = [&](TObject*, TTreeNode* n) { changedTo = n; };
  tree->OnClick = [&](TObject*) { log.push_back("click"); };
  tree->OnDblClick = [&](TObject*) { log.push_back("dbl"); };
  ShowForm();
  auto* view = Q_<QTreeWidget>(tree);
  QTreeWidgetItem* item = view->topLevelItem(0)->child(0);
  const QPoint at = view->visualItemRect(item).center();
  Click(view->viewport(), at);
  EXPECT_EQ(changedTo, id1);
  EXPECT_EQ(tree->Selected(), id1);
  EXPECT_EQ(log, (Log{"click"}));
  log.clear();
  DoubleClick(view->viewport(), at);
  EXPECT_TRUE(id1->Expanded());  // the component opened it, once
  EXPECT_EQ(std::count(log.begin(), log.end(), "dbl"), 1);
}

TEST_F(QtBackend, DroppedFilesReachOnDropFilesWithFullPaths) {
  std::vector<std::string> got;
  form->OnDropFiles = [&](TObject*, const std::vector<std::string>& files) { got = files; };
  ShowForm();
  const std::string longName = "/tmp/firmware folder/" + std::string(300, 'x') + " 日本/DSP V1.23.hex";
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(longName)), QUrl("https://example.invalid/a.hex")});
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(W(form), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(W(form), &drop);
  EXPECT_TRUE(got.empty());  // posted, as the window system's message is
  Application->ProcessMessages();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], longName);
}

// The user closes the window while a handler pumps messages (the poll cycle): OnClose runs in that
// pump, at once, and the handler sees the stop it asked for; the controls stay until the form is freed.
TEST_F(QtBackend, CloseWhileAHandlerPumpsRunsOnCloseInThePump) {
  struct Case {
    const char* how;
    std::function<void(QWidget*)> close;
  };
  const std::vector<Case> cases = {
      {"title bar", [](QWidget* w) { w->close(); }},
      {"Alt+F4",
       [](QWidget* w) {
         QWidget* focus = QApplication::focusWidget();
         WindowKey(focus ? focus : w, Qt::Key_F4, Qt::AltModifier);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    auto* button = Make<TButton>(form, 10, 10, 75, 25);
    auto* label = Make<TLabel>(form, 10, 50, 100, 13);
    int closes = 0;
    bool stop = false;
    form->OnClose = [&](TObject*, TCloseAction&) {
      ++closes;
      stop = true;
    };
    int passes = 0;
    int passOfClose = -1;
    button->OnClick = [&](TObject*) {
      // A poll cycle: it pumps messages each pass and ends when asked to stop.
      for (passes = 0; passes < 20 && !stop; ++passes) {
        if (passes == 2) c.close(W(form));
        Application->ProcessMessages();
        label->Caption = "pass " + std::to_string(passes);  // the window's controls are still there
        if (closes && passOfClose < 0) passOfClose = passes;
      }
    };
    ShowForm();
    Click(W(button));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(passOfClose, 2);  // in the pump of the very pass it was asked in
    EXPECT_EQ(passes, 3);
    EXPECT_FALSE(W(form)->isVisible());
    EXPECT_FALSE(form->Visible.Get());
    Application->ProcessMessages();
    EXPECT_EQ(closes, 1);
    delete button;
    delete label;
    form->OnClose = nullptr;
  }
}

TEST_F(QtBackend, CloseWhenIdleRunsFromTheQueue) {
  int closes = 0;
  form->OnClose = [&](TObject*, TCloseAction& a) {
    ++closes;
    a = caNone;  // the form refuses
  };
  ShowForm();
  W(form)->close();
  EXPECT_EQ(closes, 0);
  Application->ProcessMessages();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(W(form)->isVisible());
}

TEST_F(QtBackend, ModalFormFreedInsideTheHandlerThatOpenedIt) {
  auto* open = Make<TButton>(form, 10, 10, 75, 25);
  QPointer<QWidget> dialogWidget;
  int result = 0;
  open->OnClick = [&](TObject*) {
    // The message form's pattern: shown modally from a handler, answered, freed in the same handler.
    auto* dlg = new qttest::TQtTestForm(nullptr);
    dlg->SetBounds(50, 50, 200, 100);
    auto* ok = new TButton(dlg);
    ok->Parent = dlg;
    ok->SetBounds(10, 10, 75, 25);
    ok->ModalResult = IDOK;
    Application->Post([ok] { Click(W(ok)); });
    result = dlg->ShowModal();
    dialogWidget = W(dlg);
    delete dlg;
  };
  ShowForm();
  Click(W(open));
  EXPECT_EQ(result, IDOK);
  Pump();
  EXPECT_TRUE(dialogWidget.isNull());
}

TEST_F(QtBackend, ControlsOutliveTheWidgetsOfTheirParents) {
  auto* panel = Make<TPanel>(form, 0, 0, 200, 100);
  auto* label = Make<TLabel>(panel, 10, 50, 60, 13);
  ShowForm();
  // The parent goes; the label (owned by the form) lives on and gets a new widget where it is placed.
  delete panel;
  Pump();
  auto* other = Make<TPanel>(form, 0, 0, 200, 100);
  label->Parent = other;
  ASSERT_NE(W(label), nullptr);
  EXPECT_EQ(W(label)->parentWidget(), W(other));
  EXPECT_TRUE(W(label)->isVisible());
  label->Caption = "still here";
  EXPECT_EQ(Q_<QLabel>(label)->text(), "still here");
  // A control taken out of every window shows nowhere, not as a window of its own.
  label->Parent = nullptr;
  EXPECT_FALSE(W(label)->isVisible());
}
