/*
 * A TImage reports each change to its bitmap as a Picture notification. A TTimer registers with
 * the application through AddTimer when built and through RemoveTimer when destroyed. Its due time
 * is the monotonic clock plus Interval, recomputed on each fire and on each Interval or Enabled
 * change.
 */
#include "vcl/ExtCtrls.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "vcl/Clock.h"
#include "vcl/Forms.h"

namespace vcl {

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {
  TabStop.Raw() = false;
  Width.Raw() = 185;
  Height.Raw() = 41;
}

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), Picture(std::make_unique<TPicture>()) {
  Width.Raw() = 105;
  Height.Raw() = 105;
  Picture->Bitmap->OnChange = [this] { Notify(PropId::Picture); };
}

TCanvas* TImage::Canvas() const {
  TBitmap& bmp = *Picture->Bitmap;
  // Only a bitmap that is still 0 by 0 gets sized, so a loaded or already drawn picture keeps its
  // size.
  if (bmp.Width() == 0 && bmp.Height() == 0 && Width > 0 && Height > 0) bmp.SetSize(Width, Height);
  return bmp.Canvas.get();
}

bool TImage::LoadFromFile(const std::string& path) { return LoadBmpFile(path, *Picture->Bitmap); }

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
  Restart();
  Application->AddTimer(this);
}

TTimer::~TTimer() {
  if (Application) Application->RemoveTimer(this);
}

void TTimer::Restart() { dueMs_ = GetClock().MonotonicMs() + Interval; }

void TTimer::PropertyChanged(PropId id, const void* old) {
  TComponent::PropertyChanged(id, old);
  if (id == PropId::Interval || id == PropId::TimerEnabled) Restart();
}

void TTimer::Fire() {
  Restart();
  if (OnTimer) OnTimer(this);
}

}  // namespace vcl
