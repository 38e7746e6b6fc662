#pragma once
// 8-bit text in the legacy code page of the installation (list files, byte sums of names).
#include <string>

namespace platform {

// The code page used for 8-bit text; an iconv name such as "WINDOWS-1252" (the default).
// A name iconv does not know is ignored and the previous code page stays.
void SetLegacyCodePage(const std::string& iconvName);
const std::string& LegacyCodePage();
// Whether iconv can convert between UTF-8 and this code page (for checking a setting).
bool IsKnownCodePage(const std::string& iconvName);

// UTF-8 to the legacy code page. Characters the code page lacks become '?'.
std::string Utf8ToLegacy(const std::string& utf8);
// The same, false when some character has no byte in the code page.
bool Utf8ToLegacyExact(const std::string& utf8, std::string& out);
// Legacy code page to UTF-8. Bytes that do not decode become U+FFFD.
std::string LegacyToUtf8(const std::string& legacy);

// INI files whose text is not UTF-8 are read and written in the legacy code page (as it is at
// each use) from now on.
void UseLegacyCodePageForIniFiles();

}  // namespace platform
