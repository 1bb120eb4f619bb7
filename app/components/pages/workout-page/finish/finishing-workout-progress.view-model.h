#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

class WorkoutBloc;

/// What the progress dialog of a finishing workout shows: the step the finish is at and how far it has
/// come, from the workout state holder.
class FinishingWorkoutProgressViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the finish's progress dialog")
    Q_PROPERTY(QString messageText READ messageText NOTIFY changed)
    Q_PROPERTY(bool indeterminate READ indeterminate NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString hintText READ hintText CONSTANT)
public:
    explicit FinishingWorkoutProgressViewModel(WorkoutBloc &bloc, QObject *parent = nullptr);

    /// The finish's current step, or the loading text while it names none.
    QString messageText() const;
    /// The bar runs without an end while the finish gives no fraction.
    bool indeterminate() const;
    double progress() const;
    /// Asks the athlete to keep the app open while the recordings go up.
    QString hintText() const;

signals:
    void changed();

private:
    QPointer<WorkoutBloc> m_bloc;
};

} // namespace movara
