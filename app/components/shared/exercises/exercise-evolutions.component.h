#pragma once

#include "blocs/routine-page.state.h"
#include "components/shared/exercises/exercise-handle.h"
#include "models/content/routine-workout/exercises/exercise-evolution/exercise-evolution.model.h"
#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-new.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/evolution-category.model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>
#include <vector>

namespace movara {

/// Applies an evolution of the newer scheme by id, forwards or in reverse; answers whether the program was
/// rebuilt.
using ApplyEvolution = std::function<QFuture<bool>(const std::string &evolutionId, bool reverse)>;

/// The callback that applies through the page state `find` answers when it runs, not the one there was when
/// the callback was made: the page may have been rebuilt since. False without a page state.
template <typename Find> ApplyEvolution evolutionApplyCallback(Find find)
{
    return [find](const std::string &evolutionId, bool reverse) -> QFuture<bool> {
        auto *state = find();
        return state ? state->executeEvolutionNew(evolutionId, reverse) : QtFuture::makeReadyFuture(false);
    };
}

/// The looks of an evolution view as the list QML reads.
template <typename T> QVariantList evolutionLooks(const std::vector<T> &looks)
{
    QVariantList list;
    for (const T &look : looks)
        list.append(QVariant::fromValue(look));
    return list;
}

/// The pages the evolution previews open: the preview of an evolution (forwards or to undo it), the
/// preview of a newer-scheme evolution, and the evolution tree of a journey category.
class IExerciseEvolutionPages {
public:
    virtual ~IExerciseEvolutionPages() = default;
    /// The older scheme's preview reads and applies through the routine page that opened it.
    virtual void openExerciseEvolutionPreviewPage(const ExerciseEvolution &evolution, const BaseExerciseRoutine &exercise,
                                                  RoutinePageState &calling, bool reverse) = 0;
    virtual void openExerciseEvolutionPreviewPageNew(const ExerciseEvolutionNew &evolution, ApplyEvolution apply,
                                                     const SchedulePtr &schedule) = 0;
    virtual void openEvolutionTreeGraph(const EvolutionCategory &category, const SchedulePtr &schedule,
                                        ApplyEvolution apply) = 0;
};

/// A button of an evolution view: its text, whether it can be pressed, and the evolution it is for.
class EvolutionButtonLook {
    Q_GADGET
    QML_VALUE_TYPE(evolutionButtonLook)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT)
    /// The position of the evolution in the list it comes from.
    Q_PROPERTY(int evolutionIndex MEMBER evolutionIndex CONSTANT)
public:
    QString label;
    bool enabled = false;
    int evolutionIndex = -1;

    bool operator==(const EvolutionButtonLook &) const = default;
};

/// The card of an exercise that is not part of the workout yet.
class UnlockExerciseEvolutionLook {
    Q_GADGET
    QML_VALUE_TYPE(unlockExerciseEvolutionLook)
    Q_PROPERTY(bool visible MEMBER visible CONSTANT)
    Q_PROPERTY(QString recommendation MEMBER recommendation CONSTANT)
    /// EvolutionButtonLook values: one per "unlock" action.
    Q_PROPERTY(QVariantList buttons READ buttonList CONSTANT)
public:
    bool visible = false;
    QString recommendation;
    std::vector<EvolutionButtonLook> buttons;

    QVariantList buttonList() const;
};

/// An exercise that an older-scheme evolution adds.
class UpcomingEvolutionItemLook {
    Q_GADGET
    QML_VALUE_TYPE(upcomingEvolutionItemLook)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    /// "3 Sets"; empty without a set count.
    Q_PROPERTY(QString setsLine MEMBER setsLine CONSTANT)
    Q_PROPERTY(QString condition MEMBER condition CONSTANT)
    /// Empty: the tile stays empty.
    Q_PROPERTY(QString thumbnail MEMBER thumbnail CONSTANT)
public:
    QString name;
    QString setsLine;
    QString condition;
    QString thumbnail;

    bool operator==(const UpcomingEvolutionItemLook &) const = default;
};

/// One older-scheme evolution in "Upcoming Exercises": what it adds and its preview button.
class UpcomingEvolutionBlockLook {
    Q_GADGET
    QML_VALUE_TYPE(upcomingEvolutionBlockLook)
    Q_PROPERTY(QVariantList items READ itemList CONSTANT)
    Q_PROPERTY(movara::EvolutionButtonLook preview MEMBER preview CONSTANT)
public:
    std::vector<UpcomingEvolutionItemLook> items;
    EvolutionButtonLook preview;

    QVariantList itemList() const;
};

class UpcomingExerciseEvolutionLook {
    Q_GADGET
    QML_VALUE_TYPE(upcomingExerciseEvolutionLook)
    Q_PROPERTY(bool visible MEMBER visible CONSTANT)
    Q_PROPERTY(QVariantList blocks READ blockList CONSTANT)
public:
    bool visible = false;
    std::vector<UpcomingEvolutionBlockLook> blocks;

    QVariantList blockList() const;
};

/// One newer-scheme evolution in "Upcoming Changes": its sentence, the names it adds and its buttons.
class UpcomingEvolutionNewBlockLook {
    Q_GADGET
    QML_VALUE_TYPE(upcomingEvolutionNewBlockLook)
    Q_PROPERTY(QString sentence MEMBER sentence CONSTANT)
    /// The added names, each followed by its separator ("A, ", "B, and ", "C").
    Q_PROPERTY(QStringList names MEMBER names CONSTANT)
    /// The sentence, a space and the bold names as one rich-text paragraph.
    Q_PROPERTY(QString paragraph READ paragraph CONSTANT)
    Q_PROPERTY(bool showJourney MEMBER showJourney CONSTANT)
    Q_PROPERTY(QString journeyLabel MEMBER journeyLabel CONSTANT)
    Q_PROPERTY(QString previewLabel MEMBER previewLabel CONSTANT)
    Q_PROPERTY(int evolutionIndex MEMBER evolutionIndex CONSTANT)
public:
    QString sentence;
    QStringList names;
    bool showJourney = false;
    QString journeyLabel;
    QString previewLabel;
    int evolutionIndex = -1;
    /// The category the journey button opens.
    int categoryIndex = -1;

    /// The sentence and the names as plain text.
    QString plainText() const;
    QString paragraph() const;
};

class UpcomingExerciseEvolutionNewLook {
    Q_GADGET
    QML_VALUE_TYPE(upcomingExerciseEvolutionNewLook)
    Q_PROPERTY(bool visible MEMBER visible CONSTANT)
    Q_PROPERTY(QVariantList blocks READ blockList CONSTANT)
public:
    bool visible = false;
    std::vector<UpcomingEvolutionNewBlockLook> blocks;

    QVariantList blockList() const;
};

/// The "Regress to" link of an exercise that an evolution brought into the routine.
class ReverseEvolutionLook {
    Q_GADGET
    QML_VALUE_TYPE(reverseEvolutionLook)
    Q_PROPERTY(bool visible MEMBER visible CONSTANT)
    Q_PROPERTY(movara::EvolutionButtonLook button MEMBER button CONSTANT)
public:
    bool visible = false;
    EvolutionButtonLook button;
};

/// What the page state gives the evolution views: whether it has a routine, and its program.
struct EvolutionPageContext {
    bool hasRoutine = false;
    const Schedule *schedule = nullptr;
    /// The routine page's preview mode.
    bool isPreview = false;
};

/// The separator after the name at `index` of `count` names: none after the last, ", and " after the
/// second-to-last, ", " after every other.
std::string evolutionNamesSeparator(size_t index, size_t count);

UnlockExerciseEvolutionLook unlockExerciseEvolution(const BaseExerciseRoutine &exercise, const EvolutionPageContext &page);
UpcomingExerciseEvolutionLook upcomingExerciseEvolution(const BaseExerciseRoutine &exercise, const EvolutionPageContext &page);
/// The newer scheme has no preview mode: its buttons stay enabled.
UpcomingExerciseEvolutionNewLook upcomingExerciseEvolutionNew(const BaseExerciseRoutine &exercise,
                                                              const EvolutionPageContext &page);
ReverseEvolutionLook reverseEvolution(const BaseExerciseRoutine &exercise, const EvolutionPageContext &page);

/// The evolution views of one routine exercise: the unlock card, "Upcoming Exercises", "Upcoming Changes"
/// and the regress link. They read the routine page state and follow its changes; buttons open the
/// evolution pages, whose apply callbacks reach the page state set here at the time they run.
class ExerciseEvolutionsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::ExerciseHandle exercise READ exercise WRITE setExercise NOTIFY looksChanged)
    Q_PROPERTY(bool isPreview READ isPreview WRITE setIsPreview NOTIFY looksChanged)
    /// The routine page's state (a RoutinePageState).
    Q_PROPERTY(QObject *pageState READ pageStateObject WRITE setPageStateObject NOTIFY looksChanged)
    Q_PROPERTY(movara::UnlockExerciseEvolutionLook unlock READ unlock NOTIFY looksChanged)
    Q_PROPERTY(movara::UpcomingExerciseEvolutionLook upcoming READ upcoming NOTIFY looksChanged)
    Q_PROPERTY(movara::UpcomingExerciseEvolutionNewLook upcomingNew READ upcomingNew NOTIFY looksChanged)
    Q_PROPERTY(movara::ReverseEvolutionLook reverse READ reverse NOTIFY looksChanged)
public:
    explicit ExerciseEvolutionsViewModel(QObject *parent = nullptr);

    ExerciseHandle exercise() const { return m_exercise; }
    void setExercise(const ExerciseHandle &exercise);
    bool isPreview() const { return m_isPreview; }
    void setIsPreview(bool preview);
    RoutinePageState *pageState() const { return m_pageState; }
    void setPageState(RoutinePageState *state);
    QObject *pageStateObject() const { return m_pageState; }
    void setPageStateObject(QObject *state) { setPageState(qobject_cast<RoutinePageState *>(state)); }
    /// Where the buttons lead; the process's pages when none is set.
    void setPages(IExerciseEvolutionPages *pages) { m_pages = pages; }
    static void installPages(IExerciseEvolutionPages *pages);
    /// The process's pages; none before they are installed.
    static IExerciseEvolutionPages *installedPages();

    UnlockExerciseEvolutionLook unlock() const { return m_unlock; }
    UpcomingExerciseEvolutionLook upcoming() const { return m_upcoming; }
    UpcomingExerciseEvolutionNewLook upcomingNew() const { return m_upcomingNew; }
    ReverseEvolutionLook reverse() const { return m_reverse; }

    /// Include Now / Override & Include Now, and Show Preview: the evolution's preview, forwards.
    Q_INVOKABLE void openEvolutionPreview(int evolutionIndex);
    Q_INVOKABLE void openEvolutionPreviewNew(int evolutionIndex);
    Q_INVOKABLE void openJourney(int evolutionIndex);
    Q_INVOKABLE void regress();

    /// Applies through the page state set when it runs.
    ApplyEvolution applyCallback() const;

signals:
    void looksChanged();

private:
    void rebuild();
    BaseExerciseRoutine *base() const;
    IExerciseEvolutionPages *pages() const;

    ExerciseHandle m_exercise;
    bool m_isPreview = false;
    QPointer<RoutinePageState> m_pageState;
    QMetaObject::Connection m_pageStateChanges;
    IExerciseEvolutionPages *m_pages = nullptr;
    UnlockExerciseEvolutionLook m_unlock;
    UpcomingExerciseEvolutionLook m_upcoming;
    UpcomingExerciseEvolutionNewLook m_upcomingNew;
    ReverseEvolutionLook m_reverse;
};

} // namespace movara
