/*
 * Tests two helpers. EnsureDirectory makes a single folder level and returns 0 in every case
 * shown, so the tests read the filesystem to see what it did. CollectFoundIds rebuilds a
 * FoundIdList from found and shift arrays. Each FileHelpers test starts from an empty scratch
 * folder, which is removed again afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/FileHelpers.h"

namespace {

namespace fs = std::filesystem;

class FileHelpers : public ::testing::Test {
protected:
    // The process ID in the name keeps test processes that run at the same time apart. SetUp also
    // clears anything a crashed run with the same ID left behind.
    fs::path Root = fs::temp_directory_path() / ("hv-files-" + std::to_string(::getpid()));
    void SetUp() override
    {
        fs::remove_all(Root);
        fs::create_directories(Root);
    }
    void TearDown() override { fs::remove_all(Root); }
};

TEST_F(FileHelpers, EnsureDirectoryMakesOneLevel)
{
    const fs::path log = Root / "DataLog";
    EXPECT_EQ(EnsureDirectory(log.string()), 0);
    EXPECT_TRUE(fs::is_directory(log));

    // An existing folder keeps its contents.
    std::ofstream(log / "row.csv") << "1,2\n";
    // The const char* overload behaves like the std::string one.
    EXPECT_EQ(EnsureDirectory(log.c_str()), 0);
    EXPECT_TRUE(fs::exists(log / "row.csv"));

    // A missing parent is not made.
    const fs::path deep = Root / "missing" / "ConfigLog";
    // It returns 0 even though nothing was made.
    EXPECT_EQ(EnsureDirectory(deep.string()), 0);
    EXPECT_FALSE(fs::exists(Root / "missing"));

    // A link to a folder counts as the folder; a file of that name stays a file.
    fs::create_directory_symlink(log, Root / "Linked");
    EXPECT_EQ(EnsureDirectory((Root / "Linked").string()), 0);
    EXPECT_TRUE(fs::is_symlink(Root / "Linked"));
    std::ofstream(Root / "plain") << "x";
    EXPECT_EQ(EnsureDirectory((Root / "plain").string()), 0);
    EXPECT_TRUE(fs::is_regular_file(Root / "plain"));

    // An empty path and a null pointer both return 0 without touching the filesystem.
    EXPECT_EQ(EnsureDirectory(""), 0);
    EXPECT_EQ(EnsureDirectory(static_cast<const char*>(nullptr)), 0);

    // A name with non-ASCII characters is made under that name.
    const fs::path accented = Root / "Données été";
    EXPECT_EQ(EnsureDirectory(accented.string()), 0);
    EXPECT_TRUE(fs::is_directory(accented));
}

// An ID counts as found only when found[id] == id, for IDs 1 to 254. IDs are listed in ascending
// order, each with its shift, and Count is rebuilt on every call.
TEST(FoundIds, CollectListsAnsweringIdsAscending)
{
    int32_t found[256] = {};
    int32_t shifts[256] = {};
    FoundIdList list;
    // Stale values are seeded first so the test can show which ones a call overwrites and which it
    // leaves.
    list.Count = 9;
    list.Ids[0] = 77;
    list.BaudShifts[255] = 5;
    EXPECT_EQ(CollectFoundIds(list, found, shifts), 0);
    EXPECT_EQ(list.Count, 0);
    EXPECT_EQ(list.Ids[0], 77);  // slots past Count keep what they held
    // BaudShifts slot 255, outside any listed position, is cleared, while the Ids slots past Count
    // are left as they were.
    EXPECT_EQ(list.BaudShifts[255], 0);

    found[7] = 7;
    shifts[7] = 3;
    found[3] = 3;
    shifts[3] = 1;
    found[5] = 4;      // not its own ID: not found
    found[0] = 0;      // IDs 0 and 255 are never listed
    found[255] = 255;
    found[254] = 254;
    shifts[254] = 2;
    // Only 3, 7 and 254 qualify, in that order, with shifts 1, 3 and 2. Entry 5 holds 4, not its
    // own ID, so it is skipped.
    EXPECT_EQ(CollectFoundIds(list, found, shifts), 0);
    ASSERT_EQ(list.Count, 3);
    EXPECT_EQ(list.Ids[0], 3);
    EXPECT_EQ(list.Ids[1], 7);
    EXPECT_EQ(list.Ids[2], 254);
    EXPECT_EQ(list.BaudShifts[0], 1);
    EXPECT_EQ(list.BaudShifts[1], 3);
    EXPECT_EQ(list.BaudShifts[2], 2);

    // With every ID from 1 to 254 answering, the list is full: ID 254 sits at index 253 with shift
    // 254 % 4 = 2.
    for (int id = 1; id <= 254; ++id) {
        found[id] = id;
        shifts[id] = id % 4;
    }
    EXPECT_EQ(CollectFoundIds(list, found, shifts), 0);
    EXPECT_EQ(list.Count, 254);
    EXPECT_EQ(list.Ids[253], 254);
    EXPECT_EQ(list.BaudShifts[253], 254 % 4);
    EXPECT_EQ(list.BaudShifts[255], 0);
}

}  // namespace
