#pragma once
// The form reader's table of classes, properties and events (used by FormReader.cpp only).
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "vcl/FormReader.h"

namespace vcl {

// One property value as written in a form file.
struct FormItemProperty;

struct FormValue {
  enum Kind { Int, Float, Str, Ident, Set, List, Collection } kind = Int;
  int64_t i = 0;
  double f = 0;
  std::string s;                   // string text or identifier
  std::vector<std::string> items;  // set elements or list strings
  std::vector<std::vector<FormItemProperty>> collection;  // the items of a collection, each its properties
  int line = 0;
};

// A named struct rather than std::pair: a pair may not hold the still incomplete FormValue.
struct FormItemProperty {
  std::string name;
  FormValue value;
};

struct PropertyContext {
  std::string folder;  // the form file's folder, for picture files named relative to it
};

struct PropertyDef {
  std::function<bool(TComponent*)> applies;
  // Called only on a component `applies` accepted.
  std::function<void(TComponent*, const FormValue&, PropertyContext&)> set;
  // Set for properties that name another component; called with the component found.
  std::function<void(TComponent*, TComponent*)> reference;
  std::function<bool(TComponent*)> refAccepts;  // whether the component named has the class needed
  // Applied when the object's "end" is read, after its lists are filled (an item index before its items).
  bool late = false;
};

struct EventDef {
  std::string name;
  std::string typeName;
  std::function<bool(TComponent*)> applies;
  std::function<bool(const THandler&)> accepts;
  std::function<void(TComponent*, const THandler&)> bind;
};

class PropertyTable {
 public:
  const PropertyDef* FindProperty(const std::string& lowerName, TComponent* c) const;
  const EventDef* FindEvent(const std::string& lowerName, TComponent* c) const;
  bool IsIgnored(const std::string& lowerName) const { return ignored_.count(lowerName) != 0; }

  std::unordered_map<std::string, std::vector<PropertyDef>> properties;
  std::unordered_map<std::string, std::vector<EventDef>> events;
  void Ignore(const std::string& lowerName) { ignored_.insert(lowerName); }

 private:
  std::unordered_set<std::string> ignored_;
};

const PropertyTable& GetPropertyTable();
std::string LowerName(const std::string& s);
// Registers every class of this layer by its exact name (once; the program's own registrations stay).
void RegisterBuiltinClasses();
// The registry behind RegisterComponentClass.
std::unordered_map<std::string, ComponentFactory>& ComponentClasses();

}  // namespace vcl
