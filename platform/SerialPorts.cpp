#include "platform/SerialPorts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace platform {

namespace {

namespace fs = std::filesystem;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// Serial-core ports report their UART type; 0 (unknown) is a port slot the
// 8250 driver reserves whether or not a UART is fitted.
bool HasUnknownUart(const fs::path& ttyDir) {
    std::ifstream in(ttyDir / "type");
    if (!in) return false;  // not a serial-core port (USB, ACM): no such attribute
    std::string value;
    in >> value;
    return value == "0";
}

bool IsSerialPort(const fs::path& ttyDir, const std::string& name) {
    std::error_code ec;
    // rfcomm ports are virtual: no driver link, yet a real serial line.
    const bool hasDriver = StartsWith(name, "rfcomm") || fs::exists(ttyDir / "device" / "driver", ec);
    return hasDriver && !HasUnknownUart(ttyDir);
}

}  // namespace

bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            size_t ie = i, je = j;
            while (ie < a.size() && IsDigit(a[ie])) ++ie;
            while (je < b.size() && IsDigit(b[je])) ++je;
            // Compare the numbers without leading zeros: shorter is smaller, else digit by digit.
            size_t is = i, js = j;
            while (is + 1 < ie && a[is] == '0') ++is;
            while (js + 1 < je && b[js] == '0') ++js;
            const size_t la = ie - is, lb = je - js;
            if (la != lb) return la < lb;
            const int cmp = a.compare(is, la, b, js, lb);
            if (cmp != 0) return cmp < 0;
            i = ie;
            j = je;
        } else {
            if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
            ++i;
            ++j;
        }
    }
    if ((i < a.size()) != (j < b.size())) return j < b.size();
    return a < b;  // equal by value ("ttyS01" and "ttyS1"): any fixed order
}

std::vector<std::string> ListSerialPorts(const std::string& sysRoot) {
    const fs::path ttyClass = fs::path(sysRoot.empty() ? "/sys" : sysRoot) / "class" / "tty";
    std::vector<std::string> ports;
    std::error_code ec;
    fs::directory_iterator it(ttyClass, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsSerialPort(it->path(), name)) ports.push_back(name);
    }
    std::sort(ports.begin(), ports.end(), NaturalLess);
    return ports;
}

std::vector<std::string> ListSerialPortLinks(const std::string& devRoot) {
    const fs::path byId = fs::path(devRoot.empty() ? "/dev" : devRoot) / "serial" / "by-id";
    std::vector<std::string> links;
    std::error_code ec;
    fs::directory_iterator it(byId, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        // exists() follows the link: a link left behind by an unplugged adapter is no choice.
        if (fs::exists(it->path(), e2)) links.push_back(it->path().string());
    }
    std::sort(links.begin(), links.end(), NaturalLess);
    return links;
}

std::vector<std::string> ListPortChoices(const std::string& sysRoot, const std::string& devRoot) {
    std::vector<std::string> ports = ListSerialPorts(sysRoot);
    const std::vector<std::string> links = ListSerialPortLinks(devRoot);
    ports.insert(ports.end(), links.begin(), links.end());
    return ports;
}

std::string PortDevicePath(const std::string& name) {
    return name.find('/') == std::string::npos ? "/dev/" + name : name;
}

}  // namespace platform
