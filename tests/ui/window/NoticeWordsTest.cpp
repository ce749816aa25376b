// What the watch list tells the user, in the window's English: each notice, question, report
// and refusal worded from its facts.
#include <gtest/gtest.h>

#include <string>

#include "base/SiteTable.h"
#include "ui/window/NoticeWords.h"
#include "ui/window/QtText.h"
#include "ui/window/SiteNames.h"

namespace gavelon {
namespace {

// Every test but the last walks a table whose rows pair a set of facts with the full English
// expected for them. One wording function turns the facts into a QString, and the whole string is
// compared, so a changed space, line break or full stop fails the row. The last test instead
// checks site names against the site table, index by index.
TEST(NoticeWords, EachNoticeHasItsWords) {
    // Each row converts its own fact type into a Notice, so the type picks the sentence and the
    // fields fill in its paths and counts.
    const struct {
        Notice notice;
        const char* english;
    } cases[] = {
        {InvalidItemNumber{}, "Please enter a valid eBay item number."},
        {DuplicateItem{}, "Auction item is already in your watch list."},
        {ItemNotSaved{}, "The auction item could not be saved in your watch list."},
        {ItemNotRemoved{}, "The auction item could not be removed from your watch list."},
        {ReplacedFile{},
         "The watch list file was replaced by another program; Gavelon goes on with the list it "
         "opened and will not write to the new file."},
        {KeysRejected{},
         "eBay rejected the developer keys (client id and secret). Gavelon goes on reading the "
         "item pages; check the keys in Preferences."},
        {CanNotCreateDatabase{}, "Can not create database"},
        {NotSetAside{"/a/Gavelon.db", "/a/Gavelon-unreadable.db"},
         "The watch list file /a/Gavelon.db could not be kept as /a/Gavelon-unreadable.db, so no "
         "new list was started; nothing is saved in this run."},
        // A path passes as it is, even one that looks like a place for a word.
        {NotSetAside{"/home/%2/Gavelon.db", "/home/%1/kept.db"},
         "The watch list file /home/%2/Gavelon.db could not be kept as /home/%1/kept.db, so no "
         "new list was started; nothing is saved in this run."},
        {ListPassedOver{"/opt/gavelon/Gavelon.db", "/home/ann/.local/share/Gavelon/Gavelon.db"},
         "Gavelon cannot keep the watch list in /opt/gavelon/Gavelon.db, as you may not write "
         "there; it uses the list in /home/ann/.local/share/Gavelon/Gavelon.db instead."},
        {ChangesNotSaved{{.AddedItems = 1, .Why = SaveRefusal::Rejected}},
         "These changes to the watch list were not saved, as the watch list file refused them "
         "(another program may have written rows under the same ids): 1 item added."},
    };
    // The row with %2 in its first path and %1 in its second guards the way paths are filled in.
    // With chained QString::arg calls, the first path would bring its own %2 into the text, and
    // the second call would put the second path there too.
    for (const auto& c : cases) {
        // EXPECT_EQ rather than ASSERT_EQ, so one wrong sentence does not keep the later rows from
        // being checked.
        EXPECT_EQ(NoticeWords(c.notice), QString::fromUtf8(c.english));
    }
}

TEST(NoticeWords, EachQuestionHasItsWords) {
    // The four unreadable-list rows differ in the clause after the colon, which follows the
    // UnreadableReason. The line breaks are part of the expected text, and both paths must appear:
    // the list's own and the one the unreadable file would be kept under.
    const struct {
        Question question;
        const char* english;
    } cases[] = {
        {DeleteSelectedQuestion{}, "Delete the selected auctions from the list?"},
        {UnreadableListQuestion{"/a/%2/Gavelon.db",
                                {UnreadableReason::NotADatabase, "/a/%2/Gavelon-unreadable.db"}},
         "The watch list file /a/%2/Gavelon.db cannot be read: it is not a database.\nIt is left "
         "as it is. Start a new, empty list in its place, keeping the unreadable file as "
         "/a/%2/Gavelon-unreadable.db?\nIf not, nothing is saved in this run."},
        {UnreadableListQuestion{"/a/Gavelon.db", {UnreadableReason::Damaged, "/a/kept.db"}},
         "The watch list file /a/Gavelon.db cannot be read: it is damaged.\nIt is left as it is. "
         "Start a new, empty list in its place, keeping the unreadable file as /a/kept.db?\nIf "
         "not, nothing is saved in this run."},
        {UnreadableListQuestion{"/a/Gavelon.db", {UnreadableReason::NoWatchList, "/a/kept.db"}},
         "The watch list file /a/Gavelon.db cannot be read: it holds no watch list.\nIt is left "
         "as it is. Start a new, empty list in its place, keeping the unreadable file as "
         "/a/kept.db?\nIf not, nothing is saved in this run."},
        {UnreadableListQuestion{"/a/Gavelon.db", {UnreadableReason::NoAccess, "/a/kept.db"}},
         "The watch list file /a/Gavelon.db cannot be read: you may not read it.\nIt is left as "
         "it is. Start a new, empty list in its place, keeping the unreadable file as "
         "/a/kept.db?\nIf not, nothing is saved in this run."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuestionWords(c.question), QString::fromUtf8(c.english));
    }
}

// Added and already are both std::size_t, so swapped arguments would still compile. The
// designators must keep the order in which AddReport declares its fields. BadMaximums is not set
// here, so a row that needs it spells out its AddReport itself.
AddReport Report(std::size_t added, std::size_t already, std::vector<RejectedEntry> rejected) {
    return {.Added = added, .Already = already, .Rejected = std::move(rejected), .Refused = false};
}

TEST(NoticeWords, AnAddReportSaysWhatWasDone) {
    const struct {
        AddReport report;
        const char* english;
    } cases[] = {
        {Report(3, 0, {}), "3 added"},
        {Report(38, 2, {{L"x", 17}}),
         "38 added, 2 already in the list, 1 not an item number (line 17)"},
        {Report(0, 1, {{L"x", 4}, {L"y", 4}}),
         "0 added, 1 already in the list, 2 not item numbers (line 4)"},
        {Report(1, 0,
                {{L"a", 1}, {L"b", 2}, {L"c", 3}, {L"d", 3}, {L"e", 5}, {L"f", 8}, {L"g", 9}}),
         "1 added, 7 not item numbers (lines 1, 2, 3, 5, 8, \u2026)"},
        {{.Added = 2, .Rejected = {}, .BadMaximums = {{L"inf", 3}, {L"-5", 7}}},
         "2 added, 2 left out for a maximum that is no amount (lines 3, 7)"},
        // Counts are not grouped: the report reads the same in every locale's English.
        {Report(12345, 0, {}), "12345 added"},
    };
    for (const auto& c : cases) {
        // fromUtf8 matters for the ellipsis: read as Latin-1, its three UTF-8 bytes would become
        // three characters.
        EXPECT_EQ(AddReportWords(c.report), QString::fromUtf8(c.english));
    }
}

TEST(NoticeWords, EachImportRefusalSaysWhy) {
    using Why = ImportRefusal::Why;
    // A default ImportRefusal means nothing was refused and gives an empty text. The rows pass no
    // limits, so 16 MB, 100,000 lines and 32 levels come from the wording itself, and a changed
    // limit must change here too. Number is text because -1e400 is beyond a double's range and
    // could not be quoted back from one.
    const struct {
        ImportRefusal refusal;
        const char* english;
    } cases[] = {
        {{}, ""},
        {{.What = Why::Unreadable}, "The file cannot be read; nothing was imported."},
        {{.What = Why::TooLarge}, "The file is larger than 16 MB; nothing was imported."},
        {{.What = Why::NotText},
         "The file is not text (it may be UTF-16 or binary); nothing was imported. Save it as "
         "UTF-8 text and import it again."},
        {{.What = Why::NotUtf8},
         "The file is not UTF-8 text; nothing was imported. Save it as UTF-8 and import it "
         "again."},
        {{.What = Why::TooManyLines},
         "The file has more than 100,000 lines; nothing was imported."},
        {{.What = Why::BrokenQuoting, .Line = 2},
         "The file's quoting is broken at line 2; nothing was imported."},
        {{.What = Why::NotExportedJson},
         "The file is not a list exported as JSON; nothing was imported."},
        {{.What = Why::TooDeep}, "The file nests deeper than 32 levels; nothing was imported."},
        {{.What = Why::NulInText}, "The file has a NUL character in a text; nothing was imported."},
        {{.What = Why::NumberTooLarge, .Number = L"-1e400"},
         "The file has a number too large to read (-1e400); nothing was imported."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ImportRefusalWords(c.refusal), QString::fromUtf8(c.english));
    }
}

// The site names follow the site table's rows: a row moved there must move here too.
TEST(SiteNames, EachRowIsNamedAsTheTableNamesIt) {
    for (std::size_t site = 0; site < SiteCount; ++site) {
        // The index is streamed so that a failure tells which row is out of step.
        EXPECT_EQ(SiteName(site), FromWide(SiteTable[site].CountryName)) << site;
    }
    // SiteCount is the first index past the last row; SiteName must answer it with an empty name.
    EXPECT_TRUE(SiteName(SiteCount).isEmpty());
}

}  // namespace
}  // namespace gavelon
