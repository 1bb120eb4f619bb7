#pragma once

#include "components/shared/exercises/exercise-handle.h"
#include "components/shared/exercises/exercise-view-actions.h"
#include "models/content/routine-workout/exercises/exercise-meta/base-exercise.model.h"
#include "blocs/schedule.state.h"
#include "models/schedule/schedule.model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace movara {

/// The bundled picture of a progression that has no animated thumbnail.
QUrl progressionPlaceholderImage();

/// The progress pill of one progression: its share of the goal journey step, as the pill draws it.
class JourneyStatusPill {
    Q_GADGET
    QML_VALUE_TYPE(journeyStatusPill)
    Q_PROPERTY(bool visible MEMBER visible CONSTANT)
    /// The filled share of the bar, 0 to 1.
    Q_PROPERTY(double fill MEMBER fill CONSTANT)
    /// Mastered: the bar is drawn in the success colour.
    Q_PROPERTY(bool complete MEMBER complete CONSTANT)
    /// "99%", "125%".
    Q_PROPERTY(QString text MEMBER text CONSTANT)
public:
    bool visible = false;
    double fill = 0;
    bool complete = false;
    QString text;

    /// The pill of a progress; none at or below 0.
    static JourneyStatusPill of(std::optional<double> progress);
    bool operator==(const JourneyStatusPill &) const = default;
};

/// One row of the progression list, every text ready.
class ProgressionItemLook {
    Q_GADGET
    QML_VALUE_TYPE(progressionItemLook)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    /// Empty: no path line.
    Q_PROPERTY(QString path MEMBER path CONSTANT)
    /// Empty: no prescription line.
    Q_PROPERTY(QString prescription MEMBER prescription CONSTANT)
    Q_PROPERTY(QString hint MEMBER hint CONSTANT)
    /// The equipment this progression needs beyond the exercise's main equipment.
    Q_PROPERTY(QStringList equipmentChips MEMBER equipmentChips CONSTANT)
    Q_PROPERTY(QUrl thumbnail MEMBER thumbnail CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)
    Q_PROPERTY(bool showTutor MEMBER showTutor CONSTANT)
    Q_PROPERTY(movara::JourneyStatusPill pill MEMBER pill CONSTANT)
public:
    QString id;
    QString name;
    QString path;
    QString prescription;
    QString hint;
    QStringList equipmentChips;
    QUrl thumbnail;
    bool selected = false;
    bool showTutor = false;
    JourneyStatusPill pill;

    bool operator==(const ProgressionItemLook &) const = default;
};

/// The whole progression list of one exercise.
class ProgressionSelectionLook {
    Q_GADGET
    QML_VALUE_TYPE(progressionSelectionLook)
    /// False: the view shows nothing at all.
    Q_PROPERTY(bool visible MEMBER visible CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    /// How to choose; empty when there is nothing to explain.
    Q_PROPERTY(QString headerText MEMBER headerText CONSTANT)
    /// ProgressionItemLook values in list order.
    Q_PROPERTY(QVariantList items READ itemList CONSTANT)
public:
    bool visible = false;
    QString title;
    QString headerText;
    std::vector<ProgressionItemLook> items;

    QVariantList itemList() const;
};

/// The progress the athlete has made with a progression of the exercise in the personal program's goal
/// journey; none when the journey, its step or the progression's step is missing.
template <typename Family>
std::optional<double> journeyExerciseStatusProgress(const BaseExercise<Family> &exercise, const std::string &progressionId,
                                                    const Schedule *personalProgram);

/// The list of the exercise's progressions with `selectedProgressionId` highlighted (none for an empty id).
/// `personalProgram` is the personal program as the schedule cache holds it, null when it holds none.
template <typename Family>
ProgressionSelectionLook progressionSelection(BaseExercise<Family> &exercise, const std::string &selectedProgressionId,
                                              const Schedule *personalProgram);

/// Lists the progressions of one exercise so that the athlete can pick one; reports each tap and decides
/// nothing about it. The progress pills read the personal program from the schedule cache whenever the
/// list is built again.
class ProgressionSelectionViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::ExerciseHandle exercise READ exercise WRITE setExercise NOTIFY lookChanged)
    Q_PROPERTY(QString selectedProgressionId READ selectedProgressionId WRITE setSelectedProgressionId NOTIFY lookChanged)
    Q_PROPERTY(movara::ExerciseViewActions *actions READ actions WRITE setActions NOTIFY actionsChanged)
    Q_PROPERTY(movara::ProgressionSelectionLook look READ look NOTIFY lookChanged)
public:
    using PersonalProgram = std::function<SchedulePtr()>;

    explicit ProgressionSelectionViewModel(QObject *parent = nullptr);
    /// The personal program as the process's schedule cache holds it (none with the relational back end).
    static SchedulePtr cachedPersonalProgram();

    ExerciseHandle exercise() const { return m_exercise; }
    void setExercise(const ExerciseHandle &exercise);
    QString selectedProgressionId() const { return m_selectedProgressionId; }
    void setSelectedProgressionId(const QString &id);
    ExerciseViewActions *actions() const { return m_actions; }
    void setActions(ExerciseViewActions *actions);
    ProgressionSelectionLook look() const { return m_look; }

    void setPersonalProgram(PersonalProgram personalProgram);

    /// Builds the list again, reading the personal program anew.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void select(const QString &progressionId) { emit progressionSelected(progressionId); }
    Q_INVOKABLE void openPrescriptionExplanation();
    Q_INVOKABLE void openTutor(const QString &progressionId);

signals:
    void lookChanged();
    void actionsChanged();
    void progressionSelected(const QString &progressionId);

private:
    ExerciseHandle m_exercise;
    QString m_selectedProgressionId;
    QPointer<ExerciseViewActions> m_actions;
    PersonalProgram m_personalProgram;
    ProgressionSelectionLook m_look;
};

} // namespace movara
