#include "api/media-address.h"

#include <gtest/gtest.h>

#include <QUrl>

namespace movara::media {
namespace {

const QUrl kOrigin(QStringLiteral("http://127.0.0.1:5002"));

struct AddressCase {
    const char *name;
    const char *stored;
    /// What the stored address is loaded from in this run.
    const char *loaded;
};

class CurrentMediaAddress : public testing::TestWithParam<AddressCase> {};

TEST_P(CurrentMediaAddress, TakesThisMachinesMediaToTheEndpointsOfThisRunAndLeavesTheRest)
{
    const QUrl loaded = currentMediaAddress(QUrl(QString::fromUtf8(GetParam().stored)), kOrigin);
    EXPECT_EQ(loaded.toString(QUrl::FullyEncoded).toStdString(), GetParam().loaded);
    EXPECT_EQ(loaded.isValid(), *GetParam().stored != '\0') << "an address with a host keeps an absolute path";
}

INSTANTIATE_TEST_SUITE_P(
    , CurrentMediaAddress,
    testing::Values(
        AddressCase{"anOldPort", "http://127.0.0.1:4001/cdn/catalogue/routines/a.jpg", "http://127.0.0.1:5002/cdn/catalogue/routines/a.jpg"},
        AddressCase{"localhostWithAQuery", "http://localhost:4001/stream/lib-1/v-1/play_720p.mp4?token=ab%2Bc&expires=9#t=3",
                    "http://127.0.0.1:5002/stream/lib-1/v-1/play_720p.mp4?token=ab%2Bc&expires=9#t=3"},
        AddressCase{"anotherLoopbackForm", "http://[::1]:4001/protected/progress-media/u1/p.jpg?expires=1&signature=f0",
                    "http://127.0.0.1:5002/protected/progress-media/u1/p.jpg?expires=1&signature=f0"},
        AddressCase{"noPortAtAll", "http://127.0.0.1/storage/zone/u1/avatar.png", "http://127.0.0.1:5002/storage/zone/u1/avatar.png"},
        AddressCase{"aBarePath", "cdn/catalogue/routines/lower-body-choices.jpg",
                    "http://127.0.0.1:5002/cdn/catalogue/routines/lower-body-choices.jpg"},
        AddressCase{"aBarePathFromTheRoot", "/video/library/lib-1/videos/v-1", "http://127.0.0.1:5002/video/library/lib-1/videos/v-1"},
        AddressCase{"aBarePathWithEscapes", "cdn/catalogue/my%20squat.jpg?w=10", "http://127.0.0.1:5002/cdn/catalogue/my%20squat.jpg?w=10"},
        AddressCase{"aBarePathAsAViewResolvedIt", "qrc:/qt/qml/Movara/Shared/lists/cdn/catalogue/routines/a.jpg?w=10",
                    "http://127.0.0.1:5002/cdn/catalogue/routines/a.jpg?w=10"},
        AddressCase{"theCurrentAddress", "http://127.0.0.1:5002/cdn/catalogue/a.jpg", "http://127.0.0.1:5002/cdn/catalogue/a.jpg"},
        AddressCase{"anotherHost", "https://pictures.example.org:4001/cdn/catalogue/a.jpg", "https://pictures.example.org:4001/cdn/catalogue/a.jpg"},
        AddressCase{"anotherMachineOnTheNetwork", "http://192.168.1.4:4001/cdn/a.jpg", "http://192.168.1.4:4001/cdn/a.jpg"},
        AddressCase{"secureLoopback", "https://127.0.0.1:4001/cdn/a.jpg", "https://127.0.0.1:4001/cdn/a.jpg"},
        AddressCase{"loopbackOutsideTheMedia", "http://127.0.0.1:4001/search?q=Berlin", "http://127.0.0.1:4001/search?q=Berlin"},
        AddressCase{"aMediaAreaAlone", "http://127.0.0.1:4001/cdn", "http://127.0.0.1:4001/cdn"},
        AddressCase{"aBarePathOutsideTheMedia", "pictures/a.jpg", "pictures/a.jpg"},
        AddressCase{"aShippedPicture", "qrc:/qt/qml/Movara/Shared/media/default-avatar.png", "qrc:/qt/qml/Movara/Shared/media/default-avatar.png"},
        AddressCase{"aMissingResourceOutsideTheMedia", "qrc:/qt/qml/Movara/Shared/lists/pictures/a.jpg",
                    "qrc:/qt/qml/Movara/Shared/lists/pictures/a.jpg"},
        AddressCase{"aFileOnTheDisk", "file:///tmp/missing-folder/cdn/a.jpg", "file:///tmp/missing-folder/cdn/a.jpg"},
        AddressCase{"aProviderPicture", "image://shipped/cdn/a.jpg", "image://shipped/cdn/a.jpg"},
        AddressCase{"nothing", "", ""}),
    [](const testing::TestParamInfo<AddressCase> &info) { return std::string(info.param.name); });

TEST(KnownMediaEndpoints, LeaveEveryAddressUntilTheEndpointsAreKnownAndThenFollowsThem)
{
    const QUrl stored(QStringLiteral("http://127.0.0.1:4001/cdn/catalogue/a.jpg?w=10"));
    setMediaEndpoints(std::nullopt);
    EXPECT_EQ(currentMediaAddress(stored), stored);
    EXPECT_EQ(currentMediaAddress(QUrl(QStringLiteral("cdn/a.jpg")), QUrl()), QUrl(QStringLiteral("cdn/a.jpg")));

    setMediaEndpoints(MediaEndpoints{"http://127.0.0.1:6003/storage", "http://127.0.0.1:6003/cdn", "http://127.0.0.1:6003/video",
                                     "lib-1", "http://127.0.0.1:6003/stream/lib-1"});
    EXPECT_EQ(currentMediaAddress(stored).toString().toStdString(), "http://127.0.0.1:6003/cdn/catalogue/a.jpg?w=10");
    setMediaEndpoints(MediaEndpoints{"http://localhost:7004/storage", "http://localhost:7004/cdn", "", "", ""});
    EXPECT_EQ(currentMediaAddress(stored).toString().toStdString(), "http://localhost:7004/cdn/catalogue/a.jpg?w=10");
    setMediaEndpoints(std::nullopt);
}

} // namespace
} // namespace movara::media
