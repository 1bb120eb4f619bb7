#pragma once

#include "components/pages/goal-journey-graph-page/evolution-graph.pages.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "components/shared/exercises/exercise-evolutions.component.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>
#include <memory>

namespace movara::test_support {

/// The evolution pages of the routine pages' evolution views for the view tests, on `stack`: the real tree,
/// journey and preview pages, with the tree's callback replaced by a fake that marks the evolution applied
/// (or not) in the program and records "apply e1" or "reverse e1".
class EvolutionPagesFixture : public QObject, public IExerciseEvolutionPages {
    Q_OBJECT
    Q_PROPERTY(movara::DialogStack *stack MEMBER m_stack)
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
                                          bool reverse) override
    {
        pages().openExerciseEvolutionPreviewPage(evolution, exercise, reverse);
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
    Q_INVOKABLE void openJourney(const QVariantMap &journeyJson)
    {
        pages().openGoalJourneyGraph(GoalJourney::fromJson(toJson(journeyJson)));
    }
    /// The view model of the top page on the stack.
    Q_INVOKABLE QObject *topModel() const
    {
        return m_stack && m_stack->count() > 0
                   ? m_stack->data(m_stack->index(m_stack->count() - 1), DialogStack::BodyModelRole).value<QObject *>()
                   : nullptr;
    }

signals:
    void callsChanged();

private:
    static Json toJson(const QVariantMap &map)
    {
        return Json::parse(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact).toStdString());
    }

    EvolutionGraphPages &pages()
    {
        if (!m_pages)
            m_pages = std::make_unique<EvolutionGraphPages>(EvolutionGraphPages::Services{
                m_stack, [this](const ExercisePreset &p) { record(QStringLiteral("tutor ") + QString::fromStdString(p.id)); },
                [this](const GoalJourneyItem &i) { record(QStringLiteral("tutor ") + QString::fromStdString(i.id.value_or(""))); },
                {}});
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

    void record(const QString &call)
    {
        m_calls.append(call);
        emit callsChanged();
    }

    QPointer<DialogStack> m_stack;
    std::unique_ptr<EvolutionGraphPages> m_pages;
    QStringList m_calls;
};

} // namespace movara::test_support
