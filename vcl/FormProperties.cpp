/*
 * Builds the table the form reader uses to apply form-file properties and events to components,
 * and registers the built-in component classes by name. Each lowercased name maps to a list of
 * definitions, one per component class that takes it, in the order Build adds them. FindProperty
 * and FindEvent return the first definition whose applies test accepts the component. Converters
 * such as AsInt, AsColor and AsEnum check a FormValue's kind and range and throw Exception with an
 * "expected …, found …" message. GetPropertyTable builds the table once, on first use.
 */
#include "vcl/FormProperties.h"

#include <climits>
#include <cmath>
#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Grids.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

namespace vcl {

// Lowers only ASCII A to Z and leaves every other byte as it is, so "Font.Color" and "FONT.COLOR"
// both give "font.color", the key form for the properties and events maps.
std::string LowerName(const std::string& s) {
  std::string out = s;
  for (auto& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Returns null when no definition has this name or when none accepts c. Both outcomes are cached
// per class, so a class that matches nothing is also tested only once.
const PropertyDef* PropertyTable::FindProperty(const std::string& lowerName, TComponent* c) const {
  auto it = properties.find(lowerName);
  if (it == properties.end()) return nullptr;
  // Which definition a class takes (or none) is found once per class: a window's form files set the
  // same few properties on thousands of components, and each test is a dynamic_cast. Keyed by the
  // type_info's address, which is cheap to hash where a type_index hashes the class's name.
  struct Key {
    // The cached result points into this list, so a cache entry stays valid only while the table
    // keeps the list unchanged.
    const std::vector<PropertyDef>* defs;
    const std::type_info* type;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const noexcept {
      // Combines the two address hashes as h(defs) * 31 + h(type); equal keys always give equal
      // hashes.
      return std::hash<const void*>()(k.defs) * 31 + std::hash<const void*>()(k.type);
    }
  };
  // thread_local gives each thread its own cache, so lookups need no lock; entries are never
  // removed.
  thread_local std::unordered_map<Key, const PropertyDef*, KeyHash> chosen;
  // typeid(*c) gives the dynamic class, so c must not be null, and all components of one class
  // share a single entry.
  const Key key{&it->second, &typeid(*c)};
  if (auto hit = chosen.find(key); hit != chosen.end()) return hit->second;
  const PropertyDef* found = nullptr;
  // Definitions are tried in the order Build added them, so when a name is registered for both a
  // class and one derived from it, the earlier call wins.
  for (const auto& d : it->second)
    if (d.applies(c)) {
      found = &d;
      break;
    }
  chosen.emplace(key, found);
  return found;
}

// Unlike FindProperty, this scans the list on every call with no cache. It returns null for an
// unknown name or when no definition accepts c.
const EventDef* PropertyTable::FindEvent(const std::string& lowerName, TComponent* c) const {
  auto it = events.find(lowerName);
  if (it == events.end()) return nullptr;
  for (const auto& d : it->second)
    if (d.applies(c)) return &d;
  return nullptr;
}

namespace {

// ---- value conversion ----

const char* KindName(FormValue::Kind k) {
  // Phrases for conversion error messages; the trailing return covers a kind value outside the
  // listed cases.
  switch (k) {
    case FormValue::Int: return "an integer";
    case FormValue::Float: return "a number";
    case FormValue::Str: return "a string";
    case FormValue::Ident: return "a name";
    case FormValue::Set: return "a set";
    case FormValue::List: return "a list of strings";
    case FormValue::Collection: return "a collection";
  }
  return "a value";
}

// Always throws. For an identifier the message adds its text: an Ident clRed where an integer was
// expected gives "expected an integer, found a name clRed".
[[noreturn]] void Wrong(const FormValue& v, const std::string& expected) {
  throw Exception("expected " + expected + ", found " + KindName(v.kind) + (v.kind == FormValue::Ident ? " " + v.s : ""));
}

// The range check comes before the narrowing cast, so 3000000000 throws "integer 3000000000 out of
// range" instead of wrapping to a negative int.
int AsInt(const FormValue& v) {
  if (v.kind != FormValue::Int) Wrong(v, "an integer");
  if (v.i < INT_MIN || v.i > INT_MAX) throw Exception("integer " + std::to_string(v.i) + " out of range");
  return static_cast<int>(v.i);
}

// Accepts only the identifiers True and False, in any letter case such as TRUE. An integer 1 or a
// string 'True' is rejected.
bool AsBool(const FormValue& v) {
  if (v.kind == FormValue::Ident) {
    const std::string s = LowerName(v.s);
    if (s == "true") return true;
    if (s == "false") return false;
  }
  Wrong(v, "True or False");
}

// Returns a reference into v, so the result must not outlive the FormValue.
const std::string& AsString(const FormValue& v) {
  if (v.kind != FormValue::Str) Wrong(v, "a string");
  return v.s;
}

// Like AsString, this returns v's own items rather than a copy.
const std::vector<std::string>& AsList(const FormValue& v) {
  if (v.kind != FormValue::List) Wrong(v, "a list of strings ( 'a' 'b' )");
  return v.items;
}

template <typename E>
using EnumTable = std::vector<std::pair<const char*, E>>;

// Matches the identifier exactly, case included, against each table name in order. With no match,
// the error lists every name: "alnone" against kAlign gives "expected one of alNone, alTop,
// alBottom, alLeft, alRight, alClient, found a name alnone".
template <typename E>
E AsEnum(const FormValue& v, const EnumTable<E>& table) {
  if (v.kind == FormValue::Ident)
    for (const auto& [name, value] : table)
      if (v.s == name) return value;
  std::string names;
  for (const auto& [name, value] : table) names += (names.empty() ? "" : ", ") + std::string(name);
  Wrong(v, "one of " + names);
}

// ORs together the table value of each listed element. An empty set gives 0, a repeated element
// changes nothing, and the first unknown element throws. With kGridOptions, [goVertLine,
// goHorzLine] gives 4 | 8 = 12.
template <typename E>
unsigned AsSet(const FormValue& v, const EnumTable<E>& table) {
  if (v.kind != FormValue::Set) Wrong(v, "a set [ ... ]");
  unsigned bits = 0;
  for (const auto& item : v.items) {
    bool found = false;
    for (const auto& [name, value] : table)
      if (item == name) {
        bits |= static_cast<unsigned>(value);
        found = true;
      }
    if (!found) throw Exception("unknown set element " + item);
  }
  return bits;
}

// Built on first call and kept for the life of the process. clLtGray and clDkGray are second names
// for clSilver and clGray; names without a named constant carry a raw TColor value.
const EnumTable<TColor>& ColorNames() {
  static const EnumTable<TColor> t = {
      {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
      {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
      {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
      {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
      {"clMoneyGreen", clMoneyGreen}, {"clSkyBlue", clSkyBlue}, {"clCream", clCream}, {"clMedGray", clMedGray},
      {"clNone", clNone}, {"clDefault", clDefault}, {"clLtGray", clSilver}, {"clDkGray", clGray},
      {"clScrollBar", 0xFF000000}, {"clBackground", 0xFF000001}, {"clActiveCaption", 0xFF000002},
      {"clInactiveCaption", 0xFF000003}, {"clMenu", 0xFF000004}, {"clWindow", clWindow},
      {"clWindowFrame", 0xFF000006}, {"clMenuText", 0xFF000007}, {"clWindowText", clWindowText},
      {"clCaptionText", 0xFF000009}, {"clActiveBorder", 0xFF00000A}, {"clInactiveBorder", 0xFF00000B},
      {"clAppWorkSpace", 0xFF00000C}, {"clHighlight", clHighlight}, {"clHighlightText", 0xFF00000E},
      {"clBtnFace", clBtnFace}, {"clBtnShadow", 0xFF000010}, {"clGrayText", 0xFF000011},
      {"clBtnText", 0xFF000012}, {"clInactiveCaptionText", 0xFF000013}, {"clBtnHighlight", 0xFF000014},
      {"cl3DDkShadow", 0xFF000015}, {"cl3DLight", 0xFF000016}, {"clInfoText", 0xFF000017},
      {"clInfoBk", 0xFF000018}, {"clHotLight", 0xFF00001A}, {"clMenuHighlight", 0xFF00001D}, {"clMenuBar", 0xFF00001E}};
  return t;
}

// Integers from INT_MIN to UINT32_MAX are taken as their 32-bit pattern, so -1 becomes 0xFFFFFFFF.
// Identifiers go through ColorNames with exact case, and strings or other kinds throw.
TColor AsColor(const FormValue& v) {
  if (v.kind == FormValue::Int) {
    if (v.i < INT_MIN || v.i > static_cast<int64_t>(UINT32_MAX)) throw Exception("colour out of range");
    return static_cast<TColor>(static_cast<uint32_t>(v.i));
  }
  if (v.kind == FormValue::Ident) return AsEnum(v, ColorNames());
  Wrong(v, "a colour (clRed or $00BBGGRR)");
}

// An integer is taken as it is, within int range; anything else must be one of the cursor names
// below, matched with exact case.
int AsCursor(const FormValue& v) {
  static const EnumTable<int> t = {
      {"crDefault", 0}, {"crNone", -1}, {"crArrow", -2}, {"crCross", -3}, {"crIBeam", -4}, {"crSizeNESW", -6},
      {"crSizeNS", -7}, {"crSizeNWSE", -8}, {"crSizeWE", -9}, {"crUpArrow", -10}, {"crHourGlass", -11},
      {"crDrag", -12}, {"crNoDrop", -13}, {"crHSplit", -14}, {"crVSplit", -15}, {"crMultiDrag", -16},
      {"crSQLWait", -17}, {"crNo", -18}, {"crAppStart", -19}, {"crHelp", -20}, {"crHandPoint", -21}, {"crSizeAll", -22}};
  if (v.kind == FormValue::Int) return AsInt(v);
  return AsEnum(v, t);
}

// Name tables for AsEnum and AsSet; their order is the order in which error messages list the
// names.
const EnumTable<TAlign> kAlign = {{"alNone", alNone}, {"alTop", alTop}, {"alBottom", alBottom},
                                  {"alLeft", alLeft}, {"alRight", alRight}, {"alClient", alClient}};
const EnumTable<TAlignment> kAlignment = {{"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify},
                                          {"taCenter", taCenter}};
const EnumTable<TBevelCut> kBevel = {{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}};
const EnumTable<TComboBoxStyle> kComboStyle = {{"csDropDown", csDropDown}, {"csSimple", csSimple},
                                               {"csDropDownList", csDropDownList}, {"csOwnerDrawFixed", csOwnerDrawFixed},
                                               {"csOwnerDrawVariable", csOwnerDrawVariable}};
const EnumTable<TWindowState> kWindowState = {{"wsNormal", wsNormal}, {"wsMinimized", wsMinimized}, {"wsMaximized", wsMaximized}};
const EnumTable<TFormBorderStyle> kBorderStyle = {{"bsNone", bsNone}, {"bsSingle", bsSingle}, {"bsSizeable", bsSizeable},
                                                  {"bsDialog", bsDialog}, {"bsToolWindow", bsToolWindow},
                                                  {"bsSizeToolWin", bsSizeToolWin}};
const EnumTable<TPosition> kPosition = {{"poDesigned", poDesigned}, {"poDefault", poDefault},
                                        {"poDefaultPosOnly", poDefaultPosOnly}, {"poDefaultSizeOnly", poDefaultSizeOnly},
                                        {"poScreenCenter", poScreenCenter}, {"poDesktopCenter", poDesktopCenter},
                                        {"poMainFormCenter", poMainFormCenter}, {"poOwnerFormCenter", poOwnerFormCenter}};
const EnumTable<TFontStyle> kFontStyle = {{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline},
                                          {"fsStrikeOut", fsStrikeOut}};
const EnumTable<TTextLayout> kLayout = {{"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom}};
// One bit per option, so AsSet's OR yields the mask: [goFixedVertLine, goEditing] gives 1 | 1024 =
// 1025.
const EnumTable<unsigned> kGridOptions = {
    {"goFixedVertLine", 1u << 0}, {"goFixedHorzLine", 1u << 1}, {"goVertLine", 1u << 2}, {"goHorzLine", 1u << 3},
    {"goRangeSelect", 1u << 4}, {"goDrawFocusSelected", 1u << 5}, {"goRowSizing", 1u << 6}, {"goColSizing", 1u << 7},
    {"goRowMoving", 1u << 8}, {"goColMoving", 1u << 9}, {"goEditing", 1u << 10}, {"goTabs", 1u << 11},
    {"goRowSelect", 1u << 12}, {"goAlwaysShowEditor", 1u << 13}, {"goThumbTracking", 1u << 14}};

// A name starting with '/' is used as it is; any other name is joined to the form's folder, so
// folder /app/forms and logo.bmp give /app/forms/logo.bmp. An empty name gives the folder followed
// by '/'.
std::string PicturePath(const PropertyContext& ctx, const std::string& name) {
  return !name.empty() && name[0] == '/' ? name : ctx.folder + "/" + name;
}

// The value must be a string. A file that LoadBmpFile cannot read throws, with the full resolved
// path in the message.
void LoadPicture(TBitmap& bmp, const PropertyContext& ctx, const FormValue& v) {
  const std::string path = PicturePath(ctx, AsString(v));
  if (!LoadBmpFile(path, bmp)) throw Exception("cannot read the picture " + path + " (a 24- or 32-bit BMP file)");
}

// ---- building the table ----

class Builder {
 public:
  // Each registration call appends one definition to the list under the lowercased name, so one
  // name can serve several classes, and the order of calls is the order in which lookups try them.
  explicit Builder(PropertyTable& t) : t_(t) {}

  // applies accepts c when it is a T or derives from T. Build passes late as true only for
  // ItemIndex, TopIndex, FixedCols, FixedRows and the progress bar's Position.
  template <typename T>
  void Prop(const char* name, std::function<void(T*, const FormValue&)> set, bool late = false) {
    PropertyDef d;
    d.applies = [](TComponent* c) { return dynamic_cast<T*>(c) != nullptr; };
    // The reader calls `set` only on a component `applies` accepted, so the cast needs no second check.
    d.set = [set](TComponent* c, const FormValue& v, PropertyContext&) { set(static_cast<T*>(c), v); };
    d.late = late;
    t_.properties[LowerName(name)].push_back(std::move(d));
  }

  // Like Prop, but the setter also gets the PropertyContext, which the picture properties use for
  // the form's folder; late is never set here.
  template <typename T>
  void PropCtx(const char* name, std::function<void(T*, const FormValue&, PropertyContext&)> set) {
    PropertyDef d;
    d.applies = [](TComponent* c) { return dynamic_cast<T*>(c) != nullptr; };
    d.set = [set](TComponent* c, const FormValue& v, PropertyContext& ctx) { set(static_cast<T*>(c), v, ctx); };
    t_.properties[LowerName(name)].push_back(std::move(d));
  }

  // A property that names another component of class R.
  template <typename T, typename R>
  void Ref(const char* name, std::function<void(T*, R*)> set) {
    // set does nothing here; the value is applied through reference once the named component is
    // found. refAccepts lets a caller test the target's class, and reference tests it again and
    // throws, such as "PopupMenu cannot name Edit1, a TEdit".
    PropertyDef d;
    // Copied with its original spelling for the error message, since the map key is lowercased.
    const std::string prop = name;
    d.applies = [](TComponent* c) { return dynamic_cast<T*>(c) != nullptr; };
    d.set = [](TComponent*, const FormValue&, PropertyContext&) {};
    d.refAccepts = [](TComponent* target) { return dynamic_cast<R*>(target) != nullptr; };
    d.reference = [set, prop](TComponent* c, TComponent* target) {
      R* r = dynamic_cast<R*>(target);
      if (!r) throw Exception(prop + " cannot name " + target->Name.Get() + ", a " + target->ClassName());
      set(dynamic_cast<T*>(c), r);
    };
    t_.properties[LowerName(name)].push_back(std::move(d));
  }

  // accepts tests that the handler variant holds exactly E. bind assumes that test passed, since
  // std::get throws bad_variant_access on any other alternative. name and typeName keep the
  // original spelling.
  template <typename T, typename E>
  void Event(const char* name, const char* typeName, E T::*member) {
    EventDef d;
    d.name = name;
    d.typeName = typeName;
    d.applies = [](TComponent* c) { return dynamic_cast<T*>(c) != nullptr; };
    d.accepts = [](const THandler& h) { return std::holds_alternative<E>(h); };
    d.bind = [member](TComponent* c, const THandler& h) { dynamic_cast<T*>(c)->*member = std::get<E>(h); };
    t_.events[LowerName(name)].push_back(std::move(d));
  }

  // Hands each name, lowercased, to the table's own Ignore.
  void Ignore(std::initializer_list<const char*> names) {
    for (const char* n : names) t_.Ignore(LowerName(n));
  }

 private:
  // Held by reference, so the Builder must not outlive the table it fills.
  PropertyTable& t_;
};

template <typename T>
using Setter = std::function<void(T*, const FormValue&)>;

// Registers every property and event name the reader knows. Where classes overlap on a name, the
// earlier call is the one FindProperty and FindEvent return.
void Build(PropertyTable& table) {
  Builder b(table);
  // Every component.
  b.Prop<TComponent>("Tag", Setter<TComponent>([](TComponent* c, const FormValue& v) { c->Tag = AsInt(v); }));

  // Controls.
  b.Prop<TControl>("Left", Setter<TControl>([](TControl* c, const FormValue& v) { c->Left = AsInt(v); }));
  b.Prop<TControl>("Top", Setter<TControl>([](TControl* c, const FormValue& v) { c->Top = AsInt(v); }));
  b.Prop<TControl>("Width", Setter<TControl>([](TControl* c, const FormValue& v) { c->Width = AsInt(v); }));
  b.Prop<TControl>("Height", Setter<TControl>([](TControl* c, const FormValue& v) { c->Height = AsInt(v); }));
  // ClientWidth and ClientHeight write the same Width and Height as the two lines above, so
  // whichever of each pair the form file gives later decides the size.
  b.Prop<TControl>("ClientWidth", Setter<TControl>([](TControl* c, const FormValue& v) { c->Width = AsInt(v); }));
  b.Prop<TControl>("ClientHeight", Setter<TControl>([](TControl* c, const FormValue& v) { c->Height = AsInt(v); }));
  b.Prop<TControl>("Visible", Setter<TControl>([](TControl* c, const FormValue& v) { c->Visible = AsBool(v); }));
  // TabStop exists only on windowed controls, so a graphic control naming it finds no definition.
  b.Prop<TWinControl>("TabStop", Setter<TWinControl>([](TWinControl* c, const FormValue& v) { c->TabStop = AsBool(v); }));
  b.Prop<TControl>("Enabled", Setter<TControl>([](TControl* c, const FormValue& v) { c->Enabled = AsBool(v); }));
  b.Prop<TControl>("Caption", Setter<TControl>([](TControl* c, const FormValue& v) { c->Caption = AsString(v); }));
  b.Prop<TControl>("Hint", Setter<TControl>([](TControl* c, const FormValue& v) { c->Hint = AsString(v); }));
  b.Prop<TControl>("ShowHint", Setter<TControl>([](TControl* c, const FormValue& v) { c->ShowHint = AsBool(v); }));
  // Color takes a colour name or an integer; AsColor sets the accepted range.
  b.Prop<TControl>("Color", Setter<TControl>([](TControl* c, const FormValue& v) { c->Color = AsColor(v); }));
  b.Prop<TControl>("Align", Setter<TControl>([](TControl* c, const FormValue& v) { c->Align = AsEnum(v, kAlign); }));
  b.Prop<TControl>("Transparent", Setter<TControl>([](TControl* c, const FormValue& v) { c->Transparent = AsBool(v); }));
  b.Prop<TControl>("Cursor", Setter<TControl>([](TControl* c, const FormValue& v) { c->Cursor = AsCursor(v); }));
  b.Prop<TControl>("Font.Color", Setter<TControl>([](TControl* c, const FormValue& v) { c->Font->Color = AsColor(v); }));
  b.Prop<TControl>("Font.Size", Setter<TControl>([](TControl* c, const FormValue& v) { c->Font->Size = AsInt(v); }));
  b.Prop<TControl>("Font.Height", Setter<TControl>([](TControl* c, const FormValue& v) {
    // A negative height is the character height in pixels at 96 dpi; the size is in points.
    const int h = AsInt(v);
    // Only the magnitude counts: -13 gives lround(13 * 72 / 96) = lround(9.75) = 10 points, and 13
    // gives the same.
    c->Font->Size = static_cast<int>(std::lround(std::abs(h) * 72.0 / 96.0));
  }));
  b.Prop<TControl>("Font.Name", Setter<TControl>([](TControl* c, const FormValue& v) { c->Font->Name = AsString(v); }));
  // A set of fsBold, fsItalic, fsUnderline and fsStrikeOut, stored as the OR of their values.
  b.Prop<TControl>("Font.Style", Setter<TControl>([](TControl* c, const FormValue& v) { c->Font->Style = AsSet(v, kFontStyle); }));
  // References are applied through Ref's reference callback; Parent accepts only windowed
  // controls.
  b.Ref<TControl, TWinControl>("Parent", [](TControl* c, TWinControl* p) { c->Parent = p; });
  b.Ref<TControl, TPopupMenu>("PopupMenu", [](TControl* c, TPopupMenu* m) { c->PopupMenu = m; });
  // Each event binds a handler of the listed type; a handler of any other type fails accepts.
  b.Event<TControl>("OnClick", "TNotifyEvent", &TControl::OnClick);
  b.Event<TControl>("OnDblClick", "TNotifyEvent", &TControl::OnDblClick);
  b.Event<TControl>("OnMouseDown", "TMouseEvent", &TControl::OnMouseDown);
  b.Event<TControl>("OnMouseUp", "TMouseEvent", &TControl::OnMouseUp);
  b.Event<TControl>("OnMouseMove", "TMouseMoveEvent", &TControl::OnMouseMove);
  b.Event<TControl>("OnMouseEnter", "TNotifyEvent", &TControl::OnMouseEnter);
  b.Event<TControl>("OnMouseLeave", "TNotifyEvent", &TControl::OnMouseLeave);
  // Focus and keyboard events exist only on windowed controls.
  b.Event<TWinControl>("OnEnter", "TNotifyEvent", &TWinControl::OnEnter);
  b.Event<TWinControl>("OnExit", "TNotifyEvent", &TWinControl::OnExit);
  b.Event<TWinControl>("OnKeyDown", "TKeyEvent", &TWinControl::OnKeyDown);
  b.Event<TWinControl>("OnKeyUp", "TKeyEvent", &TWinControl::OnKeyUp);
  b.Event<TWinControl>("OnKeyPress", "TKeyPressEvent", &TWinControl::OnKeyPress);

  // Forms.
  b.Prop<TForm>("WindowState", Setter<TForm>([](TForm* f, const FormValue& v) { f->WindowState = AsEnum(v, kWindowState); }));
  // This is the form's BorderStyle, with all six styles; TPanel registers a narrower BorderStyle
  // further down.
  b.Prop<TForm>("BorderStyle", Setter<TForm>([](TForm* f, const FormValue& v) { f->BorderStyle = AsEnum(v, kBorderStyle); }));
  b.Prop<TForm>("KeyPreview", Setter<TForm>([](TForm* f, const FormValue& v) { f->KeyPreview = AsBool(v); }));
  b.Prop<TForm>("Position", Setter<TForm>([](TForm* f, const FormValue& v) { f->Position = AsEnum(v, kPosition); }));
  // TransparentColor is the on/off switch; TransparentColorValue carries the colour itself.
  b.Prop<TForm>("TransparentColor", Setter<TForm>([](TForm* f, const FormValue& v) { f->TransparentColor = AsBool(v); }));
  b.Prop<TForm>("TransparentColorValue",
                Setter<TForm>([](TForm* f, const FormValue& v) { f->TransparentColorValue = AsColor(v); }));
  b.Event<TForm>("OnCreate", "TNotifyEvent", &TForm::OnCreate);
  b.Event<TForm>("OnShow", "TNotifyEvent", &TForm::OnShow);
  b.Event<TForm>("OnHide", "TNotifyEvent", &TForm::OnHide);
  b.Event<TForm>("OnClose", "TCloseEvent", &TForm::OnClose);
  b.Event<TForm>("OnResize", "TNotifyEvent", &TForm::OnResize);
  b.Event<TForm>("OnDropFiles", "TDropFilesEvent", &TForm::OnDropFiles);
  b.Event<TForm>("OnShortCut", "TKeyEvent", &TForm::OnShortCut);
  // Scroll positions go through SetPosition rather than a property assignment.
  b.Prop<TScrollBox>("HorzScrollBar.Position",
                     Setter<TScrollBox>([](TScrollBox* s, const FormValue& v) { s->HorzScrollBar->SetPosition(AsInt(v)); }));
  b.Prop<TScrollBox>("VertScrollBar.Position",
                     Setter<TScrollBox>([](TScrollBox* s, const FormValue& v) { s->VertScrollBar->SetPosition(AsInt(v)); }));
  b.Prop<TScrollBox>("HorzScrollBar.Visible",
                     Setter<TScrollBox>([](TScrollBox* s, const FormValue& v) { s->HorzScrollBar->Visible = AsBool(v); }));
  b.Prop<TScrollBox>("VertScrollBar.Visible",
                     Setter<TScrollBox>([](TScrollBox* s, const FormValue& v) { s->VertScrollBar->Visible = AsBool(v); }));

  // Standard controls.
  b.Prop<TLabel>("AutoSize", Setter<TLabel>([](TLabel* c, const FormValue& v) { c->AutoSize = AsBool(v); }));
  b.Prop<TLabel>("WordWrap", Setter<TLabel>([](TLabel* c, const FormValue& v) { c->WordWrap = AsBool(v); }));
  // Alignment is registered separately for labels, edits and panels, each with its own list entry,
  // and all of them use kAlignment.
  b.Prop<TLabel>("Alignment", Setter<TLabel>([](TLabel* c, const FormValue& v) { c->Alignment = AsEnum(v, kAlignment); }));
  b.Prop<TLabel>("Layout", Setter<TLabel>([](TLabel* c, const FormValue& v) { c->Layout = AsEnum(v, kLayout); }));
  b.Prop<TCustomEdit>("Text", Setter<TCustomEdit>([](TCustomEdit* c, const FormValue& v) { c->Text = AsString(v); }));
  b.Prop<TCustomEdit>("ReadOnly", Setter<TCustomEdit>([](TCustomEdit* c, const FormValue& v) { c->ReadOnly = AsBool(v); }));
  b.Prop<TCustomEdit>("MaxLength", Setter<TCustomEdit>([](TCustomEdit* c, const FormValue& v) { c->MaxLength = AsInt(v); }));
  b.Prop<TCustomEdit>("NumbersOnly", Setter<TCustomEdit>([](TCustomEdit* c, const FormValue& v) { c->NumbersOnly = AsBool(v); }));
  b.Prop<TCustomEdit>("Alignment",
                      Setter<TCustomEdit>([](TCustomEdit* c, const FormValue& v) { c->Alignment = AsEnum(v, kAlignment); }));
  // Takes exactly one byte of the string, so an empty string or a character encoded in more than
  // one byte throws.
  b.Prop<TCustomEdit>("PasswordChar", Setter<TCustomEdit>([](TCustomEdit* c, const FormValue& v) {
    const std::string& s = AsString(v);
    if (s.size() != 1) throw Exception("PasswordChar needs one character");
    c->PasswordChar = s[0];
  }));
  b.Event<TCustomEdit>("OnChange", "TNotifyEvent", &TCustomEdit::OnChange);
  // Replaces the memo's lines with the listed strings through Assign.
  b.Prop<TMemo>("Lines.Strings", Setter<TMemo>([](TMemo* c, const FormValue& v) { c->Lines->Assign(AsList(v)); }));
  b.Prop<TButton>("ModalResult", Setter<TButton>([](TButton* c, const FormValue& v) { c->ModalResult = AsInt(v); }));
  b.Prop<TButton>("Default", Setter<TButton>([](TButton* c, const FormValue& v) { c->Default = AsBool(v); }));
  b.Prop<TButton>("Cancel", Setter<TButton>([](TButton* c, const FormValue& v) { c->Cancel = AsBool(v); }));
  b.Prop<TCheckBox>("Checked", Setter<TCheckBox>([](TCheckBox* c, const FormValue& v) { c->Checked = AsBool(v); }));
  // Checked is registered once for check boxes and once for radio buttons.
  b.Prop<TRadioButton>("Checked", Setter<TRadioButton>([](TRadioButton* c, const FormValue& v) { c->Checked = AsBool(v); }));
  b.Prop<TComboBox>("Items.Strings", Setter<TComboBox>([](TComboBox* c, const FormValue& v) { c->Items->Assign(AsList(v)); }));
  b.Prop<TComboBox>("Style", Setter<TComboBox>([](TComboBox* c, const FormValue& v) { c->Style = AsEnum(v, kComboStyle); }));
  b.Prop<TComboBox>("Text", Setter<TComboBox>([](TComboBox* c, const FormValue& v) { c->Text = AsString(v); }));
  b.Prop<TComboBox>("DropDownCount", Setter<TComboBox>([](TComboBox* c, const FormValue& v) { c->DropDownCount = AsInt(v); }));
  // Marked late, like the list box's ItemIndex and TopIndex below.
  b.Prop<TComboBox>("ItemIndex", Setter<TComboBox>([](TComboBox* c, const FormValue& v) { c->ItemIndex = AsInt(v); }), true);
  b.Event<TComboBox>("OnChange", "TNotifyEvent", &TComboBox::OnChange);
  b.Event<TComboBox>("OnSelect", "TNotifyEvent", &TComboBox::OnSelect);
  b.Event<TComboBox>("OnDropDown", "TNotifyEvent", &TComboBox::OnDropDown);
  b.Prop<TListBox>("Items.Strings", Setter<TListBox>([](TListBox* c, const FormValue& v) { c->Items->Assign(AsList(v)); }));
  b.Prop<TListBox>("ItemIndex", Setter<TListBox>([](TListBox* c, const FormValue& v) { c->ItemIndex = AsInt(v); }), true);
  b.Prop<TListBox>("TopIndex", Setter<TListBox>([](TListBox* c, const FormValue& v) { c->TopIndex = AsInt(v); }), true);
  b.Event<TListBox>("OnChange", "TNotifyEvent", &TListBox::OnChange);

  // Panels, pictures, timers, shapes, buttons with pictures.
  b.Prop<TPanel>("BevelOuter", Setter<TPanel>([](TPanel* c, const FormValue& v) { c->BevelOuter = AsEnum(v, kBevel); }));
  b.Prop<TPanel>("BevelInner", Setter<TPanel>([](TPanel* c, const FormValue& v) { c->BevelInner = AsEnum(v, kBevel); }));
  b.Prop<TPanel>("Alignment", Setter<TPanel>([](TPanel* c, const FormValue& v) { c->Alignment = AsEnum(v, kAlignment); }));
  // Only bsNone and bsSingle are accepted and stored as their int values, so bsDialog throws
  // "expected one of bsNone, bsSingle, found a name bsDialog". The two-entry table is built anew
  // on each call.
  b.Prop<TPanel>("BorderStyle", Setter<TPanel>([](TPanel* c, const FormValue& v) {
    c->BorderStyle = static_cast<int>(AsEnum(v, EnumTable<TFormBorderStyle>{{"bsNone", bsNone}, {"bsSingle", bsSingle}}));
  }));
  b.Prop<TImage>("Stretch", Setter<TImage>([](TImage* c, const FormValue& v) { c->Stretch = AsBool(v); }));
  b.Prop<TImage>("Center", Setter<TImage>([](TImage* c, const FormValue& v) { c->Center = AsBool(v); }));
  // PicturePath resolves the file name against the form's folder, and the file is read into the
  // picture's bitmap.
  b.PropCtx<TImage>("Picture.FileName", [](TImage* c, const FormValue& v, PropertyContext& ctx) {
    LoadPicture(*c->Picture->Bitmap, ctx, v);
  });
  b.Prop<TTimer>("Interval", Setter<TTimer>([](TTimer* c, const FormValue& v) { c->Interval = AsInt(v); }));
  // Enabled on a timer needs this entry of its own, since TTimer derives directly from TComponent.
  b.Prop<TTimer>("Enabled", Setter<TTimer>([](TTimer* c, const FormValue& v) { c->Enabled = AsBool(v); }));
  b.Event<TTimer>("OnTimer", "TNotifyEvent", &TTimer::OnTimer);
  // Shape colours and pen width set fields of the shape's own Brush and Pen members.
  b.Prop<TShape>("Brush.Color", Setter<TShape>([](TShape* c, const FormValue& v) { c->Brush.Color = AsColor(v); }));
  b.Prop<TShape>("Pen.Color", Setter<TShape>([](TShape* c, const FormValue& v) { c->Pen.Color = AsColor(v); }));
  b.Prop<TShape>("Pen.Width", Setter<TShape>([](TShape* c, const FormValue& v) { c->Pen.Width = AsInt(v); }));
  b.Prop<TSpeedButton>("Flat", Setter<TSpeedButton>([](TSpeedButton* c, const FormValue& v) { c->Flat = AsBool(v); }));
  b.Prop<TSpeedButton>("Down", Setter<TSpeedButton>([](TSpeedButton* c, const FormValue& v) { c->Down = AsBool(v); }));
  b.Prop<TSpeedButton>("GroupIndex", Setter<TSpeedButton>([](TSpeedButton* c, const FormValue& v) { c->GroupIndex = AsInt(v); }));
  // Glyph pictures load the same way as Picture.FileName, into the button's Glyph bitmap.
  b.PropCtx<TSpeedButton>("Glyph.FileName", [](TSpeedButton* c, const FormValue& v, PropertyContext& ctx) {
    LoadPicture(*c->Glyph, ctx, v);
  });
  b.Prop<TBitBtn>("ModalResult", Setter<TBitBtn>([](TBitBtn* c, const FormValue& v) { c->ModalResult = AsInt(v); }));
  b.PropCtx<TBitBtn>("Glyph.FileName", [](TBitBtn* c, const FormValue& v, PropertyContext& ctx) {
    LoadPicture(*c->Glyph, ctx, v);
  });

  // Common controls.
  b.Ref<TPageControl, TTabSheet>("ActivePage", [](TPageControl* c, TTabSheet* s) {
    // The sheet must already report c as its PageControl, so a sheet of another page control, or
    // of none, throws.
    if (s->PageControl.Get() != c) throw Exception("ActivePage names " + s->Name.Get() + ", a sheet of another page control");
    c->ActivePage = s;
  });
  b.Event<TPageControl>("OnChange", "TNotifyEvent", &TPageControl::OnChange);
  b.Event<TPageControl>("OnChanging", "TTabChangingEvent", &TPageControl::OnChanging);
  // PageControl is the sheet's side of the link that ActivePage checks.
  b.Ref<TTabSheet, TPageControl>("PageControl", [](TTabSheet* c, TPageControl* p) { c->PageControl = p; });
  b.Prop<TTabSheet>("TabVisible", Setter<TTabSheet>([](TTabSheet* c, const FormValue& v) { c->TabVisible = AsBool(v); }));
  b.Ref<TTreeView, TImageList>("Images", [](TTreeView* c, TImageList* l) { c->Images = l; });
  b.Prop<TTreeView>("ReadOnly", Setter<TTreeView>([](TTreeView* c, const FormValue& v) { c->ReadOnly = AsBool(v); }));
  b.Event<TTreeView>("OnChange", "TTVChangedEvent", &TTreeView::OnChange);
  b.Prop<TImageList>("Width", Setter<TImageList>([](TImageList* c, const FormValue& v) { c->Width = AsInt(v); }));
  b.Prop<TImageList>("Height", Setter<TImageList>([](TImageList* c, const FormValue& v) { c->Height = AsInt(v); }));
  b.Prop<TStatusBar>("SimplePanel", Setter<TStatusBar>([](TStatusBar* c, const FormValue& v) { c->SimplePanel = AsBool(v); }));
  b.Prop<TStatusBar>("SimpleText", Setter<TStatusBar>([](TStatusBar* c, const FormValue& v) { c->SimpleText = AsString(v); }));
  // Replaces all panels. Each collection item starts as AddPanel(50) and then takes its Width and
  // Text, whose names may be in any case. An item with Width = 100 gives a panel of width 100, and
  // any other item property throws.
  b.Prop<TStatusBar>("Panels", Setter<TStatusBar>([](TStatusBar* c, const FormValue& v) {
    if (v.kind != FormValue::Collection) Wrong(v, "a collection < item ... end >");
    c->ClearPanels();
    for (const auto& item : v.collection) {
      TStatusPanel& p = c->AddPanel(50);
      for (const auto& [name, iv] : item) {
        const std::string n = LowerName(name);
        if (n == "width") p.Width = AsInt(iv);
        else if (n == "text") p.Text = AsString(iv);
        else throw Exception("unknown status panel property " + name);
      }
    }
  }));
  // Rich edit lines are cleared and then added one by one, rather than assigned in one call.
  b.Prop<TRichEdit>("Lines.Strings", Setter<TRichEdit>([](TRichEdit* c, const FormValue& v) {
    c->Lines->Clear();
    for (const auto& s : AsList(v)) c->Lines->Add(s);
  }));
  b.Prop<TRichEdit>("ReadOnly", Setter<TRichEdit>([](TRichEdit* c, const FormValue& v) { c->ReadOnly = AsBool(v); }));
  b.Prop<TProgressBar>("Min", Setter<TProgressBar>([](TProgressBar* c, const FormValue& v) { c->Min = AsInt(v); }));
  b.Prop<TProgressBar>("Max", Setter<TProgressBar>([](TProgressBar* c, const FormValue& v) { c->Max = AsInt(v); }));
  // Position is late, while Min and Max are not.
  b.Prop<TProgressBar>("Position", Setter<TProgressBar>([](TProgressBar* c, const FormValue& v) { c->Position = AsInt(v); }), true);

  // Grids.
  b.Prop<TStringGrid>("ColCount", Setter<TStringGrid>([](TStringGrid* c, const FormValue& v) { c->ColCount = AsInt(v); }));
  // ColCount and RowCount are applied in form order, while FixedCols and FixedRows are marked
  // late.
  b.Prop<TStringGrid>("RowCount", Setter<TStringGrid>([](TStringGrid* c, const FormValue& v) { c->RowCount = AsInt(v); }));
  b.Prop<TStringGrid>("FixedCols", Setter<TStringGrid>([](TStringGrid* c, const FormValue& v) { c->FixedCols = AsInt(v); }), true);
  b.Prop<TStringGrid>("FixedRows", Setter<TStringGrid>([](TStringGrid* c, const FormValue& v) { c->FixedRows = AsInt(v); }), true);
  b.Prop<TStringGrid>("DefaultColWidth",
                      Setter<TStringGrid>([](TStringGrid* c, const FormValue& v) { c->DefaultColWidth = AsInt(v); }));
  b.Prop<TStringGrid>("DefaultRowHeight",
                      Setter<TStringGrid>([](TStringGrid* c, const FormValue& v) { c->DefaultRowHeight = AsInt(v); }));
  b.Prop<TStringGrid>("FixedColor", Setter<TStringGrid>([](TStringGrid* c, const FormValue& v) { c->FixedColor = AsColor(v); }));
  // Options replaces the whole mask, so options not listed end up cleared.
  b.Prop<TStringGrid>("Options", Setter<TStringGrid>([](TStringGrid* c, const FormValue& v) { c->Options = AsSet(v, kGridOptions); }));
  b.Event<TStringGrid>("OnDrawCell", "TDrawCellEvent", &TStringGrid::OnDrawCell);
  b.Event<TStringGrid>("OnSelectCell", "TSelectCellEvent", &TStringGrid::OnSelectCell);

  // Menus and dialogs.
  b.Prop<TPopupMenu>("AutoPopup", Setter<TPopupMenu>([](TPopupMenu* c, const FormValue& v) { c->AutoPopup = AsBool(v); }));
  b.Event<TPopupMenu>("OnPopup", "TNotifyEvent", &TPopupMenu::OnPopup);
  b.Prop<TMenuItem>("Caption", Setter<TMenuItem>([](TMenuItem* c, const FormValue& v) { c->Caption = AsString(v); }));
  b.Prop<TMenuItem>("Checked", Setter<TMenuItem>([](TMenuItem* c, const FormValue& v) { c->Checked = AsBool(v); }));
  b.Prop<TMenuItem>("Enabled", Setter<TMenuItem>([](TMenuItem* c, const FormValue& v) { c->Enabled = AsBool(v); }));
  b.Prop<TMenuItem>("Visible", Setter<TMenuItem>([](TMenuItem* c, const FormValue& v) { c->Visible = AsBool(v); }));
  b.Prop<TMenuItem>("RadioItem", Setter<TMenuItem>([](TMenuItem* c, const FormValue& v) { c->RadioItem = AsBool(v); }));
  b.Prop<TMenuItem>("GroupIndex", Setter<TMenuItem>([](TMenuItem* c, const FormValue& v) { c->GroupIndex = AsInt(v); }));
  b.Event<TMenuItem>("OnClick", "TNotifyEvent", &TMenuItem::OnClick);
  // Dialog properties are registered on TOpenDialog, so a TSaveDialog, which derives from it,
  // takes them too.
  b.Prop<TOpenDialog>("Filter", Setter<TOpenDialog>([](TOpenDialog* c, const FormValue& v) { c->Filter = AsString(v); }));
  b.Prop<TOpenDialog>("FileName", Setter<TOpenDialog>([](TOpenDialog* c, const FormValue& v) { c->FileName = AsString(v); }));
  b.Prop<TOpenDialog>("Title", Setter<TOpenDialog>([](TOpenDialog* c, const FormValue& v) { c->Title = AsString(v); }));
  b.Prop<TOpenDialog>("InitialDir", Setter<TOpenDialog>([](TOpenDialog* c, const FormValue& v) { c->InitialDir = AsString(v); }));
  b.Prop<TOpenDialog>("DefaultExt", Setter<TOpenDialog>([](TOpenDialog* c, const FormValue& v) { c->DefaultExt = AsString(v); }));

  // Layout hints of the design tool that mean nothing to this layer.
  b.Ignore({"TabOrder", "ParentFont", "ParentColor", "ParentShowHint", "ParentBackground", "ParentCtl3D",
            "Ctl3D", "Anchors", "ExplicitLeft", "ExplicitTop", "ExplicitWidth", "ExplicitHeight", "DoubleBuffered",
            "Font.Charset", "PixelsPerInch", "TextHeight", "OldCreateOrder", "DesignSize", "ImeName", "ScrollBars"});
}

// Adds a factory under name that creates a T with the given owner; emplace leaves any entry
// already under that name in place.
template <typename T>
void Builtin(const char* name) {
  ComponentClasses().emplace(name, [](TComponent* owner) -> TComponent* { return new T(owner); });
}

}  // namespace

// Build runs on the first call. The static's initialisation is thread-safe, and later calls return
// the same table.
const PropertyTable& GetPropertyTable() {
  static const PropertyTable table = [] {
    PropertyTable t;
    Build(t);
    return t;
  }();
  return table;
}

// call_once runs the registrations once per process, even when called from several threads; any
// later call does nothing.
void RegisterBuiltinClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    Builtin<TPanel>("TPanel");
    Builtin<TLabel>("TLabel");
    Builtin<TEdit>("TEdit");
    Builtin<TMemo>("TMemo");
    Builtin<TButton>("TButton");
    Builtin<TCheckBox>("TCheckBox");
    Builtin<TRadioButton>("TRadioButton");
    Builtin<TComboBox>("TComboBox");
    Builtin<TListBox>("TListBox");
    Builtin<TGroupBox>("TGroupBox");
    Builtin<TImage>("TImage");
    Builtin<TTimer>("TTimer");
    Builtin<TBevel>("TBevel");
    Builtin<TShape>("TShape");
    Builtin<TScrollBox>("TScrollBox");
    Builtin<TPageControl>("TPageControl");
    Builtin<TTabSheet>("TTabSheet");
    Builtin<TTreeView>("TTreeView");
    Builtin<TImageList>("TImageList");
    Builtin<TStatusBar>("TStatusBar");
    Builtin<TRichEdit>("TRichEdit");
    Builtin<TProgressBar>("TProgressBar");
    Builtin<TStringGrid>("TStringGrid");
    Builtin<TPopupMenu>("TPopupMenu");
    Builtin<TMenuItem>("TMenuItem");
    Builtin<TSpeedButton>("TSpeedButton");
    Builtin<TBitBtn>("TBitBtn");
    Builtin<TOpenDialog>("TOpenDialog");
    Builtin<TSaveDialog>("TSaveDialog");
  });
}

}  // namespace vcl
