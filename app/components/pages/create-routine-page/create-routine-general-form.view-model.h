#pragma once

#include "components/pages/create-routine-page/routine-availability-settings.view-model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace movara {

class Routine;
class SingleFileInputViewModel;

/// The routine editor's general tab: name, workout type, circuit rounds, availability, description and
/// thumbnail, each written straight into the edited routine. Its validators take part in the editor's
/// validation; the rounds field keeps its text, which may not be a number.
class CreateRoutineGeneralFormViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the routine editor page.")
    Q_MOC_INCLUDE("components/shared/media/single-file-input.view-model.h")
    Q_PROPERTY(QString name READ name NOTIFY rebuilt)
    Q_PROPERTY(QString description READ description NOTIFY rebuilt)
    Q_PROPERTY(QString workoutType READ workoutType NOTIFY changed)
    Q_PROPERTY(bool isCircuit READ isCircuit NOTIFY changed)
    Q_PROPERTY(QString roundsText READ roundsText NOTIFY roundsTextChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString roundsError READ roundsError NOTIFY errorsChanged)
    Q_PROPERTY(bool showAvailability READ showAvailability CONSTANT)
    Q_PROPERTY(movara::RoutineAvailabilitySettingsViewModel *availability READ availability CONSTANT)
    Q_PROPERTY(movara::SingleFileInputViewModel *thumbnail READ thumbnail CONSTANT)
public:
    struct Options {
        /// A coach on the coaching platform sets the availability.
        bool showAvailability = false;
        RoutineAvailabilitySettingsViewModel::PickUsers pickUsers;
        /// Makes the thumbnail input; a plain one without.
        std::function<SingleFileInputViewModel *(QObject *parent)> makeFileInput;
    };

    CreateRoutineGeneralFormViewModel(std::shared_ptr<Routine> routine, Options options, QObject *parent = nullptr);
    ~CreateRoutineGeneralFormViewModel() override;

    QString name() const;
    QString description() const;
    QString workoutType() const;
    bool isCircuit() const;
    QString roundsText() const { return m_roundsText; }
    QString nameError() const { return m_nameError; }
    QString roundsError() const { return m_roundsError; }
    bool showAvailability() const { return m_options.showAvailability; }
    RoutineAvailabilitySettingsViewModel *availability() const { return m_availability; }
    SingleFileInputViewModel *thumbnail() const { return m_thumbnail; }
    const std::shared_ptr<Routine> &routine() const { return m_routine; }

    Q_INVOKABLE void setName(const QString &text);
    /// An empty choice is "SETS_AND_REPS".
    Q_INVOKABLE void setWorkoutType(const QString &type);
    Q_INVOKABLE void setRoundsText(const QString &text);
    Q_INVOKABLE void setDescription(const QString &text);
    /// Shows the errors of the fields; false when one is invalid.
    Q_INVOKABLE bool validate();

    /// The validators, as the fields' texts see them.
    static QString nameErrorFor(const QString &name);
    static QString roundsErrorFor(const QString &text);

signals:
    /// The fields take their texts from the routine again.
    void rebuilt();
    void changed();
    void roundsTextChanged();
    void errorsChanged();

private:
    std::shared_ptr<Routine> m_routine;
    Options m_options;
    QString m_roundsText;
    QString m_nameError;
    QString m_roundsError;
    RoutineAvailabilitySettingsViewModel *m_availability = nullptr;
    SingleFileInputViewModel *m_thumbnail = nullptr;
};

} // namespace movara
