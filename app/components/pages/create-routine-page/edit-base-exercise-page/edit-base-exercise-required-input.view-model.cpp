#include "components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-required-input.view-model.h"

#include "components/pages/create-routine-page/edit-base-exercise-page/preset-inputs.h"
#include "components/shared/media/single-file-input.view-model.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"
#include "utils/when-done.h"

namespace movara {

EditBaseExerciseRequiredInputViewModel::EditBaseExerciseRequiredInputViewModel(std::shared_ptr<ExercisePreset> exercise,
                                                                               bool showInternalTemplateTitle,
                                                                               Services services, QObject *parent)
    : QObject(parent), m_exercise(std::move(exercise)), m_showInternalTemplateTitle(showInternalTemplateTitle),
      m_services(std::move(services)), m_media(new SingleFileInputViewModel(this))
{
    m_media->setAllowVideo(true);
    m_media->setAllowYoutube(true);
    m_media->setShowTutorialToggle(true);
    m_media->setOnAttachmentChanged([this](const std::optional<FileAttachment> &attachment) {
        presetinputs::setAttachment(*m_exercise, attachment);
        m_media->setAttachment(attachment);
    });
    // The preset row follows edits made to presets elsewhere.
    if (m_services.followPresets)
        m_services.followPresets(this, [this] { loadPreset(); });
    rebuild();
}

EditBaseExerciseRequiredInputViewModel::~EditBaseExerciseRequiredInputViewModel() = default;

bool EditBaseExerciseRequiredInputViewModel::showInternalTemplateTitle() const
{
    // Only a routine exercise carries a template name.
    return m_showInternalTemplateTitle && dynamic_cast<const ExerciseRoutine *>(m_exercise.get()) != nullptr;
}

bool EditBaseExerciseRequiredInputViewModel::showPresetRow() const
{
    return m_exercise->presetId.has_value();
}

QString EditBaseExerciseRequiredInputViewModel::presetText() const
{
    auto *texts = Texts::instance().editRoutine()->editBaseExercise();
    if (!m_presetName)
        return texts->noExerciseSelected();
    return m_presetName->isEmpty() ? texts->loading() : *m_presetName;
}

QString EditBaseExerciseRequiredInputViewModel::switchText() const
{
    auto *texts = Texts::instance().editRoutine()->editBaseExercise();
    return hasPreset() ? texts->changeExercise() : texts->selectExercise();
}

QString EditBaseExerciseRequiredInputViewModel::switchIcon() const
{
    return hasPreset() ? QStringLiteral("swap_horiz") : QStringLiteral("add_circle_outline");
}

void EditBaseExerciseRequiredInputViewModel::setName(const QString &name)
{
    // The plain name: a localised one comes back at the next rebuild.
    m_exercise->name = name.toStdString();
    m_name = name;
    if (!m_nameError.isEmpty() && !name.isEmpty()) {
        m_nameError.clear();
        emit nameErrorChanged();
    }
}

void EditBaseExerciseRequiredInputViewModel::setInternalTemplateTitle(const QString &title)
{
    if (auto *routine = dynamic_cast<ExerciseRoutine *>(m_exercise.get()))
        routine->internalTemplateTitle = title.toStdString();
    m_internalTemplateTitle = title;
}

void EditBaseExerciseRequiredInputViewModel::switchPreset()
{
    if (m_services.switchPreset)
        m_services.switchPreset();
}

bool EditBaseExerciseRequiredInputViewModel::validate()
{
    const QString error = m_exercise->name.empty() ? Texts::instance().editRoutine()->editBaseExercise()->exerciseName()->error()
                                                   : QString();
    if (error != m_nameError) {
        m_nameError = error;
        emit nameErrorChanged();
    }
    return error.isEmpty();
}

void EditBaseExerciseRequiredInputViewModel::rebuild()
{
    m_name = QString::fromStdString(m_exercise->localizedName());
    const auto *routine = dynamic_cast<const ExerciseRoutine *>(m_exercise.get());
    m_internalTemplateTitle = routine ? QString::fromStdString(routine->internalTemplateTitle.value_or("")) : QString();
    m_media->setAttachment(m_exercise->attachment);
    emit rebuilt();
    loadPreset();
}

void EditBaseExerciseRequiredInputViewModel::loadPreset()
{
    const uint64_t request = ++m_request;
    if (!m_exercise->presetId || !m_services.getPreset) {
        m_presetLoading = false;
        m_presetName.reset();
        emit presetChanged();
        return;
    }
    m_presetLoading = true;
    emit presetChanged();
    const auto settle = [this, request](const std::shared_ptr<ExercisePreset> &preset) {
        // An answer for an earlier preset of the exercise is of no use any more.
        if (request != m_request)
            return;
        m_presetLoading = false;
        if (preset)
            m_presetName = QString::fromStdString(preset->localizedName());
        else
            m_presetName.reset();
        emit presetChanged();
    };
    whenDone(this, m_services.getPreset(*m_exercise->presetId), settle,
             [settle](const std::exception &) { settle(nullptr); });
}

} // namespace movara
