// The list's start: the list read once, entries that waited for it, and the unreadable file.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WatchListFakes.h"
#include "core/list/ListLoading.h"
#include "store/DatabaseStartup.h"

namespace gavelon {
namespace {

using testing::FakeMessages;
using testing::FakeStore;

// A store whose reads answer when the test says, with the lists it is given in turn.
class ScriptedStore : public FakeStore {
public:
    // Only keeps the callback, so a test can act between the asking and the answer. The size of
    // Asked tells how many requests are still open.
    void LoadList(std::function<void(StoredList)> done) override { Asked.push_back(done); }
    // Answers the oldest open request; there must be one, as front() on an empty deque is
    // undefined. The callback leaves the queue before it runs, so a request made from inside it
    // would simply join the end.
    void Answer(StoredList list) {
        auto done = std::move(Asked.front());
        Asked.pop_front();
        done(std::move(list));
    }
    std::deque<std::function<void(StoredList)>> Asked;
};

// Holds a ListLoading with all it talks to, and logs in Events what it passes on. Loading comes
// last because it refers to the members above it, and so it is destroyed first. Its callbacks
// capture this, so a fixture must stay where it was built.
struct LoadingFixture {
    ScriptedStore Store;
    FakeMessages Messages;
    // Stands in for the window's thread: posted work waits here until RunPosted.
    std::deque<std::function<void()>> Posted;
    std::vector<std::wstring> Events;
    std::unique_ptr<ListLoading> Loading = std::make_unique<ListLoading>(
        Store, Messages, [this](std::function<void()> work) { Posted.push_back(std::move(work)); },
        [this](StoredList& list) {
            Events.push_back(L"taken " + std::to_wstring(list.Items.size()));
        },
        [this](const std::wstring& entry) { Events.push_back(L"entered " + entry); });
    // Also runs work that is posted while it is running, since the queue is looked at again after
    // each piece.
    void RunPosted() {
        while (!Posted.empty()) {
            auto work = std::move(Posted.front());
            Posted.pop_front();
            work();
        }
    }
};

// The items are left blank because Events logs only their count. The path equals File below, which
// the expected notices name.
StoredList ListOf(std::size_t items) {
    StoredList list;
    list.Items.resize(items);
    list.File = "/home/user/Gavelon.db";
    return list;
}

// An entry is held whole: "222 333" comes out as one entry and is not split here.
TEST(ListLoading, EntriesWaitForTheListAndFollowItInTheirOrder) {
    LoadingFixture f;
    f.Loading->AskForList();
    EXPECT_TRUE(f.Loading->HoldUntilLoaded(L"111"));
    EXPECT_TRUE(f.Loading->HoldUntilLoaded(L"222 333"));
    f.Store.Answer(ListOf(2));
    // The store's thread posts: nothing is taken until the window's thread runs it.
    EXPECT_FALSE(f.Loading->Loaded());
    EXPECT_TRUE(f.Events.empty());
    f.RunPosted();
    EXPECT_TRUE(f.Loading->Loaded());
    EXPECT_EQ(f.Events,
              (std::vector<std::wstring>{L"taken 2", L"entered 111", L"entered 222 333"}));
    // Once the list is there, false tells the caller to deal with the entry itself. Events stays
    // at 3, so the entry is not passed on from here as well.
    EXPECT_FALSE(f.Loading->HoldUntilLoaded(L"444"));
    EXPECT_EQ(f.Events.size(), 3u);
}

// The posted work outlives the ListLoading that caused it. It must notice this when it runs and
// touch neither the object nor its callbacks.
TEST(ListLoading, AListPostedAfterTheLoadingWentIsDropped) {
    LoadingFixture f;
    f.Loading->AskForList();
    f.Store.Answer(ListOf(1));
    f.Loading.reset();
    f.RunPosted();
    EXPECT_TRUE(f.Events.empty());
}

// The two flags describe the list the store answers with. The two vectors are what the user should
// then get, kept apart because Messages records Shown and Notices separately.
struct FileCase {
    const char* name;
    bool opened;
    bool passedOver;
    std::vector<Notice> shown;
    std::vector<Notice> notices;
};

const std::filesystem::path File = "/home/user/Gavelon.db";
const std::filesystem::path Other = "/opt/gavelon/Gavelon.db";

const FileCase FileCases[] = {
    {"ReadAsItIs", true, false, {}, {}},
    {"NotCreated", false, false, {CanNotCreateDatabase{}}, {}},
    {"AnotherListPassedOver", true, true, {}, {ListPassedOver{Other, File}}},
};

class ListLoadingFile : public ::testing::TestWithParam<FileCase> {};

// The list is taken in all three cases, even when the file could not be opened, so the program
// always goes on with some list.
TEST_P(ListLoadingFile, TheUserIsToldWhatTheStartFoundAndTheListIsTaken) {
    LoadingFixture f;
    f.Loading->AskForList();
    StoredList list = ListOf(1);
    list.Opened = GetParam().opened;
    if (GetParam().passedOver) {
        list.PassedOver = Other;
    }
    f.Store.Answer(std::move(list));
    f.RunPosted();
    EXPECT_EQ(f.Messages.Shown, GetParam().shown);
    EXPECT_EQ(f.Messages.Notices, GetParam().notices);
    EXPECT_EQ(f.Events, std::vector<std::wstring>{L"taken 1"});
}

INSTANTIATE_TEST_SUITE_P(Files, ListLoadingFile, ::testing::ValuesIn(FileCases),
                         [](const auto& info) { return info.param.name; });

// StartNewList is a flag shared between the list and whoever keeps a copy of the pointer; a yes
// from the user sets it to true.
StoredList UnreadableList() {
    StoredList list = ListOf(0);
    list.Unreadable = UnreadableFile{.KeptAs = "/home/user/Gavelon.damaged.db"};
    list.StartNewList = std::make_shared<std::atomic<bool>>(false);
    return list;
}

// On the user's yes the list is asked for again, to start anew: only that one is taken, and
// the entries wait for it.
TEST(ListLoading, AYesToAnUnreadableFileTakesTheNewList) {
    LoadingFixture f;
    f.Loading->AskForList();
    f.Loading->HoldUntilLoaded(L"111");
    StoredList unreadable = UnreadableList();
    // The pointer is copied before the list is moved into the answer, so the test can still read
    // the flag afterwards.
    const auto startNew = unreadable.StartNewList;
    f.Store.Answer(std::move(unreadable));
    f.RunPosted();
    ASSERT_EQ(f.Messages.Asked.size(), 1u);
    EXPECT_TRUE(startNew->load());
    EXPECT_FALSE(f.Loading->Loaded());
    // Answer removed the first request, so the one left here is the second asking, made after the
    // yes.
    ASSERT_EQ(f.Store.Asked.size(), 1u);
    f.Store.Answer(ListOf(0));
    f.RunPosted();
    // A single "taken 0" shows that the unreadable list itself was not taken, and entry 111 waited
    // through both answers.
    EXPECT_EQ(f.Events, (std::vector<std::wstring>{L"taken 0", L"entered 111"}));
    EXPECT_TRUE(f.Messages.Shown.empty());
}

// The question is put only once. A second unreadable answer leads to a notice naming the file and
// the kept copy, and its empty list is taken, so the start cannot go round in circles.
TEST(ListLoading, AFileStillUnreadableAfterTheYesIsNamedAndItsEmptyListTaken) {
    LoadingFixture f;
    f.Loading->AskForList();
    f.Store.Answer(UnreadableList());
    f.RunPosted();
    f.Store.Answer(UnreadableList());
    f.RunPosted();
    EXPECT_EQ(f.Messages.Asked.size(), 1u);
    EXPECT_EQ(f.Messages.Shown,
              (std::vector<Notice>{NotSetAside{File, "/home/user/Gavelon.damaged.db"}}));
    EXPECT_EQ(f.Events, std::vector<std::wstring>{L"taken 0"});
}

TEST(ListLoading, ANoToAnUnreadableFileGoesOnWithItsEmptyList) {
    LoadingFixture f;
    // Has to be set before RunPosted, since the question is asked while the posted work runs.
    f.Messages.Answer = false;
    f.Loading->AskForList();
    StoredList unreadable = UnreadableList();
    const auto startNew = unreadable.StartNewList;
    f.Store.Answer(std::move(unreadable));
    f.RunPosted();
    // After a no the flag stays false and no second request is made; the empty list that came with
    // the unreadable file is taken at once.
    EXPECT_FALSE(startNew->load());
    EXPECT_TRUE(f.Store.Asked.empty());
    EXPECT_EQ(f.Events, std::vector<std::wstring>{L"taken 0"});
}

}  // namespace
}  // namespace gavelon
