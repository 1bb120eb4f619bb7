#include "components/shared/media/cached-network-access.h"
#include "components/shared/media/shipped-default-pictures.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/services/model-services.h"
#include "support/event-loop.h"

#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace movara {
namespace {

struct AddressCase {
    const char *tag;
    const char *address;
    /// The shipped picture shown for it; empty for an address that is asked for as it is.
    const char *shipped;
};

const char *const kAvatar = "qrc:/qt/qml/Movara/Shared/media/default-avatar.png";
const char *const kPreview = "qrc:/assets/images/jump.jpg";

class DefaultPictureAddress : public testing::TestWithParam<AddressCase> {};

TEST_P(DefaultPictureAddress, IsShownFromTheMachineOrAskedForAsItIs)
{
    const std::optional<QUrl> shipped = shippedDefaultPicture(QUrl(QString::fromUtf8(GetParam().address)));
    if (*GetParam().shipped)
        EXPECT_EQ(shipped.value_or(QUrl()).toString(), QString::fromUtf8(GetParam().shipped));
    else
        EXPECT_FALSE(shipped.has_value()) << shipped->toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    , DefaultPictureAddress,
    testing::Values(AddressCase{"storedAvatar", kDefaultAvatarUrl, kAvatar},
                    AddressCase{"avatarAtAnotherSize", "https://images.unsplash.com/photo-1535713875002-d1d0cf377fde?w=80", kAvatar},
                    AddressCase{"avatarWithoutSize", "http://IMAGES.unsplash.com/photo-1535713875002-d1d0cf377fde", kAvatar},
                    AddressCase{"exercisePreview", ExercisePreset::kDefaultPreviewImageUrl, kPreview},
                    AddressCase{"anotherPhotoOfTheHost", "https://images.unsplash.com/photo-1517836357463-d25dfeac3438?w=400", ""},
                    AddressCase{"anotherPictureOfTheSite", "https://movara.app/assets/images/rings.webp", ""},
                    AddressCase{"theUsersOwnPicture", "https://cdn.example.org/u/anna.jpg", ""},
                    AddressCase{"aLocalFile", "file:///assets/images/jump.webp", ""}),
    [](const testing::TestParamInfo<AddressCase> &info) { return std::string(info.param.tag); });

QByteArray resource(const char *url)
{
    QFile file(QUrl(QString::fromLatin1(url)).toString(QUrl::RemoveScheme).prepend(QLatin1Char(':')));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DefaultPictures, TheViewsNetworkAnswersTheFixedAddressesWithTheShippedPictures)
{
    // No host outside the machine is reachable here: a request that went out would fail.
    std::unique_ptr<QNetworkAccessManager> network(CachedNetworkAccessFactory::instance().create(nullptr));
    for (const auto &[address, shipped] : {std::pair{kDefaultAvatarUrl, kAvatar},
                                           std::pair{ExercisePreset::kDefaultPreviewImageUrl, kPreview}}) {
        std::unique_ptr<QNetworkReply> reply(network->get(QNetworkRequest(QUrl(QString::fromLatin1(address)))));
        ASSERT_TRUE(test_support::waitUntil([&] { return reply->isFinished(); }, 10000)) << address;
        EXPECT_EQ(reply->error(), QNetworkReply::NoError) << address << ": " << reply->errorString().toStdString();
        const QByteArray expected = resource(shipped);
        ASSERT_FALSE(expected.isEmpty()) << shipped;
        EXPECT_EQ(reply->readAll(), expected) << address;
    }
}

TEST(DefaultPictures, AnImageOfTheDefaultAvatarShowsTheShippedPicture)
{
    QQmlEngine engine;
    engine.setNetworkAccessManagerFactory(&CachedNetworkAccessFactory::instance());
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nImage { source: \"") + kDefaultAvatarUrl + "\" }\n", QUrl());
    std::unique_ptr<QObject> image(component.create());
    ASSERT_TRUE(image) << component.errorString().toStdString();
    ASSERT_TRUE(test_support::waitUntil([&] { return image->property("status").toInt() != 2; }, 10000));
    EXPECT_EQ(image->property("status").toInt(), 1) << "Ready, not an error";
    EXPECT_EQ(image->property("sourceSize").toSize(), QImage::fromData(resource(kAvatar)).size());
}

} // namespace
} // namespace movara
