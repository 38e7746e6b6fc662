#pragma once
// Reads the window's design from form files ("object Name: TClass ... end") into a form.
#include <functional>
#include <string>

#include "vcl/Forms.h"

namespace vcl {

// A class a form file may name, by its exact class name.
using ComponentFactory = std::function<TComponent*(TComponent* owner)>;
void RegisterComponentClass(const std::string& className, ComponentFactory factory);

// Loads one form file: the top object is the form itself (its name and class must match the form's,
// or the file's top object is a component placed into `parent` when given), nested objects are
// created in file order owned by the form, properties are set, and event properties are bound to
// handlers the form registered. Any error throws Exception naming the file and line.
void LoadFormFile(TForm* form, const std::string& path);
// The same from text (tests); `fileName` only names the source in errors.
void LoadFormText(TForm* form, const std::string& text, const std::string& fileName);

}  // namespace vcl
