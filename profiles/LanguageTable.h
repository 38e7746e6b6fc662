#pragma once
// The language table "profile/LangTable.ZRV": UTF-16 little-endian text, one row per line, cells
// separated by TABs; column 0 holds an English caption as the form shows it, column 1 German,
// column 2 French. Row 0 is a header. It is read into the hidden grid Grid_MultiLang.
#include <functional>
#include <string>
#include <vector>

#include "common/MainState.h"

namespace vcl {
class TForm;
}

inline constexpr const char* LanguageTableFileName = "LangTable.ZRV";

// The lines of a UTF-16LE text (a leading byte-order mark skipped), as UTF-8, split at CR, LF or
// CR LF; a line end at the very end gives no extra empty line.
std::vector<std::string> ReadUtf16Lines(const std::string& bytes);

// Captions of the exact classes TLabel and TRadioButton with Tag 1 replaced by column `language`
// of their row in base + "profile/LangTable.ZRV"; a caption without a row is left and reported in
// List_Event with " Search Error". No table, or language 0 or below: nothing happens.
void LanguageChange(vcl::TForm& form, int language, const std::string& baseFolder);

// Label_SelectLanguage := "German" for 1, "French" for 2 (other values leave it).
void ShowSelectedLanguage(vcl::TForm& form, int language);

// The caption of every exact TLabel of the form, in component order, as one line each in List_Event.
void Btn_PrintLabelClick(vcl::TForm& form);

// A flag image's click: the language is set, the window closed (which saves the state file and gives
// up the single-instance lock), then `relaunch` starts the program again.
void SelectLanguageAndRestart(vcl::TForm& form, MainState& state, int language,
                              const std::function<void()>& relaunch);
