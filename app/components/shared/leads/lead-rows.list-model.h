#pragma once

#include <QAbstractListModel>

#include <cstdint>
#include <functional>

namespace movara {

/// The shown leads as rows of a list view, each row's item object made only when a view asks for it: a day
/// can bring thousands of leads, and the list draws a dozen.
class LeadRowsListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { LeadRole = Qt::UserRole + 1 };
    /// The row object of a shown position, made or found by the owner, which keeps it.
    using RowAt = std::function<QObject *(int)>;

    explicit LeadRowsListModel(RowAt rowAt, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Shows count rows of the given version of the shown leads; the same count and version change nothing,
    /// so the views keep their rows.
    void show(int count, int64_t version);

private:
    RowAt m_rowAt;
    int m_count = 0;
    int64_t m_version = -1;
};

} // namespace movara
