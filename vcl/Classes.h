#pragma once
// Base objects of the component model: TObject, TComponent (owner, name, tag), string lists, event types.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "vcl/Property.h"

namespace vcl {

// The library's exception class; escaped ones are shown by the application's handler.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& msg) : std::runtime_error(msg) {}
  std::string Message() const { return what(); }
};

class TObject {
 public:
  virtual ~TObject() = default;
  // The exact class name ("TPanel"): a subclass reports its own, never its base's.
  virtual const char* ClassName() const { return "TObject"; }
  bool ClassNameIs(const std::string& n) const { return n == ClassName(); }
};

#define VCL_CLASS(Name) \
  const char* ClassName() const override { return #Name; }

enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
using TShiftState = unsigned;
enum TMouseButton { mbLeft, mbRight, mbMiddle };
using WORD = uint16_t;

constexpr WORD VK_RETURN = 13;
constexpr WORD VK_ESCAPE = 27;
constexpr WORD VK_F11 = 122;
constexpr WORD VK_DELETE = 46;
constexpr WORD VK_TAB = 9;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

// Ordered list of strings with an optional object value per line.
class TStringList : public TObject {
 public:
  VCL_CLASS(TStringList)
  TStringList() = default;
  TStringList(std::initializer_list<std::string> l) : items_(l), objects_(l.size(), 0) {}

  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& operator[](int i) const { return items_.at(static_cast<size_t>(i)); }
  const std::string& Strings(int i) const { return (*this)[i]; }
  void SetString(int i, const std::string& s);
  intptr_t Objects(int i) const { return objects_.at(static_cast<size_t>(i)); }
  void SetObject(int i, intptr_t o) { objects_.at(static_cast<size_t>(i)) = o; }

  virtual int Add(const std::string& s) { return AddObject(s, 0); }
  int AddObject(const std::string& s, intptr_t o);
  void Insert(int i, const std::string& s);
  void Delete(int i);
  void Clear();
  int IndexOf(const std::string& s) const;
  void Assign(const TStringList& other);
  void Assign(const std::vector<std::string>& v);
  const std::vector<std::string>& Items() const { return items_; }

  // Lines joined by "\n" (each line ends with one); setting splits on CR LF or LF.
  std::string Text() const;
  void SetText(const std::string& text);
  // Reads a UTF-8 text file; false when it cannot be opened.
  bool LoadFromFile(const std::string& path);
  bool SaveToFile(const std::string& path) const;

  std::function<void()> OnChange;

 private:
  void Changed() { if (OnChange) OnChange(); }
  std::vector<std::string> items_;
  std::vector<intptr_t> objects_;
};

class TComponent : public TObject, public PropertyHost {
 public:
  VCL_CLASS(TComponent)
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  // Owned components in creation order.
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int i) const { return components_.at(static_cast<size_t>(i)); }
  TComponent* FindComponent(const std::string& name) const;
  bool IsDestroying() const { return destroying_; }

  Prop<std::string> Name{this, PropId::Name};
  Prop<int> Tag{this, PropId::Tag, 0};

  void PropertyChanged(PropId id, const void* old) override;

 protected:
  bool destroying_ = false;

 private:
  void RemoveComponent(TComponent* c);
  TComponent* owner_;
  std::vector<TComponent*> components_;
  std::unordered_map<std::string, TComponent*> byName_;  // lower-case name -> component
};

}  // namespace vcl
