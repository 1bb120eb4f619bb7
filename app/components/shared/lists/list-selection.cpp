#include "components/shared/lists/list-selection.h"

namespace movara {

void ListSelection::toggleAll(const QStringList &rowIds)
{
    if (m_allSelected) {
        clear();
        return;
    }
    m_ids = QSet<QString>(rowIds.begin(), rowIds.end());
    m_allSelected = true;
}

void ListSelection::toggle(const QString &id, qsizetype listSize)
{
    if (!m_ids.remove(id))
        m_ids.insert(id);
    m_allSelected = m_ids.size() == listSize;
}

void ListSelection::clear()
{
    m_ids.clear();
    m_allSelected = false;
}

} // namespace movara
