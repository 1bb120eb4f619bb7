#include "audit-session.h"

#include "backend/catalogue/catalogue-install.h"
#include "backend/documents/config-seeds.h"
#include "host/services/backend/backend-host.h"
#include "page-inspector.h"
#include "support/copy-folder.h"
#include "support/event-loop.h"
#include "tools/seed/seed.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>

#include <algorithm>

namespace movara::test_support {

namespace {

/// Whether a press lands on the item: a control, or an item that holds a tap handler.
bool takesClicks(const QQuickItem *item)
{
    if (!item->isEnabled())
        return false;
    if (item->inherits("QQuickAbstractButton") || (item->inherits("QQuickMouseArea") && item->property("enabled").toBool()))
        return true;
    const QObjectList children = item->children();
    return std::any_of(children.begin(), children.end(), [](const QObject *child) { return child->inherits("QQuickTapHandler"); });
}

QObject *rootRouter(RoadDriver &app)
{
    QQuickItem *navigator = app.find(QStringLiteral("rootNavigator"));
    QObject *router = navigator ? navigator->property("router").value<QObject *>() : nullptr;
    return router ? router->parent() : nullptr;
}

} // namespace

namespace {

void collectTexts(const backend::Json &value, QStringList &texts)
{
    if (value.is_string())
        texts << QString::fromStdString(value.get<std::string>());
    else if (value.is_structured())
        for (const backend::Json &child : value)
            collectTexts(child, texts);
}

} // namespace

QStringList contentTexts(const backend::Json &manifest)
{
    QStringList texts;
    collectTexts(manifest.value("texts", backend::Json::array()), texts);
    collectTexts(backend::Json::parse(backend::catalogue::builtInCatalogueText()), texts);
    collectTexts(backend::seededConfigDocuments(), texts);
    return texts;
}

QString auditSeedFolder()
{
    return qEnvironmentVariable("MOVARA_AUDIT_SEED");
}

AuditSession::AuditSession(const QString &seedFolder, const QString &user, const QString &edition, const QString &language)
    : m_manifest(seed::readManifest(seedFolder))
{
    const QString home = m_install.filePath({});
    if (!copyFolder(QDir(seedFolder).filePath("data"), QDir(home).filePath("data"))
        || !copyFolder(QDir(seedFolder).filePath("config"), QDir(home).filePath("config")))
        qFatal("the seed in %s could not be copied", qPrintable(seedFolder));
    // The language the user chose in the settings before, as the App stores the choice.
    const QString preferences = QDir(home).filePath("config/Movara/Movara/preferences.json");
    QDir().mkpath(QFileInfo(preferences).absolutePath());
    QFile file(preferences);
    if (language != QLatin1String("en") && file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray(R"({"SELECTED_LOCALE": ")") + language.toUtf8() + "\"}");
    file.close();
    if (edition.isEmpty())
        qunsetenv("MOVARA_EDITION");
    else
        qputenv("MOVARA_EDITION", edition.toUtf8());
    // The back end takes its folders from the application's names, which the host's start gives it: named here
    // already, as the back end is made before the window.
    QCoreApplication::setOrganizationName(QStringLiteral("Movara"));
    QCoreApplication::setApplicationName(QStringLiteral("Movara"));
    auto &backend = host::BackendHost::instance();
    if (const QString refusal = backend.claimDataFolder(); !refusal.isEmpty())
        qFatal("%s", qPrintable(refusal));
    const backend::Json account = m_manifest["accounts"].value(user.toStdString(), backend::Json());
    bool signedIn = false;
    backend.run<bool>(
        [&backend, account] {
            backend.setSignedInAccount(account.is_object() ? std::optional<backend::Account>(backend::Account{
                                                                 account.value("uid", std::string()), account.value("email", std::string())})
                                                           : std::nullopt);
            return true;
        },
        [&signedIn](bool done) { signedIn = done; }, [](const backend::BackendError &) {});
    if (!waitUntil([&signedIn] { return signedIn; }))
        qFatal("the seed's account %s could not be signed in", qPrintable(user));
    m_app = std::make_unique<RoadDriver>();
}

AuditSession::~AuditSession() = default;

bool AuditSession::started(std::string &failure)
{
    if (!m_app->waitUntil([this] { return rootRouter(*m_app) != nullptr && !location().isEmpty(); }, 60000)) {
        failure = "the App showed no page; shown: " + m_app->shownNames().toStdString();
        return false;
    }
    return true;
}

QString AuditSession::location() const
{
    QObject *router = rootRouter(*m_app);
    return router ? router->property("location").toString() : QString();
}

bool AuditSession::clickFirstControlIn(QQuickItem *within)
{
    if (!within)
        return false;
    for (QQuickItem *item : shownItems(within))
        if (item != within && takesClicks(item))
            return m_app->click(item);
    return false;
}

bool AuditSession::open(const QString &location, const QStringList &steps, std::string &failure)
{
    QObject *router = rootRouter(*m_app);
    bool opened = false;
    if (!router || !QMetaObject::invokeMethod(router, "navigate", Q_RETURN_ARG(bool, opened), Q_ARG(QString, location))
        || !opened) {
        failure = "the router matched nothing at " + location.toStdString();
        return false;
    }
    for (const QString &step : steps) {
        const QString kind = step.section(':', 0, 0);
        const QString name = step.section(':', 1);
        bool done = false;
        if (kind == QLatin1String("click"))
            done = m_app->clickNamed(name, {}, 8000);
        else if (kind == QLatin1String("click?"))
            done = !m_app->waitFor(name, {}, 3000) || m_app->clickNamed(name, {}, 5000);
        else if (kind == QLatin1String("click-unless"))
            // A route's page that the router takes up again as it was left (the same location at the next size)
            // may already show what the click leads to; clicking it again would undo it.
            done = m_app->waitFor(name.section('>', 1), {}, 2000) || m_app->clickNamed(name.section('>', 0, 0), {}, 8000);
        else if (kind == QLatin1String("click-in"))
            done = clickFirstControlIn(m_app->waitFor(name, {}, 8000));
        else if (kind == QLatin1String("wait"))
            done = m_app->waitFor(name, {}, 8000) != nullptr;
        if (!done) {
            failure = "the step " + step.toStdString() + " found nothing to do; shown: " + m_app->shownNames().toStdString();
            return false;
        }
    }
    return true;
}

} // namespace movara::test_support
