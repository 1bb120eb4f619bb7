#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movara::coaching {

/// A table's refresh counter: every bump makes the lists that follow it load their first page again.
class RefreshCounter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page whose tables follow it.")
    Q_PROPERTY(int value READ value NOTIFY bumped)
public:
    using QObject::QObject;

    int value() const { return m_value; }
    Q_INVOKABLE void bump()
    {
        ++m_value;
        emit bumped();
    }

signals:
    void bumped();

private:
    int m_value = 0;
};

} // namespace movara::coaching
