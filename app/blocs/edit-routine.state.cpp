#include "blocs/edit-routine.state.h"

#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/unique-id.h"
#include "utils/compare-model-utils.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QDateTime>
#include <QPointer>
#include <QPromise>
#include <QTimer>

#include <typeinfo>

namespace movara {

namespace {

TranslationsEditRoutineEn *editTexts()
{
    return Texts::instance().editRoutine();
}

/// A promise handed around by shared pointer, settled once.
template <typename T> class Settle {
public:
    Settle() : m_promise(std::make_shared<QPromise<T>>()) { m_promise->start(); }
    QFuture<T> future() const { return m_promise->future(); }
    bool done() const { return m_promise->future().isFinished(); }
    template <typename... V> void resolve(V &&...value) const
    {
        if (done())
            return;
        if constexpr (!std::is_void_v<T>)
            m_promise->addResult(std::forward<V>(value)...);
        m_promise->finish();
    }
    void fail(std::exception_ptr error) const
    {
        if (done())
            return;
        m_promise->setException(error);
        m_promise->finish();
    }

private:
    std::shared_ptr<QPromise<T>> m_promise;
};

std::exception_ptr failureOf(const std::exception &error)
{
    return std::make_exception_ptr(std::runtime_error(error.what()));
}

std::string withoutFirstProvisionalPrefix(const std::string &id)
{
    const std::string prefix = EditRoutineState::kProvisionalPrefix;
    const size_t at = id.find(prefix);
    return at == std::string::npos ? id : id.substr(0, at) + id.substr(at + prefix.size());
}

/// The routine form of a performed exercise by its exact kind; other kinds fail with "Unknown exercise type".
ValuePtr<ExerciseRoutine> routineFormOf(const ExerciseWorkout &exercise)
{
    if (typeid(exercise) == typeid(BaseExerciseWorkout))
        return BaseExerciseRoutine::fromBaseExerciseWorkout(static_cast<const BaseExerciseWorkout &>(exercise));
    if (typeid(exercise) == typeid(SupersetExerciseWorkout))
        return SupersetExerciseRoutine::fromExerciseWorkout(static_cast<const SupersetExerciseWorkout &>(exercise));
    if (typeid(exercise) == typeid(AlternativesExerciseWorkout))
        return AlternativesExerciseRoutine::fromAlternativesExerciseWorkout(
            static_cast<const AlternativesExerciseWorkout &>(exercise));
    throw std::invalid_argument("Unknown exercise type");
}

/// Someone else's routine becomes a private copy of the signed-in user with a new id.
void makePrivateCopy(Routine &copy, const std::optional<std::string> &uid, const std::optional<std::string> &userName,
                     int64_t now)
{
    copy.originalId = copy.id;
    copy.id = generateUniqueId();
    copy.originalCreatorUid = copy.creatorUid;
    copy.creatorUid = uid;
    copy.creatorUsername = userName;
    copy.createdAt = now;
    copy.assignedUserIds = std::vector<std::string>{};
    copy.setName(copy.localizedName() + " - " + editTexts()->copy().toStdString());
    copy.availability = "private";
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------

EditWorkoutRoutineState::EditWorkoutRoutineState(EditRoutineServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
}

EditWorkoutRoutineState::~EditWorkoutRoutineState() = default;

void EditWorkoutRoutineState::later(std::chrono::milliseconds delay, std::function<void()> callback)
{
    QPointer<EditWorkoutRoutineState> self(this);
    auto guarded = [self, callback = std::move(callback)] {
        if (self)
            callback();
    };
    if (m_services.singleShot)
        m_services.singleShot(delay, std::move(guarded));
    else
        QTimer::singleShot(delay, this, std::move(guarded));
}

void EditWorkoutRoutineState::setShowExerciseError(bool shown)
{
    if (m_showExerciseError == shown)
        return;
    m_showExerciseError = shown;
    notify();
}

void EditWorkoutRoutineState::showExerciseErrorLater(bool switchTab)
{
    if (switchTab && m_form.setCurrentTab)
        m_form.setCurrentTab(1);
    later(kErrorDelay, [this] { setShowExerciseError(true); });
}

void EditWorkoutRoutineState::replaceDragList(ExerciseDragListState *list)
{
    // The views let go of the old list before it goes.
    ExerciseDragListState *old = std::exchange(m_dragList, list);
    emit dragListReplaced();
    notify();
    if (old)
        old->deleteLater();
}

std::optional<std::string> EditWorkoutRoutineState::uid() const
{
    return m_services.userId ? m_services.userId() : std::nullopt;
}

std::optional<std::string> EditWorkoutRoutineState::userName() const
{
    return m_services.userName ? m_services.userName() : std::nullopt;
}

int64_t EditWorkoutRoutineState::now() const
{
    return m_services.nowMs ? m_services.nowMs() : QDateTime::currentMSecsSinceEpoch();
}

// ---------------------------------------------------------------------------------------------------------------

EditRoutineState::EditRoutineState(EditRoutineServices services, Options options, QObject *parent)
    : EditWorkoutRoutineState(std::move(services), parent), m_options(std::move(options))
{
    const bool existing = (m_options.routineId && *m_options.routineId != "new") || m_options.routine;
    m_isNew = !existing;
    if (m_isNew) {
        m_routine = std::make_shared<Routine>(Routine::empty());
        m_routine->createdAt = now();
        m_routine->creatorUid = uid();
        m_routine->creatorUsername = userName();
        m_routine->storedExercises.emplace();
        m_initialCopy = Routine::fromJson(m_routine->toJson());
        initializeExerciseDragListState();
        return;
    }
    m_routine = std::make_shared<Routine>(Routine::skeleton());
    if (!m_routine->storedExercises)
        m_routine->storedExercises.emplace();
    if (m_options.routine && m_options.routine->storedExercises) {
        initializeFromRoutine(*m_options.routine);
        initializeExerciseDragListState();
        return;
    }
    const std::string id = m_options.routineId && *m_options.routineId != "new" ? *m_options.routineId
                                                                                  : m_options.routine->id;
    const auto loaded = [this](const RoutinePtr &routine) {
        if (routine)
            initializeFromRoutine(*routine);
        else
            m_routineNotFound = true;
        initializeExerciseDragListState();
    };
    whenDone(this, m_services.getRoutine(id), loaded, [loaded](const std::exception &error) {
        log().warning(std::string("Loading the routine to edit failed: ") + error.what());
        loaded(nullptr);
    });
}

EditRoutineState::~EditRoutineState()
{
    // The list points into the working copy's exercises.
    delete std::exchange(m_dragList, nullptr);
}

bool EditRoutineState::isProvisionalId(const std::string &id)
{
    return id.starts_with(kProvisionalPrefix);
}

bool EditRoutineState::isProvisional() const
{
    return m_routine->isProvisional || isProvisionalId(m_routine->id);
}

void EditRoutineState::initializeFromRoutine(const Routine &routine)
{
    m_initialCopy = Routine::fromJson(routine.toJson());
    const std::optional<std::string> user = uid();
    auto working = std::make_shared<Routine>(Routine::fromJson(routine.toJson()));
    if (routine.creatorUid.value_or("") == user.value_or("") && user && !m_options.isDuplicating) {
        m_isEditingOwnRoutine = true;
    } else {
        makePrivateCopy(*working, user, userName(), now());
        const bool isCoach = m_services.isCoach && m_services.isCoach();
        if (!isCoach && user)
            working->assignedUserIds = std::vector<std::string>{*user};
    }
    if (!working->storedExercises)
        working->storedExercises.emplace();
    m_routine = std::move(working);
    correctData(exercises());
    // What was opened is compared with the ids given here, or leaving would always count as a change.
    const Json given = exercisesToJsonNull(*m_routine->storedExercises);
    m_initialCopy->storedExercises = exercisesFromJsonNull(&given);
    notify();
}

void EditRoutineState::initializeExerciseDragListState()
{
    replaceDragList(new ExerciseDragListState(exercises(), m_routine, {}, m_services.dragList, this));
}

void EditRoutineState::correctData(ExerciseRoutineList &exercises)
{
    for (auto &exercise : exercises) {
        if (auto *base = exercise.as<BaseExerciseRoutine>()) {
            if (!base->presetId)
                base->presetId = generateUniqueId();
        } else if (auto *superset = exercise.as<SupersetExerciseRoutine>()) {
            for (auto &member : superset->exercises) {
                if (auto *memberBase = member.as<BaseExerciseRoutine>(); memberBase && !memberBase->presetId)
                    memberBase->presetId = generateUniqueId();
            }
        }
    }
}

void EditRoutineState::updateRoutine(RoutinePtr routine)
{
    if (!routine)
        return;
    if (!routine->storedExercises)
        routine->storedExercises.emplace();
    // The old list points into the old copy: the copy stays until the list is gone.
    RoutinePtr previous = std::exchange(m_routine, std::move(routine));
    if (m_dragList)
        connect(m_dragList, &QObject::destroyed, [previous] {});
    initializeExerciseDragListState();
}

void EditRoutineState::addExercise(const DragListExercise &exercise)
{
    if (!exercise.plan)
        return;
    exercises().push_back(exercise.plan);
    if (m_dragList)
        m_dragList->notifyListeners();
    notify();
}

bool EditRoutineState::validateInput()
{
    const int tab = m_form.currentTab ? m_form.currentTab() : 0;
    if (tab != 0) {
        const bool noName = m_routine->localizedName().empty();
        const bool noRounds = m_routine->workoutType == WorkoutType::CIRCUIT && m_routine->rounds.value_or(0) < 1;
        if (noName || noRounds) {
            if (m_form.setCurrentTab)
                m_form.setCurrentTab(0);
            later(kErrorDelay, [this] {
                if (m_form.validate)
                    m_form.validate();
            });
            return false;
        }
    } else if (!m_form.validate || !m_form.validate()) {
        return false;
    }
    if (exercises().empty()) {
        showExerciseErrorLater(true);
        return false;
    }
    return true;
}

QFuture<EditorSaveResult> EditRoutineState::onSave()
{
    if (m_isNew == false && !m_initialCopy)
        return QtFuture::makeReadyFuture(EditorSaveResult::stopped);
    if (!validateInput())
        return QtFuture::makeReadyFuture(EditorSaveResult::stopped);
    if (uid())
        return store();
    Settle<EditorSaveResult> done;
    if (!m_services.signIn)
        return QtFuture::makeReadyFuture(EditorSaveResult::stopped);
    whenDone(this, m_services.signIn(),
        [this, done](bool) {
            if (!uid()) {
                done.resolve(EditorSaveResult::stopped);
                return;
            }
            whenDone(this, store(), [done](EditorSaveResult result) { done.resolve(result); },
                     [done](const std::exception &error) { done.fail(failureOf(error)); });
        },
        [done](const std::exception &error) { done.fail(failureOf(error)); });
    return done.future();
}

QFuture<EditorSaveResult> EditRoutineState::store()
{
    Settle<EditorSaveResult> done;
    m_routine->creatorUid = uid();
    m_routine->creatorUsername = userName();
    const auto fail = [this, done](const std::exception &error) {
        if (m_services.reportError)
            m_services.reportError("Error saving Routine", error);
        log().severe(std::string("Error saving Routine: ") + error.what());
        if (m_services.showError)
            m_services.showError(QStringLiteral("Error saving Routine"), QString::fromUtf8(error.what()));
        done.fail(failureOf(error));
    };
    auto uploading = std::make_shared<EditRoutineServices::Busy>();
    if (m_services.showBusy)
        *uploading = m_services.showBusy(editTexts()->editRoutineState()->savingRoutine(), true);
    const auto closeBusy = [](const std::shared_ptr<EditRoutineServices::Busy> &busy) {
        if (busy->close)
            std::exchange(busy->close, nullptr)();
    };
    const auto progress = uploading->progress ? uploading->progress : std::function<void(double)>([](double) {});
    QFuture<void> upload = m_services.uploadMedia ? failedOnThrow([&] { return m_services.uploadMedia(m_routine, progress); })
                                                  : QtFuture::makeReadyFuture();
    whenDone(this, upload,
        [this, done, fail, uploading, closeBusy] {
            closeBusy(uploading);
            try {
                if (m_initialCopy && hasChangesInExercises(*m_routine, *m_initialCopy))
                    m_routine->userEdited = true;
                if (!m_routine->creatorUid) {
                    m_routine->creatorUid = uid();
                    m_routine->originalCreatorUid = uid();
                }
                if (m_form.save)
                    m_form.save();
                m_routine->editedAt = now();
                if (!m_routine->exerciseStatusGroupId)
                    m_routine->exerciseStatusGroupId = generateUniqueId();
                if (m_services.logEvent)
                    m_services.logEvent("Saved Routine", Json{{"routineId", m_routine->id},
                                                              {"routineName", m_routine->localizedName()}});
                if (isProvisional() && m_services.replaceInConversationHistory)
                    m_services.replaceInConversationHistory(m_routine->id, withoutFirstProvisionalPrefix(m_routine->id));
            } catch (const std::exception &error) {
                fail(error);
                return;
            }
            const auto finish = [this, done] {
                if (m_services.refreshUser)
                    m_services.refreshUser();
                done.resolve(EditorSaveResult::saved);
                close(m_routine);
            };
            if (!m_options.shouldSaveRoutine) {
                finish();
                return;
            }
            auto storing = std::make_shared<EditRoutineServices::Busy>();
            if (m_services.showBusy)
                *storing = m_services.showBusy(editTexts()->editRoutineState()->savingRoutine(), false);
            whenDone(this, failedOnThrow([&] { return m_services.editRoutine(m_routine, true); }),
                [finish, storing, closeBusy](const RoutinePtr &) {
                    closeBusy(storing);
                    finish();
                },
                [fail, storing, closeBusy](const std::exception &error) {
                    closeBusy(storing);
                    fail(error);
                });
        },
        [fail, uploading, closeBusy](const std::exception &error) {
            closeBusy(uploading);
            fail(error);
        });
    return done.future();
}

void EditRoutineState::close(RoutinePtr saved)
{
    if (onClose)
        onClose(std::move(saved));
}

QFuture<EditorSaveResult> EditRoutineState::onSaveAsNew()
{
    if (!m_initialCopy)
        return QtFuture::makeReadyFuture(EditorSaveResult::stopped);
    const std::optional<std::string> user = uid();
    Routine &routine = *m_routine;
    routine.originalId = routine.id;
    routine.id = generateUniqueId();
    routine.originalCreatorUid = routine.creatorUid;
    routine.creatorUid = user;
    routine.creatorUsername = userName();
    routine.createdAt = now();
    routine.setName(routine.localizedName());
    routine.availability = "private";
    routine.isProvisional = false;
    const bool isCoach = m_services.isCoach && m_services.isCoach();
    const bool unassigned = !routine.assignedUserIds || routine.assignedUserIds->empty();
    if (!isCoach && unassigned && user)
        routine.assignedUserIds = std::vector<std::string>{*user};
    else
        routine.assignedUserIds = std::vector<std::string>{};
    notify();
    return onSave();
}

QFuture<bool> EditRoutineState::canPopScope()
{
    if (!m_initialCopy)
        return QtFuture::makeReadyFuture(true);
    if (isSameRoutine(*m_routine, *m_initialCopy))
        return leaveDroppingProvisional();
    if (!m_services.askUnsavedChanges)
        return QtFuture::makeReadyFuture(false);
    Settle<bool> done;
    whenDone(this, m_services.askUnsavedChanges(),
        [this, done](const std::optional<bool> &answer) {
            if (!answer) {
                done.resolve(false);
            } else if (*answer) {
                // The page closes by itself once the save is through; a save that stopped early (invalid
                // input, still signed out) keeps the page and the edits.
                whenDone(this, onSave(), [done](EditorSaveResult) { done.resolve(false); },
                         [done](const std::exception &) { done.resolve(false); });
            } else {
                whenDone(this, leaveDroppingProvisional(), [done](bool leave) { done.resolve(leave); },
                         [done](const std::exception &) { done.resolve(true); });
            }
        },
        [done](const std::exception &) { done.resolve(false); });
    return done.future();
}

QFuture<bool> EditRoutineState::leaveDroppingProvisional()
{
    if (!m_routine->isProvisional || !isProvisionalId(m_routine->id) || !m_services.deleteRoutine)
        return QtFuture::makeReadyFuture(true);
    Settle<bool> done;
    whenDone(this, failedOnThrow([&] { return m_services.deleteRoutine(m_routine->id); }), [done] { done.resolve(true); },
             [this, done](const std::exception &error) {
                 log().severe(std::string("Error deleting provisional routine: ") + error.what());
                 if (m_services.reportError)
                     m_services.reportError("Error deleting provisional routine", error);
                 done.resolve(true);
             });
    return done.future();
}

QFuture<void> EditRoutineState::refreshPresets()
{
    Settle<void> done;
    // Every base exercise of the list, top level and members of groups, in order; each preset fetch waits for
    // the one before.
    auto places = std::make_shared<std::vector<ValuePtr<ExerciseRoutine> *>>();
    for (auto &exercise : exercises()) {
        if (exercise.as<BaseExerciseRoutine>()) {
            places->push_back(&exercise);
        } else if (auto *superset = exercise.as<SupersetExerciseRoutine>()) {
            for (auto &member : superset->exercises)
                if (member.as<BaseExerciseRoutine>())
                    places->push_back(&member);
        } else if (auto *alternatives = exercise.as<AlternativesExerciseRoutine>()) {
            for (auto &member : alternatives->exercises)
                if (member.as<BaseExerciseRoutine>())
                    places->push_back(&member);
        }
    }
    const RoutinePtr routine = m_routine;
    auto step = std::make_shared<std::function<void(size_t)>>();
    *step = [this, places, step, done, routine](size_t index) {
        if (routine != m_routine) {
            done.resolve();
            return;
        }
        if (index >= places->size()) {
            if (m_dragList)
                m_dragList->notifyListeners();
            notify();
            done.resolve();
            *step = nullptr;
            return;
        }
        auto *base = (*places)[index]->as<BaseExerciseRoutine>();
        if (!base->presetId || !m_services.fetchPreset || !m_services.applyPreset) {
            (*step)(index + 1);
            return;
        }
        whenDone(this, m_services.fetchPreset(*base->presetId),
            [this, places, step, index, routine](const std::shared_ptr<ExercisePreset> &preset) {
                if (preset && routine == m_routine) {
                    auto *current = (*places)[index]->as<BaseExerciseRoutine>();
                    *(*places)[index] = m_services.applyPreset(*current, *preset);
                }
                (*step)(index + 1);
            },
            [done, step](const std::exception &error) {
                *step = nullptr;
                done.fail(failureOf(error));
            });
    };
    (*step)(0);
    return done.future();
}

QFuture<void> EditRoutineState::onDeleteRoutine()
{
    const std::optional<std::string> user = uid();
    bool assignedToOthers = false;
    for (const std::string &assigned : m_routine->assignedUserIds.value_or(std::vector<std::string>{}))
        assignedToOthers = assignedToOthers || assigned != user.value_or("");
    auto *texts = editTexts()->editRoutineState()->deleteRoutine();
    if (assignedToOthers) {
        if (!m_services.inform)
            return QtFuture::makeReadyFuture();
        return m_services.inform(texts->cannotDelete()->title(), texts->cannotDelete()->content(),
                                 texts->cannotDelete()->okButton());
    }
    if (!m_services.confirm)
        return QtFuture::makeReadyFuture();
    Settle<void> done;
    whenDone(this, m_services.confirm(texts->confirmTitle(), QString()),
        [this, done](const std::optional<bool> &answer) {
            if (answer != true) {
                done.resolve();
                return;
            }
            whenDone(this, deleteRoutine(),
                [this, done](bool deleted) {
                    done.resolve();
                    if (deleted)
                        close(nullptr);
                },
                [done](const std::exception &error) { done.fail(failureOf(error)); });
        },
        [done](const std::exception &error) { done.fail(failureOf(error)); });
    return done.future();
}

QFuture<bool> EditRoutineState::deleteRoutine()
{
    Settle<bool> done;
    auto busy = std::make_shared<EditRoutineServices::Busy>();
    if (m_services.showBusy)
        *busy = m_services.showBusy(editTexts()->deletingRoutine(), false);
    const auto closeBusy = [busy] {
        if (busy->close)
            std::exchange(busy->close, nullptr)();
    };
    whenDone(this, failedOnThrow([&] { return m_services.deleteRoutine(m_routine->id); }),
        [this, done, closeBusy] {
            closeBusy();
            if (m_services.refreshUser)
                m_services.refreshUser();
            if (m_services.showSuccess)
                m_services.showSuccess(editTexts()->workoutDeleted());
            done.resolve(true);
        },
        [this, done, closeBusy](const std::exception &error) {
            closeBusy();
            if (m_services.reportError)
                m_services.reportError("Error deleting Routine", error);
            log().severe(std::string("Error deleting Routine: ") + error.what());
            if (m_services.showError)
                m_services.showError(QStringLiteral("Error deleting Routine"), QString::fromUtf8(error.what()));
            done.resolve(false);
        });
    return done.future();
}

QFuture<QString> EditRoutineState::assistantContext()
{
    std::optional<std::string> remembered;
    if (!isProvisional()) {
        remembered = m_routine->id;
        m_routine->id = kProvisionalPrefix + m_routine->id;
        m_routine->isProvisional = true;
        notify();
    }
    // The copy the assistant reads carries the list as the user has it now, on every message.
    const RoutinePtr routine = m_routine;
    Settle<QString> done;
    whenDone(this, failedOnThrow([&] { return m_services.editRoutine(routine, false); }),
        [this, done, remembered, routine](const RoutinePtr &) {
            if (remembered && m_services.replaceInConversationHistory)
                m_services.replaceInConversationHistory(*remembered, routine->id);
            done.resolve(QStringLiteral("User is currently editing the workout with id ") + QString::fromStdString(routine->id)
                         + QStringLiteral(" and name ") + QString::fromStdString(routine->localizedName())
                         + QStringLiteral(". Unless user specifies specifically to create a new workout, edit this "
                                          "existing workout with update_workout tool calls."));
        },
        [done](const std::exception &error) { done.fail(failureOf(error)); });
    return done.future();
}

void EditRoutineState::assistantReplied(bool isWorkout)
{
    if (!isWorkout || !m_services.getRoutine)
        return;
    whenDone(this, m_services.getRoutine(m_routine->id),
        [this](const RoutinePtr &routine) {
            if (routine)
                updateRoutine(routine);
        },
        [](const std::exception &error) {
            log().warning(std::string("Reading the routine the assistant changed failed: ") + error.what());
        });
}

// ---------------------------------------------------------------------------------------------------------------

EditWorkoutState::EditWorkoutState(EditRoutineServices services, const Workout &workout, QObject *parent)
    : EditWorkoutRoutineState(std::move(services), parent),
      m_workout(std::make_shared<Workout>(Workout::fromJson(workout.toJson()))),
      m_initialCopy(Workout::fromJson(workout.toJson()))
{
    if (!m_workout->storedExercises)
        m_workout->storedExercises.emplace();
    ExerciseDragListState::Options options;
    options.allowMergeSuperset = true;
    replaceDragList(new ExerciseDragListState(exercises(), m_workout, options, m_services.dragList, this));
}

EditWorkoutState::~EditWorkoutState()
{
    delete std::exchange(m_dragList, nullptr);
}

void EditWorkoutState::addExercise(const DragListExercise &exercise)
{
    if (!exercise.log)
        return;
    exercises().push_back(exercise.log);
    if (m_dragList)
        m_dragList->notifyListeners();
    notify();
}

bool EditWorkoutState::validateInput()
{
    if (!exercises().empty())
        return true;
    showExerciseErrorLater(false);
    return false;
}

QFuture<bool> EditWorkoutState::canPopScope()
{
    if (isSameWorkout(*m_workout, m_initialCopy))
        return QtFuture::makeReadyFuture(true);
    if (!m_services.confirm)
        return QtFuture::makeReadyFuture(false);
    Settle<bool> done;
    whenDone(this, m_services.confirm(editTexts()->editRoutineState()->returnWithoutSaving(), QString()),
             [done](const std::optional<bool> &answer) { done.resolve(answer == true); },
             [done](const std::exception &) { done.resolve(false); });
    return done.future();
}

QFuture<EditorSaveResult> EditWorkoutState::onSave()
{
    if (!validateInput())
        return QtFuture::makeReadyFuture(EditorSaveResult::stopped);
    if (m_form.save)
        m_form.save();
    const int64_t last = static_cast<int64_t>(exercises().size()) - 1;
    if (m_workout->currentExercise.value_or(0) > last)
        m_workout->currentExercise = last;
    Settle<EditorSaveResult> done;
    const auto proceed = [this, done](bool toRoutine) {
        later(kErrorDelay, [this] { setShowExerciseError(false); });
        const auto finish = [this, done] {
            done.resolve(EditorSaveResult::saved);
            if (onClose)
                onClose(*m_workout);
        };
        if (!toRoutine) {
            finish();
            return;
        }
        whenDone(this, updateRoutine(),
            [done, finish](bool leave) {
                if (leave)
                    finish();
                else
                    done.resolve(EditorSaveResult::stopped);
            },
            [done](const std::exception &error) { done.fail(failureOf(error)); });
    };
    if (m_workout->isGeneratedRoutine.value_or(false) || !m_services.choose) {
        proceed(false);
        return done.future();
    }
    auto *texts = editTexts()->editRoutineState()->onSave();
    whenDone(this, m_services.choose(texts->title(), texts->message(), texts->onlyThisWorkout(), texts->updateRoutine()),
             [proceed](const std::optional<bool> &answer) { proceed(answer == true); },
             [proceed](const std::exception &) { proceed(false); });
    return done.future();
}

QFuture<bool> EditWorkoutState::updateRoutine()
{
    const auto showError = [this](const QString &message, const QString &error) {
        if (m_services.showError)
            m_services.showError(message, error);
    };
    if (!m_workout->routineId) {
        showError(QStringLiteral("No routine found"), QString());
        return QtFuture::makeReadyFuture(true);
    }
    Settle<bool> done;
    whenDone(this, m_services.getRoutine(*m_workout->routineId),
        [this, done, showError](const RoutinePtr &source) {
            if (!source) {
                showError(editTexts()->couldNotUpdateRoutine(), QStringLiteral("routine = null"));
                done.resolve(true);
                return;
            }
            auto copy = std::make_shared<Routine>(Routine::fromJson(source->toJson()));
            ExerciseRoutineList converted;
            try {
                for (const auto &exercise : exercises())
                    converted.push_back(routineFormOf(*exercise));
            } catch (const std::exception &error) {
                log().severe(std::string("Error updating routine: ") + error.what());
                showError(editTexts()->unknownExerciseType(), QString::fromUtf8(error.what()));
                done.resolve(true);
                return;
            }
            copy->storedExercises = std::move(converted);
            copy->clearExercisesCopy();
            const std::optional<std::string> user = uid();
            if (!user) {
                if (m_services.signIn)
                    whenDone(this, m_services.signIn(), [](bool) {}, [](const std::exception &) {});
                done.resolve(false);
                return;
            }
            if (copy->creatorUid != user)
                makePrivateCopy(*copy, user, userName(), now());
            copy->editedAt = now();
            if (!copy->exerciseStatusGroupId)
                copy->exerciseStatusGroupId = generateUniqueId();
            whenDone(this, failedOnThrow([&] { return m_services.editRoutine(copy, true); }),
                [this, done, copy](const RoutinePtr &) {
                    log().info("Updated Routine: " + copy->localizedName());
                    if (m_services.showSuccess)
                        m_services.showSuccess(editTexts()->updatedRoutine(QString::fromStdString(copy->localizedName())));
                    done.resolve(true);
                },
                [done](const std::exception &error) { done.fail(failureOf(error)); });
        },
        [done](const std::exception &error) { done.fail(failureOf(error)); });
    return done.future();
}

namespace {

ExerciseWorkout *findById(ExerciseWorkoutList &list, const std::string &id)
{
    for (auto &exercise : list) {
        if (exercise->id == id)
            return exercise.get();
        for (ExerciseWorkout *member : exercise->children())
            if (member->id == id)
                return member;
    }
    return nullptr;
}

void carryLoggedSets(ExerciseWorkout &running, ExerciseWorkoutList &edited)
{
    if (auto *base = dynamic_cast<BaseExerciseWorkout *>(&running)) {
        auto *target = dynamic_cast<BaseExerciseWorkout *>(findById(edited, base->id));
        if (!target)
            return;
        const size_t shared = std::min(base->sets.size(), target->sets.size());
        for (size_t i = 0; i < shared; ++i)
            if (base->sets[i].isCompleted())
                target->sets[i] = base->sets[i];
        return;
    }
    for (ExerciseWorkout *member : running.children())
        carryLoggedSets(*member, edited);
}

} // namespace

void EditWorkoutState::keepLoggedSets(Workout &edited, Workout &running)
{
    if (!running.storedExercises || !edited.storedExercises)
        return;
    const int64_t index = running.currentExercise.value_or(0);
    if (index < 0 || index >= static_cast<int64_t>(running.storedExercises->size()))
        return;
    carryLoggedSets(*(*running.storedExercises)[static_cast<size_t>(index)], *edited.storedExercises);
}

} // namespace movara
