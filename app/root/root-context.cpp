#include "root-context.h"

#include "auto_router/app-routes.h"
#include "auto_router/routed-page.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "root/services/root-services.h"

#include <QPromise>

namespace movara {

RootContext::RootContext(Frame frame) : m_frame(std::move(frame))
{
    m_services = std::make_unique<RootServices>(*this);
}

RootContext::~RootContext()
{
    // The services go first, then what the installers kept, each in the reverse order of its making.
    m_services.reset();
    while (!m_kept.empty())
        m_kept.pop_back();
}

StackRouter *RootContext::navigator() const
{
    return m_frame.router.navigator();
}

void RootContext::openLink(const QString &address) const
{
    if (m_frame.openLink)
        m_frame.openLink(address);
}

DialogRoutes RootContext::dialogRoutes() const
{
    return m_frame.dialogRoutes ? m_frame.dialogRoutes() : DialogRoutes{};
}

void RootContext::atTeardown(std::function<void()> undo)
{
    m_teardown.push_back(std::move(undo));
}

void RootContext::tearDown()
{
    while (!m_teardown.empty()) {
        const std::function<void()> undo = std::move(m_teardown.back());
        m_teardown.pop_back();
        undo();
    }
}

QFuture<void> RootContext::pushUntilLeft(const PageRouteInfo &route)
{
    auto left = std::make_shared<QPromise<void>>();
    left->start();
    StackRouter *navigator = this->navigator();
    const int below = navigator->depth();
    if (!navigator->push(route)) {
        left->finish();
        return left->future();
    }
    // Settles once the stack is back at the depth it had below the pushed page.
    auto watch = std::make_shared<QMetaObject::Connection>();
    *watch = connect(navigator, &StackRouter::stackChanged, this, [navigator, left, watch, below] {
        if (navigator->depth() > below)
            return;
        disconnect(*watch);
        left->finish();
    });
    return left->future();
}

QFuture<void> RootContext::pushUntilClosed(const PageRouteInfo &route)
{
    StackRouter *navigator = this->navigator();
    RoutedPage *before = navigator->top();
    if (!navigator->push(route) || navigator->top() == before || !navigator->top())
        return QtFuture::makeReadyFuture();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    connect(navigator->top(), &QObject::destroyed, this, [promise] { promise->finish(); });
    return promise->future();
}

} // namespace movara
