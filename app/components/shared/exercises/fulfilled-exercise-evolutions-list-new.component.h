#pragma once

#include "components/shared/exercises/exercise-evolutions.component.h"
#include "models/schedule/sequential-schedule.model.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// An exercise that a fulfilled evolution adds or removes.
class FulfilledEvolutionActionLook {
    Q_GADGET
    QML_VALUE_TYPE(fulfilledEvolutionActionLook)
    /// "Adding" or "Removing".
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    /// Empty: the tile stays empty.
    Q_PROPERTY(QString thumbnail MEMBER thumbnail CONSTANT)
public:
    QString label;
    QString name;
    QString thumbnail;

    bool operator==(const FulfilledEvolutionActionLook &) const = default;
};

/// One evolution the user may apply now: why, and what it changes.
class FulfilledEvolutionLook {
    Q_GADGET
    QML_VALUE_TYPE(fulfilledEvolutionLook)
    /// "Because you can do ...:".
    Q_PROPERTY(QString reason MEMBER reason CONSTANT)
    Q_PROPERTY(QVariantList actions READ actionList CONSTANT)
    Q_PROPERTY(QString evolutionId MEMBER evolutionId CONSTANT)
public:
    QString reason;
    std::vector<FulfilledEvolutionActionLook> actions;
    QString evolutionId;

    QVariantList actionList() const;
};

/// The schedule's evolutions whose conditions are all met and that are not applied yet (an absent applied set
/// counts as empty), in their order; with `idFilter` only those it names. Evolutions without an id are left
/// out. Skipped evolutions stay: a skip only silences the prompt of the moment.
std::vector<ExerciseEvolutionNew> listedFulfilledEvolutions(const Schedule &schedule,
                                                            const std::optional<std::vector<std::string>> &idFilter);
/// What the list shows of one of them; an action whose removed exercise is no longer current shows nothing.
FulfilledEvolutionLook fulfilledEvolutionLook(const ExerciseEvolutionNew &evolution, const Schedule &schedule);

/// The card "Available Program Updates" of a program's fulfilled evolutions, each with "Show Details" (its
/// preview) and "Progress" (apply at once). Empty, the card is not shown at all. The host owns the program,
/// applies evolutions through its own action and calls refresh() when the program changed.
class FulfilledExerciseEvolutionsListNewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("hosts hand out the list of their program")
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(QVariantList evolutions READ evolutionList NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString showDetailsLabel READ showDetailsLabel NOTIFY changed)
    Q_PROPERTY(QString progressLabel READ progressLabel NOTIFY changed)
public:
    /// Applies by id; this list never reverses.
    using Execute = std::function<QFuture<bool>(const std::string &evolutionId)>;

    explicit FulfilledExerciseEvolutionsListNewModel(QObject *parent = nullptr);

    void setSchedule(SchedulePtr schedule);
    const SchedulePtr &schedule() const { return m_schedule; }
    void setIdFilter(std::optional<std::vector<std::string>> ids);
    void setExecute(Execute execute) { m_execute = std::move(execute); }
    /// Where "Show Details" leads; the process's evolution pages when none is set.
    void setPages(IExerciseEvolutionPages *pages) { m_pages = pages; }
    void refresh();

    bool isEmpty() const { return m_looks.empty(); }
    QVariantList evolutionList() const;
    const std::vector<FulfilledEvolutionLook> &looks() const { return m_looks; }
    QString title() const;
    QString showDetailsLabel() const;
    QString progressLabel() const;

    Q_INVOKABLE void showDetails(const QString &evolutionId);
    /// Applies without a preview or a question; the answer is the host's to show.
    Q_INVOKABLE void progress(const QString &evolutionId);

signals:
    void changed();

private:
    SchedulePtr m_schedule;
    std::optional<std::vector<std::string>> m_idFilter;
    Execute m_execute;
    IExerciseEvolutionPages *m_pages = nullptr;
    std::vector<FulfilledEvolutionLook> m_looks;
};

} // namespace movara
