// The page audit: every route of the route table opened in the real App over the seed, as the user the route is
// for, at 1280×800 and 560×900 in English and at 1280×800 in German and French. A route fails when it shows a
// stand-in, the failure page or a not-built text, when the QML engine warns while it opens and settles, when a
// German or French page shows English, or when it asks a host other than this machine for anything. What a later
// piece of work owns stands in the known-findings file; a finding that is not there fails, and so does a listed one
// that no longer occurs.
//
// Each test is one shard (MOVARA_AUDIT_SHARD: "coach-de", "athlete-en-2of3", "guest@RAVELIN-fr"): one start of the
// App for one user, edition and language. MOVARA_AUDIT_FINDINGS_OUT, when set, gets every finding's line appended;
// MOVARA_AUDIT_ROUTES (names, comma-separated) opens only those of the shard's routes, to look at a few again.

#include "audit-plan.h"
#include "audit-session.h"
#include "network-watch.h"
#include "page-inspector.h"

#include "tools/seed/seed.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>

using namespace movara::test_support;

namespace {

const QString kAuditDir = QStringLiteral(MOVARA_SOURCE_DIR "/tests/audit");

struct ShardName {
    QString startKey;
    QString language;
    int part = 1;
    int parts = 1;
};

bool parseShard(const QString &name, ShardName &shard)
{
    static const QRegularExpression kShard(QStringLiteral(R"(^(.+)-(en|de|fr)(?:-(\d+)of(\d+))?$)"));
    const auto match = kShard.match(name);
    if (!match.hasMatch())
        return false;
    shard.startKey = match.captured(1);
    shard.language = match.captured(2);
    if (!match.captured(3).isEmpty()) {
        shard.part = match.captured(3).toInt();
        shard.parts = match.captured(4).toInt();
    }
    return shard.part >= 1 && shard.part <= shard.parts;
}

/// How long a page stands still before the audit looks at it, and between its two looks.
constexpr int kQuietMs = 700;

struct Size {
    int width;
    int height;
};

/// The owner of a finding that is not in the file yet: the translations' for an English text, the one the plan
/// names for a host outside (the catalogue's unless it says otherwise), and the page's own for the rest.
QString ownerFor(const AuditPlan &plan, const PlannedRoute &route, const QString &check, const QString &detail)
{
    if (check.startsWith(QLatin1String("english-")))
        return plan.ownerTitle(QStringLiteral("VI"));
    if (check == QLatin1String("outside-host"))
        return plan.ownerTitle(plan.hostOwner(route.name, detail, QStringLiteral("catalogue")));
    return plan.ownerTitle(route.owner);
}

} // namespace

TEST(PageAudit, Shard)
{
    ShardName shard;
    const QString name = qEnvironmentVariable("MOVARA_AUDIT_SHARD");
    ASSERT_TRUE(parseShard(name, shard)) << "MOVARA_AUDIT_SHARD names no shard: " << name.toStdString();
    ASSERT_FALSE(auditSeedFolder().isEmpty()) << "MOVARA_AUDIT_SEED names no seed folder";
    QString error;
    const AuditPlan plan = AuditPlan::read(kAuditDir + "/route-plan.txt", error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QList<const PlannedRoute *> routes;
    int index = 0;
    const QStringList only = qEnvironmentVariable("MOVARA_AUDIT_ROUTES").split(',', Qt::SkipEmptyParts);
    for (const PlannedRoute &route : plan.routes)
        if (route.startKey() == shard.startKey && index++ % shard.parts == shard.part - 1 && (only.isEmpty() || only.contains(route.name)))
            routes << &route;
    ASSERT_FALSE(routes.isEmpty()) << "no route of the plan is opened by " << shard.startKey.toStdString();

    const TextCatalogue texts = TextCatalogue::load(QStringLiteral(MOVARA_SOURCE_DIR), kAuditDir + "/same-words.txt",
                                                    contentTexts(movara::seed::readManifest(auditSeedFolder())));
    NetworkWatch::start();
    QmlWarningCapture warnings;
    const PlannedRoute &first = *routes.front();
    AuditSession session(auditSeedFolder(), first.user, first.edition, shard.language);
    std::string failure;
    ASSERT_TRUE(session.started(failure)) << failure;
    PageInspector inspector(session.app(), texts);
    inspector.settle();
    // What the start showed belongs to no route; the start page is a route of its own.
    warnings.take();
    NetworkWatch::takeOutsideHosts();

    const QList<Size> sizes = shard.language == QLatin1String("en") ? QList<Size>{{1280, 800}, {560, 900}} : QList<Size>{{1280, 800}};
    QHash<QString, Finding> found;
    int opened = 0;
    QElapsedTimer clock;
    clock.start();
    for (const PlannedRoute *route : routes) {
        const auto add = [&](const QString &check, const QString &detail) {
            Finding finding{route->name, shard.language, check, detail, ownerFor(plan, *route, check, detail)};
            found.insert(finding.key(), finding);
        };
        QString missing;
        const QString location = fillLocation(route->location, session.manifest(), missing);
        if (!missing.isEmpty()) {
            add(QStringLiteral("not-opened"), "the seed has no " + missing);
            continue;
        }
        for (const Size &size : sizes) {
            QElapsedTimer pageClock;
            pageClock.start();
            ASSERT_TRUE(session.app().resize(size.width, size.height));
            if (!session.open(location, route->steps, failure)) {
                add(QStringLiteral("not-opened"), QString::fromStdString(failure).section(QStringLiteral("; shown:"), 0, 0));
                std::printf("%s: %s\n", qPrintable(route->name), failure.c_str());
                continue;
            }
            ++opened;
            // Two looks, the second once the page has stood a while longer: what a page fills in late (a section
            // after its data, a picture's failure) shows in one of them however the machine's load delays it.
            inspector.settle(kQuietMs);
            const QString reached = session.location();
            if (route->steps.isEmpty() && reached.section('?', 0, 0) != location.section('?', 0, 0))
                add(QStringLiteral("not-opened"), "ended at " + reached);
            for (const Observation &observation : inspector.inspect(shard.language))
                add(observation.check, observation.detail);
            session.app().waitUntil([] { return false; }, kQuietMs);
            inspector.settle(kQuietMs);
            for (const Observation &observation : inspector.inspect(shard.language))
                add(observation.check, observation.detail);
            // The engine's word that a picture's host was not found is that outside request seen from the picture:
            // one finding, whichever of the two saw it (a look-up that the process already made is not made again).
            static const QRegularExpression kNoHost(QStringLiteral(R"(Host (\S+) not found)"));
            for (const QString &warning : warnings.take()) {
                if (const auto match = kNoHost.match(warning); match.hasMatch())
                    add(QStringLiteral("outside-host"), match.captured(1));
                else
                    add(QStringLiteral("qml-warning"), warning);
            }
            for (const QString &host : NetworkWatch::takeOutsideHosts())
                add(QStringLiteral("outside-host"), host);
            session.app().screenshot(QStringLiteral("%1-%2-%3x%4").arg(route->name, shard.language).arg(size.width).arg(size.height),
                                     0);
            std::printf("opened %s (%s, %dx%d) in %lld ms\n", qPrintable(route->name), qPrintable(shard.language), size.width,
                        size.height, static_cast<long long>(pageClock.elapsed()));
        }
    }
    std::printf("%d pages of %lld routes opened in %lld ms\n", opened, static_cast<long long>(routes.size()),
                static_cast<long long>(clock.elapsed()));

    if (const QString out = qEnvironmentVariable("MOVARA_AUDIT_FINDINGS_OUT"); !out.isEmpty()) {
        QFile file(out);
        if (file.open(QIODevice::Append)) {
            for (const Finding &finding : found)
                file.write(finding.line().toUtf8() + '\n');
        }
    }
    const QHash<QString, Finding> known = readKnownFindings(kAuditDir + "/known-findings.txt");
    QStringList unknown;
    for (const Finding &finding : found)
        if (!known.contains(finding.key()))
            unknown << finding.line();
    QStringList gone;
    for (const Finding &finding : known) {
        const bool ours = finding.language == shard.language
                          && std::any_of(routes.begin(), routes.end(), [&](const PlannedRoute *route) { return route->name == finding.route; });
        if (ours && !found.contains(finding.key()))
            gone << finding.line();
    }
    unknown.sort();
    gone.sort();
    EXPECT_TRUE(unknown.isEmpty()) << "findings that the known-findings file does not list:\n" << unknown.join('\n').toStdString();
    EXPECT_TRUE(gone.isEmpty()) << "listed findings that no longer occur (take them out of the file):\n"
                                << gone.join('\n').toStdString();
}
