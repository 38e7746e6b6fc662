/*
 * String list and component ownership. The list keeps a parallel vector of object values, one per
 * line, and calls OnChange after each change these methods make. A component joins its owner's
 * list when built, is deleted by the owner in reverse creation order, and is found by a
 * lower-cased name that PropertyChanged keeps unique among its owner's components.
 */
#include "vcl/Classes.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace vcl {

namespace {
std::string Lower(std::string s) {
  // The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative values.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

void TStringList::SetString(int i, const std::string& s) {
  // A bad index throws std::out_of_range from at, not the library's Exception.
  items_.at(static_cast<size_t>(i)) = s;
  Changed();
}

int TStringList::AddObject(const std::string& s, intptr_t o) {
  items_.push_back(s);
  objects_.push_back(o);
  Changed();
  return Count() - 1;
}

void TStringList::Insert(int i, const std::string& s) {
  // An index equal to Count appends; the new line's object is 0.
  if (i < 0 || i > Count()) throw Exception("List index out of bounds (" + std::to_string(i) + ")");
  items_.insert(items_.begin() + i, s);
  objects_.insert(objects_.begin() + i, 0);
  Changed();
}

void TStringList::Delete(int i) {
  if (i < 0 || i >= Count()) throw Exception("List index out of bounds (" + std::to_string(i) + ")");
  items_.erase(items_.begin() + i);
  objects_.erase(objects_.begin() + i);
  Changed();
}

void TStringList::Clear() {
  // An empty list fires no OnChange.
  if (items_.empty()) return;
  items_.clear();
  objects_.clear();
  Changed();
}

int TStringList::IndexOf(const std::string& s) const {
  // The library compares list entries without regard to case.
  const std::string key = Lower(s);
  for (int i = 0; i < Count(); ++i)
    if (Lower(items_[static_cast<size_t>(i)]) == key) return i;
  return -1;
}

void TStringList::Assign(const TStringList& other) {
  items_ = other.items_;
  objects_ = other.objects_;
  Changed();
}

void TStringList::Assign(const std::vector<std::string>& v) {
  items_ = v;
  objects_.assign(v.size(), 0);
  Changed();
}

// Every line ends in '\n': the lines a and b give "a\nb\n", and an empty list gives an empty
// string.
std::string TStringList::Text() const {
  std::string out;
  for (const auto& s : items_) {
    out += s;
    out += '\n';
  }
  return out;
}

void TStringList::SetText(const std::string& text) {
  items_.clear();
  size_t start = 0;
  // A trailing newline adds no empty line, so Text round-trips: "a\nb\n" gives a and b, while "\n"
  // gives one empty line.
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    size_t end = nl == std::string::npos ? text.size() : nl;
    std::string line = text.substr(start, end - start);
    // Only a CR right before the line break or the end of the text is dropped.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    items_.push_back(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  objects_.assign(items_.size(), 0);
  Changed();
}

bool TStringList::LoadFromFile(const std::string& path) {
  // Binary mode keeps the CRs for SetText to strip.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  SetText(ss.str());
  return true;
}

bool TStringList::SaveToFile(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << Text();
  return static_cast<bool>(out);
}

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  destroying_ = true;
  // Owned components go in reverse creation order; they skip unlinking from us while we are destroying.
  for (auto it = components_.rbegin(); it != components_.rend(); ++it) delete *it;
  components_.clear();
  byName_.clear();
  // An owner that is being destroyed is not touched; it clears its own lists.
  if (owner_ && !owner_->destroying_) owner_->RemoveComponent(this);
}

void TComponent::RemoveComponent(TComponent* c) {
  auto it = std::find(components_.begin(), components_.end(), c);
  if (it != components_.end()) components_.erase(it);
  auto n = byName_.find(Lower(c->Name.Get()));
  // The name entry goes only if it still points at this component.
  if (n != byName_.end() && n->second == c) byName_.erase(n);
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  auto it = byName_.find(Lower(name));
  return it == byName_.end() ? nullptr : it->second;
}

void TComponent::PropertyChanged(PropId id, const void* old) {
  if (id != PropId::Name || !owner_) return;
  const auto& oldName = *static_cast<const std::string*>(old);
  // A clash, ignoring case, restores the old name through Raw, which reruns no handler, and then
  // throws; empty names are never registered, so any number of components may have one.
  if (!Name.Get().empty() && owner_->FindComponent(Name.Get()) && owner_->FindComponent(Name.Get()) != this) {
    const std::string dup = Name.Get();
    Name.Raw() = oldName;
    throw Exception("A component named " + dup + " already exists");
  }
  auto it = owner_->byName_.find(Lower(oldName));
  if (it != owner_->byName_.end() && it->second == this) owner_->byName_.erase(it);
  if (!Name.Get().empty()) owner_->byName_[Lower(Name.Get())] = this;
}

}  // namespace vcl
