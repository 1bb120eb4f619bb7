#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The number of messages the signed-in user has not read in any thread (messages, not threads), asked for
/// again on every change of the threads, which count again only what changed; an answer that a newer one
/// overtook is dropped.
class AllUnreadMessagesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// Nothing is shown while the first answer is pending or the count is 0.
    Q_PROPERTY(bool shown READ shown NOTIFY countChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY countChanged)
public:
    explicit AllUnreadMessagesModel(QObject *parent = nullptr);

    int count() const { return m_count; }
    bool shown() const { return m_count > 0; }
    QString countText() const { return QString::number(m_count); }

    Q_INVOKABLE void reload();

signals:
    void countChanged();

private:
    int m_count = 0;
    int m_generation = 0;
};

} // namespace movara
