// The list out to a file and back: CSV and JSON, every awkward text, and files that must be
// refused whole.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <optional>

#include "StoreTestSupport.h"
#include "WatchListFakes.h"
#include "core/exchange/CsvRecords.h"
#include "core/exchange/ListExport.h"
#include "core/exchange/ListImport.h"
#include "core/exchange/StoredListExchange.h"
#include "core/storage/TableWatchListStore.h"

namespace gavelon {
namespace {

using testing::WatchListHarness;

TEST(CsvRecords, ReadsQuotedCellsAndFindsBrokenQuoting) {
    const CsvReading read =
        ReadCsvRecords("a,\"b,c\",\"say \"\"hi\"\"\"\r\n\"two\nlines\",,x\n\n\"\"\n");
    ASSERT_FALSE(read.BrokenAtLine);
    ASSERT_EQ(read.Records.size(), 3u);
    EXPECT_EQ(read.Records[0].Cells, (std::vector<std::string>{"a", "b,c", "say \"hi\""}));
    EXPECT_EQ(read.Records[1].Cells, (std::vector<std::string>{"two\nlines", "", "x"}));
    // A record's line is the one it starts on, counted in lines of the file and not in records.
    EXPECT_EQ(read.Records[1].Line, 2u);
    EXPECT_EQ(read.Records[2].Cells, std::vector<std::string>{""});
    EXPECT_EQ(read.Records[2].Line, 5u);

    const struct {
        const char* text;
        std::size_t line;
    } broken[] = {{"a,b\nc\"d\n", 2}, {"a,\"b\"c\n", 1}, {"a\n\"never closed\n\n", 2}};
    for (const auto& c : broken) {
        const CsvReading reading = ReadCsvRecords(c.text);
        EXPECT_EQ(reading.BrokenAtLine, c.line) << c.text;
        // Records read before the break are dropped too, such as the sound first line of the first
        // case.
        EXPECT_TRUE(reading.Records.empty());
    }
}

// The notes that begin with a formula character must be disarmed in CSV and come back unchanged.
// Those that already begin with an apostrophe show that the import can tell a mark the export
// added from one the user typed. Positions matter: FillAwkwardList silences the item at index 3,
// and the CSV test looks for the maximum of index 2.
const std::vector<std::wstring> AwkwardNotes{
    L"plain",
    L"with, commas and \"quotes\"",
    L"two\nlines\r\nand three",
    L"=HYPERLINK(\"http://evil.test\",\"click\")",
    L"+1",
    L"-2",
    L"@SUM(A1)",
    L"\tTab first",
    L"'=already quoted",
    L"'=x, y",
    L"''+1, quoted twice",
    L"'plain, after a quote",
    L"\u65e5\u672c\u8a9e \u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac \U0001F40C",
    L"<b>markup</b> stays text",
};

// A watch list whose items carry every awkward note, a maximum and a group.
void FillAwkwardList(WatchListHarness& h) {
    h.Start();
    // The name has a comma, quotes and an accented letter, so that the group's cell needs the same
    // care as a note.
    const auto cameras = h.List.AddGroup(L"Cam\u00e9ras, \"old\"");
    for (std::size_t i = 0; i < AwkwardNotes.size(); ++i) {
        const std::wstring number = std::to_wstring(200000000100 + i);
        h.Ebay.Pages[number] = h.Item(number);
        // Each on a site of its own.
        h.List.SelectSite(static_cast<int>(i % SiteCount));
        // The item takes the site selected at this moment, so the selection has to come first.
        h.List.AddEntered(number);
        const std::int64_t id = h.Rows.Rows[h.Rows.RowOf(number)].ItemId;
        h.List.SetNote(id, AwkwardNotes[i]);
        // Multiples of 10.25 are exact in binary, so the round trip can compare them with plain
        // equality. Index 0 gets 0, which means no maximum, and index 2 gets 20.5.
        h.List.SetMyMax(id, 10.25 * static_cast<double>(i));
        if (i % 2 == 0) {
            h.List.MoveToGroup({id}, cameras->GroupID);
        }
        h.List.SetNoAlerts(id, i == 3);
    }
}

// The parameter is true for JSON and false for CSV.
class ListRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(ListRoundTrip, NotesMaximumsGroupsAndSilenceComeBack) {
    WatchListHarness source;
    FillAwkwardList(source);
    const bool json = GetParam();
    const std::string file = json ? ListJson(source.List.Items(), source.List.Groups())
                                  : ListCsv(source.List.Items(), source.List.Groups());
    // The import isn't told the format: it has to recognise JSON or CSV from the text itself.
    const ImportReading reading = ReadImport(file);
    ASSERT_EQ(reading.Refusal, ImportRefusal{});
    EXPECT_TRUE(reading.Rejected.empty());
    ASSERT_EQ(reading.Items.size(), AwkwardNotes.size());

    // A second, empty list: the group must be made by the import, since nothing here has its name
    // yet.
    WatchListHarness target;
    target.Start();
    const AddReport report = target.List.AddImported(reading);
    EXPECT_EQ(report.Added, AwkwardNotes.size());
    // Seven items name the group, yet it must be made just once.
    ASSERT_EQ(target.List.Groups().All().size(), 1u);
    EXPECT_EQ(target.List.Groups().All()[0].Name, L"Cam\u00e9ras, \"old\"");
    for (const std::int64_t id : source.List.Items().Order()) {
        const WatchedItem& before = *source.List.Items().Find(id);
        // Items are matched by their eBay number, as the two lists give out their ids
        // independently.
        const int row = target.Rows.RowOf(before.Facts.eBayItemNumber);
        ASSERT_GT(row, 0);
        const WatchedItem& after = *target.List.Items().Find(target.Rows.Rows[row].ItemId);
        EXPECT_EQ(after.Choices.Note, before.Choices.Note);
        EXPECT_EQ(after.Choices.MyMax, before.Choices.MyMax);
        EXPECT_EQ(after.Choices.NoAlerts, before.Choices.NoAlerts);
        // Group ids belong to their own list, so only membership is compared. That is enough,
        // because the one group's name was checked above.
        EXPECT_EQ(after.Choices.GroupID != 0, before.Choices.GroupID != 0);
        // On its own site, not the one the target's site box has.
        EXPECT_EQ(after.Facts.Domain, before.Facts.Domain);
    }
}

// A file that names no site for an item (a list of numbers, an export of an older list)
// leaves it to the site box; a named site stays.
TEST(ListImport, ItemsWithoutSiteTakeTheSiteBoxes) {
    const ImportReading reading = ReadImport(
        "Item Number,Item Name,Site\n200000000001,Lamp,\n200000000002,Clock,ebay.com.au\n"
        "200000000003,Robot,example.com\n");
    ASSERT_EQ(reading.Items.size(), 3u);
    WatchListHarness target;
    target.Start();
    // Index 7 is ebay.de, and it must be selected before the import for the items without a site
    // to get it.
    target.List.SelectSite(7);
    target.List.AddImported(reading);
    std::vector<std::wstring> domains;
    for (const std::int64_t id : target.List.Items().Order()) {
        domains.push_back(target.List.Items().Find(id)->Facts.Domain);
    }
    // The third item's example.com is no eBay site, so it falls back to the site box just as the
    // empty cell does.
    EXPECT_EQ(domains, (std::vector<std::wstring>{L"ebay.de", L"ebay.com.au", L"ebay.de"}));
}

INSTANTIATE_TEST_SUITE_P(Formats, ListRoundTrip, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Json" : "Csv"; });

TEST(ListExport, CsvHasAHeaderPlainNumbersAndNoCellARunnableFormula) {
    WatchListHarness h;
    FillAwkwardList(h);
    const std::string csv = ListCsv(h.List.Items(), h.List.Groups());
    EXPECT_TRUE(csv.starts_with("Item Number,Item Name,Site,End Time,End Time (UTC),"));
    // The cells are judged after parsing: in the raw text a dangerous cell could begin with its
    // enclosing quote and hide the formula character behind it.
    const CsvReading read = ReadCsvRecords(csv);
    ASSERT_FALSE(read.BrokenAtLine);
    for (const CsvRecord& record : read.Records) {
        for (const std::string& cell : record.Cells) {
            // The first character decides whether a spreadsheet reads a cell as a formula, so the
            // export has to put something in front of such text.
            EXPECT_TRUE(cell.empty() ||
                        std::string_view("=+-@\t\r").find(cell[0]) == std::string_view::npos)
                << cell;
        }
    }
    // 10.25 * 2 with '.' whatever the locale; the end as ISO 8601 UTC.
    EXPECT_NE(csv.find(",20.5,"), std::string::npos);
    EXPECT_NE(csv.find(",2011-03-"), std::string::npos);
}

// An older file's item without a site is on the one the file had selected, in the export and
// beside an item imported into it.
TEST(StoredListExchange, ItemsWithoutSiteAreOnTheFilesSelectedSite) {
    testing::FakeStore store;
    // The same index as in the site box test above, so items without a domain belong to ebay.de.
    store.Settings->CountryIndex = 7;
    AuctionItem older;
    older.eBayItemNumber = L"200000000001";
    store.Put(older);
    AuctionItem british;
    british.eBayItemNumber = L"200000000002";
    british.Domain = L"ebay.co.uk";
    store.Put(british);
    const std::string csv = ExportStoredList(store.Load(), ListFormat::Csv);
    // The empty cell between number and site is the item's name, which was not set.
    EXPECT_NE(csv.find("200000000001,,ebay.de,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("200000000002,,ebay.co.uk,"), std::string::npos) << csv;

    // A bare number names no site, so the import must write the file's selected one into the
    // stored item.
    EXPECT_EQ(ImportIntoStore(store, store, store.Load(), ReadImport("200000000003\n")).Added, 1u);
    std::map<std::wstring, std::wstring> domains;
    for (const auto& [id, item] : store.Items) {
        domains[item.eBayItemNumber] = item.Domain;
    }
    EXPECT_EQ(domains[L"200000000003"], L"ebay.de");
}

TEST(ListImport, PlainTextNamesItemsAndSaysWhichLinesDoNot) {
    const ImportReading reading = ReadImport(
        "\xEF\xBB\xBF"
        "200000000001\nhttps://www.ebay.de/itm/200000000002\n"
        "lamp (the 2037 one), 0\n200000000001 0200000000003\n");
    ASSERT_EQ(reading.Refusal, ImportRefusal{});
    ASSERT_EQ(reading.Items.size(), 2u);
    EXPECT_EQ(reading.Items[1].Item.Facts.eBayItemNumber, L"200000000002");
    // An address carries its site; a bare number leaves it to the site box.
    EXPECT_EQ(reading.Items[0].Item.Facts.Domain, L"");
    EXPECT_EQ(reading.Items[1].Item.Facts.Domain, L"ebay.de");
    // A repeat is counted, not rejected; only the number that looks like an item but is none is
    // listed, with its line.
    EXPECT_EQ(reading.Repeated, 1u);
    EXPECT_EQ(reading.Rejected, (std::vector<RejectedEntry>{{L"0200000000003", 4}}));
}

// A spreadsheet that writes the comma as its decimal mark saves the list with semicolons: its
// cells stay cells, and no note's or maximum's number becomes an item.
TEST(ListImport, AListSavedWithSemicolonsKeepsItsCells) {
    const ImportReading reading = ReadImport(
        "Item Number;Note;My Max;Group\r\n"
        "336671046336;\"lamp; the 2037 one\";25;Home\r\n"
        "128083783938;;;\r\n");
    ASSERT_EQ(reading.Refusal, ImportRefusal{});
    // Neither the 2037 in the note nor the 25 in the maximum's column may turn up here or among
    // the items.
    EXPECT_TRUE(reading.Rejected.empty());
    ASSERT_EQ(reading.Items.size(), 2u);
    const ImportedItem& lamp = reading.Items[0];
    EXPECT_EQ(lamp.Item.Facts.eBayItemNumber, L"336671046336");
    EXPECT_EQ(lamp.Item.Choices.Note, L"lamp; the 2037 one");
    EXPECT_EQ(lamp.Item.Choices.MyMax, 25.0);
    EXPECT_EQ(lamp.GroupName, L"Home");
    EXPECT_EQ(reading.Items[1].Item.Facts.eBayItemNumber, L"128083783938");
}

// A maximum that is no amount leaves its item out and is named with its line; an empty one, or
// JSON's null, is no maximum.
TEST(ListImport, MaximumsThatAreNoAmountsAreRefusedWithTheirLine) {
    const struct {
        const char* name;
        std::string file;
        std::vector<RejectedEntry> bad;
    } cases[] = {
        {"Csv",
         "Item Number,My Max\r\n200000000001,inf\r\n200000000002,-5\r\n200000000003,nan\r\n"
         "200000000004,1e400\r\n200000000005,12 EUR\r\n200000000006,\r\n200000000007,2.5\r\n"
         "200000000008,\"'-1\"\r\n200000000009,0\r\n",
         {{L"inf", 2}, {L"-5", 3}, {L"nan", 4}, {L"1e400", 5}, {L"12 EUR", 6}, {L"-1", 9}}},
        {"Json",
         R"([{"Item Number": "200000000001", "My Max": -5},
             {"Item Number": "200000000002", "My Max": "25"},
             {"Item Number": "200000000006", "My Max": null},
             {"Item Number": "200000000007", "My Max": 2.5},
             {"Item Number": "200000000009", "My Max": 0}])",
         {{L"-5", 1}, {L"\"25\"", 2}}},
    };
    for (const auto& c : cases) {
        const ImportReading reading = ReadImport(c.file);
        ASSERT_EQ(reading.Refusal, ImportRefusal{}) << c.name;
        EXPECT_EQ(reading.BadMaximums, c.bad) << c.name;
        ASSERT_EQ(reading.Items.size(), 3u) << c.name;
        // No maximum is stored as 0, so an empty cell, a null and a plain 0 all end up alike.
        EXPECT_EQ(reading.Items[0].Item.Choices.MyMax, 0.0) << c.name;
        EXPECT_EQ(reading.Items[1].Item.Choices.MyMax, 2.5) << c.name;

        WatchListHarness h;
        h.Start();
        const AddReport report = h.List.AddImported(reading);
        EXPECT_EQ(report.Added, 3u) << c.name;
        EXPECT_EQ(report.BadMaximums, c.bad) << c.name;
        for (const std::int64_t id : h.List.Items().Order()) {
            const double max = h.List.Items().Find(id)->Choices.MyMax;
            // Infinity and NaN count as numbers to common parsers, so a successful parse alone
            // would not keep this rule.
            EXPECT_TRUE(std::isfinite(max) && max >= 0) << c.name << ": " << max;
        }
    }
}

// An import in shares, as the window makes it, tells what a whole one tells: the maximums it
// left out, and when the file refuses the items, no item and no group it made is left.
TEST(ListImport, AnImportInSharesKeepsItsReportAndUndoesARefusal) {
    std::string file = "Item Number,Group,My Max\r\n200000000000,Home,inf\r\n";
    // More rows than one share takes, so the import needs at least a second one. The row with the
    // bad maximum counts too, which leaves count - 1 items to add.
    const int count = static_cast<int>(AddedRowsAtOnce) + 200;
    for (int i = 1; i < count; ++i) {
        file += std::to_string(200'000'000'000LL + i) + ",Home,5\r\n";
    }
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "stored");
        WatchListHarness h;
        h.Start();
        if (refused) {
            h.Store.Refusal = SaveRefusal::Unwritable;
        }
        // Posted work now waits for RunPosted, so the shares can be stepped through by the loop
        // below.
        h.DeferPosts = true;
        std::optional<AddReport> told;
        h.List.AddImportedInShares(ReadImport(file), [&](const AddReport& r) { told = r; });
        // The bound makes a report that does not come fail the assertion below instead of hanging
        // the test.
        for (int turn = 0; !told && turn < 5; ++turn) {
            h.RunPosted();
        }
        ASSERT_TRUE(told.has_value());
        EXPECT_EQ(told->Refused, refused);
        EXPECT_EQ(told->BadMaximums, (std::vector<RejectedEntry>{{L"inf", 2}}));
        EXPECT_EQ(told->Added, refused ? 0u : static_cast<std::size_t>(count - 1));
        EXPECT_EQ(h.List.Items().Size(), refused ? 0u : static_cast<std::size_t>(count - 1));
        // The group Home came with the import, so a refusal must take it away again along with the
        // items.
        EXPECT_EQ(h.List.Groups().All().size(), refused ? 0u : 1u);
    }
}

// A group name with spaces around it is the group of that name, in the window and through
// gavelon-inspect's import alike.
TEST(ListImport, GroupNamesAreMatchedTrimmed) {
    const std::string file =
        "Item Number,Group\r\n200000000001, Home\r\n200000000002,Home \r\n"
        "200000000003,  garden\t\r\n200000000004,Garden\r\n";
    const auto groupsOf = [](const WatchListItems& items, const ItemGroups& groups) {
        std::vector<std::wstring> names;
        for (const std::int64_t id : items.Order()) {
            const ItemGroup* group = groups.Find(items.Find(id)->Choices.GroupID);
            names.push_back(group != nullptr ? group->Name : L"(none)");
        }
        return names;
    };
    // The first spelling met is kept: Garden on the last line joins the garden made one line
    // earlier, so case is ignored as well as the spaces.
    const std::vector<std::wstring> expected{L"Home", L"Home", L"garden", L"garden"};

    WatchListHarness h;
    h.Start();
    h.List.AddGroup(L"Home");
    EXPECT_EQ(h.List.AddImported(ReadImport(file)).Added, 4u);
    EXPECT_EQ(groupsOf(h.List.Items(), h.List.Groups()), expected);
    EXPECT_EQ(h.List.Groups().All().size(), 2u);

    // Declared before the store, so the folder outlives the store whose database lies in it.
    test::TempFolder folder;
    TableWatchListStore store([&folder](CItemTbl& items, CSettingTbl& settings) {
        return OpenDatabase(folder.Path(), items, settings);
    });
    EXPECT_EQ(ImportIntoStore(store, store, store.Load(),
                              ReadImport("Item Number,Group\r\n200000000009,Home\r\n"))
                  .Added,
              1u);
    // The list is loaded afresh, so that this import finds the Home that the first one stored and
    // doesn't make a second.
    EXPECT_EQ(ImportIntoStore(store, store, store.Load(), ReadImport(file)).Added, 4u);
    const StoredList stored = store.Load();
    ASSERT_EQ(stored.Choices.Groups.size(), 2u);
    for (const auto& [itemId, choices] : stored.Choices.Items) {
        EXPECT_NE(choices.GroupID, 0) << itemId;
    }
}

// An entry of a JSON list that is no item is shown in the report by a short text, whatever it
// holds.
TEST(ListImport, JsonEntriesThatAreNoItemsAreShownShort) {
    // The long string is cut to 40 characters, its opening quote and 39 letters, while a nested
    // list shrinks to brackets around an ellipsis. An object is shown by its item number's text.
    // The number beside each is its place in the list.
    const ImportReading reading = ReadImport("[[1, [2, [3]]], \"" + std::string(100, 'x') +
                                             "\", 7, {\"Item Number\": \"lamp\"}]");
    ASSERT_EQ(reading.Refusal, ImportRefusal{});
    EXPECT_EQ(reading.Rejected,
              (std::vector<RejectedEntry>{
                  {L"[\u2026]", 1}, {L"\"" + std::wstring(39, L'x'), 2}, {L"7", 3}, {L"lamp", 4}}));
}

TEST(ListImport, HostileFilesAreRefusedWholeAndAddNothing) {
    // 100,000 lines of two bytes are only 200,000 bytes, so it is the count of lines that gets
    // this file refused.
    std::string manyLines;
    for (int i = 0; i < 100'000; ++i) {
        manyLines += "1\n";
    }
    // The binary texts give their length because they hold NUL bytes, at which a plain literal
    // would end. Huge is one byte over the bound. The entry nested too deep has its list, its
    // object and DeepestImportNesting - 1 brackets, which is one level over the limit.
    const struct {
        const char* name;
        std::string bytes;
        ImportRefusal::Why why;
    } cases[] = {
        {"Binary",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0",
                     10),
         ImportRefusal::Why::NotText},
        {"Utf16",
         std::string("\xFF\xFE"
                     "2\0"
                     "0\0"
                     "1\0",
                     8),
         ImportRefusal::Why::NotText},
        {"Latin1", "200000000001;Kamera f\xFCr Anf\xE4nger\n", ImportRefusal::Why::NotUtf8},
        {"Huge", std::string(LargestImportBytes + 1, '1'), ImportRefusal::Why::TooLarge},
        {"MillionLines", manyLines, ImportRefusal::Why::TooManyLines},
        {"BrokenQuoting", "Item Number,Note\n200000000001,\"never closed\n",
         ImportRefusal::Why::BrokenQuoting},
        {"BadJson", "[{\"Item Number\": \"200000000001\", ", ImportRefusal::Why::NotExportedJson},
        {"DeepJson", std::string(50'000, '[') + std::string(50'000, ']'),
         ImportRefusal::Why::TooDeep},
        {"DeeperThanTheLimitInsideAnEntry",
         "[{\"Item Number\": \"200000000001\", \"x\": " +
             std::string(DeepestImportNesting - 1, '[') +
             std::string(DeepestImportNesting - 1, ']') + "}]",
         ImportRefusal::Why::TooDeep},
        {"NumberTooLarge", "[{\"Item Number\": \"200000000001\", \"My Max\": 1e400}]",
         ImportRefusal::Why::NumberTooLarge},
        {"EscapedNul", "[{\"Item Number\": \"200000000001\", \"Group\": \"Ho\\u0000me\"}]",
         ImportRefusal::Why::NulInText},
    };
    for (const auto& c : cases) {
        const ImportReading reading = ReadImport(c.bytes);
        // The refusals can overlap, so the reason is checked too and not just that the file was
        // refused.
        EXPECT_EQ(reading.Refusal.What, c.why) << c.name;
        EXPECT_TRUE(reading.Items.empty()) << c.name;
        WatchListHarness h;
        h.Start();
        // A refused reading may still be handed to the list, and must then change nothing.
        EXPECT_EQ(h.List.AddImported(reading).Added, 0u) << c.name;
        EXPECT_EQ(h.List.Items().Size(), 0u) << c.name;
    }
}

// Why a JSON file is refused: the File menu's import ran out of stack on a file nested
// 3,000,000 deep, well under the size bound.
TEST(ListImport, JsonRefusalsSayWhy) {
    using Why = ImportRefusal::Why;
    // The second file is nested exactly DeepestImportNesting deep and passes, which fixes the
    // limit as inclusive. A number too large is kept as its text, sign included, since no double
    // can hold it. Two lists one after the other are not an exported file, though each is valid
    // JSON.
    const struct {
        std::string file;
        ImportRefusal refusal;
    } cases[] = {
        {std::string(3'000'000, '[') + std::string(3'000'000, ']'), {.What = Why::TooDeep}},
        {"[" + std::string(DeepestImportNesting - 1, '[') +
             std::string(DeepestImportNesting - 1, ']') + "]",
         {}},
        {"[{\"Item Number\": \"200000000001\", \"My Max\": -1e400}]",
         {.What = Why::NumberTooLarge, .Number = L"-1e400"}},
        {"[{\"Item Number\": \"200000000001\", \"Note\": \"a\\u0000b\"}]",
         {.What = Why::NulInText}},
        {"[{\"Item Number\": \"200000000001\"", {.What = Why::NotExportedJson}},
        {"[1] [2]", {.What = Why::NotExportedJson}},
    };
    for (const auto& c : cases) {
        // The text shown on failure is cut, as the first file is six million brackets long.
        EXPECT_EQ(ReadImport(c.file).Refusal, c.refusal) << c.file.substr(0, 60);
    }
}

TEST(ListImport, AFileLargerThanTheBoundIsRefusedUnread) {
    test::TempFolder folder;
    const auto path = folder / "huge.csv";
    {
        std::ofstream file(path, std::ios::binary);
        // Seeking past the end and writing one byte makes a file of LargestImportBytes + 11 bytes
        // without writing out the rest. The inner block closes it before it is read.
        file.seekp(static_cast<std::streamoff>(LargestImportBytes) + 10);
        file.put('\n');
    }
    EXPECT_EQ(ReadImportFile(path).Refusal, ImportRefusal{.What = ImportRefusal::Why::TooLarge});
    // A file that can't be opened gets its own reason and must not pass for an empty list.
    EXPECT_EQ(ReadImportFile(folder / "missing.csv").Refusal,
              ImportRefusal{.What = ImportRefusal::Why::Unreadable});
}

}  // namespace
}  // namespace gavelon
