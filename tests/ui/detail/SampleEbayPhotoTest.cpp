// The item's photo against the sample eBay, whose pages name photos it serves itself on
// loopback: fetched through the real download path, kept beside the list, shown in the
// detail pane, and dropped with the item.
#include <QMessageBox>
#include <QPushButton>

#include <filesystem>

#include "ModalResponder.h"
#include "SampleEbayWindow.h"
#include "SamplePhotos.h"

namespace gavelon {
namespace {

using testing::SampleEbayWindowTest;

class SampleEbayPhotoTest : public SampleEbayWindowTest,
                            public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        SampleEbayWindowTest::SetUp();
        m_proxy.Pages().NamePhotosAt(m_proxy.Origin());
        m_photos = &m_keeper;
    }

    std::filesystem::path PhotoFile(std::int64_t itemId) const {
        return std::filesystem::path(m_folder.path().toStdString()) / "Gavelon-photos" /
               (std::to_string(itemId) + ".png");
    }

    static void SelectOnlyRow(WatchListWindow& window) {
        WatchListGrid& grid = Grid(window);
        grid.selectionModel()->select(
            grid.model()->index(0, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    KeptPhotos m_keeper;
};

TEST_P(SampleEbayPhotoTest, TheItemsPhotoShowsIsKeptBesideTheListAndGoesWithTheItem) {
    const auto photosAsked = [this] {
        int photos = 0;
        for (const std::string& request : m_proxy.Requests()) {
            photos += request.find(sample::PhotoPathStart) != std::string::npos ? 1 : 0;
        }
        return photos;
    };
    std::int64_t itemId = 0;
    {
        auto window = Open(m_proxy.StartTime());
        Add(*window, GetParam());
        ASSERT_EQ(Grid(*window).Model().rowCount(), 1);
        SelectOnlyRow(*window);
        PhotoView& photo = window->Window().Detail().Photo();
        ASSERT_TRUE(QTest::qWaitFor([&] { return photo.ShowsPhoto(); }, 10000));
        // 320 × 240 fitted into the box, its aspect kept.
        EXPECT_EQ(photo.pixmap().size(),
                  QSize(PhotoView::BoxSide,
                        PhotoView::BoxSide * sample::SamplePhotoHeight / sample::SamplePhotoWidth));
        itemId = window->Window().Detail().Choices().ItemId();
        EXPECT_TRUE(std::filesystem::is_regular_file(PhotoFile(itemId)));
        EXPECT_EQ(photosAsked(), 1);
        window->FinishSaving();
    }
    // After a restart the kept photo shows without a new download.
    auto window = Open(m_proxy.StartTime() + 60);
    SelectOnlyRow(*window);
    PhotoView& photo = window->Window().Detail().Photo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return photo.ShowsPhoto(); }, 10000));
    EXPECT_EQ(photosAsked(), 1);

    testing::RespondToNextModal(
        [](QWidget& modal) { static_cast<QMessageBox&>(modal).button(QMessageBox::Yes)->click(); });
    window->Logic().DeleteSelected();
    window->FinishSaving();
    EXPECT_FALSE(std::filesystem::exists(PhotoFile(itemId)));
}

// An item page of the older layout and one of today's.
INSTANTIATE_TEST_SUITE_P(Pages, SampleEbayPhotoTest,
                         ::testing::Values("200000000001", "200000000101"));

}  // namespace
}  // namespace gavelon
