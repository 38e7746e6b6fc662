#include "common/FileHelpers.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

int EnsureDirectory(const char* path)
{
    if (path == nullptr || *path == '\0') return 0;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return 0;
    // One level only, as the callers expect; a failure shows up in their own file operations.
    ::mkdir(path, 0777);
    return 0;
}

int EnsureDirectory(const std::string& path)
{
    return EnsureDirectory(path.c_str());
}

int CollectFoundIds(FoundIdList& list, const int32_t (&idFound)[256], const int32_t (&idBaudShift)[256])
{
    list.Count = 0;
    for (int32_t id = 1; id <= 254; ++id) {
        if (idFound[id] != id) continue;
        list.Ids[list.Count] = id;
        list.BaudShifts[list.Count] = idBaudShift[id];
        ++list.Count;
    }
    list.BaudShifts[255] = 0;
    return 0;
}
