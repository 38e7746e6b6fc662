/*
 * Reads form description text into an existing TForm. A Lexer turns the text into tokens:
 * identifiers, numbers, strings joined from quoted pieces and character codes, and one-character
 * symbols. A Reader walks the nested object/property/end structure, creating each component
 * through its registered factory, placing it under its container and setting properties through
 * the shared property table. Component references and event bindings are only recorded while
 * reading; once every file of a load is read, Finish checks all of them before applying any. On
 * any failure, Load deletes every component that load created and rethrows an error starting with
 * "file:line: ".
 */
#include "vcl/FormReader.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "vcl/FormProperties.h"
#include "vcl/Menus.h"

namespace vcl {

namespace {

// ---- tokens ----

enum class Tok { End, Ident, Int, Float, String, Symbol };

// One token; Lexer::Next overwrites it in place. `i` is set only for Int, `f` only for Float, and
// `line` is the line where the token starts, after any blanks.
struct Token {
  Tok kind = Tok::End;
  std::string text;  // identifier, decoded string, or the symbol
  int64_t i = 0;
  double f = 0;
  int line = 0;
};

// Picks 1 to 4 bytes by code point range; for example 0xE9 is below 0x800, so it becomes 0xC0|3 =
// 0xC3 followed by 0x80|0x29 = 0xA9. ReadString rejects values above 0x10FFFF before calling this.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The form files' characters are ASCII classes whatever the locale; <cctype>'s calls would consult it.
inline bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsAlnum(char c) { return IsAlpha(c) || IsDigit(c); }
inline bool IsXDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
inline char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Keeps references to the text and the file name, so both strings must outlive the lexer; LoadText
// passes strings owned by Load's `files` vector.
class Lexer {
 public:
  Lexer(const std::string& text, const std::string& file) : s_(text), file_(file) {
    // Skips a leading UTF-8 byte order mark, so the first token starts after it.
    if (s_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
  }

  // Every lexer and reader error goes through here as "file:line: msg"; Guarded recognises that
  // prefix and passes such errors on unchanged.
  [[noreturn]] void Fail(int line, const std::string& msg) const {
    throw Exception(file_ + ":" + std::to_string(line) + ": " + msg);
  }

  // The next token into `t`, whose text buffer is reused: a window's forms are some 200,000 tokens.
  void Next(Token& t) {
    SkipBlanks();
    t.kind = Tok::End;
    t.text.clear();
    t.i = 0;
    t.f = 0;
    t.line = line_;
    if (pos_ >= s_.size()) return;
    const char c = s_[pos_];
    // A dot followed by a letter or underscore stays inside the identifier, so Panel1.Font is one
    // Ident token. A dot followed by a digit, or at the end, ends it.
    if (IsAlpha(c) || c == '_') {
      t.kind = Tok::Ident;
      const size_t b = pos_;
      while (pos_ < s_.size()) {
        const char d = s_[pos_];
        if (IsAlnum(d) || d == '_') ++pos_;
        else if (d == '.' && pos_ + 1 < s_.size() && (IsAlpha(s_[pos_ + 1]) || s_[pos_ + 1] == '_')) ++pos_;
        else break;
      }
      t.text.assign(s_, b, pos_ - b);
      return;
    }
    if (c == '\'' || c == '#') return ReadString(t);
    // Hexadecimal integer of 1 to 16 digits. The length cap keeps stoull in range, and values
    // above the int64 range come out negative.
    if (c == '$') {
      ++pos_;
      const size_t b = pos_;
      while (pos_ < s_.size() && IsXDigit(s_[pos_])) ++pos_;
      if (pos_ == b || pos_ - b > 16) Fail(line_, "bad hexadecimal number");
      t.kind = Tok::Int;
      t.i = static_cast<int64_t>(std::stoull(s_.substr(b, pos_ - b), nullptr, 16));
      return;
    }
    // A sign starts a number only when a digit follows at once. Otherwise '+' becomes a symbol
    // (the string joiner) and '-' is an unexpected character.
    if (IsDigit(c) ||
        ((c == '-' || c == '+') && pos_ + 1 < s_.size() && IsDigit(s_[pos_ + 1]))) {
      const size_t b = pos_;
      ++pos_;
      while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
      bool isFloat = false;
      if (pos_ + 1 < s_.size() && s_[pos_] == '.' && IsDigit(s_[pos_ + 1])) {
        isFloat = true;
        ++pos_;
        while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
      }
      if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
        isFloat = true;
        ++pos_;
        if (pos_ < s_.size() && (s_[pos_] == '-' || s_[pos_] == '+')) ++pos_;
        while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
      }
      const std::string num = s_.substr(b, pos_ - b);
      // stoll and stod throw on overflow (a 20-digit integer, say), and that is reported as a bad
      // number on this line.
      try {
        if (isFloat) {
          t.kind = Tok::Float;
          t.f = std::stod(num);
        } else {
          t.kind = Tok::Int;
          t.i = std::stoll(num);
        }
      } catch (const std::exception&) {
        Fail(line_, "bad number " + num);
      }
      return;
    }
    // The NUL test is needed because strchr also matches the string's own terminator, which would
    // otherwise turn a NUL byte into a symbol.
    if (c != '\0' && std::strchr("=:()[]<>+,{}", c)) {
      t.kind = Tok::Symbol;
      t.text.assign(1, c);
      ++pos_;
      return;
    }
    Fail(line_, std::string("unexpected character '") + c + "'");
  }

 private:
  // Only '\n' advances the line count; '\r' is skipped like a blank, so CRLF files number their
  // lines correctly.
  void SkipBlanks() {
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++pos_;
      } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '/') {
        // A comment line of ours; the design tool never writes one, but people editing the files may.
        while (pos_ < s_.size() && s_[pos_] != '\n') ++pos_;
      } else {
        break;
      }
    }
  }

  // Quoted pieces and #nnn codes written together form one string: 'a'#13#10'b'.
  void ReadString(Token& t) {
    // Pieces must touch: a blank after 'a' ends the token, and a following #13 then becomes a
    // separate String token.
    t.kind = Tok::String;
    uint32_t pendingHigh = 0;  // first half of a UTF-16 pair written as two codes
    while (pos_ < s_.size() && (s_[pos_] == '\'' || s_[pos_] == '#')) {
      if (s_[pos_] == '\'') {
        if (pendingHigh) Fail(line_, "unpaired character code");
        ++pos_;
        for (;;) {
          // A string may not cross a line end. The error names the line where the string began.
          if (pos_ >= s_.size() || s_[pos_] == '\n' || s_[pos_] == '\r') Fail(t.line, "unterminated string");
          if (s_[pos_] == '\'') {
            // A doubled quote is a literal quote: 'it''s' reads as it's.
            if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '\'') {
              t.text += '\'';
              pos_ += 2;
              continue;
            }
            ++pos_;
            break;
          }
          // The run up to the next quote or line end, appended at once.
          const size_t b = pos_;
          while (pos_ < s_.size() && s_[pos_] != '\'' && s_[pos_] != '\n' && s_[pos_] != '\r') ++pos_;
          t.text.append(s_, b, pos_ - b);
        }
      } else {
        ++pos_;
        int base = 10;
        if (pos_ < s_.size() && s_[pos_] == '$') {
          base = 16;
          ++pos_;
        }
        const size_t b = pos_;
        while (pos_ < s_.size() && (base == 16 ? IsXDigit(s_[pos_])
                                               : IsDigit(s_[pos_])))
          ++pos_;
        // Allows 1 to 7 digits in decimal, or in hex after '$'. Seven hex digits stay within 32
        // bits, so stoul cannot overflow.
        if (pos_ == b || pos_ - b > 7) Fail(line_, "bad character code");
        const uint32_t cp = static_cast<uint32_t>(std::stoul(s_.substr(b, pos_ - b), nullptr, base));
        // A high surrogate waits for its low half. #$D83D#$DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600.
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          if (pendingHigh) Fail(line_, "unpaired character code");
          pendingHigh = cp;
          continue;
        }
        if (cp >= 0xDC00 && cp <= 0xDFFF) {
          if (!pendingHigh) Fail(line_, "unpaired character code");
          AppendUtf8(t.text, 0x10000 + ((pendingHigh - 0xD800) << 10) + (cp - 0xDC00));
          pendingHigh = 0;
          continue;
        }
        // A pending high half followed by an ordinary code fails here, as does any value beyond
        // the Unicode range.
        if (pendingHigh || cp > 0x10FFFF) Fail(line_, "bad character code");
        AppendUtf8(t.text, cp);
      }
    }
    // A high half at the very end of the string, or just before a blank, is never completed and
    // fails.
    if (pendingHigh) Fail(line_, "unpaired character code");
  }

  const std::string& s_;
  const std::string& file_;
  size_t pos_ = 0;
  int line_ = 1;
};

// ---- the reader ----

struct PendingRef {
  // The component whose property names another component.
  TComponent* target;
  const PropertyDef* def;
  std::string property;
  std::string name;
  int line;
  std::string file;
  // Calls def->reference on `target` with the component Finish found; it is built in Apply.
  std::function<void(TComponent*)> apply;
};

// A binding from an event of `target` to a handler named by the text. The handler is looked up
// through form_->FindHandler only in Finish.
struct PendingEvent {
  TComponent* target;
  const EventDef* def;
  std::string handler;
  int line;
  std::string file;
};

// One Reader serves a whole Load. refs_, events_ and created_ collect entries across every
// LoadText call; then Load calls Finish once, or Undo if anything threw.
class Reader {
 public:
  explicit Reader(TForm* form) : form_(form) {}

  void LoadText(const std::string& text, const std::string& file) {
    file_ = file;
    // The folder is the text before the last '/': "forms/main.dfm" gives "forms", a name without
    // '/' gives ".", and "/main.dfm" gives the empty string, which the next line turns into "/".
    folder_ = file.find('/') == std::string::npos ? std::string(".") : file.substr(0, file.rfind('/'));
    if (folder_.empty()) folder_ = "/";
    Lexer lex(text, file);
    // lex_ points at this local lexer only during the call. Finish runs after every lexer is gone,
    // which is why it builds its "file:line: " prefixes from the saved file and line.
    lex_ = &lex;
    // Loads the first token into tok_; every reading method expects tok_ to hold the next unread
    // token.
    Advance();
    ReadTop();
    lex_ = nullptr;
  }

  // References and events of every file read, checked first and then applied together.
  void Finish() {
    // First pass: every reference and every handler is resolved and checked, so an error is thrown
    // before anything is applied.
    std::vector<std::pair<const PendingRef*, TComponent*>> refs;
    for (const auto& r : refs_) {
      TComponent* c = Lookup(r.name);
      const std::string where = r.file + ":" + std::to_string(r.line) + ": ";
      if (!c) throw Exception(where + r.property + " names " + r.name + ", which is no component of " + form_->Name.Get());
      if (!r.def->refAccepts(c))
        throw Exception(where + r.property + " cannot name " + r.name + ", a " + c->ClassName());
      refs.emplace_back(&r, c);
    }
    std::vector<const THandler*> handlers;
    for (const auto& e : events_) {
      const THandler* h = form_->FindHandler(e.handler);
      const std::string where = e.file + ":" + std::to_string(e.line) + ": ";
      if (!h) throw Exception(where + "no handler named " + e.handler + " for " + e.def->name);
      if (!e.def->accepts(*h))
        throw Exception(where + "handler " + e.handler + " does not fit " + e.def->name + " (it needs a " +
                        e.def->typeName + ")");
      handlers.push_back(h);
    }
    // Errors from apply carry no place, so the reference's own file and line are put in front.
    for (const auto& [r, c] : refs) {
      try {
        r->apply(c);
      } catch (const Exception& ex) {
        throw Exception(r->file + ":" + std::to_string(r->line) + ": " + ex.Message());
      }
    }
    // handlers[i] belongs to events_[i], because the check loop pushed exactly one handler per
    // event, in order.
    for (size_t i = 0; i < events_.size(); ++i) {
      events_[i].def->bind(events_[i].target, *handlers[i]);
      form_->NoteBoundEvent({events_[i].target->Name.Get(), events_[i].def->name, events_[i].handler});
    }
  }

  // Removes what a failed load created, newest first.
  void Undo() {
    // created_ spans every file of this load, so components made by earlier files are removed as
    // well.
    for (auto it = created_.rbegin(); it != created_.rend(); ++it) delete *it;
    created_.clear();
  }

 private:
  // Reports at the line of the current token.
  [[noreturn]] void Fail(const std::string& msg) const { lex_->Fail(tok_.line, msg); }
  [[noreturn]] void FailAt(int line, const std::string& msg) const { lex_->Fail(line, msg); }

  void Advance() { lex_->Next(tok_); }
  bool IsSymbol(const char* s) const { return tok_.kind == Tok::Symbol && tok_.text == s; }
  bool IsWord(const char* w) const { return tok_.kind == Tok::Ident && EqualsNoCase(tok_.text, w); }
  // ASCII case-insensitive equality that also requires equal length: "End" matches "end", but
  // "ends" does not.
  static bool EqualsNoCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
      if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return i == a.size() && !b[i];
  }
  void Expect(const char* sym) {
    if (!IsSymbol(sym)) Fail(std::string("expected '") + sym + "'" + Found());
    Advance();
  }
  std::string Found() const {
    switch (tok_.kind) {
      case Tok::End: return " but the file ends";
      case Tok::Ident: return " but found " + tok_.text;
      case Tok::Symbol: return " but found '" + tok_.text + "'";
      default: return " but found a value";
    }
  }
  std::string ExpectIdent(const char* what) {
    if (tok_.kind != Tok::Ident) Fail(std::string("expected ") + what + Found());
    std::string s = tok_.text;
    Advance();
    return s;
  }

  // The form's own name matches regardless of case; any other name goes to FindComponent.
  TComponent* Lookup(const std::string& name) const {
    if (EqualsNoCase(name, form_->Name.Get().c_str())) return form_;
    return form_->FindComponent(name);
  }

  // The header's class must equal the form's ClassName exactly. An unnamed form takes the header's
  // name; a named one must match it regardless of case, so later files of the same load must name
  // the same form.
  void ReadTop() {
    if (!IsWord("object") && !IsWord("inherited")) Fail("a form file starts with \"object <Form>: <Class>\"");
    Advance();
    const int line = tok_.line;
    const std::string name = ExpectIdent("the form's name");
    Expect(":");
    const std::string cls = ExpectIdent("the form's class");
    if (cls != form_->ClassName())
      FailAt(line, "the file is for class " + cls + ", the form is a " + form_->ClassName());
    if (form_->Name.Get().empty()) form_->Name = name;
    else if (!EqualsNoCase(name, form_->Name.Get().c_str()))
      FailAt(line, "the file is for form " + name + ", the form is " + form_->Name.Get());
    ReadBody(form_);
    // Only one top-level object is allowed per file.
    if (tok_.kind != Tok::End) Fail("text after the form's end");
  }

  // Properties and nested objects up to the object's "end".
  void ReadBody(TComponent* c) {
    // Late properties wait here and are set in file order at "end", after every nested object has
    // been read.
    std::vector<std::pair<const PropertyDef*, FormValue>> late;
    for (;;) {
      if (tok_.kind == Tok::End) Fail("missing 'end' of " + (c->Name.Get().empty() ? std::string("the form") : c->Name.Get()));
      if (IsWord("end")) {
        Advance();
        for (const auto& entry : late) {
          const PropertyDef* p = entry.first;
          const FormValue& v = entry.second;
          PropertyContext ctx{folder_};
          Guarded(v.line, [&] { p->set(c, v, ctx); });
        }
        return;
      }
      if (IsWord("object") || IsWord("inherited") || IsWord("inline")) {
        Advance();
        ReadObject(c);
        continue;
      }
      const int line = tok_.line;
      const std::string prop = ExpectIdent("a property or 'end'");
      Expect("=");
      FormValue v = ReadValue();
      v.line = line;
      const std::string key = LowerName(prop);
      // The lookup uses the lower-case key. A property that is not late is looked up again inside
      // Apply.
      if (const PropertyDef* p = GetPropertyTable().FindProperty(key, c); p && p->late)
        late.emplace_back(p, std::move(v));
      else
        Apply(c, prop, key, v);
    }
  }

  void ReadObject(TComponent* enclosing) {
    const int line = tok_.line;
    const std::string name = ExpectIdent("the component's name");
    Expect(":");
    const std::string cls = ExpectIdent("the component's class");
    auto& classes = ComponentClasses();
    auto it = classes.find(cls);
    // Class names are matched exactly, unlike property names, which are matched in lower case.
    if (it == classes.end()) FailAt(line, "unknown class " + cls);
    // "Parent = X" as the first property places the object into an existing control.
    TComponent* container = enclosing;
    // Parent is honoured only directly after the header. It is resolved at once, so it can only
    // name a component that was already read.
    if (IsWord("Parent")) {
      const int parentLine = tok_.line;
      Advance();
      Expect("=");
      const std::string parentName = ExpectIdent("the parent's name");
      container = Lookup(parentName);
      if (!container) FailAt(parentLine, "Parent names " + parentName + ", which is no component of " + form_->Name.Get());
    }
    TComponent* c = nullptr;
    try {
      // The factory receives the form as owner. It must return a component whose Owner is the
      // form; anything else is deleted and rejected.
      c = it->second(form_);
    } catch (const std::exception& e) {
      FailAt(line, "cannot create " + cls + ": " + e.what());
    }
    if (!c) FailAt(line, "the factory of " + cls + " made nothing");
    if (c->Owner() != form_) {
      delete c;
      FailAt(line, "the factory of " + cls + " did not give the component to the form");
    }
    // Recorded before it is named or placed, so Undo also removes it if either step fails.
    created_.push_back(c);
    Guarded(line, [&] {
      c->Name = name;
      Place(c, container, line);
    });
    ReadBody(c);
  }

  // A menu item goes into a popup menu's Items or under another item; an item directly under the
  // form is accepted but left unattached. A control needs a TWinControl container and gets it as
  // Parent.
  void Place(TComponent* c, TComponent* container, int line) {
    if (auto* item = dynamic_cast<TMenuItem*>(c)) {
      if (auto* menu = dynamic_cast<TPopupMenu*>(container)) menu->Items()->Add(item);
      else if (auto* parentItem = dynamic_cast<TMenuItem*>(container)) parentItem->Add(item);
      else if (container != form_) FailAt(line, "menu item " + c->Name.Get() + " must lie inside a menu");
      return;
    }
    if (auto* control = dynamic_cast<TControl*>(c)) {
      auto* win = dynamic_cast<TWinControl*>(container);
      if (!win) FailAt(line, container->Name.Get() + " (" + container->ClassName() + ") cannot hold control " + c->Name.Get());
      control->Parent = win;
    }
    // Other components (timers, menus, dialogs) belong to the form only.
  }

  FormValue ReadValue() {
    FormValue v;
    v.line = tok_.line;
    switch (tok_.kind) {
      case Tok::Int:
        v.kind = FormValue::Int;
        v.i = tok_.i;
        Advance();
        return v;
      case Tok::Float:
        v.kind = FormValue::Float;
        v.f = tok_.f;
        Advance();
        return v;
      case Tok::String:
        v.kind = FormValue::Str;
        v.s = tok_.text;
        Advance();
        // 'a' + 'b' continues the string, also on the next line.
        while (IsSymbol("+")) {
          Advance();
          if (tok_.kind != Tok::String) Fail("expected a string after '+'");
          v.s += tok_.text;
          Advance();
        }
        return v;
      case Tok::Ident:
        v.kind = FormValue::Ident;
        v.s = tok_.text;
        Advance();
        return v;
      case Tok::Symbol:
        break;
      case Tok::End:
        Fail("expected a value but the file ends");
    }
    // A set of identifiers. [] gives an empty set, and a trailing comma as in [a,] is accepted.
    if (IsSymbol("[")) {
      Advance();
      v.kind = FormValue::Set;
      while (!IsSymbol("]")) {
        v.items.push_back(ExpectIdent("a set element"));
        if (IsSymbol(",")) Advance();
        else if (!IsSymbol("]")) Fail("expected ',' or ']'" + Found());
      }
      Advance();
      return v;
    }
    // A list of strings with no separators between elements; each element may be joined with '+'.
    if (IsSymbol("(")) {
      Advance();
      v.kind = FormValue::List;
      while (!IsSymbol(")")) {
        if (tok_.kind != Tok::String) Fail("expected a string or ')'" + Found());
        std::string s = tok_.text;
        Advance();
        while (IsSymbol("+")) {
          Advance();
          if (tok_.kind != Tok::String) Fail("expected a string after '+'");
          s += tok_.text;
          Advance();
        }
        v.items.push_back(std::move(s));
      }
      Advance();
      return v;
    }
    // <item A = 1 end item B = 2 end> gives two items. Each value is read recursively, and
    // property names are kept as written.
    if (IsSymbol("<")) {
      Advance();
      v.kind = FormValue::Collection;
      while (!IsSymbol(">")) {
        if (!IsWord("item")) Fail("expected 'item' or '>'" + Found());
        Advance();
        std::vector<FormItemProperty> item;
        while (!IsWord("end")) {
          const int line = tok_.line;
          std::string prop = ExpectIdent("an item property or 'end'");
          Expect("=");
          FormValue iv = ReadValue();
          iv.line = line;
          item.push_back(FormItemProperty{std::move(prop), std::move(iv)});
        }
        Advance();
        v.collection.push_back(std::move(item));
      }
      Advance();
      return v;
    }
    if (IsSymbol("{")) Fail("binary property data is not supported; name a picture file instead");
    Fail("expected a value" + Found());
  }

  // `key` is `prop` in lower case.
  void Apply(TComponent* c, const std::string& prop, const std::string& key, const FormValue& v) {
    const PropertyTable& table = GetPropertyTable();
    if (const PropertyDef* p = table.FindProperty(key, c)) {
      if (p->reference) {
        if (v.kind != FormValue::Ident) FailAt(v.line, prop + " needs the name of a component");
        // Parent takes effect at once, unlike other references.
        if (key == "parent") {
          // Placement happens now, so the objects that follow see their parent.
          TComponent* target = Lookup(v.s);
          if (!target) FailAt(v.line, "Parent names " + v.s + ", which is no component of " + form_->Name.Get());
          if (!p->refAccepts(target)) FailAt(v.line, "Parent cannot name " + v.s + ", a " + target->ClassName());
          Guarded(v.line, [&] { p->reference(c, target); });
          return;
        }
        // Other references wait for Finish, so they can name components declared later in this
        // file or in a later one.
        refs_.push_back({c, p, prop, v.s, v.line, file_, [p, c](TComponent* target) { p->reference(c, target); }});
        return;
      }
      PropertyContext ctx{folder_};
      Guarded(v.line, [&] { p->set(c, v, ctx); });
      return;
    }
    if (const EventDef* e = table.FindEvent(key, c)) {
      if (v.kind != FormValue::Ident) FailAt(v.line, prop + " needs the name of a handler");
      events_.push_back({c, e, v.s, v.line, file_});
      return;
    }
    if (table.IsIgnored(key)) return;
    FailAt(v.line, "unknown property " + prop + " of " + c->ClassName());
  }

  template <typename F>
  void Guarded(int line, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      // Value errors come without a place; give them this line.
      const std::string m = e.what();
      // The message already starts with this file's prefix, so it is rethrown unchanged instead of
      // getting a second prefix.
      if (m.rfind(file_ + ":", 0) == 0) throw;
      FailAt(line, m);
    }
  }

  TForm* form_;
  Lexer* lex_ = nullptr;
  // The lookahead token, one ahead of what has been consumed.
  Token tok_;
  std::string file_;
  std::string folder_;
  std::vector<PendingRef> refs_;
  std::vector<PendingEvent> events_;
  std::vector<TComponent*> created_;
};

// Reads in binary mode, so bytes reach the lexer unchanged; the lexer itself deals with '\r'.
std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Exception("Cannot open form file " + path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void Load(TForm* form, const std::vector<std::pair<std::string, std::string>>& files) {
  if (!form) throw Exception("No form to load into");
  // Registers the built-in classes before any object header is looked up in ComponentClasses.
  RegisterBuiltinClasses();
  Reader reader(form);
  try {
    // All files share one reader, so references and events in one file may name components from
    // another.
    for (const auto& [text, name] : files) reader.LoadText(text, name);
    reader.Finish();
  } catch (...) {
    reader.Undo();
    throw;
  }
}

}  // namespace

std::unordered_map<std::string, ComponentFactory>& ComponentClasses() {
  // A function-local static is built on first call, so it exists even when a registration runs
  // during another file's static initialization.
  static std::unordered_map<std::string, ComponentFactory> classes;
  return classes;
}

void RegisterComponentClass(const std::string& className, ComponentFactory factory) {
  if (className.empty() || !factory) throw Exception("A component class needs a name and a factory");
  // Registering a name again replaces its factory.
  ComponentClasses()[className] = std::move(factory);
}

bool IsComponentClassRegistered(const std::string& className) {
  // Registers the built-ins first, so they count as registered even before any form is loaded.
  RegisterBuiltinClasses();
  return ComponentClasses().count(className) != 0;
}

void LoadFormFile(TForm* form, const std::string& path) { LoadFormFiles(form, {path}); }

void LoadFormFiles(TForm* form, const std::vector<std::string>& paths) {
  std::vector<std::pair<std::string, std::string>> files;
  // Every file is read before any parsing begins, so an unreadable path throws before the form is
  // touched.
  for (const auto& p : paths) files.emplace_back(ReadWholeFile(p), p);
  Load(form, files);
}

// fileName is used only in error messages and as the folder for picture files.
void LoadFormText(TForm* form, const std::string& text, const std::string& fileName) {
  Load(form, {{text, fileName}});
}

}  // namespace vcl
