/*
 * Tests how pasted text is turned into items: which words count as item numbers or addresses,
 * which are reported as rejected, and which are passed over silently. ReadEnteredItems does the
 * reading, and Numbers reduces its result to the texts so that order and content compare in one
 * step. NamesSeveral, ReadItemNumber and IsEbayItemNumber are tested next to it, because a single
 * typed entry is held to a looser rule than free text.
 */
#include "core/list/EnteredItems.h"

#include <gtest/gtest.h>

#include "base/SiteTable.h"
#include "core/list/ItemNumberEntry.h"

namespace gavelon {
namespace {

// The site is dropped here, so a test that cares about it has to look at Items itself.
std::vector<std::wstring> Numbers(const EnteredItems& entered) {
    std::vector<std::wstring> numbers;
    for (const EnteredItem& item : entered.Items) {
        numbers.push_back(item.Number);
    }
    return numbers;
}

TEST(EnteredItems, ReadsNumbersAndAddressesBetweenAnySeparators) {
    const EnteredItems entered = ReadEnteredItems(
        L"336671046336, 128083783938;https://www.ebay.co.uk/itm/226771798286?hash=x\r\n"
        L"\t320301049330\u00a0 \n\n"
        L"www.ebay.de/itm/Kamera-Nikon/198187151691  336671046336\n"
        L"not-a-number 12ab 0336671046336\n");
    EXPECT_EQ(Numbers(entered),
              (std::vector<std::wstring>{L"336671046336", L"128083783938", L"226771798286",
                                         L"320301049330", L"198187151691"}));
    EXPECT_EQ(entered.Items[2].Site, std::optional<std::size_t>(UnitedKingdomSite));
    EXPECT_EQ(entered.Repeated, 1u);
    // Words are the text around the items; a long number that is none was meant for one.
    EXPECT_EQ(entered.Rejected, (std::vector<RejectedEntry>{{L"0336671046336", 5}}));
}

// Free text is read for eBay's numbers only: what else a note or a spreadsheet holds is not an
// item, and not reported either.
TEST(EnteredItems, FreeTextGivesOnlyItemNumbersAndAddresses) {
    // The last case marks the limits: 9 and 19 digits are items, 8 digits are passed over without
    // a report, and 20 digits are rejected. Zeros and 007 are also too short to be reported, while
    // 0336671046336 is long enough and so counts as the one rejection.
    const struct {
        const char* name;
        const wchar_t* text;
        std::vector<std::wstring> items;
        std::size_t rejected;
    } cases[] = {
        {"YearInANote", L"Lamp 336671046336 (the 2037 one)", {L"336671046336"}, 0},
        {"Punctuated",
         L"(336671046336), #128083783938. \"320301049330\"",
         {L"336671046336", L"128083783938", L"320301049330"},
         0},
        {"BracketedAddress", L"<https://www.ebay.com/itm/226771798286>.", {L"226771798286"}, 0},
        {"SemicolonCsv",
         L"Item Number;Note;My Max\r\n336671046336;lamp;25\r\n128083783938;;7\r\n",
         {L"336671046336", L"128083783938"},
         0},
        {"ZeroAndLeadingZeros", L"0 00 0336671046336 007", {}, 1},
        {"Exponent", L"1e400 2.5e3", {}, 0},
        {"ShortestAndLongest",
         L"100000000 1234567890123456789 12345678 12345678901234567890",
         {L"100000000", L"1234567890123456789"},
         1},
    };
    for (const auto& c : cases) {
        const EnteredItems entered = ReadEnteredItems(c.text);
        EXPECT_EQ(Numbers(entered), c.items) << c.name;
        EXPECT_EQ(entered.Rejected.size(), c.rejected) << c.name;
    }
}

TEST(EnteredItems, NothingNamedInBlankText) {
    const EnteredItems entered = ReadEnteredItems(L" \n,;\t");
    EXPECT_TRUE(entered.Items.empty());
    EXPECT_TRUE(entered.Rejected.empty());
    // Blanks around a lone number do not make it several, but any second word does, even one that
    // is no number.
    EXPECT_FALSE(NamesSeveral(L" 336671046336\n"));
    EXPECT_TRUE(NamesSeveral(L"336671046336 lamp"));
}

TEST(ItemNumberEntry, TheEntryTakesAnyNumberFreeTextOnlyEbays) {
    const struct {
        const wchar_t* text;
        bool entry;
        bool ebay;
    } cases[] = {
        {L"0", true, false},
        {L"2037", true, false},
        {L"336671046336", true, true},
        {L"0336671046336", true, false},
        {L"12345678901234567890", true, false},
        {L"12ab", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadItemNumber(c.text).has_value(), c.entry) << testing::PrintToString(c.text);
        EXPECT_EQ(IsEbayItemNumber(c.text), c.ebay) << testing::PrintToString(c.text);
    }
}

}  // namespace
}  // namespace gavelon
