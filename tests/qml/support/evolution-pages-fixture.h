#pragma once

#include "auto_router/client-routes.h"
#include "components/pages/goal-journey-graph-page/evolution-graph.pages.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "components/shared/exercises/exercise-evolutions.component.h"
#include "components/shared/exercises/fulfilled-exercise-evolutions-list-new.component.h"
#include "support/graph-pages-router.h"
#include "routine-page-fixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>
#include <memory>

namespace movara::test_support {

/// The evolution pages of the routine pages' evolution views for the view tests: the real tree and journey
/// pages on a navigator of their own (`navigator()`, every other page `standInPage`) and the real previews on
/// `stack`, with the tree's callback replaced by a fake that marks the evolution applied (or not) in the
/// program and records "apply e1" or "reverse e1". Exercise pages are recorded ("tutor a") and opened.
class EvolutionPagesFixture : public QObject, public IExerciseEvolutionPages {
    Q_OBJECT
    Q_PROPERTY(movara::DialogStack *stack MEMBER m_stack)
    Q_PROPERTY(QUrl standInPage MEMBER m_standInPage)
    /// Where an older-scheme preview's rows get their routine page; unset, the rows show their cards.
    Q_PROPERTY(movara::test_support::RoutinePageFixture *routinePages MEMBER m_routinePages)
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    explicit EvolutionPagesFixture(QObject *parent = nullptr) : QObject(parent)
    {
        ExerciseEvolutionsViewModel::installPages(this);
    }
    ~EvolutionPagesFixture() override { ExerciseEvolutionsViewModel::installPages(nullptr); }

    QStringList calls() const { return m_calls; }
    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    void openExerciseEvolutionPreviewPage(const ExerciseEvolution &evolution, const BaseExerciseRoutine &exercise,
                                          RoutinePageState &calling, bool reverse) override
    {
        pages().openExerciseEvolutionPreviewPage(evolution, exercise, calling, reverse);
    }
    void openExerciseEvolutionPreviewPageNew(const ExerciseEvolutionNew &evolution, ApplyEvolution apply,
                                             const SchedulePtr &schedule) override
    {
        pages().openExerciseEvolutionPreviewPageNew(evolution, std::move(apply), schedule);
    }
    void openEvolutionTreeGraph(const EvolutionCategory &category, const SchedulePtr &schedule, ApplyEvolution) override
    {
        record(QStringLiteral("tree ") + QString::fromStdString(category.name.value_or("")));
        pages().openEvolutionTreeGraph(category, schedule, fakeApply(schedule));
    }

    /// The tree of the program's category at `categoryIndex`; without a callback it is read-only.
    Q_INVOKABLE void openTree(const QVariantMap &programJson, int categoryIndex, bool withCallback)
    {
        const SchedulePtr schedule = SequentialSchedule::fromJson(toJson(programJson));
        const EvolutionCategory category = (*schedule->evolutionCategories)[static_cast<size_t>(categoryIndex)];
        pages().openEvolutionTreeGraph(category, schedule, withCallback ? fakeApply(schedule) : ApplyEvolution());
    }
    /// The newer scheme's preview of the program's evolution at `index`, whose action records the call and
    /// answers `applies`.
    Q_INVOKABLE void openPreviewNew(const QVariantMap &programJson, int index, bool reverse, bool applies)
    {
        const SchedulePtr schedule = SequentialSchedule::fromJson(toJson(programJson));
        m_lastSchedule = schedule;
        pages().openEvolutionPreview((*schedule->evolutions)[static_cast<size_t>(index)], schedule, reverse,
                                     recordingApply(applies));
    }
    /// The program's list of updates, applying through the same recording action.
    Q_INVOKABLE QObject *fulfilledList(const QVariantMap &programJson, bool applies)
    {
        const SchedulePtr schedule = SequentialSchedule::fromJson(toJson(programJson));
        m_lastSchedule = schedule;
        auto *list = new FulfilledExerciseEvolutionsListNewModel(this);
        list->setPages(this);
        const ApplyEvolution apply = recordingApply(applies);
        list->setExecute([apply](const std::string &id) { return apply(id, false); });
        list->setSchedule(schedule);
        return list;
    }
    /// The evolutions skipped in the program of the last preview or list.
    Q_INVOKABLE QStringList ignoredIds() const
    {
        QStringList ids;
        if (m_lastSchedule && m_lastSchedule->ignoredExerciseEvolutionIds)
            for (const std::string &id : *m_lastSchedule->ignoredExerciseEvolutionIds)
                ids.append(QString::fromStdString(id));
        return ids;
    }
    Q_INVOKABLE void openJourney(const QVariantMap &journeyJson)
    {
        pages().openGoalJourneyGraph(GoalJourney::fromJson(toJson(journeyJson)));
    }
    /// The view model of the top page on the navigator.
    Q_INVOKABLE QObject *topModel() { return router().topModel(); }
    Q_INVOKABLE movara::StackRouter *navigator() { return router().navigator(); }
    /// Back to the host page alone, with no calls recorded.
    Q_INVOKABLE void clear()
    {
        router().navigator()->navigate(QStringLiteral("/"));
        m_calls.clear();
        emit callsChanged();
    }

signals:
    void callsChanged();

private:
    static Json toJson(const QVariantMap &map)
    {
        return Json::parse(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact).toStdString());
    }

    GraphPagesRouter &router()
    {
        if (!m_router) {
            m_router = std::make_unique<GraphPagesRouter>(m_standInPage);
            m_pages = std::make_unique<EvolutionGraphPages>(EvolutionGraphPages::Services{
                m_stack, m_router->navigator(),
                [this](const ExercisePreset &p) {
                    record(QStringLiteral("tutor ") + QString::fromStdString(p.id));
                    m_router->navigator()->push(PresetRoute(p.id));
                },
                [this](const GoalJourneyItem &i) { record(QStringLiteral("tutor ") + QString::fromStdString(i.id.value_or(""))); },
                {},
                {},
                [this](RoutinePageState &calling) -> QObject * {
                    return m_routinePages ? m_routinePages->rowPage(calling) : nullptr;
                }});
            m_pages->addPages(m_router->catalog());
        }
        return *m_router;
    }
    EvolutionGraphPages &pages()
    {
        router();
        return *m_pages;
    }

    ApplyEvolution fakeApply(SchedulePtr schedule)
    {
        return [this, schedule](const std::string &id, bool reverse) {
            record(QString::fromStdString((reverse ? "reverse " : "apply ") + id));
            auto &applied = schedule->appliedExerciseEvolutionIds.emplace();
            if (!reverse)
                applied.push_back(id);
            return QtFuture::makeReadyFuture(true);
        };
    }

    ApplyEvolution recordingApply(bool applies)
    {
        return [this, applies](const std::string &id, bool reverse) {
            record(QString::fromStdString((reverse ? "reverse " : "apply ") + id));
            return QtFuture::makeReadyFuture(applies);
        };
    }

    void record(const QString &call)
    {
        m_calls.append(call);
        emit callsChanged();
    }

    QPointer<DialogStack> m_stack;
    QUrl m_standInPage;
    QPointer<RoutinePageFixture> m_routinePages;
    std::unique_ptr<GraphPagesRouter> m_router;
    std::unique_ptr<EvolutionGraphPages> m_pages;
    QStringList m_calls;
    SchedulePtr m_lastSchedule;
};

} // namespace movara::test_support
