#pragma once
// Reads the window's design from form files ("object Name: TClass ... end") into a form.
#include <functional>
#include <string>
#include <vector>

#include "vcl/Forms.h"

namespace vcl {

// A class a form file may name, by its exact class name. Every class of this layer is registered;
// the program registers its own. Properties are those of the nearest class of this layer it derives from.
using ComponentFactory = std::function<TComponent*(TComponent* owner)>;
void RegisterComponentClass(const std::string& className, ComponentFactory factory);
bool IsComponentClassRegistered(const std::string& className);

// Loads one form file. The file's top object names the form ("object Form_Main: TForm_Main"): its name
// must be the form's (a form without a name takes it) and its class the form's exact class; its
// properties apply to the form. Nested objects are created in file order, owned by the form, parented
// to the enclosing object (menu items join the enclosing menu or item); an object whose first property
// is "Parent = X" is placed into the existing control X instead. References to other components and
// event properties are resolved when the file has been read, so events bound by name never run while
// the file loads. Any error throws Exception naming the file and line; the components that the failed
// file created are removed again.
void LoadFormFile(TForm* form, const std::string& path);
// Several files of one form: references and events may name components of any of them.
void LoadFormFiles(TForm* form, const std::vector<std::string>& paths);
// The same from text (tests); `fileName` names the source in errors and anchors relative picture paths.
void LoadFormText(TForm* form, const std::string& text, const std::string& fileName);

}  // namespace vcl
