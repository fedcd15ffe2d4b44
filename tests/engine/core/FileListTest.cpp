/*
 * Checks the list of built files by writing it as text and parsing it back, by feeding the parser
 * lines that break its format, and by comparing checksums of nearly equal byte strings. A line
 * holds a path, a size, a hexadecimal checksum and a row count or a dash, parted by tabs. The
 * checksum test stands apart and works on raw bytes.
 */
#include "engine/core/FileList.h"

#include "support/Faults.h"

#include <gmock/gmock.h>

#include <set>

namespace Engine {
namespace {

using testing::HasSubstr;

TEST(FileListTest, ReadsBackWhatItWrites)
{
    FileList list;
    // The literal is split after \x02 because a and b would otherwise be read as more hex digits.
    list.Set("DataTables/Task.bytes",
             FileFacts::Of("\x02"
                           "ab",
                           1));
    list.Set("Fonts/English/Main Font.ttf", FileFacts::Of(std::string(1000, 'x')));
    list.Set("Empty.txt", FileFacts::Of(""));
    const FileList read = FileList::Parse(list.Text(), "Files.txt");
    EXPECT_EQ(read, list);
    EXPECT_EQ(read.Find("DataTables/Task.bytes")->rows, 1);
    EXPECT_EQ(read.Find("Empty.txt")->rows, std::nullopt);
    EXPECT_EQ(read.Find("Task.bytes"), nullptr);

    list.Remove("Empty.txt");
    EXPECT_EQ(FileList::Parse(list.Text(), "Files.txt").Find("Empty.txt"), nullptr);
}

TEST(FileListTest, ALineThatIsNotAFileIsNamed)
{
    // Each line breaks one rule of the format, and the good line put before it makes the expected
    // number 2.
    for (const char* line : {"a\t1\t0f", "a\tone\t0f\t-", "a\t1\tnope\t-", "a\t1\t\t-", "a\t1\t0f\tsome", "\t1\t0f\t-",
                             "a\t-1\t0f\t-", "a\t1\t0f\t-\tmore"})
        EXPECT_THAT(ErrorOf([&] { FileList::Parse(fmt::format("b\t2\tff\t3\n{}\n", line), "Files.txt"); }),
                    HasSubstr("Files.txt:2: expected"))
            << line;
    EXPECT_THAT(ErrorOf([] { FileList::Parse("a\t1\t0f\t-\na\t1\t0f\t-\n", "Files.txt"); }),
                HasSubstr("Files.txt:2: expected a new path"));
}

TEST(FileListTest, TheChecksumSeesEveryChangedBit)
{
    // Long enough for whole blocks and a tail, and at every length up to it.
    std::string bytes;
    // 37 is odd, so the 75 values stay distinct modulo 256.
    for (int i = 0; i < 75; ++i)
        bytes += static_cast<char>(i * 37);

    std::set<uint64_t> seen;
    // The set ends up with 76 prefixes and 600 one-bit changes, and a failed insert means two
    // checksums met.
    for (size_t length = 0; length <= bytes.size(); ++length)
        EXPECT_TRUE(seen.insert(Checksum(std::string_view(bytes).substr(0, length))).second) << length;
    for (size_t at = 0; at < bytes.size(); ++at)
        for (int bit = 0; bit < 8; ++bit) {
            std::string changed = bytes;
            changed[at] = static_cast<char>(changed[at] ^ (1 << bit));
            EXPECT_TRUE(seen.insert(Checksum(changed)).second) << "byte " << at << ", bit " << bit;
        }
    std::string swapped = bytes;
    // These bytes hold 111 and 200, so the swap really changes the string.
    std::swap(swapped[3], swapped[40]);
    EXPECT_NE(Checksum(swapped), Checksum(bytes)) << "two words of different lanes";
}

} // namespace
} // namespace Engine
