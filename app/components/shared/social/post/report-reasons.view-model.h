#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

namespace movara {

/// The reasons a post is reported for, each ticked or not; a second tick unticks.
class ReportReasonsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The report dialog receives its reasons.")
    Q_PROPERTY(QStringList reasons READ reasons CONSTANT)
    Q_PROPERTY(QStringList chosen READ chosen NOTIFY chosenChanged)
public:
    explicit ReportReasonsViewModel(QObject *parent = nullptr);

    QStringList reasons() const;
    QStringList chosen() const { return m_chosen; }
    /// In the order they were ticked.
    std::vector<std::string> chosenReasons() const;

    Q_INVOKABLE void toggle(const QString &reason);

signals:
    void chosenChanged();

private:
    QStringList m_chosen;
};

} // namespace movara
