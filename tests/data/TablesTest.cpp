/*
 * Tests the binary table format by giving the reader bytes written out by hand, so reader and
 * writer can't hide a shared mistake from each other. A file is a run of rows, each led by its
 * length, and that length decides what a reader may skip and where it must stop. The tests cover a
 * round trip, the leeway the format gives, the message for each kind of broken row, and the
 * numbered column families.
 */
#include "data/Tables.h"

#include "engine/runtime/DataTable.h"
#include "support/Faults.h"

#include <gmock/gmock.h>

using namespace Lumbrook;
using namespace std::string_literals;
using Engine::DataTable;
using testing::ElementsAre;

TEST(Tables, ReadAndWriteBytesThatWereWrittenByHand)
{
    // The s suffix matters: without it the string would end at the first zero byte. It is needed
    // on each literal here that contains one.
    const std::string bytes = "\x19"
                              "\xAC\x02"
                              "\x04\xE9\x93\x83!"
                              "\xFF\xFF\xFF\xFF\x0F"
                              "\x01"
                              "\x00\x00\x00\x3F"
                              "\x00\x00\x80\xBF"
                              "\x00\x00\xC8\x42"
                              "\x10"
                              "\x07\x00\x7F\x00"
                              "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"s;
    const DataTable<DRSound> table(bytes, "Sound.bytes");

    const DRSound& bell = table[300];
    EXPECT_EQ(std::tie(bell.AssetName, bell.Priority, bell.Loop), std::tuple("铃!", -1, true));
    EXPECT_EQ(std::tie(bell.Volume, bell.SpatialBlend, bell.MaxDistance), std::tuple(0.5f, -1.0f, 100.0f));
    EXPECT_EQ(table[7].Priority, 127);
    EXPECT_EQ(table.Find(8), nullptr);
    EXPECT_EQ(ErrorOf([&] { table[8]; }), "the table Sound has no row 8");

    // All gives the rows in file order, not sorted by id. Otherwise the bytes written back
    // couldn't equal those that were read.
    Engine::ByteWriter writer;
    for (const DRSound& row : table.All())
        writer.WriteRow(row);
    EXPECT_EQ(writer.Bytes(), bytes);
}

// No bytes at all make a valid table without rows. Spare bytes at the end of a row are skipped by
// its length, so the row after them is still found.
TEST(Tables, ForgiveWhatTheFormatAllows)
{
    EXPECT_EQ(DataTable<DRUIForm>("", "empty").Count(), 0);

    // An id whose fifth byte has bits to spare, a bool of 2, and two bytes after the last column.
    const DataTable<DRUIForm> table("\x0B\xFF\xFF\xFF\xFF\x7F\x00\x00\x02\x00??\x05\x09\x00\x00\x00\x01"s, "forms");
    EXPECT_TRUE(table[-1].AllowMultiInstance);
    EXPECT_TRUE(table[9].PauseCoveredUIForm);
}

// The first row is always good and the second broken, so the message must count to row 2. A load
// is all or nothing: the good row isn't kept, and the table doesn't exist afterwards. A length of
// 2147483647 has to be compared with the bytes left, since adding it to a position would overflow
// an int.
TEST(Tables, ABrokenFileFailsWithItsNameAndRow)
{
    const std::pair<std::string, std::string> cases[] = {
        {"\x02\x01\x00"s, "the id 1 is repeated"},
        {"\x05\x02\x00"s, "cut short: 5 bytes expected, 2 left"},
        {"\x80", "cut short: 1 bytes expected, 0 left"},
        {"\x01\x02\x02\x03\x00"s, "cut short: 1 bytes expected, 0 left"}, // never borrows from the next row
        {"\x06\x02\xFF\xFF\xFF\xFF\x07", "cut short: 2147483647 bytes expected, 0 left"},
        {"\xFF\xFF\xFF\xFF\x0F", "impossible length -1"},
        {"\x06\xFF\xFF\xFF\xFF\x8F\x00"s, "7 bit encoded int is invalid."},
    };
    for (const auto& [secondRow, why] : cases) {
        const std::string bytes = "\x02\x01\x00"s + secondRow;
        Engine::DataTableService tables;
        EXPECT_EQ(ErrorOf([&] { tables.Load<DRMusic>(bytes, "Music.bytes"); }), "Music.bytes: row 2: " + why);
        EXPECT_FALSE(tables.Has("Music"));
    }
}

// The plain getters take the number in the column's name, 1 to 5, while the At getters take an
// index, 0 to 4. GetNum_At(4) is therefore the fifth count, 25. Drops leaves out slots 2 and 4,
// whose id is 0.
TEST(Tables, FamiliesFindTheirColumnsAmongTheOthers)
{
    const DataTable<DRResBox> boxes("\x13\x01\x02\x01\x00\x05\x06\x07\x08\x09\x0B\x15\x0C\x00\x0D\x17\x0E\x00\x0F\x19"s,
                                    "ResBox.bytes");
    const DRResBox& box = boxes[1];
    EXPECT_EQ(box.ResBoxType, ResBoxType::AutoDrop);
    EXPECT_EQ(box.GetDropId_(1), 11);
    EXPECT_EQ(box.GetNum_At(4), 25);
    EXPECT_THAT(box.Drops(), ElementsAre(ItemCount{11, 21}, ItemCount{13, 23}, ItemCount{15, 25}));
    EXPECT_EQ(ErrorOf([&] { box.GetDropId_(0); }), "GetDropId_ with invalid id '0'.");
    EXPECT_EQ(ErrorOf([&] { box.GetDropId_(6); }), "GetDropId_ with invalid id '6'.");
    EXPECT_EQ(ErrorOf([&] { box.GetDropId_At(5); }), "GetDropId_At with invalid index '5'.");
    EXPECT_EQ(ErrorOf([&] { box.GetNum_At(-1); }), "GetNum_At with invalid index '-1'.");

    // Names that only begin like a family's are no part of it.
    static_assert(DRGift::RewardCount() == 5 && DRBranchTask::ItemCount() == 3
                  && DRRewardTreasure::Reward_Count() == 3);
    // Reward1_Num begins like a reward column but must not be taken for the second one, which
    // would give 7.
    EXPECT_EQ((DRGift{.Reward1_Num = 7, .Reward2 = 8}.GetReward(2)), 8);
}
