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
#include "support/solid-png.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace movara {
namespace {

/// Image.Ready, as a picture's status says it.
constexpr int kReady = 1;

/// This run's media endpoints as far as pictures go: every GET on loopback answers one small PNG, and the
/// paths asked for are kept.
class PicturePeer {
public:
    PicturePeer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(*socket); });
            }
        });
    }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    const QStringList &asked() const { return m_asked; }

private:
    void answer(QTcpSocket &socket)
    {
        const QByteArray request = socket.readAll();
        m_asked << QString::fromLatin1(request).section(QLatin1Char(' '), 1, 1);
        const QByteArray picture = test_support::solidPng(8, 8, Qt::darkGreen);
        socket.write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: "
                     + QByteArray::number(picture.size()) + "\r\n\r\n" + picture);
        socket.disconnectFromHost();
    }

    QTcpServer m_server;
    QStringList m_asked;
};

/// A port on loopback that nothing answers on any more: where the endpoints listened in an earlier run.
quint16 earlierRunsPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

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
    PicturePeer peer;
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
        return picture && picture->property("status").toInt() == kReady;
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
                                          .arg(earlierRunsPort());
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
