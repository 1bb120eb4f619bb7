#include "auto_router/routed-page.h"

#include "auto_router/leave-guard.h"
#include "auto_router/page-catalog.h"
#include "auto_router/root-router.h"
#include "auto_router/route-table.h"
#include "auto_router/stack-router.h"
#include "auto_router/view-declarations.h"
#include "utils/logging.h"

#include <algorithm>

namespace movara {

StackRouter *RoutedPage::navigator() const
{
    // The navigator makes its pages as its children.
    return qobject_cast<StackRouter *>(parent());
}

RoutedPage::RoutedPage(StackRouter &navigator, const RouteEntry &entry, RouteData data)
    : QObject(&navigator), m_entry(entry), m_data(std::move(data))
{
    const PageCatalog &catalog = navigator.root().catalog();
    PageSpec spec;
    try {
        spec = catalog.build(m_data);
    } catch (const std::exception &error) {
        m_failure = error.what();
        log().warning("The page of " + m_data.route.toString() + " could not be built: " + m_failure);
        spec = catalog.failurePage(m_data, m_failure);
    }
    m_url = spec.url;
    m_properties = spec.properties;
    // A view model that the builder made for the page belongs to it and goes when the page leaves the stack.
    for (const QVariant &value : std::as_const(m_properties)) {
        if (QObject *object = value.value<QObject *>(); object && !object->parent())
            object->setParent(this);
    }
    if (viewTakesRoutedPage(m_url))
        m_properties.insert(QStringLiteral("routedPage"), QVariant::fromValue<QObject *>(this));
    if (entry.children)
        m_childRouter = new StackRouter(navigator.root(), *entry.children, m_data.pathParams, m_data.matchedPath, this);
    connect(&navigator, &StackRouter::stackChanged, this, &RoutedPage::followStack);
}

void RoutedPage::followStack()
{
    const auto &stack = navigator()->stack();
    const bool covered = !stack.empty() && stack.back() != this && std::find(stack.begin(), stack.end(), this) != stack.end();
    if (covered == m_covered)
        return;
    m_covered = covered;
    emit coveredChanged();
}

RoutedPage::~RoutedPage() = default;

bool RoutedPage::fullscreenDialog() const
{
    return m_entry.fullscreenDialog;
}

bool RoutedPage::interceptsLeave() const
{
    for (const QVariant &value : std::as_const(m_properties)) {
        if (auto *guard = dynamic_cast<LeaveGuard *>(value.value<QObject *>()); guard && guard->interceptLeave())
            return true;
    }
    return false;
}

} // namespace movara
