#pragma once

#include "components/shared/social/row-sync.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

namespace movara {

/// The signed-in user's threads, most recently updated first, with the partner each row shows; follows the
/// message threads of the moment. The thread lists and the preview cards list it.
class ThreadPreviewListModel : public social::SyncedListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// The thread shown beside a list and highlighted in it; empty for none.
    Q_PROPERTY(QString selectedThreadId READ selectedThreadId WRITE setSelectedThreadId NOTIFY selectedThreadIdChanged)
    /// A card that shows nothing at all, whether there are threads or not.
    Q_PROPERTY(bool hidden READ hidden WRITE setHidden NOTIFY shownPartChanged)
    /// A card that says there are no conversations yet rather than taking no space.
    Q_PROPERTY(bool showEmptyState READ showEmptyState WRITE setShowEmptyState NOTIFY shownPartChanged)
    Q_PROPERTY(bool showsThreads READ showsThreads NOTIFY shownPartChanged)
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY shownPartChanged)
public:
    enum Role { ThreadIdRole = Qt::UserRole + 1, PartnerUidRole, HasPartnerRole, IsSelectedRole };
    Q_ENUM(Role)

    explicit ThreadPreviewListModel(QObject *parent = nullptr);

    int count() const { return static_cast<int>(m_rows.size()); }
    QString selectedThreadId() const { return m_selectedThreadId; }
    void setSelectedThreadId(const QString &id);
    bool hidden() const { return m_hidden; }
    void setHidden(bool hidden);
    bool showEmptyState() const { return m_showEmptyState; }
    void setShowEmptyState(bool show);
    bool showsThreads() const { return !m_hidden && !m_rows.empty(); }
    bool showsEmptyState() const { return !m_hidden && m_rows.empty() && m_showEmptyState; }

    /// Reads the threads again; the model does so on every change of the threads.
    Q_INVOKABLE void reload();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void selectedThreadIdChanged();
    void shownPartChanged();

private:
    struct Row {
        std::string threadId;
        /// The first participant who is not the signed-in user; empty when there is none.
        std::string partnerUid;
    };

    std::vector<Row> m_rows;
    QString m_selectedThreadId;
    bool m_hidden = false;
    bool m_showEmptyState = false;
};

} // namespace movara
