#include "components/shared/lists/list-row-picture-keeper.h"

#include "components/shared/lists/list-row-part.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>

namespace movara {

ListRowPictureKeeper::ListRowPictureKeeper(QObject *owner) : m_owner(owner) {}

void ListRowPictureKeeper::keep(QQmlComponent *component, const QUrl &address, const QSize &size)
{
    if (address.isEmpty() || !component)
        return;
    const auto known = std::find_if(m_kept.begin(), m_kept.end(),
                                    [&](const Kept &kept) { return kept.size == size && kept.address == address; });
    if (known != m_kept.end()) {
        std::rotate(known, known + 1, m_kept.end());
        return;
    }
    QQmlEngine *engine = qmlEngine(m_owner);
    // Made in the engine's own context, which outlives the row that showed the picture first; read with the
    // rows' options, so that it holds the very picture the rows find in the cache.
    QQuickItem *holder = engine ? ListRowPart::beginItem(component, engine->rootContext(), "ListRowPictureKeeper") : nullptr;
    if (!holder)
        return;
    holder->setParent(m_owner);
    holder->setProperty("source", address);
    holder->setProperty("sourceSize", size);
    component->completeCreate();
    if (int(m_kept.size()) >= kCapacity) {
        delete m_kept.front().holder.data();
        m_kept.erase(m_kept.begin());
    }
    m_kept.push_back({address, size, holder});
}

QList<QUrl> ListRowPictureKeeper::keptAddresses() const
{
    QList<QUrl> addresses;
    for (const Kept &kept : m_kept)
        addresses << kept.address;
    return addresses;
}

} // namespace movara
