#include "components/shared/media/picture-load-warnings.h"

#include "root/qml-registration.h"
#include "support/log-capture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

namespace movara {
namespace {

/// Image.Error, as a picture's status says it.
constexpr int kError = 3;

/// The Qt messages printed while it lives; they go on to the handler before it.
class PrintedMessages {
public:
    PrintedMessages() { s_current = this, m_previous = qInstallMessageHandler(&PrintedMessages::collect); }
    ~PrintedMessages()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    bool anyHolds(const QString &part) const
    {
        return std::any_of(m_messages.begin(), m_messages.end(), [&part](const QString &m) { return m.contains(part); });
    }
    QString all() const { return m_messages.join(QLatin1Char('\n')); }

private:
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        s_current->m_messages << message;
        if (s_current->m_previous)
            s_current->m_previous(type, context, message);
    }
    static inline PrintedMessages *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_messages;
};

/// A port on loopback that nothing answers on: it was listened on and closed again.
quint16 closedLoopbackPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

struct FailingPicture {
    const char *name;
    /// The picture's address, given a folder of the test's own.
    QString (*address)(const QString &folder);
    /// Fetched over the network, whose failure the log tells at the fine level.
    bool overNetwork = false;
};

class PictureLoadWarnings : public testing::TestWithParam<FailingPicture> {};

// A picture that cannot be loaded shows the view's own stand-in (a row's error symbol here) and puts nothing
// in the log, while the view's other warnings are printed as before.
TEST_P(PictureLoadWarnings, APictureThatCannotBeLoadedShowsItsPlaceholderAndWarnsNothing)
{
    registerQmlTypes();
    const QTemporaryDir folder;
    QFile notAPicture(folder.filePath(QStringLiteral("words.jpg")));
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("these are words, not pixels");
    notAPicture.close();
    const QString address = GetParam().address(folder.path());

    PrintedMessages printed;
    const LogLevel level = Logger::rootLevel();
    Logger::setRootLevel(LogLevel::all);
    const std::shared_ptr<void> restoreLevel(nullptr, [level](void *) { Logger::setRootLevel(level); });
    const test_support::LogCapture logged;
    QQmlEngine engine;
    configureEngine(engine);
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import Movara.Shared
Item {
    width: 80; height: 80
    required property string address
    property int unrelated: 0
    ListRowPicture { objectName: "picture"; anchors.fill: parent; url: parent.address }
    Component.onCompleted: unrelated = notDefinedAnywhere.length
}
)",
                      QUrl(QStringLiteral("qrc:/picture-load-warnings-scene.qml")));
    std::unique_ptr<QObject> scene(component.createWithInitialProperties({{"address", address}}));
    ASSERT_TRUE(scene) << component.errorString().toStdString();
    auto *picture = scene->findChild<QQuickItem *>(QStringLiteral("picture"));
    ASSERT_TRUE(picture);
    const QDeadlineTimer deadline(10000);
    while (picture->property("status").toInt() != kError && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(picture->property("status").toInt(), kError) << address.toStdString();
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();

    EXPECT_FALSE(printed.anyHolds(QStringLiteral("ListRowPicture"))) << printed.all().toStdString();
    EXPECT_TRUE(printed.anyHolds(QStringLiteral("notDefinedAnywhere"))) << "other warnings are printed";
    EXPECT_EQ(logged.has("Not fetched: http://127.0.0.1:"), GetParam().overNetwork);
    for (const std::string &message : logged.messages)
        EXPECT_EQ(message.find("s3cret"), std::string::npos) << "a signed address's signature stays out of the log";
    // The row's own stand-in: its error symbol, shown once the picture failed.
    const QList<QQuickItem *> symbols = picture->findChildren<QQuickItem *>();
    EXPECT_TRUE(std::any_of(symbols.begin(), symbols.end(), [](QQuickItem *item) { return item->isVisible(); }))
        << "the picture's error symbol shows";
}

INSTANTIATE_TEST_SUITE_P(
    , PictureLoadWarnings,
    testing::Values(
        FailingPicture{"aMissingFile", [](const QString &folder) { return QUrl::fromLocalFile(folder + "/missing.jpg").toString(); }},
        FailingPicture{"bytesThatAreNoPicture", [](const QString &folder) { return QUrl::fromLocalFile(folder + "/words.jpg").toString(); }},
        FailingPicture{"aHostThatDoesNotAnswer",
                       [](const QString &) { return QStringLiteral("http://127.0.0.1:%1/cdn/x.jpg?token=s3cret").arg(closedLoopbackPort()); },
                       true}),
    [](const testing::TestParamInfo<FailingPicture> &info) { return std::string(info.param.name); });

} // namespace
} // namespace movara
