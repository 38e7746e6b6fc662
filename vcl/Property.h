#pragma once
// A value with change notification, so program code can write `Panel->Visible = true`
// and the control still learns of the change (to move children, raise events, tell its peer).
#include <string>
#include <utility>

namespace vcl {

enum class PropId {
  Name, Tag, Left, Top, Width, Height, Visible, Enabled, Caption, Text, Color,
  FontColor, FontSize, FontName, FontStyle, Parent, Align, Checked, Items, ItemIndex,
  TopIndex, Style, Picture, Lines, Cells, RowCount, ColCount, ActivePage, TabVisible,
  PageIndex, Interval, TimerEnabled, Position, Min, Max, Panels, ScrollPos, Hint,
  ShowHint, Transparent, Stretch, ReadOnly, MaxLength, PasswordChar, WindowState,
  BorderStyle, ZOrder, Nodes, Selected, Expanded, Alignment, AutoSize, WordWrap,
  Cursor, Bevel, ClientSize, Focus, Menu, PageControl, TabStop, Other
};

class PropertyHost {
 public:
  virtual ~PropertyHost() = default;
  // Called after the value changed; `old` points at the previous value (its type is the property's).
  virtual void PropertyChanged(PropId id, const void* old) = 0;
};

template <typename T>
class Prop {
 public:
  Prop(PropertyHost* host, PropId id, T init = T{}) : host_(host), id_(id), value_(std::move(init)) {}
  Prop(const Prop&) = delete;

  operator const T&() const { return value_; }
  const T& operator()() const { return value_; }
  const T& Get() const { return value_; }
  const T* operator->() const { return &value_; }

  Prop& operator=(const T& v) {
    if (value_ == v) return *this;
    T old = std::move(value_);
    value_ = v;
    host_->PropertyChanged(id_, &old);
    return *this;
  }
  Prop& operator=(const Prop& other) { return *this = other.value_; }
  template <typename U>
    requires(std::is_convertible_v<U, T> && !std::is_same_v<std::decay_t<U>, T> &&
             !std::is_same_v<std::decay_t<U>, Prop>)
  Prop& operator=(U&& v) { return *this = T(std::forward<U>(v)); }

  Prop& operator+=(const T& v) { return *this = T(value_ + v); }
  Prop& operator-=(const T& v) { return *this = T(value_ - v); }
  Prop& operator++() { return *this = T(value_ + 1); }
  Prop& operator--() { return *this = T(value_ - 1); }

  // Sets the value without notifying; for the owner's own bookkeeping.
  T& Raw() { return value_; }
  PropId Id() const { return id_; }

 private:
  PropertyHost* host_;
  PropId id_;
  T value_;
};

template <typename T> bool operator==(const Prop<T>& a, const T& b) { return a.Get() == b; }
template <typename T> bool operator==(const T& a, const Prop<T>& b) { return a == b.Get(); }
template <typename T> bool operator==(const Prop<T>& a, const Prop<T>& b) { return a.Get() == b.Get(); }
inline bool operator==(const Prop<std::string>& a, const char* b) { return a.Get() == b; }
inline std::string operator+(const Prop<std::string>& a, const std::string& b) { return a.Get() + b; }
inline std::string operator+(const std::string& a, const Prop<std::string>& b) { return a + b.Get(); }
inline std::string operator+(const Prop<std::string>& a, const char* b) { return a.Get() + b; }
inline std::string operator+(const char* a, const Prop<std::string>& b) { return a + b.Get(); }

}  // namespace vcl
