#include "components/pages/progression-selection-page/progression-selection-page.view-model.h"

#include "models/services/model-services.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPromise>

namespace movara {

namespace {

template <typename Form> ProgressionSelectionPageViewModel::Exercise progressionTarget(Form &exercise)
{
    ProgressionSelectionPageViewModel::Exercise target;
    target.selectedProgressionId = [&exercise] { return exercise.selectedProgressionId; };
    target.progressionById = [&exercise](const std::string &id) -> ExercisePreset * { return exercise.getProgressionById(id); };
    target.currentPreset = [&exercise]() -> ExercisePreset & { return exercise.getPreset(); };
    target.selectProgression = [&exercise](const std::string &id) { exercise.selectProgression(id); };
    target.progressions = [&exercise] {
        std::vector<ExercisePreset *> list;
        if (exercise.progressions)
            for (auto &progression : *exercise.progressions)
                if (progression)
                    list.push_back(progression.get());
        return list;
    };
    target.name = exercise.localizedName();
    return target;
}

} // namespace

ProgressionSelectionPageViewModel::Exercise ProgressionSelectionPageViewModel::Exercise::of(BaseExerciseRoutine &exercise)
{
    return progressionTarget(exercise);
}

ProgressionSelectionPageViewModel::Exercise ProgressionSelectionPageViewModel::Exercise::of(BaseExerciseWorkout &exercise)
{
    return progressionTarget(exercise);
}

ProgressionSelectionPageViewModel::ProgressionSelectionPageViewModel(Exercise exercise, bool confirmMode, Services services,
                                                             QObject *parent)
    : QObject(parent), m_exercise(std::move(exercise)), m_confirmMode(confirmMode), m_services(std::move(services)),
      m_temp(m_exercise.selectedProgressionId()), m_lastLeave(QtFuture::makeReadyFuture())
{
}

ExercisePreset &ProgressionSelectionPageViewModel::selectedPreset() const
{
    // A stored choice that names no progression shows the exercise's current preset until a tap.
    if (m_temp)
        if (ExercisePreset *progression = m_exercise.progressionById(*m_temp))
            return *progression;
    return m_exercise.currentPreset();
}

QVariantList ProgressionSelectionPageViewModel::progressions() const
{
    QVariantList list;
    for (ExercisePreset *progression : m_exercise.progressions())
        list.append(QVariantMap{{QStringLiteral("id"), QString::fromStdString(progression->id)},
                                {QStringLiteral("name"), QString::fromStdString(progression->localizedName())},
                                {QStringLiteral("selected"), m_temp == std::optional<std::string>(progression->id)}});
    return list;
}

QString ProgressionSelectionPageViewModel::selectedPresetId() const
{
    return QString::fromStdString(selectedPreset().id);
}

QString ProgressionSelectionPageViewModel::selectedPresetName() const
{
    return QString::fromStdString(selectedPreset().localizedName());
}

void ProgressionSelectionPageViewModel::select(const QString &progressionId)
{
    m_temp = progressionId.toStdString();
    if (!m_confirmMode)
        selectProgression();
    emit choiceChanged();
}

void ProgressionSelectionPageViewModel::selectProgression()
{
    if (m_temp)
        m_exercise.selectProgression(*m_temp);
}

void ProgressionSelectionPageViewModel::save()
{
    selectProgression();
    emit choiceChanged();
    close();
}

void ProgressionSelectionPageViewModel::close()
{
    if (m_services.close)
        m_services.close();
}

void ProgressionSelectionPageViewModel::leave()
{
    if (!m_confirmMode || !canSave() || !m_services.ask) {
        close();
        return;
    }
    const std::string newName = selectedPreset().localizedName();
    const std::string oldName = m_exercise.currentPreset().localizedName();
    const QString title =
        QString::fromStdString(services::text("workout.progressionSelection.selectProgression", {{"name", newName}}));
    const QString message = QString::fromStdString(services::text("workout.progressionSelection.selectProgressionMessage",
                                                                  {{"newProg", newName}, {"oldProg", oldName}}));
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    m_lastLeave = done->future();
    whenDone(this, futureOf([&] { return m_services.ask(title, message); }),
             [this, done](const std::optional<bool> &answer) {
                 if (answer == true && canSave())
                     selectProgression();
                 close();
                 done->finish();
             },
             [this, done](const std::exception &error) {
                 log().warning(std::string("The progression question failed: ") + error.what());
                 close();
                 done->finish();
             });
}

} // namespace movara
