#pragma once
// Panels, images, timers, bevels and shapes.
#include "vcl/Controls.h"

namespace vcl {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TWinControl {
 public:
  VCL_CLASS(TPanel)
  explicit TPanel(TComponent* AOwner);
  Prop<TBevelCut> BevelOuter{this, PropId::Bevel, bvRaised};
  Prop<TBevelCut> BevelInner{this, PropId::Bevel, bvNone};
  Prop<TAlignment> Alignment{this, PropId::Alignment, taCenter};
  Prop<int> BorderStyle{this, PropId::BorderStyle, 0};  // bsNone or bsSingle
};

// A picture control; its bitmap is drawn on pixel by pixel.
class TImage : public TGraphicControl {
 public:
  VCL_CLASS(TImage)
  explicit TImage(TComponent* AOwner);
  std::unique_ptr<TPicture> Picture;
  // Drawing on an empty picture first gives it a white bitmap of the control's size, as the library does.
  TCanvas* Canvas() const;
  Prop<bool> Stretch{this, PropId::Stretch, false};
  Prop<bool> Center{this, PropId::Other, false};
  // Loads a picture file through the backend (headless: a BMP reader of our own); false when it cannot.
  bool LoadFromFile(const std::string& path);
};

// Fires OnTimer every Interval ms while enabled, from the application's message pump.
class TTimer : public TComponent {
 public:
  VCL_CLASS(TTimer)
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;
  Prop<int> Interval{this, PropId::Interval, 1000};
  Prop<bool> Enabled{this, PropId::TimerEnabled, true};
  TNotifyEvent OnTimer;
  void PropertyChanged(PropId id, const void* old) override;
  // Monotonic time of the next tick; the application fires the timer when it is due.
  int64_t DueMs() const { return dueMs_; }
  void Fire();

 private:
  void Restart();
  int64_t dueMs_ = 0;
};

class TBevel : public TGraphicControl {
 public:
  VCL_CLASS(TBevel)
  explicit TBevel(TComponent* AOwner) : TGraphicControl(AOwner) { Width.Raw() = 50; Height.Raw() = 50; }
};

class TShape : public TGraphicControl {
 public:
  VCL_CLASS(TShape)
  explicit TShape(TComponent* AOwner) : TGraphicControl(AOwner) { Width.Raw() = 65; Height.Raw() = 65; }
  TBrush Brush;
  TPen Pen;
};

}  // namespace vcl
