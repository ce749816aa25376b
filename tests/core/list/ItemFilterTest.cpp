/*
 * Tests the list's text filter, which splits the typed text into words and wants each of them
 * somewhere in the item's number, name, seller or note. Record supplies one item with a different
 * text in each field, so a match shows which field was searched. Case, accents and word order must
 * not matter.
 */
#include "core/list/ItemFilter.h"

#include <gtest/gtest.h>

namespace gavelon {
namespace {

WatchedItem Record() {
    WatchedItem record;
    record.Facts.eBayItemNumber = L"336671046336";
    record.Facts.ItemName = L"Nikon F3 body, tr\u00e8s bon \u00e9tat";
    record.Facts.Seller = L"camera_attic";
    record.Choices.Note = L"Ask about the shutter";
    return record;
}

TEST(ItemFilter, EveryTypedWordMustBeInTheNumberNameSellerOrNote) {
    // 6710463 matches from inside 336671046336, so a word may start anywhere. The name ends in
    // "état" and the seller begins with "camera", which is what etatcamera would need to join.
    const struct {
        const wchar_t* typed;
        bool matches;
    } cases[] = {
        {L"", true},
        {L"   ", true},
        {L"nikon", true},
        {L"NIKON f3", true},
        {L"f3 nikon", true},
        {L"etat", true},
        {L"TR\u00c8S", true},
        {L"6710463", true},
        {L"attic", true},
        {L"shutter", true},
        {L"nikon\u00a0shutter", true},
        {L"nikon canon", false},
        {L"leica", false},
        // A word never runs on from one field into the next.
        {L"etatcamera", false},
        {L"\u00e9tat\ncamera", true},
    };
    const WatchedItem record = Record();
    for (const auto& c : cases) {
        EXPECT_EQ(ItemFilter(c.typed).Matches(record), c.matches)
            << testing::PrintToString(c.typed);
    }
}

TEST(ItemFilter, FollowsANoteOrNameThatChanged) {
    WatchedItem record = Record();
    // One filter serves all four checks, so Matches has to look at the record's present texts and
    // not at any remembered from an earlier call.
    const ItemFilter filter(L"lens");
    EXPECT_FALSE(filter.Matches(record));
    record.Choices.Note = L"Lens too?";
    EXPECT_TRUE(filter.Matches(record));
    record.Choices.Note.clear();
    record.Facts.ItemName = L"Lens cap";
    EXPECT_TRUE(filter.Matches(record));
    record.Facts.ItemName = L"Body";
    EXPECT_FALSE(filter.Matches(record));
}

}  // namespace
}  // namespace gavelon
