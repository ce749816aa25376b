// Every answer the sample Browse API gives holds only properties of eBay's published
// description, each of the type described, so the stand-in cannot drift from eBay's API.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "BrowseApi.h"
#include "SampleEbay.h"
#include "SampleItems.h"
#include "WallClock.h"
#include "base/SiteTable.h"
#include "base/Utf8.h"

namespace gavelon {
namespace {

using nlohmann::json;

// The path joins the fixture directory, fixed at compile time, with the name. A file that cannot
// be opened leaves nothing to read, so parse throws and the test that asked fails.
json ReadDescription(const char* name) {
    std::ifstream file(std::string(GAVELON_FIXTURE_DIR "/ebay-api/") + name);
    return json::parse(file);
}

// Parsed on the first call and kept until the program ends, so the reference may be held freely
// and every later check is spared the parsing.
const json& BrowseDescription() {
    static const json description = ReadDescription("buy-browse.json");
    return description;
}

const json& AnalyticsDescription() {
    static const json description = ReadDescription("developer-analytics.json");
    return description;
}

// An integer fits both "integer" and "number", while 3.5 fits only "number". A type not listed
// here, the empty string included, fits nothing, so a schema that says no type is reported instead
// of passing unseen.
bool HasType(const json& value, const std::string& type) {
    if (type == "object")
        return value.is_object();
    if (type == "array")
        return value.is_array();
    if (type == "string")
        return value.is_string();
    if (type == "integer")
        return value.is_number_integer();
    if (type == "number")
        return value.is_number();
    if (type == "boolean")
        return value.is_boolean();
    return false;
}

// Each property name and type of `value` checked against `schema`; the faults found, by path.
void Check(const json& description, const json& value, const json& schema, const std::string& path,
           std::vector<std::string>& faults) {
    // A reference is followed with the same value and path, so a fault is named by its place in
    // the answer and not by the schema that described it.
    if (schema.contains("$ref")) {
        const std::string ref = schema.at("$ref");
        const std::string prefix = "#/components/schemas/";
        // A failed ASSERT leaves only this call, and works only in a function returning void,
        // which is why the faults are gathered in a parameter. Past the prefix,
        // "#/components/schemas/Item" gives "Item"; a schema of no such name makes at() throw.
        ASSERT_TRUE(ref.starts_with(prefix)) << ref;
        Check(description, value,
              description.at("components").at("schemas").at(ref.substr(prefix.size())), path,
              faults);
        return;
    }
    // A schema that lists properties without naming a type counts as an object.
    const std::string type = schema.value("type", schema.contains("properties") ? "object" : "");
    // Nothing below a value of the wrong type is looked at, so one mistake gives one fault. A null
    // fits no type: a property must be left out when it has no value, never given as null.
    if (!HasType(value, type)) {
        faults.push_back(path + ": " + value.type_name() + " where the description has " + type);
        return;
    }
    if (type == "object") {
        const json& properties = schema.at("properties");
        // The walk goes over the answer's members and not the schema's, so a described property
        // that the answer leaves out is no fault; only an added or wrongly typed one is.
        for (const auto& [name, member] : value.items()) {
            if (!properties.contains(name)) {
                faults.push_back(path + "." + name + ": not in the description");
            } else {
                Check(description, member, properties.at(name), path + "." + name, faults);
            }
        }
    } else if (type == "array") {
        // The index goes into the path, so a fault in the first entry of a list reads like
        // "Item.shippingOptions[0].name". An empty list fits whatever its items should be.
        for (std::size_t i = 0; i < value.size(); ++i) {
            Check(description, value[i], schema.at("items"), path + "[" + std::to_string(i) + "]",
                  faults);
        }
    }
}

// The schema's name starts every path. All faults of one answer are shown together with its body,
// and the test goes on afterwards.
void ExpectFits(const std::string& body, const std::string& schemaName,
                const json& description = BrowseDescription()) {
    const json value = json::parse(body);
    std::vector<std::string> faults;
    Check(description, value, description.at("components").at("schemas").at(schemaName), schemaName,
          faults);
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults) << "\n" << body;
}

// An error answer: {"errors":[Error, ...]}.
void ExpectErrorFits(const std::string& body) {
    const json value = json::parse(body);
    // contains() is false for anything but an object, so a list or a bare string stops here before
    // at() could throw.
    ASSERT_TRUE(value.contains("errors") && value.at("errors").is_array()) << body;
    // "errors" must be the only member, so an answer that mixes results with errors fails.
    EXPECT_EQ(value.size(), 1u) << body;
    // Each error is written out and checked as a document of its own, so a failure shows that
    // error alone.
    for (const json& error : value.at("errors")) {
        ExpectFits(error.dump(), "Error");
    }
}

// Asks the sample directly, without a server or socket. Each test gets a new sample and a new
// token, so a fault, quota or token set by one test cannot reach the next.
class SampleApiAnswers : public testing::Test {
protected:
    // Takes m_token as it is at the time of the call, so a test that replaces it changes the
    // requests that follow.
    sample::SampleResponse Ask(const std::string& target,
                               const std::string& marketplace = "EBAY_US") {
        return m_ebay.Respond({.host = "api.ebay.com",
                               .target = target,
                               .authorization = "Bearer " + m_token,
                               .marketplace = marketplace});
    }

    // The form body is percent-encoded, as the scope is itself an address with colons and slashes.
    sample::SampleResponse AskToken(const std::string& authorization) {
        return m_ebay.Respond({.host = "api.ebay.com",
                               .target = std::string(sample::TokenPath),
                               .method = "POST",
                               .authorization = authorization,
                               .body = "grant_type=client_credentials&scope=https%3A%2F%2Fapi."
                                       "ebay.com%2Foauth%2Fapi_scope"});
    }

    // A failed ASSERT here keeps the test's body from running, as every request in it would be
    // refused without a token.
    void SetUp() override {
        const sample::SampleResponse token = AskToken(sample::SampleBasicAuthorization());
        ASSERT_EQ(token.status, 200);
        const json answer = json::parse(token.body);
        // The identity service's answer, which this description does not cover.
        EXPECT_TRUE(answer.at("access_token").is_string());
        EXPECT_TRUE(answer.at("expires_in").is_number_integer());
        EXPECT_TRUE(answer.at("token_type").is_string());
        m_token = answer.at("access_token");
    }

    static std::string ItemTarget(std::string_view number) {
        return std::string(sample::ItemPath) + "?legacy_item_id=" + std::string(number);
    }

    // A fixed starting moment keeps the answers from depending on the day the tests run.
    sample::SampleEbay m_ebay{sample::UtcSeconds(2026, 12, 16, 18, 0, 0)};
    std::string m_token;
};

TEST_F(SampleApiAnswers, EveryItemOnEveryMarketplaceFitsTheItemSchema) {
    for (const SiteInfo& site : SiteTable) {
        for (const sample::SampleItem& item : sample::SampleItems()) {
            SCOPED_TRACE(std::string(item.number) + " " + ToUtf8(site.MarketplaceId));
            const sample::SampleResponse answer =
                Ask(ItemTarget(item.number), ToUtf8(site.MarketplaceId));
            // A marketplace may answer 404 for an item, and then the error must fit; any other
            // status fails.
            if (answer.status == 200) {
                ExpectFits(answer.body, "Item");
            } else {
                EXPECT_EQ(answer.status, 404);
                ExpectErrorFits(answer.body);
            }
        }
    }
}

TEST_F(SampleApiAnswers, SearchAnswersOnEveryMarketplaceFitTheCollectionSchema) {
    // Decoded, these ask for nothing more, for buyingOptions:{AUCTION}, and for a price up to 10
    // USD with an end before 2099. The currency stays USD on every marketplace.
    const std::string filters[] = {
        "", "&filter=buyingOptions%3A%7BAUCTION%7D",
        "&filter=price%3A%5B..10%5D%2CpriceCurrency%3AUSD%2CitemEndDate%3A%5B..2099-01-01T00%"
        "3A00%3A00Z%5D"};
    for (const SiteInfo& site : SiteTable) {
        for (const char* words : {"tin", "watch", "nothing%20like%20it"}) {
            for (const std::string& filter : filters) {
                const std::string target =
                    std::string(sample::SearchPath) + "?q=" + words + "&limit=100" + filter;
                SCOPED_TRACE(target + " " + ToUtf8(site.MarketplaceId));
                const sample::SampleResponse answer = Ask(target, ToUtf8(site.MarketplaceId));
                // Words that match nothing must still be answered with 200 and a fitting
                // collection, not with an error.
                ASSERT_EQ(answer.status, 200);
                ExpectFits(answer.body, "SearchPagedCollection");
            }
        }
    }
    // A search without words, then one with a sellers filter: both must be refused with an error
    // list.
    ExpectErrorFits(Ask(std::string(sample::SearchPath) + "?limit=3").body);
    ExpectErrorFits(Ask(std::string(sample::SearchPath) + "?q=tin&filter=sellers%3A%7Bx%7D").body);
}

TEST_F(SampleApiAnswers, RefusalsFitTheErrorSchema) {
    ExpectErrorFits(Ask(ItemTarget("123")).body);
    ExpectErrorFits(Ask(ItemTarget("200000000001"), "EBAY_XX").body);
    for (const sample::ApiFault fault :
         {sample::ApiFault::Unauthorized, sample::ApiFault::Forbidden, sample::ApiFault::NotFound,
          sample::ApiFault::RateLimited, sample::ApiFault::ServerError}) {
        // Each pass replaces the fault of the one before, and the request itself is a good one, so
        // the refusal can come only from the fault.
        m_ebay.Api().SetFault(fault);
        const sample::SampleResponse answer = Ask(ItemTarget("200000000001"));
        EXPECT_NE(answer.status, 200);
        ExpectErrorFits(answer.body);
    }
    // The fault must be cleared first, or the 401 below could not be put down to the token.
    m_ebay.Api().SetFault(sample::ApiFault::None);
    m_token = "made-up-token";
    const sample::SampleResponse refused = Ask(ItemTarget("200000000001"));
    EXPECT_EQ(refused.status, 401);
    ExpectErrorFits(refused.body);
}

// getRateLimits with a quota: the calls counted down, then refused and reported spent.
TEST_F(SampleApiAnswers, QuotaIsCountedDownAndReportedByGetRateLimits) {
    const std::string limits =
        std::string(sample::RateLimitsPath) + "?api_context=buy&api_name=browse";
    // With two calls allowed, the first item leaves 1. Asking for the limits costs nothing, so the
    // second item is still answered and brings the rest to 0; the third gets 429, while the limits
    // can still be read.
    m_ebay.Api().SetQuota(2);
    EXPECT_EQ(Ask(ItemTarget("200000000001")).status, 200);
    sample::SampleResponse answer = Ask(limits);
    ASSERT_EQ(answer.status, 200);
    // This answer belongs to another API, so it is checked against that API's description.
    ExpectFits(answer.body, "RateLimitsResponse", AnalyticsDescription());
    const json rate = json::parse(answer.body)["rateLimits"][0]["resources"][0]["rates"][0];
    EXPECT_EQ(rate["limit"], 2);
    EXPECT_EQ(rate["remaining"], 1);
    EXPECT_EQ(Ask(ItemTarget("200000000001")).status, 200);
    const sample::SampleResponse spent = Ask(ItemTarget("200000000001"));
    EXPECT_EQ(spent.status, 429);
    ExpectErrorFits(spent.body);
    answer = Ask(limits);
    EXPECT_EQ(json::parse(answer.body)["rateLimits"][0]["resources"][0]["rates"][0]["remaining"],
              0);
}

TEST_F(SampleApiAnswers, TokenNeedsTheSampleKeys) {
    const sample::SampleResponse refused = AskToken("Basic bWFkZS11cDp3cm9uZw==");
    EXPECT_EQ(refused.status, 401);
    // The token service reports a refusal as a single "error" string and not as an "errors" list,
    // so ExpectErrorFits would not do here.
    EXPECT_EQ(json::parse(refused.body).at("error"), "invalid_client");
}

}  // namespace
}  // namespace gavelon
