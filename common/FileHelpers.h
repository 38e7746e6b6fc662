#pragma once
// A folder made when missing, and the list of inverter IDs known to answer.
#include <cstdint>
#include <string>

// Creates the folder when no folder of that name exists (links followed). Only that one level is
// made: a missing parent makes it fail, silently. The path is the file system's own name (UTF-8).
// Always 0.
int EnsureDirectory(const char* path);
int EnsureDirectory(const std::string& path);

// The inverters known to answer: IDs ascending, each with the baud shift it answered at.
struct FoundIdList {
    int32_t Count = 0;
    int32_t Ids[255] = {};
    int32_t BaudShifts[256] = {};  // slot k belongs to Ids slot k
};

// Lists every ID from 1 to 254 whose idFound entry equals the ID, with its idBaudShift entry;
// the last BaudShifts slot becomes 0, slots from Count on keep what they held. Always 0.
int CollectFoundIds(FoundIdList& list, const int32_t (&idFound)[256], const int32_t (&idBaudShift)[256]);
