#include "components/shared/lists/list-row-components.h"
#include "components/shared/lists/list-row-picture-keeper.h"

#include "root/qml-registration.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace movara {
namespace {

constexpr const char *kShippedPicture = "qrc:/assets/icons/movara-icon.png";

/// A person's disc of a members table, as a row makes it.
constexpr const char *kAvatarScene = R"(
import QtQuick
import Movara.Shared
ListRowAvatarFace { width: 50; height: 50; blank: false }
)";

/// Image.Ready, as the picture's status says it.
constexpr int kReady = 1;

// A table's rows made in a new window, once the window that showed a picture has closed (which empties the
// picture cache of what nothing shows), have the picture at once rather than their people's symbols while it
// is read again.
TEST(RowPictureKeeper, AShownPictureIsThereAtOnceForRowsOfTheNextWindow)
{
    registerQmlTypes();
    QQmlEngine engine;
    configureEngine(engine);
    QQmlComponent component(&engine);
    component.setData(kAvatarScene, QUrl("qrc:/avatar-keeper-scene.qml"));
    const QVariantMap leading{{QStringLiteral("avatar"), QString::fromLatin1(kShippedPicture)}};
    const auto showIn = [&](QQuickWindow &window) {
        std::unique_ptr<QObject> made(component.createWithInitialProperties({{"leading", leading}}));
        EXPECT_TRUE(made) << component.errorString().toStdString();
        if (auto *face = qobject_cast<QQuickItem *>(made.get()))
            face->setParentItem(window.contentItem());
        return made;
    };
    {
        auto first = std::make_unique<QQuickWindow>();
        std::unique_ptr<QObject> face = showIn(*first);
        ASSERT_TRUE(face);
        QQuickItem *picture = face->findChild<QQuickItem *>(QStringLiteral("rowAvatar"));
        ASSERT_NE(picture, nullptr);
        const QDeadlineTimer deadline(5000);
        while (picture->property("status").toInt() != kReady && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_EQ(picture->property("status").toInt(), kReady);
        face.reset();
        first.reset();
    }
    QQuickWindow next;
    std::unique_ptr<QObject> face = showIn(next);
    ASSERT_TRUE(face);
    auto *disc = qobject_cast<QQuickItem *>(face.get());
    QQuickItem *picture = disc->findChild<QQuickItem *>(QStringLiteral("rowAvatar"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->property("status").toInt(), kReady);
    EXPECT_EQ(disc->findChild<QQuickItem *>(QStringLiteral("rowAvatarFallback")), nullptr);
    EXPECT_EQ(ListRowComponents::instance(&engine)->pictures().keptAddresses(), QList<QUrl>{QUrl(kShippedPicture)});
}

// It keeps the pictures used last: one kept again is the latest, and the one used longest ago goes first.
TEST(RowPictureKeeper, LetsGoOfThePictureUsedLongestAgo)
{
    registerQmlTypes();
    QQmlEngine engine;
    configureEngine(engine);
    ListRowComponents *components = ListRowComponents::instance(&engine);
    QQmlComponent *picture = components->of(QStringLiteral("ListRowAvatarPicture"));
    ASSERT_NE(picture, nullptr);
    ListRowPictureKeeper &keeper = components->pictures();
    const auto address = [](int n) { return QUrl(QStringLiteral("file:///nowhere/%1.png").arg(n)); };
    for (int n = 0; n < ListRowPictureKeeper::kCapacity; ++n)
        keeper.keep(picture, address(n), {50, 50});
    keeper.keep(picture, address(0), {50, 50});
    // The same address at another size is another picture.
    keeper.keep(picture, address(2), {100, 100});
    const QList<QUrl> kept = keeper.keptAddresses();
    ASSERT_EQ(kept.size(), ListRowPictureKeeper::kCapacity);
    EXPECT_FALSE(kept.contains(address(1)));
    EXPECT_EQ(kept.count(address(2)), 2);
    EXPECT_EQ(kept.at(kept.size() - 2), address(0));
    EXPECT_EQ(kept.first(), address(2));
    // Nothing is kept for no address.
    keeper.keep(picture, QUrl(), {50, 50});
    EXPECT_EQ(keeper.keptAddresses(), kept);
}

} // namespace
} // namespace movara
