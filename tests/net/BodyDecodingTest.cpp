/*
 * Feeds compressed and plain bodies straight to DecodeBody and InflateInto, without a server, and
 * checks the status, the text and the memory reserved.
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
    EXPECT_EQ(DecodeBody(body, "deflate", page), -3);
    EXPECT_EQ(page, L"");
}

// The size a gzip trailer claims is a hint only: a small body claiming 32 MiB holds no more
// memory than it can inflate to.
TEST(DecodeBody, AFalseGzipSizeReservesNoMoreThanTheBodyCanHold) {
    std::string body = Compress("lamp", Wrapper::Gzip);
    // The last four bytes of a gzip stream hold the text size, lowest byte first: 00 00 00 02 is
    // 0x02000000, or 32 MiB. The explicit length keeps the zero bytes in the string.
    body.replace(body.size() - 4, 4, std::string("\x00\x00\x00\x02", 4));
    std::string text;
    InflateInto(body, text);
    // Deflate expands to at most about 1032 times its size, so 1100 leaves some slack and still
    // lies far below 32 MiB.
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

// The limit itself is allowed: MaxPageBytes gives status 0, one byte more gives -4, compressed or
// not.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageLimitTest,
    testing::Values(LimitCase{"InflatedToTheLimit", true, MaxPageBytes, 0, MaxPageBytes},
                    LimitCase{"InflatedBeyondTheLimit", true, MaxPageBytes + 1, -4, 0},
                    LimitCase{"PlainBeyondTheLimit", false, MaxPageBytes + 1, -4, 0}),
    [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gavelon
