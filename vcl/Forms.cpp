/*
 * Implements scroll-box scrolling, form showing, closing and the modal loop, a scripted dialog
 * provider that records each dialog and answers from a queue, and the application's message pump.
 * Post queues closures. ProcessMessages runs the backend's events, then RunQueued, which runs the
 * queued closures and then the due timers, each through Guard, so an escaped exception goes to
 * Dialogs().ShowException instead of propagating. Run repeats that pump and sleeps until the next
 * timer, for at most 50 ms. ShowModal pumps until modalResult_ is nonzero. The free dialog
 * functions go through Application->Dialogs(), which falls back to the owned ScriptedDialogs when
 * no provider was set.
 */
#include "vcl/Forms.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "vcl/Clock.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Menus.h"

namespace vcl {

// Created during static initialisation and not deleted here; TForm's destructor reads it.
TApplication* Application = new TApplication();

// ---- scroll box ----

namespace {

// Positions read from files may lie near the ends of the int range: sums saturate instead of wrapping.
int SaturatedSum(int64_t sum) {
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// Adds back the current position, so the extent is measured in unscrolled coordinates. Example: a
// child with Top -30, position 30 and Height 100 gives 100. Hidden children are skipped, and with
// none visible the range is 0.
int TControlScrollBar::Range() const {
  int extent = 0;
  for (int i = 0; i < box_->ControlCount(); ++i) {
    TControl* c = box_->Controls(i);
    if (!c->Visible) continue;
    const int64_t end = horizontal_ ? int64_t{c->Left} + position_ + c->Width : int64_t{c->Top} + position_ + c->Height;
    extent = std::max(extent, SaturatedSum(end));
  }
  return extent;
}

void TControlScrollBar::SetPosition(int p) {
  const int page = horizontal_ ? box_->ClientWidth() : box_->ClientHeight();
  // The allowed range is 0 to Range minus the page, or only 0 when the content fits. Example:
  // Range 500 and ClientHeight 200 allow 0..300, so SetPosition(400) gives 300.
  p = std::clamp(p, 0, std::max(0, SaturatedSum(int64_t{Range()} - page)));
  // Scrolling from 0 to 100 gives a delta of -100, so each child's Top drops by 100.
  const int delta = position_ - p;
  if (delta == 0) return;
  position_ = p;
  // Children keep positions relative to the visible area, as the library does.
  for (int i = 0; i < box_->ControlCount(); ++i) {
    TControl* c = box_->Controls(i);
    if (horizontal_) c->Left = SaturatedSum(int64_t{c->Left} + delta);
    else c->Top = SaturatedSum(int64_t{c->Top} + delta);
  }
  // The peer hears of the change only after every child has moved.
  if (box_->Peer()) box_->Peer()->Changed(PropId::ScrollPos);
}

TScrollBox::TScrollBox(TComponent* AOwner)
    : TWinControl(AOwner),
      HorzScrollBar(std::make_unique<TControlScrollBar>(this, true)),
      VertScrollBar(std::make_unique<TControlScrollBar>(this, false)) {
  TabStop.Raw() = false;
  Width.Raw() = 185;
  Height.Raw() = 41;
}

// ---- form ----

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  TabStop.Raw() = false;
  Visible.Raw() = false;
  Width.Raw() = 640;
  Height.Raw() = 480;
}

TForm::~TForm() {
  // Clears MainForm so Close and the loop do not keep a pointer to a deleted form.
  if (Application && Application->MainForm == this) Application->MainForm = nullptr;
}

void TForm::Show() {
  // OnShow runs before the window's widgets are made, as the library shows a window after its OnShow:
  // what it hides (most group panels) then costs no widgets at start.
  struct Realize {
    TForm* form;
    // Decided on entry: only a form with a backend and no widgets yet is realized. The destructor
    // checks Peer again in case OnShow already made the widgets.
    bool due;
    ~Realize() {
      // Also when OnShow throws: the window is shown either way.
      if (due && !form->Peer() && GetBackend()) Application->RealizeControl(form);
    }
  } realize{this, GetBackend() && !Peer()};
  // Set before OnShow, so handlers see the form visible.
  Visible = true;
  if (!shownOnce_) {
    shownOnce_ = true;
  }
  if (OnShow) OnShow(this);
}

void TForm::Hide() {
  Visible = false;
  if (OnHide) OnHide(this);
}

void TForm::Close() {
  // OnClose may set caNone to veto; any other action hides the form here.
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  if (action == caNone) return;
  // Keeps a result set earlier, such as IDOK from SetModalResult; otherwise IDCANCEL ends
  // ShowModal's loop.
  if (modalResult_ == 0) modalResult_ = IDCANCEL;
  Hide();
  // Closing the main form ends Run.
  if (Application->MainForm == this) Application->Terminate();
}

int TForm::ShowModal() {
  // Reset so a result from an earlier showing does not end the loop at once.
  modalResult_ = 0;
  Show();
  // A modal form pumps messages until it has a result; headless with nobody to answer, it cancels.
  while (modalResult_ == 0 && !Application->Terminated()) {
    // Headless, one pump lets queued handlers answer: a posted closure calling
    // SetModalResult(IDOK) makes this return IDOK; otherwise the result is IDCANCEL.
    if (!GetBackend()) {
      Application->ProcessMessages();
      if (modalResult_ == 0) modalResult_ = IDCANCEL;
      break;
    }
    Application->ProcessMessages();
    // Waits up to 10 ms per turn so the loop does not spin.
    GetBackend()->WaitForEvents(10);
  }
  // If Terminate ended the loop before any result was set, 0 is returned.
  Hide();
  return modalResult_;
}

void TForm::Release() {
  // Deletion waits for a posted message, so the handler now running does not lose its form. The
  // form must have been allocated with new.
  Application->Post([this] { delete this; });
}

void TForm::DropFiles(const std::vector<std::string>& files) {
  if (OnDropFiles) OnDropFiles(this, files);
}

void TForm::BringWindowToFront() {
  // A minimized window is restored before the peer is asked to raise it.
  if (WindowState == wsMinimized) WindowState = wsNormal;
  Notify(PropId::ZOrder);
}

// Registering the same name again replaces the earlier handler.
void TForm::RegisterHandler(const std::string& name, THandler handler) { handlers_[name] = std::move(handler); }

// nullptr when the name is not registered.
const THandler* TForm::FindHandler(const std::string& name) const {
  auto it = handlers_.find(name);
  return it == handlers_.end() ? nullptr : &it->second;
}

// Sorted because std::map keeps its keys in order.
std::vector<std::string> TForm::HandlerNames() const {
  std::vector<std::string> names;
  names.reserve(handlers_.size());
  for (const auto& entry : handlers_) names.push_back(entry.first);
  return names;
}

void TForm::PropertyChanged(PropId id, const void* old) {
  TWinControl::PropertyChanged(id, old);
  // Only Width and Height changes reach OnResize, after the base class has handled them.
  if ((id == PropId::Width || id == PropId::Height) && OnResize) OnResize(this);
}

// ---- dialogs ----

std::vector<std::string> ScriptedDialogs::Messages() const {
  // Filters the records by kind, in the order they were made.
  std::vector<std::string> out;
  for (const auto& r : records_)
    if (r.kind == "MessageBox") out.push_back(r.text);
  return out;
}

bool ScriptedDialogs::Next(Answer& a) {
  // Answers are used first in, first out.
  if (answers_.empty()) return false;
  a = std::move(answers_.front());
  answers_.pop_front();
  return true;
}

int ScriptedDialogs::MessageBox(const std::string& text, const std::string& caption, int flags) {
  records_.push_back({"MessageBox", caption, text, flags, false, {}});
  Answer a;
  if (Next(a)) return a.result;
  // The low four bits pick the buttons and the icon bits are ignored. Example:
  // MB_YESNO|MB_ICONQUESTION is 0x24, whose low bits give 4, so IDYES; MB_OKCANCEL gives IDOK.
  const int buttons = flags & 0xF;
  return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}

bool ScriptedDialogs::InputQuery(const std::string& caption, const std::string& prompt, std::string& value,
                                 bool masked) {
  records_.push_back({"InputQuery", caption, prompt, 0, masked, value});
  Answer a;
  // A result of 0 means cancelled, and `value` is left as it was.
  if (!Next(a) || a.result == 0) return false;
  value = a.value;
  return true;
}

bool ScriptedDialogs::SelectDirectory(const std::string& caption, std::string& directory) {
  // Records the starting folder both as text and as value.
  records_.push_back({"SelectDirectory", caption, directory, 0, false, directory});
  Answer a;
  if (!Next(a) || a.result == 0) return false;
  directory = a.value;
  return true;
}

bool ScriptedDialogs::OpenFile(const std::string& title, const std::string& filter, std::string& path) {
  // For file dialogs the record's text holds the filter.
  records_.push_back({"OpenFile", title, filter, 0, false, path});
  Answer a;
  if (!Next(a) || a.result == 0) return false;
  path = a.value;
  return true;
}

bool ScriptedDialogs::SaveFile(const std::string& title, const std::string& filter, std::string& path) {
  records_.push_back({"SaveFile", title, filter, 0, false, path});
  Answer a;
  if (!Next(a) || a.result == 0) return false;
  path = a.value;
  return true;
}

void ScriptedDialogs::ShowException(const std::string& message) {
  // Only recorded; no queued answer is used up.
  records_.push_back({"Exception", "", message, 0, false, {}});
}

// ---- application ----

TApplication::TApplication() : TComponent(nullptr), defaultDialogs_(std::make_unique<ScriptedDialogs>()) {}

TApplication::~TApplication() = default;

// Wakes a backend blocked in WaitForEvents so the message runs soon.
void TApplication::Post(std::function<void()> message) {
  queue_.push_back(std::move(message));
  if (GetBackend()) GetBackend()->Wake();
}

void TApplication::ProcessMessages() {
  // The Leave guard lowers the depth again even when the backend throws.
  ++depth_;
  struct Leave {
    int& d;
    ~Leave() { --d; }
  } leave{depth_};
  // Window-system events come first, then posted messages and due timers.
  if (GetBackend()) GetBackend()->ProcessEvents();
  RunQueued();
}

void TApplication::HandleQueued() {
  ++depth_;
  struct Leave {
    int& d;
    ~Leave() { --d; }
  } leave{depth_};
  RunQueued();
}

void TApplication::RunQueued() {
  // Only what was queued before this pass runs now; what handlers post waits for the next pass.
  size_t n = queue_.size();
  // The empty check covers a nested ProcessMessages inside a handler that has already drained
  // entries counted in n. Example: n is 3, the first handler pumps and empties the queue, and the
  // loop stops.
  while (n-- > 0 && !queue_.empty()) {
    auto message = std::move(queue_.front());
    queue_.pop_front();
    Guard(message);
  }
  // Timers run after this pass's messages.
  FireDueTimers();
}

void TApplication::Run() {
  while (!terminated_) {
    ProcessMessages();
    if (terminated_) break;
    // Posted messages are waiting, so the loop pumps again without sleeping.
    if (!queue_.empty()) continue;
    int wait = MsToNextTimer();
    // Example: a timer due in 7 ms waits 7, one due in 200 ms waits 50, and with no timer (-1) the
    // wait is 50.
    if (wait < 0 || wait > 50) wait = 50;
    // Without a backend the clock sleeps at least 1 ms.
    if (GetBackend()) GetBackend()->WaitForEvents(wait);
    else GetClock().SleepMs(std::max(wait, 1));
  }
}

void TApplication::Terminate() {
  terminated_ = true;
  // Wakes a waiting backend so Run sees the flag promptly.
  if (GetBackend()) GetBackend()->Wake();
}

void TApplication::HandleException(const std::exception& e) { HandleException(std::string(e.what())); }

void TApplication::HandleException(const std::string& message) { Dialogs().ShowException(message); }

void TApplication::Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    HandleException(e);
  } catch (...) {
    // A non-standard exception is shown with an empty message.
    HandleException(std::string());
  }
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
  return Dialogs().MessageBox(text, caption, flags);
}

// SetDialogs stores a raw pointer; only the fallback is owned here.
DialogProvider& TApplication::Dialogs() { return dialogs_ ? *dialogs_ : *defaultDialogs_; }

void TApplication::RealizeControl(TControl* control) {
  Backend* b = GetBackend();
  if (!b) return;
  // A control that already has a peer keeps it.
  if (!control->Peer()) control->SetPeer(b->CreatePeer(control));
  auto* w = dynamic_cast<TWinControl*>(control);
  if (!w) return;
  // A hidden control's children get their widgets when it is first shown; a window always has its own.
  if (!w->Visible && w->Parent) {
    w->SetChildWidgetsDeferred(true);
    return;
  }
  w->SetChildWidgetsDeferred(false);
  // Recurses, so each visible branch is realized down to its leaves.
  for (int i = 0; i < w->ControlCount(); ++i) RealizeControl(w->Controls(i));
}

void TApplication::AddTimer(TTimer* t) { timers_.push_back(t); }

void TApplication::RemoveTimer(TTimer* t) {
  auto it = std::find(timers_.begin(), timers_.end(), t);
  // Removes only the first match; AddTimer does not reject duplicates.
  if (it != timers_.end()) timers_.erase(it);
}

int TApplication::MsToNextTimer() const {
  const int64_t now = GetClock().MonotonicMs();
  int64_t best = -1;
  for (TTimer* t : timers_) {
    if (!t->Enabled || t->Interval <= 0 || !t->OnTimer) continue;
    // An overdue timer counts as 0 ms away.
    const int64_t d = std::max<int64_t>(0, t->DueMs() - now);
    if (best < 0 || d < best) best = d;
  }
  return static_cast<int>(best);
}

int TApplication::SleepSteps(int maxSteps, int stepMs) {
  Clock& clock = GetClock();
  const int64_t start = clock.MonotonicMs();
  // Step k ends at start + k * stepMs.
  const auto stepEnd = [&](int64_t k) { return start + k * stepMs; };
  int steps = 1;
  Backend* backend = GetBackend();
  // Sleeping for input needs a backend, the real clock, an empty queue and more than one step;
  // otherwise exactly one step is slept.
  if (maxSteps > 1 && stepMs > 0 && queue_.empty() && backend && UsesRealClock()) {
    int64_t until = stepEnd(maxSteps);
    // A timer fires at the first pump at or after it is due.
    const int timer = MsToNextTimer();
    // The timer's wait is rounded up to whole steps, at least one. Example: stepMs 10, timer 25
    // and maxSteps 8 give 3 steps, so until becomes start+30 instead of start+80.
    if (timer >= 0) until = std::min(until, stepEnd(std::max<int64_t>(1, (timer + stepMs - 1) / stepMs)));
    // When `until` is only one step away, there is nothing to gain from waiting for input.
    if (until > stepEnd(1)) {
      const int64_t reason = backend->SleepUntilInput(until);
      // Input arriving at start+12 with 10 ms steps gives 2 steps, clamped to 1..maxSteps.
      if (reason >= 0) steps = static_cast<int>(std::clamp<int64_t>((reason - start + stepMs - 1) / stepMs, 1, maxSteps));
    }
  }
  // The loop below sleeps out what remains of the last step, repeating after an early wake.
  const int64_t end = stepEnd(steps);
  while (clock.MonotonicMs() < end) clock.SleepUntilMs(end);
  return steps;
}

void TApplication::FireDueTimers() {
  const int64_t now = GetClock().MonotonicMs();
  // Copy: a timer handler may create or free timers.
  std::vector<TTimer*> due;
  // Due timers are chosen before any fires, so one that becomes due during a handler waits for the
  // next pass.
  for (TTimer* t : timers_)
    if (t->Enabled && t->Interval > 0 && t->DueMs() <= now) due.push_back(t);
  for (TTimer* t : due) {
    // Skips a timer that an earlier handler in this pass removed.
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;
    Guard([t] { t->Fire(); });
  }
}

// The application's title is the caption.
void ShowMessage(const std::string& text) { Application->MessageBox(text, Application->Title, MB_OK); }

int MessageDlg(const std::string& text, int flags) { return Application->MessageBox(text, Application->Title, flags); }

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value, bool masked) {
  return Application->Dialogs().InputQuery(caption, prompt, value, masked);
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& def, bool masked) {
  std::string value = def;
  // On cancel `def` is returned, even if the dialog changed `value`.
  return InputQuery(caption, prompt, value, masked) ? value : def;
}

bool SelectDirectory(const std::string& caption, std::string& directory) {
  return Application->Dialogs().SelectDirectory(caption, directory);
}

}  // namespace vcl
