#pragma once

#include "components/pages/workout-finish-page/workout-text-fields.view-model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

class AppSettings;
class Workout;

/// The body of the finish dialog: the workout's name and note, the choice to keep set videos (offered only
/// when a set of the workout carries one), and the way to discard the workout instead.
class WorkoutFinishDialogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the finish of the running workout")
    Q_PROPERTY(movara::WorkoutTextFieldsViewModel *fields READ fields CONSTANT)
    Q_PROPERTY(bool showRecordingsOption READ showRecordingsOption CONSTANT)
    Q_PROPERTY(bool storeVideoRecordings READ storeVideoRecordings WRITE setStoreVideoRecordings NOTIFY
                   storeVideoRecordingsChanged)
public:
    WorkoutFinishDialogViewModel(std::function<Workout *()> workout, bool hasCoach, AppSettings &settings,
                                 QObject *parent = nullptr);

    WorkoutTextFieldsViewModel *fields() { return &m_fields; }
    bool showRecordingsOption() const { return m_showRecordingsOption; }
    bool storeVideoRecordings() const;
    /// Stored for the device at once, before the workout is finished.
    void setStoreVideoRecordings(bool store);

    /// "Delete & Discard Workout".
    Q_INVOKABLE void discard() { emit discardRequested(); }

signals:
    void storeVideoRecordingsChanged();
    void discardRequested();

private:
    WorkoutTextFieldsViewModel m_fields;
    AppSettings &m_settings;
    bool m_showRecordingsOption = false;
};

} // namespace movara
