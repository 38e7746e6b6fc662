#pragma once
// The serial ports of this machine, in place of the registry's list of COM ports.
#include <string>
#include <vector>

namespace platform {

// Names of the tty devices that have a serial driver behind them ("ttyUSB0", "ttyS0",
// "ttyACM0"), as a user types them, in natural order (ttyUSB2 before ttyUSB10).
// Legacy 8250 ports with no UART behind them are left out. `sysRoot` replaces "/sys"
// (tests build a small tree there). Empty when there are none.
std::vector<std::string> ListSerialPorts(const std::string& sysRoot = "");

// The stable links of serial adapters, as full paths ("/dev/serial/by-id/usb-FTDI_..."), sorted
// naturally; links whose device is gone are left out. `devRoot` replaces "/dev". Empty when there are none.
std::vector<std::string> ListSerialPortLinks(const std::string& devRoot = "");

// The ports a user chooses from: the tty names, then the adapters' stable links.
std::vector<std::string> ListPortChoices(const std::string& sysRoot = "", const std::string& devRoot = "");

// The device a port name stands for: a name with a slash is a path as given, else it lies in "/dev".
std::string PortDevicePath(const std::string& name);

// Order of names with their digit runs compared as numbers.
bool NaturalLess(const std::string& a, const std::string& b);

}  // namespace platform
