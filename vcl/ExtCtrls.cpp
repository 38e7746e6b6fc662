#include "vcl/ExtCtrls.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "vcl/Clock.h"
#include "vcl/Forms.h"

namespace vcl {

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {
  Width.Raw() = 185;
  Height.Raw() = 41;
}

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), Picture(std::make_unique<TPicture>()) {
  Width.Raw() = 105;
  Height.Raw() = 105;
  Picture->Bitmap->OnChange = [this] { Notify(PropId::Picture); };
}

namespace {
uint32_t Le32(const std::vector<unsigned char>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
}  // namespace

bool TImage::LoadFromFile(const std::string& path) {
  // Uncompressed 24- and 32-bit BMP files, the kind the program's pictures are kept in.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
  const uint32_t offset = Le32(b, 10);
  const int32_t w = static_cast<int32_t>(Le32(b, 18));
  int32_t h = static_cast<int32_t>(Le32(b, 22));
  const int bpp = b[28] | (b[29] << 8);
  const uint32_t compression = Le32(b, 30);
  if ((bpp != 24 && bpp != 32) || (compression != 0 && compression != 3) || w <= 0 || h == 0 || w > 16384 ||
      h > 16384 || h < -16384)
    return false;
  const bool bottomUp = h > 0;
  if (h < 0) h = -h;
  const size_t stride = ((static_cast<size_t>(w) * (bpp / 8)) + 3) & ~size_t(3);
  if (offset + stride * static_cast<size_t>(h) > b.size()) return false;
  TBitmap& bmp = *Picture->Bitmap;
  bmp.SetSize(w, h);
  for (int y = 0; y < h; ++y) {
    const size_t row = offset + stride * static_cast<size_t>(bottomUp ? h - 1 - y : y);
    for (int x = 0; x < w; ++x) {
      const size_t p = row + static_cast<size_t>(x) * (bpp / 8);
      bmp.Data()[static_cast<size_t>(y) * w + x] = RGB(b[p + 2], b[p + 1], b[p]);
    }
  }
  bmp.Modified();
  return true;
}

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
