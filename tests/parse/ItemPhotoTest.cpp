/*
 * Checks which photo address an item page yields, first on stored fixture pages, then on small
 * pages built in place. PhotoOf takes a page through cleaning, lowering and reading, while Page
 * and NestedImageObjects build the made pages, so that a case spells out little more than the tags
 * or Product members it is about. An empty expected address means that no photo is found. The last
 * test goes through ReadItemDetails instead, to see what becomes of an address the item already
 * holds.
 */
#include "parse/ItemPhoto.h"

#include <gtest/gtest.h>

#include <string>

#include "PageFiles.h"
#include "parse/ItemPage.h"
#include "parse/Text.h"

namespace gavelon {
namespace {

// Takes the page by value because CleanPage changes its argument in place; the caller's text, such
// as a test parameter, stays as it was.
std::wstring PhotoOf(std::wstring page) {
    // Cleaning has to come first: the lowered page is built from the text as it stands then, and a
    // line break left inside a marker would split it.
    CleanPage(page);
    const LoweredPage cleaned(page);
    return ReadPhotoAddress(cleaned);
}

struct RealPhotoCase {
    // Name inside the fixture directory; ReadFixturePage throws when no such file opens, which
    // fails the case.
    const char* file;
    std::wstring photo;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RealPhotoCase. A failure then names the fixture instead of dumping the struct's bytes.
void PrintTo(const RealPhotoCase& c, std::ostream* out) {
    *out << c.file;
}

class RealPagePhotoTest : public testing::TestWithParam<RealPhotoCase> {};

TEST_P(RealPagePhotoTest, NamesThePhotoAPersonSees) {
    EXPECT_EQ(PhotoOf(testing_support::ReadFixturePage(GetParam().file)), GetParam().photo);
}

// The s-l400 addresses also show which source won: the same two pages give s-l1600 in the test
// below, once their og:image is gone.
INSTANTIATE_TEST_SUITE_P(
    Pages, RealPagePhotoTest,
    testing::Values(RealPhotoCase{"de-2026-fixed-price-offer-198187151691.html",
                                  L"https://i.ebayimg.com/images/g/xBsAAeSw82FptXUT/s-l400.jpg"},
                    RealPhotoCase{"us-2025-fixed-price-226771798286.html",
                                  L"https://i.ebayimg.com/images/g/qvsAAOSwwLFoMPT6/s-l400.jpg"},
                    // The test set rewrote every http:// to httpdisabled://: no address to fetch.
                    RealPhotoCase{"us-2011-fixed-price-130496077314.html", L""},
                    RealPhotoCase{"us-2008-auction-sold-290261011803.html", L""},
                    RealPhotoCase{"us-2008-fixed-price-offer-180290514231.html", L""},
                    RealPhotoCase{"us-2008-auction-reserve-not-met-320301049330.html", L""},
                    RealPhotoCase{"uk-2026-auction-live-336671046336.excerpt.html", L""},
                    RealPhotoCase{"uk-2026-auction-ended-sold-128083783938.excerpt.html", L""}));

// Without their og:image, today's pages still name the photo in their Product block's image
// list: its first, largest size.
TEST(RealPagePhoto, TheProductBlockNamesThePhotoWithoutOpenGraph) {
    const struct {
        const char* file;
        std::wstring photo;
    } pages[] = {
        {"de-2026-fixed-price-offer-198187151691.html",
         L"https://i.ebayimg.com/images/g/xBsAAeSw82FptXUT/s-l1600.jpg"},
        {"us-2025-fixed-price-226771798286.html",
         L"https://i.ebayimg.com/images/g/qvsAAOSwwLFoMPT6/s-l1600.jpg"},
    };
    for (const auto& page : pages) {
        std::wstring text = testing_support::ReadFixturePage(page.file);
        // Renames the property instead of cutting the tag out. Both names have eight characters,
        // so the markup stays well formed and the text after it keeps its position.
        ReplaceAll(text, L"og:image", L"og:title");
        // The file name is added because one test body loops over several pages, and the values
        // alone would not tell which one failed.
        EXPECT_EQ(PhotoOf(text), page.photo) << page.file;
    }
}

// The page as its reader sees it: one head, then the Product block.
std::wstring Page(std::wstring_view head, std::wstring_view product = L"") {
    std::wstring page = L"<html><head>" + std::wstring(head) + L"</head><body>";
    if (!product.empty()) {
        // The product argument is bare JSON members, without braces or a leading comma, since it
        // lands right after the name. Given "image":42, the object ends in
        // "name":"Lamp","image":42}. An empty argument leaves the whole script out, so such a page
        // has no Product block unless its head brings one.
        page +=
            L"<script type=application/ld+json>{\"@context\":\"https://schema.org/\","
            L"\"@type\":\"Product\",\"name\":\"Lamp\"," +
            std::wstring(product) + L"}</script>";
    }
    return page + L"</body></html>";
}

// An ImageObject whose url is an ImageObject, `depth` times over.
std::wstring NestedImageObjects(int depth) {
    std::wstring nested;
    for (int i = 0; i < depth; ++i) {
        nested += L"{\"url\":";
    }
    nested += L"\"https://x.test/deep.jpg\"";
    return nested + std::wstring(static_cast<std::size_t>(depth), L'}');
}

struct MadePhotoCase {
    // Free text, shown only when a case fails. It may hold spaces and punctuation because the
    // suite below passes no name generator that would turn it into a test name.
    const char* name;
    std::wstring page;
    std::wstring photo;
};

// Keeps failure output to the case name; one of the pages runs to millions of characters.
void PrintTo(const MadePhotoCase& c, std::ostream* out) {
    *out << c.name;
}

class MadePagePhotoTest : public testing::TestWithParam<MadePhotoCase> {};

TEST_P(MadePagePhotoTest, ReadsByStructure) {
    EXPECT_EQ(PhotoOf(GetParam().page), GetParam().photo);
}

// A refused address does not end the search: after a data: og:image the Product's image is taken,
// and in a list the ftp entry is passed over for the https one behind it. The 300000 nested
// objects, eight characters a level, make about 2.4 million characters; a reader that called
// itself once per level could run out of stack there. The list case writes its own script into the
// head because Page can only make a single Product object, and its first entry has an image that
// must not be taken.
INSTANTIATE_TEST_SUITE_P(
    Pages, MadePagePhotoTest,
    testing::Values(
        MadePhotoCase{"content before property, single quotes",
                      Page(L"<meta content='https://x.test/a.jpg' property='og:image'>"),
                      L"https://x.test/a.jpg"},
        MadePhotoCase{"unquoted, capitals",
                      Page(L"<META PROPERTY=og:image CONTENT=https://x.test/b.png />"),
                      L"https://x.test/b.png"},
        MadePhotoCase{"references decoded",
                      Page(L"<meta property=\"og:image\" "
                           L"content=\"https://x.test/c.jpg?a=1&amp;b=2\">"),
                      L"https://x.test/c.jpg?a=1&b=2"},
        MadePhotoCase{"eBay's image host over http becomes https",
                      Page(L"<meta property=\"og:image\" content=\"http://i.ebayimg.com/d.jpg\">"),
                      L"https://i.ebayimg.com/d.jpg"},
        MadePhotoCase{"another host over http stays as named",
                      Page(L"<meta property=\"og:image\" content=\"http://x.test/e.jpg\">"),
                      L"http://x.test/e.jpg"},
        MadePhotoCase{"og:image first, before the Product's image",
                      Page(L"<meta property=\"og:image\" content=\"https://x.test/og.jpg\">",
                           L"\"image\":\"https://x.test/ld.jpg\""),
                      L"https://x.test/og.jpg"},
        MadePhotoCase{"its width is no photo",
                      Page(L"<meta property=\"og:image:width\" content=\"400\">"), L""},
        MadePhotoCase{"quoted in a script, not a tag of the page",
                      Page(L"<script>var m='<meta property=\\\"og:image\\\" "
                           L"content=\\\"https://x.test/q.jpg\\\">';</script>"),
                      L""},
        MadePhotoCase{"a script address is refused",
                      Page(L"<meta property=\"og:image\" content=\"javascript:alert(1)\">"), L""},
        MadePhotoCase{"a refused og:image leaves the Product's image",
                      Page(L"<meta property=\"og:image\" content=\"data:image/png;base64,AA\">",
                           L"\"image\":\"https://x.test/ld.jpg\""),
                      L"https://x.test/ld.jpg"},
        MadePhotoCase{"Product image as a list",
                      Page(L"",
                           L"\"image\":[\"ftp://x.test/no.jpg\","
                           L"\"https://x.test/1.jpg\"]"),
                      L"https://x.test/1.jpg"},
        MadePhotoCase{
            "Product image as an ImageObject's url",
            Page(L"", L"\"image\":{\"@type\":\"ImageObject\",\"url\":\"https://x.test/u.jpg\"}"),
            L"https://x.test/u.jpg"},
        MadePhotoCase{"ImageObject with contentUrl, in a list",
                      Page(L"", L"\"image\" : [ {\"contentUrl\" : \"https://x.test/c.jpg\"} ]"),
                      L"https://x.test/c.jpg"},
        MadePhotoCase{"Product image of another type", Page(L"", L"\"image\":42"), L""},
        // An ImageObject's url is a text: one holding ImageObjects, however deep, is none.
        MadePhotoCase{"ImageObjects nested past any stack",
                      Page(L"", L"\"image\":" + NestedImageObjects(300000)), L""},
        MadePhotoCase{"Product among other things in a list",
                      Page(L"<script type=\"application/ld+json\">[{\"@type\":\"BreadcrumbList\","
                           L"\"image\":\"https://x.test/crumb.jpg\"},{\"@type\":\"Product\","
                           L"\"image\":\"https://x.test/p.jpg\"}]</script>"),
                      L"https://x.test/p.jpg"},
        MadePhotoCase{"no photo at all", Page(L"<title>Lamp</title>"), L""}));

// A read of a page without a photo keeps the one an earlier read found; one naming a photo
// replaces it.
TEST(ItemDetailsPhoto, APageWithoutAPhotoKeepsTheEarlierOne) {
    // The first row expects the very address the item starts with, the second the page's own, so
    // keeping and replacing are both seen.
    const struct {
        const char* file;
        const wchar_t* number;
        std::wstring photo;
    } reads[] = {
        {"classic-item-110123456789.html", L"110123456789", L"https://x.test/earlier.jpg"},
        {"de-2026-fixed-price-offer-198187151691.html", L"198187151691",
         L"https://i.ebayimg.com/images/g/xBsAAeSw82FptXUT/s-l400.jpg"},
    };
    for (const auto& read : reads) {
        std::wstring page = testing_support::ReadFixturePage(read.file);
        CleanPage(page);
        const LoweredPage cleaned(page);
        // A new item for each row, so that a photo read from one page cannot pass for the earlier
        // one of the next.
        AuctionItem item;
        item.eBayItemNumber = read.number;
        item.PhotoAddress = L"https://x.test/earlier.jpg";
        // ASSERT leaves the test at once: after a rejected page the photo would say nothing about
        // the rule, and later rows do not run.
        ASSERT_TRUE(ReadItemDetails(cleaned, item)) << read.file;
        EXPECT_EQ(item.PhotoAddress, read.photo) << read.file;
    }
}

}  // namespace
}  // namespace gavelon
