// The detail pane's photo: what Qt accepts as one, and the box that shows it only when it came.
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/detail/PhotoImage.h"
#include "ui/detail/PhotoView.h"

namespace gavelon {
namespace {

// Encodes in memory, so the bytes can be checked or cut without a file. A failed save fails the
// test, but the function still returns what was written.
std::string Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes.toStdString();
}

QImage Filled(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage's pixels are uninitialised, so they are filled to give every run the same
    // picture.
    image.fill(Qt::darkCyan);
    return image;
}

// JPEG is reported as "jpg". The half PNG still begins like a real one, so looking at the first
// bytes would not be enough: the image has to decode to its end.
TEST(PhotoImage, OnlyWholeImagesOfTheKeptKindsPass) {
    const std::string png = Encoded(Filled(40, 30), "PNG");
    const std::string jpeg = Encoded(Filled(40, 30), "JPEG");
    const struct {
        const char* name;
        std::string bytes;
        std::optional<std::string> kind;
    } cases[] = {
        {"png", png, "png"},
        {"jpeg", jpeg, "jpg"},
        {"a page", "<!DOCTYPE html><html><body>Sign in</body></html>", std::nullopt},
        {"cut short", png.substr(0, png.size() / 2), std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadableImageKind(c.bytes), c.kind) << c.name;
    }
}

TEST(PhotoImage, APhotoIsScaledDownIntoTheBoxKeepingItsAspect) {
    QTemporaryDir folder;
    const std::string file = folder.filePath(QStringLiteral("7.png")).toStdString();
    ASSERT_TRUE(Filled(800, 400).save(QString::fromStdString(file)));
    // 800 by 400 is limited by its width: 200 / 800 is a quarter, and a quarter of 400 is 100.
    EXPECT_EQ(LoadPhotoToFit(file, QSize(200, 200)).size(), QSize(200, 100));
    // A small one is not blown up.
    ASSERT_TRUE(Filled(60, 90).save(QString::fromStdString(file)));
    // The same file name was written again with another picture, so the size must come from the
    // file as it is now.
    EXPECT_EQ(LoadPhotoToFit(file, QSize(200, 200)).size(), QSize(60, 90));
    // A file that is not there gives a null image.
    EXPECT_TRUE(
        LoadPhotoToFit(folder.filePath(QStringLiteral("none.png")).toStdString(), QSize(200, 200))
            .isNull());
}

AuctionItem WithPhoto(const wchar_t* address) {
    AuctionItem item;
    item.PhotoAddress = address;
    return item;
}

// A fetcher that holds its answers until the test gives them.
struct HeldFetches {
    // One request with its callback kept, so a test can answer late, out of order or with an empty
    // image.
    struct Fetch {
        std::int64_t itemId;
        std::wstring address;
        std::function<void(QImage)> shown;
    };
    std::vector<Fetch> asked;
    // The returned function points back to this object, so the object must stay in place for as
    // long as the view may ask. The wanted size is ignored: tests answer with whatever size they
    // like.
    PhotoView::Fetcher Fetcher() {
        return [this](std::int64_t itemId, std::wstring address, QSize,
                      std::function<void(QImage)> shown) {
            asked.push_back({itemId, std::move(address), std::move(shown)});
        };
    }
};

TEST(PhotoView, ShowsOnlyTheLastAskedPhotoThatCame) {
    QWidget window;
    // The window is the parent and deletes the view.
    auto* view = new PhotoView(&window);
    window.show();
    HeldFetches fetches;
    view->SetFetcher(fetches.Fetcher());

    view->Show(1, WithPhoto(L"https://x.test/1.jpg"));
    EXPECT_FALSE(view->ShowsPhoto());  // no empty box while it comes
    // Asking again for the same item and address must not start a second fetch while the first is
    // still open.
    view->Show(1, WithPhoto(L"https://x.test/1.jpg"));
    ASSERT_EQ(fetches.asked.size(), 1u);
    view->Show(2, WithPhoto(L"https://x.test/2.jpg"));
    ASSERT_EQ(fetches.asked.size(), 2u);
    // The first item's photo comes late: dropped.
    fetches.asked[0].shown(Filled(10, 10));
    // The view has moved on to item 2, so the answer for item 1 must not appear under it.
    EXPECT_FALSE(view->ShowsPhoto());
    fetches.asked[1].shown(Filled(20, 10));
    EXPECT_TRUE(view->ShowsPhoto());
    EXPECT_EQ(view->pixmap().size(), QSize(20, 10));

    // An item without a photo, or one whose photo did not come, shows no box.
    view->Show(3, WithPhoto(L""));
    EXPECT_FALSE(view->ShowsPhoto());
    // An empty address is settled without asking the fetcher, so the count stays at two.
    EXPECT_EQ(fetches.asked.size(), 2u);
    view->Show(4, WithPhoto(L"https://x.test/4.jpg"));
    // A null image is how a fetcher reports that no photo came.
    fetches.asked.back().shown(QImage());
    EXPECT_FALSE(view->ShowsPhoto());
    EXPECT_TRUE(view->isHidden());
}

// Showing an item before a fetcher is set must do no harm: the view just stays without a photo.
TEST(PhotoView, WithoutAFetcherNothingIsAskedOrShown) {
    PhotoView view;
    view.Show(1, WithPhoto(L"https://x.test/1.jpg"));
    EXPECT_FALSE(view.ShowsPhoto());
}

}  // namespace
}  // namespace gavelon
