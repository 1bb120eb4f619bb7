#include "components/shared/exercises/exercise-evolutions.component.h"

#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/services/model-services.h"
#include "utils/handle-exercise-evolutions.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

namespace movara {

namespace {

IExerciseEvolutionPages *installedEvolutionPages = nullptr;

QString evolutionText(const std::string &text)
{
    return QString::fromStdString(text);
}

bool evolutionHasUnlock(const ExerciseEvolution &evolution)
{
    const auto &actions = evolution.actions;
    return actions && std::any_of(actions->begin(), actions->end(), [](const auto &a) { return a.type == "unlock"; });
}

bool evolutionHasOtherThanUnlock(const ExerciseEvolution &evolution)
{
    const auto &actions = evolution.actions;
    return actions && std::any_of(actions->begin(), actions->end(), [](const auto &a) { return a.type != "unlock"; });
}

/// The picture of an added exercise: a plain exercise's own, a group's first plain member's, a superset's
/// first member's; none for the other kinds.
std::string evolutionThumbnail(ExerciseRoutine &added)
{
    const auto of = [](const BaseExerciseRoutine &base) { return base.thumbnailAnimation().value_or(""); };
    if (typeid(added) == typeid(BaseExerciseRoutine))
        return of(static_cast<BaseExerciseRoutine &>(added));
    if (auto *group = dynamic_cast<AlternativesExerciseRoutine *>(&added)) {
        for (const auto &member : group->exercises) {
            if (auto *base = dynamic_cast<BaseExerciseRoutine *>(member.get()))
                return of(*base);
        }
        return {};
    }
    if (auto *superset = dynamic_cast<SupersetExerciseRoutine *>(&added)) {
        const auto members = superset->getBaseExercises();
        return members.empty() || !members.front() ? std::string() : of(*members.front());
    }
    return {};
}

bool evolutionFulfilled(const ExerciseEvolution &evolution, const Schedule *schedule)
{
    if (!schedule)
        return false;
    try {
        return hasFulfilledExerciseEvolution(evolution, *schedule);
    } catch (const std::exception &e) {
        // A stored rule with an unknown operator cannot be fulfilled; the button still offers to override.
        services::logWarning(std::string("Evolution condition unreadable: ") + e.what());
        return false;
    }
}

} // namespace

QVariantList UnlockExerciseEvolutionLook::buttonList() const
{
    return evolutionLooks(buttons);
}

QVariantList UpcomingEvolutionBlockLook::itemList() const
{
    return evolutionLooks(items);
}

QVariantList UpcomingExerciseEvolutionLook::blockList() const
{
    return evolutionLooks(blocks);
}

QVariantList UpcomingExerciseEvolutionNewLook::blockList() const
{
    return evolutionLooks(blocks);
}

QString UpcomingEvolutionNewBlockLook::plainText() const
{
    return sentence + QStringLiteral(" ") + names.join(QString());
}

QString UpcomingEvolutionNewBlockLook::paragraph() const
{
    // The names come from the catalogue: escaped, so that they show as written.
    QString text = sentence.toHtmlEscaped() + QStringLiteral(" ");
    for (qsizetype i = 0; i < names.size(); ++i) {
        const std::string separator = evolutionNamesSeparator(static_cast<size_t>(i), static_cast<size_t>(names.size()));
        const QString name = names[i].left(names[i].size() - static_cast<qsizetype>(separator.size()));
        text += QStringLiteral("<b>") + name.toHtmlEscaped() + QStringLiteral("</b>") +
                QString::fromStdString(separator).toHtmlEscaped();
    }
    return text;
}

std::string evolutionNamesSeparator(size_t index, size_t count)
{
    if (index + 1 >= count)
        return {};
    return index + 2 == count ? ", and " : ", ";
}

UnlockExerciseEvolutionLook unlockExerciseEvolution(const BaseExerciseRoutine &exercise, const EvolutionPageContext &page)
{
    UnlockExerciseEvolutionLook look;
    if (!page.hasRoutine)
        return look;
    look.visible = true;
    const auto &evolutions = exercise.exerciseEvolutions;
    const ExerciseEvolution *guiding = nullptr;
    if (evolutions) {
        const auto found = std::find_if(evolutions->begin(), evolutions->end(), evolutionHasUnlock);
        guiding = found == evolutions->end() ? nullptr : &*found;
    }
    look.recommendation = evolutionText(services::text(
        "routine.weRecommendTraining", {{"name", exercise.localizedName()},
                                        {"condition", guiding ? guiding->whenConditionExplanationText.value_or("") : ""}}));
    if (!evolutions)
        return look;
    for (size_t i = 0; i < evolutions->size(); ++i) {
        const ExerciseEvolution &evolution = (*evolutions)[i];
        for (const auto &action : evolution.actions.value_or(std::vector<ExerciseTransformAction>{})) {
            if (action.type != "unlock")
                continue;
            const bool fulfilled = evolutionFulfilled(evolution, page.schedule);
            look.buttons.push_back(EvolutionButtonLook{
                evolutionText(services::text(fulfilled ? "routine.includeNow" : "routine.overrideAndIncludeNow")),
                page.schedule != nullptr && !page.isPreview, static_cast<int>(i)});
        }
    }
    return look;
}

UpcomingExerciseEvolutionLook upcomingExerciseEvolution(const BaseExerciseRoutine &exercise, const EvolutionPageContext &page)
{
    UpcomingExerciseEvolutionLook look;
    const auto &evolutions = exercise.exerciseEvolutions;
    if (!page.hasRoutine || !evolutions || std::none_of(evolutions->begin(), evolutions->end(), evolutionHasOtherThanUnlock))
        return look;
    look.visible = true;
    for (size_t i = 0; i < evolutions->size(); ++i) {
        const ExerciseEvolution &evolution = (*evolutions)[i];
        // An evolution without actions still offers its preview; one of unlocks only belongs to the unlock card.
        if (evolution.actions && !evolutionHasOtherThanUnlock(evolution))
            continue;
        UpcomingEvolutionBlockLook block;
        const std::string condition =
            evolution.explanationOverride
                ? *evolution.explanationOverride
                : services::text("routine.whenYouCanDo", {{"conditions", evolution.whenConditionExplanationText.value_or("")}});
        for (const auto &action : evolution.actions.value_or(std::vector<ExerciseTransformAction>{})) {
            if (action.type != "add")
                continue;
            UpcomingEvolutionItemLook item;
            item.condition = evolutionText(condition);
            if (action.exercise) {
                ExerciseRoutine &added = *action.exercise;
                item.name = evolutionText(added.localizedName());
                if (added.sets)
                    item.setsLine = QString::number(*added.sets) + QStringLiteral(" ") +
                                    evolutionText(services::text("routine.sets", {{"n", std::to_string(*added.sets)}}));
                item.thumbnail = evolutionText(evolutionThumbnail(added));
            }
            block.items.push_back(std::move(item));
        }
        block.preview = EvolutionButtonLook{evolutionText(services::text("routine.showPreview")), !page.isPreview,
                                            static_cast<int>(i)};
        look.blocks.push_back(std::move(block));
    }
    return look;
}

UpcomingExerciseEvolutionNewLook upcomingExerciseEvolutionNew(const BaseExerciseRoutine &exercise,
                                                              const EvolutionPageContext &page)
{
    UpcomingExerciseEvolutionNewLook look;
    if (!page.hasRoutine || !page.schedule || !page.schedule->evolutions)
        return look;
    const Schedule &schedule = *page.schedule;
    const auto applied = schedule.appliedExerciseEvolutionIds.value_or(std::vector<std::string>{});
    // The journey button's category: the first one whose abilities hold the exercise's main ability.
    int categoryIndex = -1;
    std::string categoryName;
    if (exercise.mainAbility && schedule.evolutionCategories) {
        for (size_t c = 0; c < schedule.evolutionCategories->size(); ++c) {
            const EvolutionCategory &category = (*schedule.evolutionCategories)[c];
            const auto abilities = category.abilities.value_or(std::vector<std::string>{});
            if (std::find(abilities.begin(), abilities.end(), *exercise.mainAbility) != abilities.end()) {
                categoryIndex = static_cast<int>(c);
                categoryName = category.name.value_or("");
                break;
            }
        }
    }
    const auto &evolutions = *schedule.evolutions;
    for (size_t i = 0; i < evolutions.size(); ++i) {
        const ExerciseEvolutionNew &evolution = evolutions[i];
        const auto when = evolution.when.value_or(std::vector<ExerciseEvolutionWhenNew>{});
        const bool concerns = std::any_of(when.begin(), when.end(), [&](const auto &w) { return w.exerciseId == exercise.id; });
        const bool isApplied = evolution.id && std::find(applied.begin(), applied.end(), *evolution.id) != applied.end();
        if (!concerns || isApplied)
            continue;

        const auto actions = evolution.actions.value_or(std::vector<ExerciseEvolutionActionNew>{});
        const bool removes = std::any_of(actions.begin(), actions.end(), [&](const auto &a) { return a.removeId == exercise.id; });
        std::vector<std::string> added;
        for (const auto &action : actions) {
            if (!action.add)
                continue;
            const std::string name = action.add->localizedName();
            added.push_back(name.empty() ? services::text("routine.unknownExercise") : name);
        }
        std::string conditions;
        for (const auto &w : when) {
            if (!w.whenExplanation)
                continue;
            conditions += (conditions.empty() ? "" : ", ") + *w.whenExplanation;
        }
        const char *key = !removes ? "routine.addingWhen" : added.empty() ? "routine.removingWhen" : "routine.replacingWhen";

        UpcomingEvolutionNewBlockLook block;
        block.sentence = evolutionText(services::text(key, {{"whenExplanations", conditions}}));
        for (size_t n = 0; n < added.size(); ++n)
            block.names.append(evolutionText(added[n] + evolutionNamesSeparator(n, added.size())));
        block.showJourney = categoryIndex >= 0;
        block.categoryIndex = categoryIndex;
        if (block.showJourney)
            block.journeyLabel = evolutionText(services::text("routine.viewInJourney", {{"categoryName", categoryName}}));
        block.previewLabel = evolutionText(services::text("routine.preview"));
        block.evolutionIndex = static_cast<int>(i);
        look.blocks.push_back(std::move(block));
    }
    look.visible = !look.blocks.empty();
    return look;
}

ReverseEvolutionLook reverseEvolution(const BaseExerciseRoutine &exercise, const EvolutionPageContext &page)
{
    ReverseEvolutionLook look;
    if (!page.hasRoutine || !exercise.originEvolution)
        return look;
    look.visible = true;
    std::string names;
    for (const auto &action : exercise.originEvolution->actions.value_or(std::vector<ExerciseTransformAction>{})) {
        if (action.type != "remove" || !action.exercise)
            continue;
        const std::string name = action.exercise->localizedName();
        if (name.empty())
            continue;
        names += (names.empty() ? "" : ", ") + name;
    }
    look.button = EvolutionButtonLook{evolutionText(services::text("routine.regressTo", {{"name", names}})),
                                      !page.isPreview, -1};
    return look;
}

// ---- View model ----------------------------------------------------------------------------------------

ExerciseEvolutionsViewModel::ExerciseEvolutionsViewModel(QObject *parent) : QObject(parent) {}

void ExerciseEvolutionsViewModel::installPages(IExerciseEvolutionPages *pages)
{
    installedEvolutionPages = pages;
}

IExerciseEvolutionPages *ExerciseEvolutionsViewModel::installedPages()
{
    return installedEvolutionPages;
}

IExerciseEvolutionPages *ExerciseEvolutionsViewModel::pages() const
{
    return m_pages ? m_pages : installedEvolutionPages;
}

void ExerciseEvolutionsViewModel::setExercise(const ExerciseHandle &exercise)
{
    m_exercise = exercise;
    rebuild();
}

void ExerciseEvolutionsViewModel::setIsPreview(bool preview)
{
    if (preview == m_isPreview)
        return;
    m_isPreview = preview;
    rebuild();
}

void ExerciseEvolutionsViewModel::setPageState(RoutinePageState *state)
{
    if (state == m_pageState)
        return;
    disconnect(m_pageStateChanges);
    m_pageState = state;
    if (state)
        m_pageStateChanges = connect(state, &RoutinePageState::changed, this, &ExerciseEvolutionsViewModel::rebuild);
    rebuild();
}

BaseExerciseRoutine *ExerciseEvolutionsViewModel::base() const
{
    return dynamic_cast<BaseExerciseRoutine *>(m_exercise.plan());
}

void ExerciseEvolutionsViewModel::rebuild()
{
    EvolutionPageContext page;
    // A page state shows a placeholder routine until its own has loaded.
    page.hasRoutine = m_pageState && m_pageState->routine() && !m_pageState->routine()->isSkeleton;
    page.schedule = m_pageState ? m_pageState->program().get() : nullptr;
    page.isPreview = m_isPreview;
    if (const BaseExerciseRoutine *exercise = base()) {
        m_unlock = unlockExerciseEvolution(*exercise, page);
        m_upcoming = upcomingExerciseEvolution(*exercise, page);
        m_upcomingNew = upcomingExerciseEvolutionNew(*exercise, page);
        m_reverse = reverseEvolution(*exercise, page);
    } else {
        m_unlock = {};
        m_upcoming = {};
        m_upcomingNew = {};
        m_reverse = {};
    }
    emit looksChanged();
}

ApplyEvolution ExerciseEvolutionsViewModel::applyCallback() const
{
    return evolutionApplyCallback([self = QPointer<const ExerciseEvolutionsViewModel>(this)]() -> RoutinePageState * {
        return self ? self->pageState() : nullptr;
    });
}

void ExerciseEvolutionsViewModel::openEvolutionPreview(int evolutionIndex)
{
    const BaseExerciseRoutine *exercise = base();
    IExerciseEvolutionPages *target = pages();
    if (!exercise || !target || !m_pageState || !exercise->exerciseEvolutions || evolutionIndex < 0 ||
        evolutionIndex >= static_cast<int>(exercise->exerciseEvolutions->size()))
        return;
    target->openExerciseEvolutionPreviewPage((*exercise->exerciseEvolutions)[static_cast<size_t>(evolutionIndex)],
                                             *exercise, *m_pageState, false);
}

void ExerciseEvolutionsViewModel::openEvolutionPreviewNew(int evolutionIndex)
{
    IExerciseEvolutionPages *target = pages();
    const SchedulePtr schedule = m_pageState ? m_pageState->program() : nullptr;
    if (!target || !schedule || !schedule->evolutions || evolutionIndex < 0 ||
        evolutionIndex >= static_cast<int>(schedule->evolutions->size()))
        return;
    const ApplyEvolution apply = applyCallback();
    // The preview applies forwards only: its callback takes the evolution's id and never reverses.
    target->openExerciseEvolutionPreviewPageNew(
        (*schedule->evolutions)[static_cast<size_t>(evolutionIndex)],
        [apply](const std::string &evolutionId, bool) { return apply(evolutionId, false); }, schedule);
}

void ExerciseEvolutionsViewModel::openJourney(int evolutionIndex)
{
    IExerciseEvolutionPages *target = pages();
    const SchedulePtr schedule = m_pageState ? m_pageState->program() : nullptr;
    const auto &blocks = m_upcomingNew.blocks;
    const auto block = std::find_if(blocks.begin(), blocks.end(),
                                    [evolutionIndex](const auto &b) { return b.evolutionIndex == evolutionIndex; });
    if (!target || !schedule || block == blocks.end() || block->categoryIndex < 0 || !schedule->evolutionCategories ||
        block->categoryIndex >= static_cast<int>(schedule->evolutionCategories->size()))
        return;
    target->openEvolutionTreeGraph((*schedule->evolutionCategories)[static_cast<size_t>(block->categoryIndex)], schedule,
                                   applyCallback());
}

void ExerciseEvolutionsViewModel::regress()
{
    const BaseExerciseRoutine *exercise = base();
    IExerciseEvolutionPages *target = pages();
    if (!exercise || !target || !m_pageState || !exercise->originEvolution || m_isPreview)
        return;
    target->openExerciseEvolutionPreviewPage(*exercise->originEvolution, *exercise, *m_pageState, true);
}

} // namespace movara
