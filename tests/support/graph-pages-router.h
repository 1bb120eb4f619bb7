#pragma once

#include "auto_router/page-catalog.h"
#include "auto_router/root-router.h"
#include "auto_router/routed-page.h"
#include "auto_router/stack-router.h"

#include <QUrl>

#include <memory>
#include <string>

namespace movara::test_support {

/// A router for the graph pages' tests: a host page at "/", the evolution tree and goal journey routes,
/// and the exercise page. Every page that the test does not add shows `standIn`, given its route's name.
class GraphPagesRouter {
public:
    explicit GraphPagesRouter(const QUrl &standIn)
        : m_catalog([standIn](const RouteData &data) { return PageSpec{standIn, {{QStringLiteral("routeName"), QString::fromStdString(data.route.routeName)}}}; },
                    [standIn](const RouteData &, const std::string &) { return PageSpec{standIn, {{QStringLiteral("routeName"), QStringLiteral("failure")}}}; })
    {
        RouteTable table;
        for (const auto &[path, name] : {std::pair{"/", "HostRoute"}, {"/evolutions/tree", "EvolutionTreeGraphRoute"},
                                         {"/evolutions/goal-journey", "GoalJourneyGraphRoute"},
                                         {"/content/exercises/:id", "PresetRoute"}}) {
            RouteEntry entry;
            entry.path = path;
            entry.routeName = name;
            table.routes.push_back(entry);
        }
        m_router = std::make_unique<RootRouter>(std::move(table), m_catalog);
        m_router->navigate(std::string("/"));
    }

    PageCatalog &catalog() { return m_catalog; }
    StackRouter *navigator() const { return m_router->navigator(); }
    /// The view model of the top page, for a page that has one.
    QObject *topModel() const
    {
        const RoutedPage *top = navigator()->top();
        return top ? top->properties().value(QStringLiteral("model")).value<QObject *>() : nullptr;
    }
    std::string topRouteName() const { return navigator()->currentRouteName().toStdString(); }

private:
    PageCatalog m_catalog;
    std::unique_ptr<RootRouter> m_router;
};

} // namespace movara::test_support
