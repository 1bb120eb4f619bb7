#include "components/shared/media/media-address.interceptor.h"

#include "api/media-endpoints.h"
#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/routines-list-lazy-page.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "components/shared/lists/kit-list-feedback.h"
#include "i18n/translations.generated.h"
#include "root/qml-registration.h"
#include "support/event-loop.h"
#include "support/fixed-answer-peer.h"
#include "support/solid-png.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace movara {
namespace {

/// Image.Ready, as a picture's status says it.
constexpr int kPictureReady = 1;

/// The first item of that name among the shown items below `item`: a list's rows belong to no object of the page.
QQuickItem *shownItemNamed(QQuickItem *item, const QString &name)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = shownItemNamed(child, name))
            return found;
    }
    return nullptr;
}

struct StoredPicture {
    const char *name;
    /// The routine's picture as its record keeps it.
    QString (*thumbnail)();
};

class RoutineRowPicture : public testing::TestWithParam<StoredPicture> {
protected:
    void TearDown() override { media::setMediaEndpoints(std::nullopt); }

    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), {}};
    SnackbarHost snackbars;
    KitListFeedback feedback{dialogs, snackbars};
};

// A routine copied from the catalogue in an earlier run names its picture at the port the media endpoints had
// then, and the seed names it by its bare path; in the routine library both load from the endpoints of this run.
TEST_P(RoutineRowPicture, LoadsFromTheEndpointsOfThisRun)
{
    registerQmlTypes();
    test_support::FixedAnswerPeer peer(test_support::solidPng(8, 8, Qt::darkGreen), "image/png");
    const std::string origin = peer.origin().toStdString();
    media::setMediaEndpoints(media::MediaEndpoints{origin + "/storage", origin + "/cdn", origin + "/video", "lib-1",
                                                   origin + "/stream/lib-1"});
    coaching::ContentLibraryServices services;
    const std::string thumbnail = GetParam().thumbnail().toStdString();
    services.routinePages.fetch = [thumbnail](int64_t, int64_t, bool, const std::optional<std::string> &) {
        coaching::RoutinePage page;
        Routine routine = Routine::empty();
        routine.id = "r1";
        routine.setName("Lower Body Choices");
        routine.thumbnailUrl = thumbnail;
        page.items = {routine};
        page.totalCount = 1;
        return QtFuture::makeReadyFuture(page);
    };
    services.routinePages.search = [](auto &&...) { return QtFuture::makeReadyFuture(coaching::RoutinePage{}); };
    services.dialogs = &dialogs;
    services.snackbars = &snackbars;
    services.listFeedback = &feedback;
    coaching::RoutinesListLazyPageViewModel model(services, {});

    QQmlEngine engine;
    configureEngine(engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Movara/CoachDashboard/RoutinesListLazyPage.qml")));
    std::unique_ptr<QObject> made(component.createWithInitialProperties({{"model", QVariant::fromValue(&model)}}));
    auto *page = qobject_cast<QQuickItem *>(made.get());
    ASSERT_NE(page, nullptr) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(900, 500);
    page->setSize(window.size());
    page->setParentItem(window.contentItem());
    window.show();

    QQuickItem *picture = nullptr;
    ASSERT_TRUE(test_support::waitUntil([&] {
        picture = shownItemNamed(page, QStringLiteral("rowLeadingPicture"));
        return picture && picture->property("status").toInt() == kPictureReady;
    }, 10000)) << "the row's picture: " << (picture ? picture->property("status").toInt() : -1) << ", asked: "
               << peer.asked().join(' ').toStdString();
    EXPECT_EQ(peer.asked(), QStringList{QStringLiteral("/cdn/catalogue/routines/lower-body-choices.jpg")});
    page->setParentItem(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    , RoutineRowPicture,
    testing::Values(StoredPicture{"atAnEarlierRunsPort",
                                  [] {
                                      return QStringLiteral("http://127.0.0.1:%1/cdn/catalogue/routines/lower-body-choices.jpg")
                                          .arg(test_support::earlierRunsPort());
                                  }},
                    StoredPicture{"byItsBarePath", [] { return QStringLiteral("cdn/catalogue/routines/lower-body-choices.jpg"); }}),
    [](const testing::TestParamInfo<StoredPicture> &info) { return std::string(info.param.name); });

// The engine's own files pass as they are, whatever folders they sit in.
TEST(MediaAddressInterceptor, MapsOnlyTheAddressesThatPropertiesName)
{
    media::setMediaEndpoints(media::MediaEndpoints{"http://127.0.0.1:6003/storage", "http://127.0.0.1:6003/cdn", "", "", ""});
    const QUrl stored(QStringLiteral("http://127.0.0.1:4001/cdn/catalogue/a.jpg"));
    auto &interceptor = MediaAddressInterceptor::instance();
    EXPECT_EQ(interceptor.intercept(stored, QQmlAbstractUrlInterceptor::UrlString).port(), 6003);
    for (const auto type : {QQmlAbstractUrlInterceptor::QmlFile, QQmlAbstractUrlInterceptor::JavaScriptFile,
                            QQmlAbstractUrlInterceptor::QmldirFile})
        EXPECT_EQ(interceptor.intercept(stored, type), stored);
    media::setMediaEndpoints(std::nullopt);
}

} // namespace
} // namespace movara
