#pragma once

#include "components/shared/exercises/exercise-evolutions.component.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// Stands where the evolution preview page will stand until the routine page's last views are built:
/// names that page, lists what the evolution adds and removes, and runs its execute action.
class EvolutionPreviewStandInViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by the evolution pages")
    Q_PROPERTY(QString pageName READ pageName CONSTANT)
    Q_PROPERTY(QString summary READ summary CONSTANT)
    Q_PROPERTY(QString actionText READ actionText CONSTANT)
    Q_PROPERTY(bool canExecute READ canExecute CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    /// Without `execute` the page only names itself.
    EvolutionPreviewStandInViewModel(const ExerciseEvolutionNew *evolution, bool reverse, ApplyEvolution execute,
                                     QObject *parent = nullptr);

    QString pageName() const;
    QString summary() const { return m_summary; }
    QString actionText() const;
    bool canExecute() const { return static_cast<bool>(m_execute); }
    bool busy() const { return m_busy; }

    /// Runs the execute action and closes once it has answered.
    Q_INVOKABLE void execute();
    Q_INVOKABLE void back();

signals:
    void busyChanged();
    void closed();

private:
    std::string m_evolutionId;
    bool m_reverse = false;
    ApplyEvolution m_execute;
    QString m_summary;
    bool m_busy = false;
};

} // namespace movara
