// An item's name cut to the words that tell it apart, for a search of sold listings.
#include "core/sold/TellingWords.h"

#include <gtest/gtest.h>

namespace gavelon {
namespace {

// Checks TellingWords row by row: a listing's name, the most words to keep and the words expected,
// in the name's order with single spaces between them.
struct WordsCase {
    const wchar_t* name;
    std::size_t most;
    const wchar_t* words;
};

// The limit counts kept words, not words read: with 4, "Set" is skipped and "4/102" is the fourth.
// Repeats are dropped whatever their case, and a name of nothing but filler gives an empty string.
const WordsCase WordsCases[] = {
    {L"Los Angeles Negros  Aplaude Mi Final    LP", 6, L"Los Angeles Negros Aplaude Mi Final"},
    {L"NEW Sony WH-1000XM4 Wireless Headphones - Black - FREE SHIPPING!!", 6,
     L"Sony WH-1000XM4 Wireless Headphones Black"},
    {L"*** L@@K *** RARE Vintage Omega Seamaster 166.010 Automatic w/ Box", 6,
     L"Omega Seamaster 166.010 Automatic"},
    {L"Messinglampe mit Schirm und Kette, neu OVP", 6, L"Messinglampe Schirm Kette"},
    {L"Lampe de bureau avec abat-jour", 6, L"Lampe bureau abat-jour"},
    {L"Lego Lego LEGO 75192 Millennium Falcon", 6, L"Lego 75192 Millennium Falcon"},
    {L"Pokemon Charizard Base Set 4/102 Holo PSA 9 Mint", 4, L"Pokemon Charizard Base 4/102"},
    {L"the of and -- !!", 6, L""},
    {L"", 6, L""},
};

class TellingWordsTest : public testing::TestWithParam<WordsCase> {};

TEST_P(TellingWordsTest, KeepsTheDistinctiveWords) {
    EXPECT_EQ(TellingWords(GetParam().name, GetParam().most), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Names, TellingWordsTest, testing::ValuesIn(WordsCases));

}  // namespace
}  // namespace gavelon
