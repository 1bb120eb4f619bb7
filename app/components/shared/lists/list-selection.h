#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace movara {

/// The selected identifiers of a list view and whether "select all" is ticked.
class ListSelection {
public:
    explicit ListSelection(QSet<QString> initial = {}) : m_ids(std::move(initial)) {}

    const QSet<QString> &ids() const { return m_ids; }
    bool allSelected() const { return m_allSelected; }
    int count() const { return int(m_ids.size()); }

    /// Clears a full selection, or selects exactly the given rows.
    void toggleAll(const QStringList &rowIds);
    /// Flips one identifier; all are selected when as many are selected as the list holds.
    void toggle(const QString &id, qsizetype listSize);
    void clear();

private:
    QSet<QString> m_ids;
    bool m_allSelected = false;
};

} // namespace movara
