// The photos kept beside the list: fetched once per address, checked before they are kept,
// named by the item's id, and dropped with their item.
#include "core/photo/KeptPhotos.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>

#include "StoreTestSupport.h"
#include "base/Utf8.h"
#include "core/photo/PhotoFiles.h"
#include "core/storage/TableWatchListStore.h"
#include "store/DatabaseStartup.h"

namespace gavelon {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// The prefix is what FakeCheck looks for, so these bytes pass as an image, and the whole text lets
// a test recognise them again in the kept file.
constexpr std::string_view ImageBytes = "IMAGE:lamp";

// Bytes that start with "IMAGE:" pass for a PNG image, as Qt's reading would judge them.
std::optional<std::string> FakeCheck(std::string_view bytes) {
    // The text returned becomes the kept file's extension, so a photo whose address ends in .jpg
    // is still kept as .png in these tests; nullopt refuses the bytes.
    return bytes.starts_with("IMAGE:") ? std::optional<std::string>("png") : std::nullopt;
}

std::set<std::string> FilesIn(const fs::path& folder) {
    std::set<std::string> names;
    // With an error code the iterator does not throw for a folder that does not exist: it starts
    // at its end and the set stays empty.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::string Contents(const fs::path& file) {
    // Binary mode keeps line-ending translation from changing the bytes. A file that does not open
    // reads as an empty string, so the comparison fails instead of the helper.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A keeper whose downloads answer from `served`, counting what was asked.
struct Keeper {
    // The download function holds `this` and reads `served` and `asked` at each call. Both are
    // declared before `photos`, so they exist before it and outlive it; a copied or moved Keeper
    // would still use the old one's maps.
    explicit Keeper(const fs::path& listFile)
        : photos([this](const std::string& address) -> std::optional<std::string> {
              // Counted before the lookup, so a download that fails is counted too.
              ++asked[address];
              const auto found = served.find(address);
              return found == served.end() ? std::nullopt : std::optional(found->second);
          }) {
        // The photo folder follows from the list file's name: Gavelon.db gives Gavelon-photos
        // beside it.
        photos.SetDatabase(listFile);
    }
    std::map<std::string, std::string> served;
    std::map<std::string, int> asked;
    KeptPhotos photos;
};

TEST(KeptPhotos, APhotoIsFetchedOnceAndKeptByItsItemsIdAlone) {
    TempFolder folder;
    Keeper keeper(folder / "Gavelon.db");
    // An address that would climb out of the folder names nothing on disk.
    const std::string address = "https://x.test/../../../etc/passwd.png";
    keeper.served[address] = std::string(ImageBytes);

    const auto first = keeper.photos.Photo(7, FromUtf8(address), FakeCheck);
    ASSERT_TRUE(first);
    // The id gives the 7 and the check's answer gives the png; no part of the address reaches the
    // path.
    EXPECT_EQ(*first, folder / "Gavelon-photos" / "7.png");
    EXPECT_EQ(Contents(*first), ImageBytes);
    // The set must match exactly, so any further file left behind, such as a half-written one,
    // would fail here too.
    EXPECT_EQ(FilesIn(folder / "Gavelon-photos"), (std::set<std::string>{"7.address", "7.png"}));
    // Asked again, even by a new keeper after a restart: the kept file, nothing fetched.
    Keeper later(folder / "Gavelon.db");
    // The new keeper serves no address at all, so a download would give nothing: an equal path can
    // only come from the files on disk.
    EXPECT_EQ(later.photos.Photo(7, FromUtf8(address), FakeCheck), first);
    EXPECT_EQ(keeper.asked[address], 1);
    EXPECT_TRUE(later.asked.empty());
}

TEST(KeptPhotos, ANewAddressReplacesThePhoto) {
    TempFolder folder;
    Keeper keeper(folder / "Gavelon.db");
    keeper.served["https://x.test/old.jpg"] = "IMAGE:old";
    keeper.served["https://x.test/new.jpg"] = "IMAGE:new";
    // This first photo must be kept, or the next call would be a plain first fetch and not a
    // replacement.
    ASSERT_TRUE(keeper.photos.Photo(7, L"https://x.test/old.jpg", FakeCheck));
    const auto replaced = keeper.photos.Photo(7, L"https://x.test/new.jpg", FakeCheck);
    ASSERT_TRUE(replaced);
    // Old and new photo both pass as png and so share the name 7.png; only the contents tell which
    // one is there.
    EXPECT_EQ(Contents(*replaced), "IMAGE:new");
    EXPECT_EQ(keeper.asked["https://x.test/new.jpg"], 1);
}

// One way in which a new photo comes to nothing: bytes that the check refuses, or no bytes at all.
struct RefusedCase {
    const char* name;
    std::optional<std::string> served;  // nullopt: the download fails
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class RefusedPhotoTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPhotoTest, NothingIsKeptAndTheOldPhotoStays) {
    TempFolder folder;
    Keeper keeper(folder / "Gavelon.db");
    keeper.served["https://x.test/old.jpg"] = "IMAGE:old";
    const auto old = keeper.photos.Photo(7, L"https://x.test/old.jpg", FakeCheck);
    ASSERT_TRUE(old);
    // An address left out of `served` makes the keeper's download answer nullopt, which is how the
    // failed download is played.
    if (GetParam().served) {
        keeper.served["https://x.test/bad.jpg"] = *GetParam().served;
    }
    // Item 7 already has a photo and item 8 has none, so one refused answer is tried both as a
    // replacement and as a first photo.
    EXPECT_FALSE(keeper.photos.Photo(7, L"https://x.test/bad.jpg", FakeCheck));
    EXPECT_FALSE(keeper.photos.Photo(8, L"https://x.test/bad.jpg", FakeCheck));
    EXPECT_EQ(FilesIn(folder / "Gavelon-photos"), (std::set<std::string>{"7.address", "7.png"}));
    EXPECT_EQ(Contents(*old), "IMAGE:old");
}

INSTANTIATE_TEST_SUITE_P(Answers, RefusedPhotoTest,
                         testing::Values(RefusedCase{"NoImage", "<html>Sign in</html>"},
                                         RefusedCase{"DownloadFailed", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeptPhotos, NothingIsAskedWithoutAListFileOrAnAddress) {
    TempFolder folder;
    Keeper keeper(folder / "Gavelon.db");
    EXPECT_FALSE(keeper.photos.Photo(7, L"", FakeCheck));
    // This keeper never gets a list file, and its download would succeed with a good image, so
    // only the lacking folder can make the call fail.
    KeptPhotos unset([](const std::string&) { return std::optional<std::string>("IMAGE:x"); });
    EXPECT_FALSE(unset.Photo(7, L"https://x.test/a.jpg", FakeCheck));
    EXPECT_TRUE(keeper.asked.empty());
}

// The store drops a photo with its item, and when a read names another photo; a read that
// names the same one, or none, keeps it.
class StoredPhotosTest : public testing::Test {
protected:
    void SetUp() override {
        // The photos need their folder before KeepPhoto's files are looked for, and the store must
        // be open and loaded before an item goes in.
        m_photos.SetDatabase(m_folder / "Gavelon.db");
        ASSERT_TRUE(m_store.Open());
        m_store.Load();
        m_item.eBayItemNumber = L"110123456789";
        m_item.PhotoAddress = L"https://x.test/a.jpg";
        ASSERT_TRUE(m_store.InsertItem(m_item));
        // The store gives the id, so it is read back from the list; with a single item stored, the
        // loop leaves that item's id in `m_item`.
        m_store.ForEachItem([this](const AuctionItem& stored) { m_item.ItemID = stored.ItemID; });
        ASSERT_TRUE(KeepPhoto(Folder(), m_item.ItemID, "https://x.test/a.jpg", "IMAGE:a", "jpg"));
        // The next id has a photo but no item. It is the neighbour that every change to `m_item`
        // must leave alone.
        ASSERT_TRUE(
            KeepPhoto(Folder(), m_item.ItemID + 1, "https://x.test/b.jpg", "IMAGE:b", "jpg"));
    }

    fs::path Folder() const { return m_folder / "Gavelon-photos"; }
    bool Kept(ItemId itemId) const {
        // A photo is looked up by id and address together, so each id is asked with the address
        // that SetUp kept it under.
        return KeptPhotoFrom(
                   Folder(), itemId,
                   itemId == m_item.ItemID ? "https://x.test/a.jpg" : "https://x.test/b.jpg")
            .has_value();
    }

    // The order of these members matters: the store holds a pointer to `m_photos`, whose downloads
    // use `m_duringDownload`, so each must be built before and destroyed after the one that uses
    // it.
    TempFolder m_folder;
    // Its downloads run `m_duringDownload`, then answer with an image.
    std::function<void()> m_duringDownload = [] {};
    KeptPhotos m_photos{[this](const std::string&) -> std::optional<std::string> {
        // The hook is looked up at each download, so a test can set it after SetUp. It runs before
        // the answer, which puts the store's change between the request and the keeping.
        m_duringDownload();
        return "IMAGE:late";
    }};
    TableWatchListStore m_store{[this](CItemTbl& items, CSettingTbl& settings) {
                                    return OpenDatabase(m_folder.Path(), items, settings);
                                },
                                {},
                                &m_photos};
    AuctionItem m_item;
};

TEST_F(StoredPhotosTest, DeletingTheItemDropsItsPhotoOnly) {
    ASSERT_TRUE(m_store.DeleteItems({m_item.ItemID}));
    EXPECT_FALSE(Kept(m_item.ItemID));
    EXPECT_TRUE(Kept(m_item.ItemID + 1));
    EXPECT_EQ(FilesIn(Folder()),
              (std::set<std::string>{std::to_string(m_item.ItemID + 1) + ".address",
                                     std::to_string(m_item.ItemID + 1) + ".jpg"}));
}

TEST_F(StoredPhotosTest, AReadNamingAnotherPhotoDropsTheKeptOne) {
    // The rows share one store and one kept photo, so the row that drops the photo has to come
    // last; nothing puts the photo back.
    const struct {
        const wchar_t* named;
        bool kept;
    } reads[] = {{L"https://x.test/a.jpg", true}, {L"", true}, {L"https://x.test/c.jpg", false}};
    for (const auto& read : reads) {
        AuctionItem updated = m_item;
        updated.PhotoAddress = read.named;
        ASSERT_TRUE(m_store.UpdateItem(updated));
        EXPECT_EQ(Kept(m_item.ItemID), read.kept) << std::wstring(read.named).size();
        EXPECT_TRUE(Kept(m_item.ItemID + 1));
    }
}

// What the store does while a photo downloads: a deleted item's photo comes too late to be
// kept, and leaves no file that nothing would ever drop; the photo that the read being stored
// names is the one to keep.
struct MeanwhileCase {
    const char* name;
    // True deletes the item during the download; false stores a read that names the photo being
    // downloaded.
    bool deleted;
};

void PrintTo(const MeanwhileCase& c, std::ostream* out) {
    *out << c.name;
}

class PhotoDownloadMeanwhileTest : public StoredPhotosTest,
                                   public testing::WithParamInterface<MeanwhileCase> {};

TEST_P(PhotoDownloadMeanwhileTest, KeepsThePhotoOnlyOfAnItemStillListed) {
    // The store changes the kept photos while the call to Photo is still waiting for its download,
    // so Photo has to judge the item again after the bytes arrive.
    m_duringDownload = [this] {
        if (GetParam().deleted) {
            EXPECT_TRUE(m_store.DeleteItems({m_item.ItemID}));
        } else {
            AuctionItem read = m_item;
            read.PhotoAddress = L"https://x.test/c.jpg";
            EXPECT_TRUE(m_store.UpdateItem(read));
        }
    };
    // The kept photo belongs to a.jpg, so asking for c.jpg cannot be answered from disk and starts
    // a download.
    const auto kept = m_photos.Photo(m_item.ItemID, L"https://x.test/c.jpg", FakeCheck);
    EXPECT_EQ(kept.has_value(), !GetParam().deleted);
    const std::string id = std::to_string(m_item.ItemID);
    const std::string other = std::to_string(m_item.ItemID + 1);
    std::set<std::string> files{other + ".address", other + ".jpg"};
    if (!GetParam().deleted) {
        // The late photo is kept as png while SetUp's was jpg, so the exact set below also shows
        // that the old file is gone.
        files.insert({id + ".address", id + ".png"});
        EXPECT_EQ(Contents(Folder() / (id + ".png")), "IMAGE:late");
    }
    EXPECT_EQ(FilesIn(Folder()), files);
}

INSTANTIATE_TEST_SUITE_P(Store, PhotoDownloadMeanwhileTest,
                         testing::Values(MeanwhileCase{"ItemDeleted", true},
                                         MeanwhileCase{"ReadNamingThePhotoStored", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gavelon
