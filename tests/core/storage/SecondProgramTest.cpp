// A watch list file that a running Gavelon has open: another Gavelon on the same file reads and
// writes nothing until the first one closes, and gavelon-inspect refuses to write it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "StoreTestSupport.h"
#include "core/list/StatusStates.h"
#include "core/storage/BackgroundWatchListStore.h"
#include "core/storage/TableWatchListStore.h"

namespace gavelon {
namespace {

namespace fs = std::filesystem;
using test::QueryRows;
using test::TempFolder;

// These tests set two users on one list file and check that the later one leaves it alone until
// the first is done. The first user is either a forked child process that holds the file open,
// steered through two pipes, or a background store in this process with the inspect tool run
// against it. The background store works on its own thread, so its progress is awaited by polling
// with a time limit, not by fixed sleeps.
bool WaitFor(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        // The limit is looked at only after the condition has failed, so a condition that comes
        // true late still counts.
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The folder is captured by value because the store keeps the lambda after this function returns.
// The 10 milliseconds are the pause before a refused action is tried again, kept short so that the
// wait for the first program ends soon.
std::unique_ptr<BackgroundWatchListStore> OpenWindowStore(const fs::path& folder) {
    return std::make_unique<BackgroundWatchListStore>(
        std::make_unique<TableWatchListStore>([folder](CItemTbl& items, CSettingTbl& settings) {
            return OpenDatabase(folder, items, settings);
        }),
        std::chrono::milliseconds(10));
}

AuctionItem Item(ItemId itemId) {
    AuctionItem item;
    item.ItemID = itemId;
    item.eBayItemNumber = std::to_wstring(200000000000 + itemId);
    return item;
}

// The first Gavelon, in a process of its own: it has the list loaded until told to close.
class FirstProgram {
public:
    explicit FirstProgram(const fs::path& folder) {
        // One pipe for each direction: the child reports on the first that it has loaded, and
        // waits on the second for the parent to let it go.
        int loaded[2];
        int close[2];
        EXPECT_EQ(pipe(loaded), 0);
        EXPECT_EQ(pipe(close), 0);
        // Each side closes the pipe ends it does not use. The child must drop its copy of the
        // second pipe's write end, or its own read would never see that pipe end.
        m_child = fork();
        if (m_child == 0) {
            ::close(loaded[0]);
            ::close(close[1]);
            TableWatchListStore store([folder](CItemTbl& items, CSettingTbl& settings) {
                return OpenDatabase(folder, items, settings);
            });
            const StoredList list = store.Load();
            const char ready = list.Locked ? 'n' : 'y';
            (void)!write(loaded[1], &ready, 1);
            // No byte is ever sent. The read blocks until the parent closes its end, then returns
            // 0, and the file stays open all that time.
            char go = 0;
            (void)!read(close[0], &go, 1);
            // _exit runs no destructors, so the child does not clean up its copies of the parent's
            // objects, such as the temporary folder. The end of the process closes the file.
            _exit(0);
        }
        ::close(loaded[1]);
        ::close(close[0]);
        m_close = close[1];
        char ready = 0;
        // This blocks until the child has the list. If the child dies first, the read returns 0
        // and the check fails instead of hanging, because the parent has already closed its own
        // write end.
        EXPECT_EQ(read(loaded[0], &ready, 1), 1);
        EXPECT_EQ(ready, 'y');
        ::close(loaded[0]);
    }
    ~FirstProgram() { Close(); }
    void Close() {
        // A second call does nothing, so the destructor can follow an explicit Close. A failed
        // fork, which leaves -1, is passed over too.
        if (m_child <= 0) {
            return;
        }
        ::close(m_close);
        int status = 0;
        // Waiting for the child to end means that its hold on the file is gone when Close returns.
        waitpid(m_child, &status, 0);
        m_child = 0;
    }

private:
    pid_t m_child = 0;
    int m_close = -1;
};

TEST(SecondProgram, ASecondGavelonWaitsUntilTheFirstHasClosed) {
    TempFolder folder;
    // The child is forked before the second store exists, because fork copies only the calling
    // thread and would leave the store's database thread behind.
    FirstProgram first(folder.Path());

    auto second = OpenWindowStore(folder.Path());
    std::atomic<bool> loaded{false};
    second->LoadList([&loaded](const StoredList&) { loaded = true; });
    second->InsertItem(Item(1));
    ASSERT_TRUE(WaitFor([&] { return second->Unsaved().Why == SaveRefusal::InUse; }));
    EXPECT_EQ(SaveStateOf(second->Unsaved()),
              (SaveState{SaveState::Waiting::List, SaveRefusal::InUse}));
    EXPECT_FALSE(loaded);
    // The table is there because the first program made it, but the second one's insert is still
    // waiting in its queue.
    EXPECT_EQ(QueryRows(folder / "Gavelon.db", "SELECT count(*) FROM Item"),
              std::vector<std::string>{"0"});

    first.Close();
    // Nothing tells the second store that the file is free. Its own retries must bring both the
    // list and the waiting insert through.
    ASSERT_TRUE(WaitFor([&] { return loaded.load() && second->Unsaved().Empty(); }));
    EXPECT_TRUE(second->Close().Empty());
    EXPECT_EQ(QueryRows(folder / "Gavelon.db", "SELECT ItemID FROM Item"),
              std::vector<std::string>{"1"});
}

// The tool's exit status, with what it wrote on standard error.
int RunInspect(const std::string& arguments, std::string& error) {
    // The process id in the name keeps test programs that run at the same time from sharing one
    // error file.
    const fs::path errorFile =
        fs::temp_directory_path() / ("inspect-error-" + std::to_string(getpid()));
    const int status = std::system(
        (std::string(GAVELON_INSPECT) + " " + arguments + " >/dev/null 2>" + errorFile.string())
            .c_str());
    std::ifstream in(errorFile);
    error.assign(std::istreambuf_iterator<char>(in), {});
    fs::remove(errorFile);
    // A tool ended by a signal gives -1, which matches neither exit status the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SecondProgram, TheInspectToolLeavesAFileThatGavelonHasOpen) {
    TempFolder folder;
    { std::ofstream(folder / "list.txt") << "200000000006\n200000000007\n"; }
    auto window = OpenWindowStore(folder.Path());
    std::atomic<bool> loaded{false};
    window->LoadList([&loaded](const StoredList&) { loaded = true; });
    ASSERT_TRUE(WaitFor([&] { return loaded.load(); }));

    for (const std::string& command :
         {"import " + folder.Path().string() + " " + (folder / "list.txt").string(),
          "export " + folder.Path().string()}) {
        SCOPED_TRACE(command);
        std::string error;
        EXPECT_EQ(RunInspect(command, error), 1);
        EXPECT_NE(error.find("a running Gavelon has the watch list file open"), std::string::npos)
            << error;
    }
    // The window's own next item takes the next id, as the tool would have.
    window->InsertItem(Item(6));
    EXPECT_TRUE(window->Close().Empty());
    // A lone 6 also shows that the refused import left no row behind.
    EXPECT_EQ(QueryRows(folder / "Gavelon.db", "SELECT ItemID FROM Item"),
              std::vector<std::string>{"6"});

    // The store is destroyed before the tool runs again. The same import now succeeds, although
    // 200000000006 from the list is already in the file as item 6.
    window.reset();
    std::string error;
    EXPECT_EQ(RunInspect("import " + folder.Path().string() + " " + (folder / "list.txt").string(),
                         error),
              0)
        << error;
}

}  // namespace
}  // namespace gavelon
