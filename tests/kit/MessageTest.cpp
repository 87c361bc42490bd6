// BMessage fields: typed, named, and a missing field is reported, never defaulted.
#include "BMessage.h"
#include "Entry.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks the typed fields of a message by adding them, finding them again and comparing status
// codes and values, then checks how an entry_ref builds its path. Finds write through an output
// pointer and return a status, so both are checked: on success the value arrives, on failure the
// output stays as it was.
TEST(Message, FieldsKeepTheirValuesAndTypes)
{
    BMessage message(FourCC("lelm"));
    // The first character lands in the highest byte: l, e, l, m are 6c, 65, 6c, 6d.
    EXPECT_EQ(message.what, 0x6c656c6du);
    ASSERT_EQ(message.AddInt32("element_number", 26), B_OK);
    // A repeated name appends, so 27 gets index 1 and the find without an index still gives 26.
    ASSERT_EQ(message.AddInt32("element_number", 27), B_OK);
    ASSERT_EQ(message.AddString("name", "plot.png"), B_OK);
    const uint32 id = 0xdeadbeef;
    ASSERT_EQ(message.AddData("translator_id", B_RAW_TYPE, &id, sizeof id), B_OK);
    const entry_ref dir("/tmp/some dir", nullptr);
    ASSERT_EQ(message.AddRef("directory", &dir), B_OK);

    int32 z = 0;
    EXPECT_EQ(message.FindInt32("element_number", &z), B_OK);
    EXPECT_EQ(z, 26);
    EXPECT_EQ(message.FindInt32("element_number", 1, &z), B_OK);
    EXPECT_EQ(z, 27);
    const char* name = nullptr;
    EXPECT_EQ(message.FindString("name", &name), B_OK);
    EXPECT_STREQ(name, "plot.png");
    const void* data = nullptr;
    ssize_t size = 0;
    EXPECT_EQ(message.FindData("translator_id", B_RAW_TYPE, &data, &size), B_OK);
    ASSERT_EQ(size, 4);
    uint32 back = 0;
    // Copied out because the data is untyped and may not be aligned for a uint32.
    std::memcpy(&back, data, 4);
    EXPECT_EQ(back, id);
    entry_ref ref;
    EXPECT_EQ(message.FindRef("directory", &ref), B_OK);
    EXPECT_EQ(ref, dir);

    BMessage copy(message);
    EXPECT_EQ(copy.FindInt32("element_number", &z), B_OK);
    EXPECT_EQ(copy.what, message.what);
}

TEST(Message, MissingWrongTypeAndIndexFailAndLeaveTheOutput)
{
    BMessage message(1);
    message.AddString("name", "x");
    // 77 is a marker: it must survive the three failing finds below.
    int32 z = 77;
    EXPECT_EQ(message.FindInt32("element_number", &z), B_NAME_NOT_FOUND);
    EXPECT_EQ(message.FindInt32("name", &z), B_BAD_TYPE);
    message.AddInt32("n", 1);
    EXPECT_EQ(message.FindInt32("n", 1, &z), B_BAD_INDEX);
    EXPECT_EQ(z, 77);
    // The name already holds a string, and one name keeps one type.
    EXPECT_EQ(message.AddInt32("name", 3), B_BAD_TYPE);
    entry_ref ref("/keep", "me");
    EXPECT_EQ(message.FindRef("directory", &ref), B_NAME_NOT_FOUND);
    EXPECT_EQ(ref.Path(), "/keep/me");
    const void* data = nullptr;
    ssize_t size = -1;
    EXPECT_EQ(message.FindData("translator_id", B_RAW_TYPE, &data, &size), B_NAME_NOT_FOUND);
    EXPECT_EQ(size, -1);
}

TEST(EntryRef, PathJoinsDirectoryAndName)
{
    EXPECT_EQ(entry_ref("/tmp", "a.png").Path(), "/tmp/a.png");
    // A slash already at the end is not doubled.
    EXPECT_EQ(entry_ref("/tmp/", "a.png").Path(), "/tmp/a.png");
    EXPECT_EQ(entry_ref("/tmp", nullptr).Path(), "/tmp");
}

} // namespace
