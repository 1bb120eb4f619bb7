#pragma once

#include <QObject>
#include <QStringList>

namespace movara::test_support {

/// What a view test's fakes were asked to do, in order, for the test to read as `done`.
class DoneRecorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList done READ done NOTIFY doneChanged)
public:
    using QObject::QObject;

    QStringList done() const { return m_done; }
    Q_INVOKABLE void clear()
    {
        m_done.clear();
        emit doneChanged();
    }

signals:
    void doneChanged();

protected:
    void record(const QString &what)
    {
        m_done.append(what);
        emit doneChanged();
    }

private:
    QStringList m_done;
};

} // namespace movara::test_support
