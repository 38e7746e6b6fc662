#pragma once
// What every fuzz target shares: a private folder for the files it feeds to the readers, and a way
// to stop with a message when a reader breaks a promise (the fuzzer then keeps the input).
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A folder of this process's own, made on first use and removed when the process ends.
const std::string& Folder();
// Writes the bytes to Folder() + "/" + name (sub-folders made as needed), replacing the file; its path.
std::string WriteInput(const std::string& name, const uint8_t* data, size_t size);
// Reports a broken promise and aborts.
[[noreturn]] void Fail(const std::string& what);

}  // namespace fuzz
