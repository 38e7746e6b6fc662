#pragma once
// Forms, scroll boxes and the application object with its message queue and dialogs.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <compare>
#include <vector>

#include "vcl/Controls.h"

namespace vcl {

class TTimer;

// Scroll position of a scroll box; moving it shifts the children as the library does.
class TControlScrollBar {
 public:
  TControlScrollBar(class TScrollBox* box, bool horizontal) : box_(box), horizontal_(horizontal) {}
  int Position() const { return position_; }
  void SetPosition(int p);
  int Range() const;
  bool Visible = true;

 private:
  TScrollBox* box_;
  bool horizontal_;
  int position_ = 0;
};

class TScrollBox : public TWinControl {
 public:
  VCL_CLASS(TScrollBox)
  explicit TScrollBox(TComponent* AOwner);
  std::unique_ptr<TControlScrollBar> HorzScrollBar;
  std::unique_ptr<TControlScrollBar> VertScrollBar;
};

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
                 poMainFormCenter, poOwnerFormCenter };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TDropFilesEvent = std::function<void(TObject* Sender, const std::vector<std::string>& Files)>;

// The event handlers a form offers to its design files, by name.
using THandler = std::variant<TNotifyEvent, TKeyEvent, TKeyPressEvent, TMouseEvent, TMouseMoveEvent, TCloseEvent,
                              TDropFilesEvent, TTVChangedEvent, TTabChangingEvent, TDrawCellEvent, TSelectCellEvent>;

class TForm : public TWinControl {
 public:
  VCL_CLASS(TForm)
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  Prop<TWinControl*> ActiveControl{this, PropId::Focus, nullptr};
  Prop<TWindowState> WindowState{this, PropId::WindowState, wsNormal};
  Prop<TFormBorderStyle> BorderStyle{this, PropId::BorderStyle, bsSizeable};
  Prop<bool> KeyPreview{this, PropId::Other, false};
  Prop<TColor> TransparentColorValue{this, PropId::Other, clBtnFace};
  Prop<bool> TransparentColor{this, PropId::Other, false};
  Prop<int> MinWidth{this, PropId::ClientSize, 0};
  Prop<int> MinHeight{this, PropId::ClientSize, 0};
  // Where the window appears when shown.
  Prop<TPosition> Position{this, PropId::Other, poDesigned};

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TCloseEvent OnClose;
  TNotifyEvent OnResize;
  TDropFilesEvent OnDropFiles;
  TKeyEvent OnShortCut;

  void SetClientSize(int w, int h) { Width = w; Height = h; }
  // Shows the form (creating its widgets when a backend is installed) and raises OnShow the first time it appears.
  void Show();
  void Hide();
  // Asks to close: OnClose decides; the form hides (or is freed by the application once handlers unwind).
  void Close();
  int ShowModal();
  void Release();
  bool ModalDone() const { return modalResult_ != 0; }
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int r) { modalResult_ = r; }
  // Files dropped on the window (the backend posts this; tests call it).
  void DropFiles(const std::vector<std::string>& files);
  // Raises the window to the front (a second instance asks for this).
  void BringWindowToFront();

  // Handlers that form files bind by name.
  void RegisterHandler(const std::string& name, THandler handler);
  const THandler* FindHandler(const std::string& name) const;
  // Every registered handler name, sorted.
  std::vector<std::string> HandlerNames() const;
  // One event property a form file bound: component, event ("OnClick") and handler name.
  struct BoundEvent {
    std::string Component;
    std::string Event;
    std::string Handler;
    bool operator==(const BoundEvent&) const = default;
    auto operator<=>(const BoundEvent&) const = default;
  };
  // What the form files bound, in the order they were bound (the reader notes each one).
  const std::vector<BoundEvent>& BoundEvents() const { return boundEvents_; }
  void NoteBoundEvent(BoundEvent e) { boundEvents_.push_back(std::move(e)); }
  // A component of the form by name with the exact class asked for; throws naming what is wrong.
  template <typename T>
  T* Bind(const std::string& name) const {
    TComponent* c = FindComponent(name);
    if (!c) throw Exception("Form " + Name.Get() + " has no component named " + name);
    auto* t = dynamic_cast<T*>(c);
    if (!t) throw Exception("Component " + name + " is a " + c->ClassName() + ", not the class expected");
    return t;
  }
  void PropertyChanged(PropId id, const void* old) override;

 private:
  std::map<std::string, THandler> handlers_;
  std::vector<BoundEvent> boundEvents_;
  int modalResult_ = 0;
  bool shownOnce_ = false;
};

// A component of the form by name as a T; nullptr when there is none or it is of another class.
template <typename T = TControl>
T* Find(const TForm& form, const std::string& name) {
  return dynamic_cast<T*>(form.FindComponent(name));
}

// Message boxes and other dialogs go through one interface: Qt dialogs in the program, a script in tests.
constexpr int MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4;
constexpr int MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7;

class DialogProvider {
 public:
  virtual ~DialogProvider() = default;
  virtual int MessageBox(const std::string& text, const std::string& caption, int flags) = 0;
  // False when cancelled. `masked` hides what is typed (passwords).
  virtual bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value, bool masked) = 0;
  virtual bool SelectDirectory(const std::string& caption, std::string& directory) = 0;
  virtual bool OpenFile(const std::string& title, const std::string& filter, std::string& path) = 0;
  virtual bool SaveFile(const std::string& title, const std::string& filter, std::string& path) = 0;
  virtual void ShowException(const std::string& message) = 0;
};

// Headless dialogs: every dialog is recorded; answers come from a queue the test fills.
class ScriptedDialogs : public DialogProvider {
 public:
  struct Record {
    std::string kind;  // "MessageBox", "InputQuery", "SelectDirectory", "OpenFile", "SaveFile", "Exception"
    std::string caption;
    std::string text;
    int flags = 0;
    bool masked = false;
    std::string value;  // the text, folder or file the dialog started with
  };
  struct Answer {
    int result = IDOK;   // message box result; for other dialogs nonzero means accepted
    std::string value;   // text, folder or file
  };
  void Push(Answer a) { answers_.push_back(std::move(a)); }
  void PushResult(int r) { Push(Answer{r, {}}); }
  void PushText(const std::string& v, bool accepted = true) { Push(Answer{accepted ? IDOK : 0, v}); }
  const std::vector<Record>& Records() const { return records_; }
  void ClearRecords() { records_.clear(); }
  // Texts of the message boxes shown, in order.
  std::vector<std::string> Messages() const;

  int MessageBox(const std::string& text, const std::string& caption, int flags) override;
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value, bool masked) override;
  bool SelectDirectory(const std::string& caption, std::string& directory) override;
  bool OpenFile(const std::string& title, const std::string& filter, std::string& path) override;
  bool SaveFile(const std::string& title, const std::string& filter, std::string& path) override;
  void ShowException(const std::string& message) override;

 private:
  // With no answer queued, a message box gets its default button and other dialogs are cancelled.
  bool Next(Answer& a);
  std::deque<Answer> answers_;
  std::vector<Record> records_;
};

class TApplication : public TComponent {
 public:
  VCL_CLASS(TApplication)
  TApplication();
  ~TApplication() override;

  std::string Title;
  TForm* MainForm = nullptr;
  bool ShowMainForm = true;
  bool MainFormOnTaskBar = true;

  // Queues a closure (a posted message); it runs in a later ProcessMessages.
  void Post(std::function<void()> message);
  // Runs the window system's pending events, then every queued message and due timer, once.
  void ProcessMessages();
  // The message loop: runs until Terminate, sleeping while there is nothing to do.
  void Run();
  // Runs queued messages and due timers only; a modal dialog of the window system calls this
  // from its own loop, so timers and posted messages go on while it is open.
  void HandleQueued();
  void Terminate();
  bool Terminated() const { return terminated_; }
  // The default exception handler: shows the message, the loop goes on.
  void HandleException(const std::exception& e);
  void HandleException(const std::string& message);
  // Runs a handler as the message loop would: an escaped exception is shown, never propagated.
  void Guard(const std::function<void()>& handler);
  // How deeply handlers are nested inside message pumping (a window closing waits until it is 0).
  int Depth() const { return depth_; }

  int MessageBox(const std::string& text, const std::string& caption, int flags = MB_OK);
  DialogProvider& Dialogs();
  void SetDialogs(DialogProvider* d) { dialogs_ = d; }
  // Creates the widgets of a control and its children through the installed backend.
  void RealizeControl(TControl* control);

  // Timers register here so the pump can fire them.
  void AddTimer(TTimer* t);
  void RemoveTimer(TTimer* t);
  // Milliseconds until the next enabled timer is due, or -1 when none.
  int MsToNextTimer() const;
  // Sleeps `maxSteps` steps of `stepMs` at most, ending with the first step in which a pump would
  // find something to do: a queued message, a window-system event, a timer coming due. Returns the
  // steps slept (at least one). A pump that finds nothing does nothing, so sleeping through such
  // steps leaves every pump point where it was; the thread only wakes less often.
  int SleepSteps(int maxSteps, int stepMs);

 private:
  void FireDueTimers();
  void RunQueued();
  std::deque<std::function<void()>> queue_;
  std::vector<TTimer*> timers_;
  bool terminated_ = false;
  int depth_ = 0;
  DialogProvider* dialogs_ = nullptr;
  std::unique_ptr<ScriptedDialogs> defaultDialogs_;
};

// The one application object.
extern TApplication* Application;

void ShowMessage(const std::string& text);
// Shows the text with Yes/No... buttons; returns the library's mr/ID value.
int MessageDlg(const std::string& text, int flags);
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value, bool masked = false);
// The edited text, or `def` when the box is cancelled.
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& def, bool masked = false);
// A folder chooser; false when cancelled, else `directory` holds the choice.
bool SelectDirectory(const std::string& caption, std::string& directory);

}  // namespace vcl
