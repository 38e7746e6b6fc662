#pragma once
// The data-log report: a CSV file in DataLog/ beside the executable with a header line written at
// the start and one row per completed poll pass, taken from the labels of the visible group panels.
#include <cstdint>
#include <string>
#include <vector>

namespace vcl {
class TForm;
}

// How a value is taken from its label: the first word (numbers without their unit) or the whole text.
enum class DataLogRule { Cut, Whole };
// Where a group's headings come from: fixed texts, the current captions of labels, or the texts of
// edits (the register numbers the user typed into the poll slots).
enum class DataLogHeadingSource { Text, LabelCaption, EditText };

struct DataLogColumn {
  std::string Heading;  // the text, or the name of the label or edit that holds it
  std::string Value;    // the name of the label whose text is the value
  DataLogRule Rule;
};

struct DataLogGroup {
  std::string Panel;
  DataLogHeadingSource Headings;
  std::vector<DataLogColumn> Columns;
};

// Every column group in line order; the header and the rows both walk this one table.
const std::vector<DataLogGroup>& DataLogGroups();

// The fixed start of the header.
inline constexpr const char* kDataLogHeaderStart = ",ID,SN,PC Time,";

// Rows of the current report that could not be written (set to 0 when reporting starts).
extern int32_t DataLogLostRowCount;

// Attempts to open the file, and the wait after each failed one (ms; tests shorten it).
inline constexpr int kDataLogOpenAttempts = 10;
extern int DataLogRetryWaitMs;

// DataLog/ in the executable's folder, ending in '/'.
std::string DataLogFolder();
// "Y.M.D_NNN.csv" without leading zeros in the date, NNN from 001.
std::string DataLogFileName(int year, int month, int day, int number);
// The first free name of today in DataLogFolder(): 0 and the path set; 1 with the path untouched
// when all 998 names of the day exist.
int MakeDataLogFileName(std::string& path);
// The same for today in a given folder, and in a given folder for a given date; the folder is
// created one level deep.
int MakeDataLogFileName(const std::string& folder, std::string& path);
int MakeDataLogFileName(const std::string& folder, int year, int month, int day, std::string& path);

// The header and row texts (legacy code page, with CR LF) for the form as it is now.
std::string DataLogHeaderLine(const vcl::TForm& form);
std::string DataLogRowLine(const vcl::TForm& form, uint8_t slaveId, int hour, int minute, int second);

// Creates the file, never one that exists, and writes the header: 0; 1 at once when something
// exists at the path, or after ten failed opens.
int WriteDataLogHeader(const vcl::TForm& form, const std::string& path);
// Appends one row: 1 after ten failed opens of an existing file or a failed write, otherwise 0
// (a missing file drops the row silently).
int WriteDataLogRow(const vcl::TForm& form, const std::string& path, uint8_t slaveId);
