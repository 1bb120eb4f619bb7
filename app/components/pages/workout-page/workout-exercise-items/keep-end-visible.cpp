#include "components/pages/workout-page/workout-exercise-items/keep-end-visible.h"

#include <QQuickItem>

#include <vector>

namespace movara {

bool keepEndVisible(QQuickItem *item)
{
    if (!item || !item->window())
        return false;
    // Layouts and positioners place their children when polished, which may not have happened yet for a
    // row made in this change: polish from the top down, so that each level places the next.
    std::vector<QQuickItem *> chain;
    for (QQuickItem *up = item; up; up = up->parentItem())
        chain.push_back(up);
    for (auto up = chain.rbegin(); up != chain.rend(); ++up)
        (*up)->ensurePolished();

    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        // QQuickFlickable is private API; its properties are not.
        if (!up->inherits("QQuickFlickable"))
            continue;
        auto *content = up->property("contentItem").value<QQuickItem *>();
        if (!content)
            continue;
        const qreal end = item->mapToItem(content, QPointF(0, item->height())).y();
        const qreal top = up->property("contentY").toReal();
        if (end > top + up->height())
            up->setProperty("contentY", end - up->height());
    }
    return true;
}

} // namespace movara
