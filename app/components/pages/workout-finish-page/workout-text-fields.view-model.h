#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

class Workout;

/// The name and note of the running workout as its text fields edit them: every change is written into
/// the workout at once, so what was typed survives a closed dialog and is saved with the workout.
class WorkoutTextFieldsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the pages of the running workout")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY changed)
    /// Names the coach when the athlete has one.
    Q_PROPERTY(QString noteHint READ noteHint CONSTANT)
public:
    /// `workout` gives the running workout, or null once there is none.
    WorkoutTextFieldsViewModel(std::function<Workout *()> workout, bool hasCoach, QObject *parent = nullptr);

    QString name() const;
    void setName(const QString &name);
    QString note() const;
    void setNote(const QString &note);
    QString noteHint() const;

signals:
    void changed();

private:
    std::function<Workout *()> m_workout;
    bool m_hasCoach;
};

} // namespace movara
