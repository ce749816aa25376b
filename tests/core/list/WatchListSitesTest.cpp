// Each item on its own site: added with it, read from it, moved to another.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "WatchListFakes.h"

namespace gavelon {
namespace {

using testing::WatchListHarness;

// The site every read so far was made on, by item number (the last read's).
std::map<std::wstring, std::wstring> SitesRead(const WatchListHarness& h) {
    std::map<std::wstring, std::wstring> sites;
    for (const auto& call : h.Ebay.Calls) {
        sites[call.ItemNumber] = call.Domain;
    }
    return sites;
}

const AuctionItem* Stored(const WatchListHarness& h, const std::wstring& number) {
    for (const auto& [id, item] : h.Store.Items) {
        if (item.eBayItemNumber == number) {
            return &item;
        }
    }
    return nullptr;
}

struct EntryCase {
    const char* name;
    // How the items come: one typed entry each, or all in one paste.
    bool several;
};

class WatchListSitesEntry : public ::testing::TestWithParam<EntryCase> {};

// An address names its item's site; a bare number takes the site box's. Neither moves the
// site box, and a later change of it moves no item.
TEST_P(WatchListSitesEntry, EachEntryKeepsItsSiteWhateverTheSiteBoxSaysLater) {
    WatchListHarness h;
    for (const wchar_t* number :
         {L"110000000001", L"110000000002", L"110000000003", L"110000000004"}) {
        h.Ebay.Pages[number] = h.Item(number);
    }
    h.Start();
    h.List.SelectSite(5);  // Canada, for the bare numbers
    const std::wstring entries[] = {
        L"110000000001", L"https://www.ebay.co.uk/itm/110000000002",
        L"http://cgi.ebay.de/ws/eBayISAPI.dll?ViewItem&item=110000000003",
        L"ebay.com.au/itm/Tin-robot/110000000004"};
    if (GetParam().several) {
        std::wstring text;
        for (const std::wstring& entry : entries) {
            text += entry + L"\n";
        }
        h.List.AddSeveralEntered(text);
    } else {
        for (const std::wstring& entry : entries) {
            h.List.AddEntered(entry);
        }
    }
    EXPECT_EQ(h.Store.Settings->CountryIndex, 5);
    EXPECT_NE(h.Form.ShownSite, std::optional<int>(7));
    h.List.SelectSite(UnitedKingdomSite);
    h.List.RequestRefreshAll();

    const std::map<std::wstring, std::wstring> expected{{L"110000000001", L"ebay.ca"},
                                                        {L"110000000002", L"ebay.co.uk"},
                                                        {L"110000000003", L"ebay.de"},
                                                        {L"110000000004", L"ebay.com.au"}};
    EXPECT_EQ(SitesRead(h), expected);
    for (const auto& [number, domain] : expected) {
        ASSERT_NE(Stored(h, number), nullptr) << number;
        EXPECT_EQ(Stored(h, number)->Domain, domain) << number;
    }
    EXPECT_EQ(h.List.ItemPageAddress(h.Rows.Rows[3].ItemId),
              L"https://www.ebay.de/itm/110000000003");
}

INSTANTIATE_TEST_SUITE_P(Entries, WatchListSitesEntry,
                         ::testing::Values(EntryCase{"OneAtATime", false},
                                           EntryCase{"PastedTogether", true}),
                         [](const auto& info) { return info.param.name; });

struct StoredSiteCase {
    const char* name;
    std::wstring_view storedDomain;
    std::wstring_view readFrom;
};

// A list stored before items kept their site: each takes the one its Domain names, else the
// one the file had selected.
class WatchListStoredSite : public ::testing::TestWithParam<StoredSiteCase> {};

TEST_P(WatchListStoredSite, IsTheNamedSiteElseTheFilesSelection) {
    WatchListHarness h;
    h.Store.Settings->CountryIndex = 7;
    AuctionItem item = h.Item(L"111");
    item.Domain = GetParam().storedDomain;
    h.Store.Put(item);
    h.Ebay.Pages[L"111"] = h.Item(L"111");
    h.Start();
    h.List.RequestRefreshAll();
    EXPECT_EQ(SitesRead(h),
              (std::map<std::wstring, std::wstring>{{L"111", std::wstring(GetParam().readFrom)}}));
    EXPECT_EQ(h.Store.Items.begin()->second.Domain, GetParam().readFrom);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WatchListStoredSite,
    ::testing::Values(StoredSiteCase{"NamedSite", L"ebay.co.uk", L"ebay.co.uk"},
                      StoredSiteCase{"NamedInCapitals", L"EBAY.FR", L"ebay.fr"},
                      StoredSiteCase{"NoneNamed", L"", L"ebay.de"},
                      StoredSiteCase{"NoSiteOfEbay", L"example.com", L"ebay.de"}),
    [](const auto& info) { return info.param.name; });

// Moved to the United Kingdom: nothing read on the United States site stays, and the item is
// read afresh there.
TEST(WatchListMoveToSite, ReplacesTheFactsWholeByARead) {
    WatchListHarness h;
    AuctionItem american = h.Item(L"111");
    american.CurrencyUnit = L"US $";
    american.CurrentBid = 100;
    american.Seller = L"us_seller";
    american.LastReadTime = static_cast<int>(h.Now);
    const ItemId itemId = h.Store.Put(american);
    h.Start();

    AuctionItem british;
    british.ItemName = L"Brass lamp";
    british.CurrencyUnit = L"\u00a3";
    british.CurrentBid = 80;
    h.Ebay.Pages[L"111"] = british;
    h.DeferReads = true;
    h.List.MoveToSite(itemId, UnitedKingdomSite);
    // Until the new site's page comes, the row shows no fact of the old one.
    EXPECT_TRUE(h.Rows.Rows[1].ReadingNow);
    EXPECT_TRUE(h.Rows.Rows[1].NoFacts);
    EXPECT_EQ(h.Rows.Rows[1].Site, UnitedKingdomSite);
    EXPECT_EQ(h.Store.Items[itemId].CurrencyUnit, L"");
    EXPECT_EQ(h.Store.Items[itemId].Seller, L"");
    h.FinishReads();

    const AuctionItem& read = h.List.Items().Find(itemId)->Facts;
    EXPECT_EQ(read.Domain, L"ebay.co.uk");
    EXPECT_EQ(read.CurrencyUnit, L"\u00a3");
    EXPECT_EQ(read.CurrentBid, 80);
    EXPECT_EQ(read.Seller, L"");
    EXPECT_EQ(SitesRead(h), (std::map<std::wstring, std::wstring>{{L"111", L"ebay.co.uk"}}));
    EXPECT_EQ(h.Rows.Rows[1].Facts.CurrentBid, 80);
    EXPECT_FALSE(h.Rows.Rows[1].ReadingNow);

    // The site it is on already, or no site: nothing happens.
    const std::size_t calls = h.Ebay.Calls.size();
    h.List.MoveToSite(itemId, UnitedKingdomSite);
    h.List.MoveToSite(itemId, SiteCount);
    h.FinishReads();
    EXPECT_EQ(h.Ebay.Calls.size(), calls);
}

// A read on the old site still on its way when the item moves brings nothing: the item is
// read again on its new site.
TEST(WatchListMoveToSite, AReadFromTheOldSiteArrivingLateIsDropped) {
    WatchListHarness h;
    h.Watch(L"111");
    h.Start();
    const std::int64_t itemId = h.Rows.Rows[1].ItemId;
    h.DeferReads = true;
    h.Ebay.Pages[L"111"].ItemName = L"Read on ebay.com";
    h.List.RequestRefreshAll();
    ASSERT_EQ(h.PendingReads.size(), 1u);
    h.List.MoveToSite(itemId, 7);
    h.FinishReads();
    ASSERT_EQ(h.Ebay.Calls.size(), 2u);
    EXPECT_EQ(h.Ebay.Calls[0].Domain, L"ebay.com");
    EXPECT_EQ(h.Ebay.Calls[1].Domain, L"ebay.de");
    EXPECT_EQ(h.List.Items().Find(itemId)->Facts.Domain, L"ebay.de");
    EXPECT_EQ(h.Store.Items[itemId].Domain, L"ebay.de");
}

}  // namespace
}  // namespace gavelon
