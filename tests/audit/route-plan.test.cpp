// The page audit's plan opens every route of the route table, each in the edition whose table has it: a route that
// the table gains without a line in the plan fails here, before any App is started.

#include "audit-plan.h"

#include "app/auto_router/router-fixture.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

void collectNames(const RouteTable &table, QSet<QString> &names)
{
    for (const RouteEntry &entry : table.routes) {
        names.insert(QString::fromStdString(entry.routeName));
        if (entry.children)
            collectNames(*entry.children, names);
    }
}

QSet<QString> routeNames(bool coaching, MovaraAppId edition)
{
    AppTableFixture fixture(coaching, edition);
    QSet<QString> names;
    collectNames(fixture.table(), names);
    return names;
}

/// The table that a plan line's edition runs with: this build's, or a partner edition's without the coaching platform.
QSet<QString> tableOf(const QString &edition)
{
    if (edition == QLatin1String("HOLMGARD"))
        return routeNames(false, MovaraAppId::HOLMGARD);
    if (edition == QLatin1String("RAVELIN"))
        return routeNames(false, MovaraAppId::RAVELIN);
    return routeNames(true, MovaraAppId::MOVARA);
}

} // namespace

TEST(PageAuditPlan, OpensEveryRouteOfTheTableInAnEditionThatHasIt)
{
    QString error;
    const AuditPlan plan = AuditPlan::read(QStringLiteral(MOVARA_SOURCE_DIR "/tests/audit/route-plan.txt"), error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QSet<QString> planned;
    for (const PlannedRoute &route : plan.routes) {
        EXPECT_TRUE(tableOf(route.edition).contains(route.name))
            << "line " << route.line << ": the table of " << (route.edition.isEmpty() ? "this build" : route.edition.toStdString())
            << " has no route " << route.name.toStdString();
        planned.insert(route.name);
    }
    QSet<QString> every = routeNames(true, MovaraAppId::MOVARA);
    every.unite(routeNames(false, MovaraAppId::RAVELIN)).unite(routeNames(false, MovaraAppId::HOLMGARD));
    QStringList unplanned = (every - planned).values();
    unplanned.sort();
    EXPECT_TRUE(unplanned.isEmpty()) << "routes that the plan does not open: " << unplanned.join(' ').toStdString();
}
