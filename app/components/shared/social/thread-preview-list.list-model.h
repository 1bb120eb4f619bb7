#pragma once

#include "components/shared/social/row-sync.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <limits>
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
    /// How far down from the list's top its rows must reach: the view's shown part and what it makes ahead.
    /// Infinite (the default) lists every thread; a finite reach lists the leading threads whose rows, each at
    /// least `leastRowHeight` high, fill it, and more as it grows. Rows once listed stay while the model lives,
    /// so that the rows above the shown part keep the heights they were laid out with.
    Q_PROPERTY(qreal reach READ reach WRITE setReach NOTIFY reachChanged)
    Q_PROPERTY(qreal leastRowHeight READ leastRowHeight WRITE setLeastRowHeight NOTIFY reachChanged)
public:
    enum Role { ThreadIdRole = Qt::UserRole + 1, PartnerUidRole, HasPartnerRole, IsSelectedRole };
    Q_ENUM(Role)

    explicit ThreadPreviewListModel(QObject *parent = nullptr);

    /// Every thread, listed or not yet.
    int count() const { return static_cast<int>(m_threads.size()); }
    QString selectedThreadId() const { return m_selectedThreadId; }
    void setSelectedThreadId(const QString &id);
    bool hidden() const { return m_hidden; }
    void setHidden(bool hidden);
    bool showEmptyState() const { return m_showEmptyState; }
    void setShowEmptyState(bool show);
    bool showsThreads() const { return !m_hidden && !m_threads.empty(); }
    bool showsEmptyState() const { return !m_hidden && m_threads.empty() && m_showEmptyState; }
    qreal reach() const { return m_reach; }
    void setReach(qreal reach);
    qreal leastRowHeight() const { return m_leastRowHeight; }
    void setLeastRowHeight(qreal height);

    /// Reads the threads again; the model does so on every change of the threads.
    Q_INVOKABLE void reload();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void selectedThreadIdChanged();
    void shownPartChanged();
    void reachChanged();

private:
    struct Row {
        std::string threadId;
        /// The first participant who is not the signed-in user; empty when there is none.
        std::string partnerUid;
    };

    /// Works out how many leading threads the reach asks for; true when that changed.
    bool updateListed();
    /// Brings the listed rows to that many leading threads.
    void listRows();

    /// Every thread, in the list's order.
    std::vector<Row> m_threads;
    /// The leading threads that are listed as the model's rows.
    std::vector<Row> m_rows;
    qreal m_reach = std::numeric_limits<qreal>::infinity();
    qreal m_leastRowHeight = 0;
    /// How many leading threads are listed; only grows once a finite reach is set.
    std::size_t m_listed = std::numeric_limits<std::size_t>::max();
    bool m_reachSet = false;
    QString m_selectedThreadId;
    bool m_hidden = false;
    bool m_showEmptyState = false;
};

} // namespace movara
