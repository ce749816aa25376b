/*
 * Hands prepared bodies straight to the decoding code, with no server, and checks status, text and
 * memory use. DecodeBody takes the body, its content encoding and, in the charset cases, a
 * Content-Type value; it returns a status and fills the caller's page. Tables of cases drive the
 * size limit and the choice of charset.
 */
#include "net/BodyDecoding.h"

#include <gtest/gtest.h>

#include "Compression.h"
#include "net/Inflate.h"

namespace gavelon {
namespace {

using namespace testing_support;

TEST(DecodeBody, StreamAskingForAPresetDictionaryIsCorrupt) {
    std::wstring page = L"left over";
    const std::string body = CompressWithDictionary("lamp lamp lamp", "lamp");
    // The page starts out filled, so the empty result proves that a failed decode clears what the
    // caller passed in.
    EXPECT_EQ(DecodeBody(body, "deflate", page), -3);
    EXPECT_EQ(page, L"");
}

// The size a gzip trailer claims is a hint only: a small body claiming 32 MiB holds no more
// memory than it can inflate to.
TEST(DecodeBody, AFalseGzipSizeReservesNoMoreThanTheBodyCanHold) {
    std::string body = Compress("lamp", Wrapper::Gzip);
    // A gzip stream ends with its uncompressed size as four little-endian bytes, so 00 00 00 02
    // reads as 0x02000000, or 32 MiB. The explicit length of 4 is needed because the literal
    // begins with a zero byte.
    body.replace(body.size() - 4, 4, std::string("\x00\x00\x00\x02", 4));
    std::string text;
    InflateInto(body, text);
    // Deflate expands data by at most about 1032 to 1, so 1100 times the body leaves a little room
    // above the true bound.
    EXPECT_LT(text.capacity(), body.size() * 1100);
}

struct LimitCase {
    const char* name;
    bool compressed;
    std::size_t textBytes;
    int expectedStatus;
    std::size_t expectedLength;
};

class PageLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(PageLimitTest, TextBeyondTheLimitGivesAnEmptyPage) {
    const LimitCase& limit = GetParam();
    const std::string text(limit.textBytes, 'p');
    const std::string body = limit.compressed ? Compress(text, Wrapper::Gzip) : text;

    std::wstring page;
    EXPECT_EQ(DecodeBody(body, limit.compressed ? "gzip" : "", page), limit.expectedStatus);
    EXPECT_EQ(page.size(), limit.expectedLength);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageLimitTest,
    testing::Values(LimitCase{"InflatedToTheLimit", true, MaxPageBytes, 0, MaxPageBytes},
                    LimitCase{"InflatedBeyondTheLimit", true, MaxPageBytes + 1, -4, 0},
                    LimitCase{"PlainBeyondTheLimit", false, MaxPageBytes + 1, -4, 0}),
    [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// A page read as a browser reads it: its declared charset, else UTF-8 when its bytes are
// well-formed UTF-8, else one character per byte.
struct CharsetCase {
    const char* name;
    std::string body;
    std::string contentType;
    std::wstring expected;
};

class CharsetTest : public testing::TestWithParam<CharsetCase> {};

TEST_P(CharsetTest, ReadsThePageAsABrowserDoes) {
    std::wstring page;
    EXPECT_EQ(DecodeBody(GetParam().body, "", page, GetParam().contentType), 0);
    EXPECT_EQ(page, GetParam().expected);
}

// The first body is split after \x93 because a following 2 would be read as part of the hex
// escape. ED A0 80 would be the surrogate U+D800, which UTF-8 forbids, so it becomes three
// characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharsetTest,
    testing::Values(
        CharsetCase{"UndeclaredWellFormedUtf8",
                    "<p>1\xe2\x80\x93"
                    "2 \xe5\x86\x86</p>",
                    "", L"<p>1\u20132 \u5186</p>"},
        CharsetCase{"UndeclaredUtf8WithTextHeader", "caf\xc3\xa9", "text/html", L"caf\u00e9"},
        CharsetCase{"UndeclaredOneByteText", "caf\xe9 \xa3", "", L"caf\u00e9 \u00a3"},
        CharsetCase{"CutUtf8SequenceAtTheEnd", "caf\xc3", "", L"caf\u00c3"},
        CharsetCase{"HeaderNamesAnotherCharset", "caf\xc3\xa9", "text/html; charset=ISO-8859-1",
                    L"caf\u00c3\u00a9"},
        CharsetCase{"PageDeclaresUtf8", "<meta charset=utf-8>\xc3\xa9", "",
                    L"<meta charset=utf-8>\u00e9"},
        CharsetCase{"SurrogateIsNotWellFormed", "\xed\xa0\x80", "", L"\u00ed\u00a0\u0080"}),
    [](const testing::TestParamInfo<CharsetCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gavelon
