// A shared picture kept from one frame to the next: what an item shows follows every change of its look,
// its size and the pixel ratio, and is the picture that a new item of the same look shows.
#include "components/shared/lists/symbol-face.item.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>

namespace movara {
namespace {

std::unique_ptr<SymbolFace> arrow()
{
    return std::unique_ptr<SymbolFace>(SymbolFace::makeSymbol(nullptr, QStringLiteral("arrow"), QStringLiteral("expand_more"), 24));
}

struct Change {
    const char *what;
    std::function<void(SymbolFace &)> apply;
    qreal ratio = 1;
};

TEST(SharedPicture, AKeptPictureFollowsTheLookTheSizeAndTheRatio)
{
    const std::unique_ptr<SymbolFace> kept = arrow();
    const std::unique_ptr<SymbolFace> fresh = arrow();
    const std::vector<Change> changes = {
        {"the symbol", [](SymbolFace &face) { face.setText(QStringLiteral("expand_less")); }},
        {"the colour", [](SymbolFace &face) { face.setColor(Qt::red); }},
        {"the halo", [](SymbolFace &face) { face.setHalo(true); }},
        {"the size", [](SymbolFace &face) { face.setSize({32, 32}); }},
        {"the ratio", [](SymbolFace &) {}, 2},
    };
    QImage shown = kept->shownPicture(1).picture;
    ASSERT_FALSE(shown.isNull());
    for (const Change &change : changes) {
        change.apply(*kept);
        change.apply(*fresh);
        const SharedPictureItem::Shown now = kept->shownPicture(change.ratio);
        const SharedPictureItem::Shown expected = fresh->shownPicture(change.ratio);
        ASSERT_FALSE(expected.picture.isNull()) << change.what;
        EXPECT_NE(expected.picture, shown) << "a change of " << change.what << " changes the picture";
        EXPECT_EQ(now.picture, expected.picture) << "after a change of " << change.what;
        EXPECT_EQ(now.size, expected.size) << "after a change of " << change.what;
        shown = now.picture;
    }
    kept->setText({});
    kept->setHalo(false);
    EXPECT_TRUE(kept->shownPicture(2).picture.isNull()) << "a face without a symbol or halo shows nothing";
}

} // namespace
} // namespace movara
