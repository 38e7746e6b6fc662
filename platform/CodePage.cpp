#include "platform/CodePage.h"

#include <cerrno>
#include <iconv.h>
#include <mutex>

#include "vcl/IniFiles.h"

namespace platform {

namespace {

const char* const kDefaultCodePage = "WINDOWS-1252";

std::mutex NameMutex;
std::string CodePageName = kDefaultCodePage;
// Bumped on every change so each thread knows when its converters are stale.
unsigned long CodePageGeneration = 1;

// "NAME//TRANSLIT" or "NAME//IGNORE" would change what happens to unmappable
// characters; the rule here is always '?' and U+FFFD, so only the bare name counts.
std::string BareName(const std::string& name) {
    const auto slash = name.find('/');
    return slash == std::string::npos ? name : name.substr(0, slash);
}

std::string CurrentName(unsigned long* generation) {
    std::lock_guard<std::mutex> lock(NameMutex);
    if (generation) *generation = CodePageGeneration;
    return CodePageName;
}

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// iconv_t keeps conversion state, so every thread gets converters of its own.
struct Converters {
    unsigned long Generation = 0;
    iconv_t ToLegacy = kNoConverter;
    iconv_t FromLegacy = kNoConverter;

    ~Converters() { Close(); }
    void Close() {
        if (ToLegacy != kNoConverter) iconv_close(ToLegacy);
        if (FromLegacy != kNoConverter) iconv_close(FromLegacy);
        ToLegacy = FromLegacy = kNoConverter;
    }
    void Refresh() {
        unsigned long generation = 0;
        const std::string name = CurrentName(&generation);
        if (generation == Generation) return;
        Close();
        ToLegacy = iconv_open(name.c_str(), "UTF-8");
        FromLegacy = iconv_open("UTF-8", name.c_str());
        Generation = generation;
    }
};

Converters& ThreadConverters() {
    thread_local Converters converters;
    converters.Refresh();
    return converters;
}

// Length of the UTF-8 sequence starting at p (1 when the lead byte is not valid),
// so an unmappable character is replaced by one '?' and not by one per byte.
size_t Utf8SequenceLength(const unsigned char* p, size_t left) {
    const unsigned char c = p[0];
    size_t n = 1;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) n = 3;
    else if (c >= 0xF0 && c <= 0xF4) n = 4;
    if (n > left) return 1;
    for (size_t i = 1; i < n; ++i)
        if ((p[i] & 0xC0) != 0x80) return 1;
    return n;
}

// Runs the whole input through cd. On a sequence iconv cannot convert, appends
// `replacement` and skips `skip(p, left)` input bytes.
template <typename Skip>
std::string Convert(iconv_t cd, const std::string& in, const std::string& replacement, Skip skip) {
    std::string out;
    out.reserve(in.size() + in.size() / 2 + 8);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // fresh shift state

    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[1024];
    for (;;) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        const bool finishing = srcLeft == 0;
        const size_t rc = finishing ? iconv(cd, nullptr, nullptr, &dst, &dstLeft)
                                    : iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        const int error = rc == static_cast<size_t>(-1) ? errno : 0;
        out.append(buffer, dst - buffer);
        if (error == E2BIG) continue;  // output chunk full: drain and go on
        if (error == EILSEQ || error == EINVAL) {
            // EINVAL: the input ends inside a multibyte sequence.
            if (srcLeft == 0) break;
            const size_t n = skip(reinterpret_cast<const unsigned char*>(src), srcLeft);
            out += replacement;
            src += n;
            srcLeft -= n;
            continue;
        }
        if (error != 0) break;  // not expected from iconv; keep what was converted
        if (finishing) break;
    }
    return out;
}

}  // namespace

void SetLegacyCodePage(const std::string& iconvName) {
    const std::string name = BareName(iconvName);
    if (!IsKnownCodePage(name)) return;  // keep a code page that works
    std::lock_guard<std::mutex> lock(NameMutex);
    if (name == CodePageName) return;
    CodePageName = name;
    ++CodePageGeneration;
}

const std::string& LegacyCodePage() {
    // A copy per thread, so the reference stays valid while another thread sets a new one.
    thread_local std::string name;
    name = CurrentName(nullptr);
    return name;
}

bool IsKnownCodePage(const std::string& iconvName) {
    const std::string name = BareName(iconvName);
    if (name.empty()) return false;
    iconv_t to = iconv_open(name.c_str(), "UTF-8");
    iconv_t from = iconv_open("UTF-8", name.c_str());
    const bool known = to != kNoConverter && from != kNoConverter;
    if (to != kNoConverter) iconv_close(to);
    if (from != kNoConverter) iconv_close(from);
    return known;
}

std::string Utf8ToLegacy(const std::string& utf8) {
    Converters& c = ThreadConverters();
    if (c.ToLegacy == kNoConverter) return utf8;
    return Convert(c.ToLegacy, utf8, "?", Utf8SequenceLength);
}

bool Utf8ToLegacyExact(const std::string& utf8, std::string& out) {
    Converters& c = ThreadConverters();
    if (c.ToLegacy == kNoConverter) {
        out = utf8;
        return false;
    }
    bool exact = true;
    out = Convert(c.ToLegacy, utf8, "?", [&](const unsigned char* p, size_t left) {
        exact = false;
        return Utf8SequenceLength(p, left);
    });
    return exact;
}

void UseLegacyCodePageForIniFiles() {
    vcl::IniTextCodec codec;
    codec.Name = LegacyCodePage();
    codec.ToUtf8 = [](const std::string& bytes) { return LegacyToUtf8(bytes); };
    codec.FromUtf8 = [](const std::string& utf8, std::string& out) { return Utf8ToLegacyExact(utf8, out); };
    vcl::SetIniTextCodec(std::move(codec));
}

std::string LegacyToUtf8(const std::string& legacy) {
    Converters& c = ThreadConverters();
    if (c.FromLegacy == kNoConverter) return legacy;
    return Convert(c.FromLegacy, legacy, "\xEF\xBF\xBD",
                   [](const unsigned char*, size_t) { return size_t{1}; });
}

}  // namespace platform
