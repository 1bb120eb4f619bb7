#include "components/pages/edit-exercise-preset-page/edit-exercise-preset-page.view-model.h"

#include "components/pages/ai-assistant-page/assistant-page-context.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-info-input.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/edit-exercise-preset-config.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/preset-inputs.h"
#include "components/shared/media/single-file-input.view-model.h"
#include "i18n/translations.generated.h"
#include "models/chat-message.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"
#include "utils/compare-model-utils.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPromise>

namespace movara {

namespace {

TranslationsAppEditExercisePresetEn *pageTexts()
{
    return Texts::instance().app()->editExercisePreset();
}

bool startsWithProvisional(const std::string &id)
{
    return id.rfind(EditExercisePresetPageViewModel::kProvisionalPrefix, 0) == 0;
}

/// A busy dialog that is closed once, whichever path ends the work.
struct BusyGuard {
    EditExercisePresetPageServices::Busy busy;
    void close()
    {
        if (busy.close)
            std::exchange(busy.close, nullptr)();
    }
};

} // namespace

EditExercisePresetPageViewModel::EditExercisePresetPageViewModel(EditExercisePresetPageServices services,
                                                                 EditExercisePresetPageOptions options, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_options(std::move(options)),
      m_preset(std::make_shared<ExercisePreset>(ExercisePreset::skeleton()))
{
    rebuildInputs();
    init();
    if (m_options.isProgression)
        return;
    QPointer<EditExercisePresetPageViewModel> self(this);
    AssistantPageContext::Parts assistant;
    assistant.provider = [self]() -> QFuture<std::string> {
        if (!self)
            return QtFuture::makeReadyFuture(std::string());
        return self->assistantContext().then([](const QString &context) { return context.toStdString(); });
    };
    assistant.handler = [self](ChatMessage &message) {
        if (!self)
            return;
        try {
            self->assistantReplied(message.isExercisePreset());
        } catch (const std::exception &error) {
            log().warning(std::string("An assistant message with unreadable tool calls: ") + error.what());
        }
    };
    assistant.label = [self] { return self ? self->assistantContextLabel() : QString(); };
    m_assistantPageContext = new AssistantPageContext(std::move(assistant), this);
}

EditExercisePresetPageViewModel::~EditExercisePresetPageViewModel() = default;

void EditExercisePresetPageViewModel::init()
{
    const std::optional<std::string> uid = m_services.userId ? m_services.userId() : std::nullopt;
    const auto prepare = [this, uid](const ExercisePreset &source) {
        auto working = std::make_shared<ExercisePreset>(ExercisePreset::fromJson(source.toJson()));
        working->migrateToNewAttachment();
        if (!working->exerciseTimings)
            working->exerciseTimings.emplace();
        // Leaving compares with the opened preset in the form opening gives it, so that what opening alone
        // fills in never counts as a change; a copy still differs by its id and name.
        if (m_options.initialPreset)
            m_baseline = std::make_shared<const ExercisePreset>(*working);
        // Another user's preset, or one opened for duplicating, becomes the user's own copy; it keeps
        // pointing at the same catalogue exercise.
        if (!m_options.isProgression && (m_options.isDuplicating || working->createdBy != uid)) {
            working->id = generateUniqueId();
            working->name += pageTexts()->copySuffix().toStdString();
            working->createdBy = uid;
        }
        m_isLoading = false;
        setWorking(std::move(working));
        emit loaded();
    };
    if (!m_options.initialPreset) {
        prepare(ExercisePreset::empty(uid.value_or("")));
        return;
    }
    if (m_options.isProgression || !m_services.getPreset) {
        prepare(*m_options.initialPreset);
        return;
    }
    const auto initial = m_options.initialPreset;
    whenDone(this, m_services.getPreset(initial->id),
             [prepare, initial](const std::shared_ptr<ExercisePreset> &stored) { prepare(stored ? *stored : *initial); },
             [prepare, initial](const std::exception &) { prepare(*initial); });
}

void EditExercisePresetPageViewModel::setWorking(std::shared_ptr<ExercisePreset> preset)
{
    m_preset = std::move(preset);
    rebuildInputs();
    emit nameChanged();
    emit provisionalChanged();
}

void EditExercisePresetPageViewModel::rebuildInputs()
{
    for (QObject *old : std::initializer_list<QObject *>{m_config, m_availability, m_info, m_progressions, m_preview})
        if (old)
            old->deleteLater();
    m_config = new EditExercisePresetConfigViewModel(m_preset, true, {}, this);
    m_availability = new PresetAvailabilitySettingsViewModel(m_preset, m_services.pickUsers, this);
    m_info = new EditBaseExerciseInfoInputViewModel(m_preset, m_options.isProgression,
                                                    m_services.isDevUser && m_services.isDevUser(), this);
    // The ratios table follows the weighted flag.
    connect(m_config, &EditExercisePresetConfigViewModel::changed, m_info, &EditBaseExerciseInfoInputViewModel::refresh);
    m_progressions = m_options.isProgression
                         ? nullptr
                         : new EditBaseExerciseProgressionInputViewModel(m_preset, m_services.editProgression, this);
    m_preview = m_services.makeFileInput ? m_services.makeFileInput(this) : new SingleFileInputViewModel(this);
    m_preview->setAllowVideo(true);
    m_preview->setAllowYoutube(true);
    m_preview->setShowTutorialToggle(true);
    m_preview->setAttachment(m_preset->attachment);
    m_preview->setOnAttachmentChanged([this, preset = m_preset](const std::optional<FileAttachment> &attachment) {
        presetinputs::setAttachment(*preset, attachment);
        if (preset == m_preset)
            m_preview->setAttachment(attachment);
    });
    emit inputsChanged();
}

bool EditExercisePresetPageViewModel::isProvisional() const
{
    return m_preset->isProvisional.value_or(false);
}

QString EditExercisePresetPageViewModel::name() const
{
    return QString::fromStdString(m_preset->name);
}

QString EditExercisePresetPageViewModel::presetId() const
{
    return QString::fromStdString(m_preset->id);
}

bool EditExercisePresetPageViewModel::showAvailability() const
{
    return !m_isLoading && m_services.isCoach && m_services.isCoach();
}

QString EditExercisePresetPageViewModel::assistantContextLabel() const
{
    return pageTexts()->contextAwareHint(name());
}

void EditExercisePresetPageViewModel::setName(const QString &name)
{
    if (name.toStdString() == m_preset->name)
        return;
    m_preset->name = name.toStdString();
    emit nameChanged();
    if (!m_nameError.isEmpty() && !name.isEmpty()) {
        m_nameError.clear();
        emit nameErrorChanged();
    }
}

bool EditExercisePresetPageViewModel::validate()
{
    // Blanks only count as a name.
    const QString error = m_preset->name.empty() ? Texts::instance().editRoutine()->editBaseExercise()->exerciseName()->error()
                                                 : QString();
    if (error != m_nameError) {
        m_nameError = error;
        emit nameErrorChanged();
    }
    return error.isEmpty();
}

void EditExercisePresetPageViewModel::finishSave(bool stored)
{
    if (stored && m_services.close)
        m_services.close(std::nullopt);
}

void EditExercisePresetPageViewModel::onSave()
{
    if (m_isLoading || !validate())
        return;
    if (!m_services.userId || !m_services.userId()) {
        if (m_services.showNotSignedIn)
            m_services.showNotSignedIn();
        return;
    }
    if (!m_options.updateOnSave) {
        if (m_services.close)
            m_services.close(*m_preset);
        return;
    }
    whenDone(this, save(), [this](bool stored) { finishSave(stored); }, [](const std::exception &) {});
}

void EditExercisePresetPageViewModel::onSaveAsNew()
{
    if (m_isLoading)
        return;
    const std::optional<std::string> uid = m_services.userId ? m_services.userId() : std::nullopt;
    if (!uid) {
        if (m_services.showNotSignedIn)
            m_services.showNotSignedIn();
        return;
    }
    if (!validate())
        return;
    m_preset->id = generateUniqueId();
    m_preset->presetId = generateUniqueId();
    m_preset->name += pageTexts()->copySuffix().toStdString();
    m_preset->createdBy = uid;
    m_preset->createdAt = services::nowMs();
    m_preset->availability = "private";
    m_preset->isProvisional = false;
    m_preset->isDefault = false;
    m_preset->assignedUserIds = std::vector<std::string>{};
    // The inputs show the new preset, the name field its new name.
    rebuildInputs();
    emit nameChanged();
    emit provisionalChanged();
    if (!m_options.updateOnSave) {
        if (m_services.close)
            m_services.close(*m_preset);
        return;
    }
    whenDone(this, save(), [this](bool stored) { finishSave(stored); }, [](const std::exception &) {});
}

QFuture<bool> EditExercisePresetPageViewModel::save()
{
    auto done = std::make_shared<QPromise<bool>>();
    done->start();
    if (isProvisional() || startsWithProvisional(m_preset->id)) {
        const std::string final = startsWithProvisional(m_preset->id)
                                      ? m_preset->id.substr(std::char_traits<char>::length(kProvisionalPrefix))
                                      : m_preset->id;
        if (m_services.replaceInConversationHistory)
            m_services.replaceInConversationHistory(m_preset->id, final);
    }
    const auto fail = [this, done](const std::shared_ptr<BusyGuard> &busy) {
        busy->close();
        log().warning("Saving the exercise preset failed");
        if (m_services.showError)
            m_services.showError(pageTexts()->failedUploadPreview());
        done->addResult(false);
        done->finish();
    };
    auto uploading = std::make_shared<BusyGuard>();
    if (m_services.showBusy)
        uploading->busy = m_services.showBusy(pageTexts()->uploadingPreview(), true);
    const auto progress = uploading->busy.progress ? uploading->busy.progress : std::function<void(double)>([](double) {});
    QFuture<void> upload = m_services.uploadPreviews ? m_services.uploadPreviews(m_preset, progress) : QtFuture::makeReadyFuture();
    whenDone(this, upload,
        [this, done, uploading, fail] {
            uploading->close();
            auto storing = std::make_shared<BusyGuard>();
            if (m_services.showBusy)
                storing->busy = m_services.showBusy(pageTexts()->savingExercise(), false);
            whenDone(this, m_services.addOrUpdatePreset(*m_preset, true),
                [this, done, storing](const std::shared_ptr<ExercisePreset> &stored) {
                    storing->close();
                    if (stored) {
                        m_preset->id = stored->id;
                        m_preset->isProvisional = stored->isProvisional;
                        emit provisionalChanged();
                    }
                    log().fine("Exercise preset saved successfully");
                    done->addResult(true);
                    done->finish();
                },
                [fail, storing](const std::exception &) { fail(storing); });
        },
        [fail, uploading](const std::exception &) { fail(uploading); });
    return done->future();
}

void EditExercisePresetPageViewModel::onDelete()
{
    if (m_isLoading || !m_services.confirm)
        return;
    whenDone(this, m_services.confirm(pageTexts()->deletePermanentlyTitle(), pageTexts()->cannotBeUndone()),
        [this](const std::optional<bool> &answer) {
            if (answer != true)
                return;
            auto busy = std::make_shared<BusyGuard>();
            if (m_services.showBusy)
                busy->busy = m_services.showBusy(pageTexts()->deletingExercise(), false);
            whenDone(this, m_services.deletePreset(m_preset->id),
                [this, busy] {
                    busy->close();
                    if (m_services.close)
                        m_services.close(std::nullopt);
                    if (m_services.showSuccess)
                        m_services.showSuccess(pageTexts()->deleteSuccess());
                },
                [this, busy](const std::exception &) {
                    busy->close();
                    if (m_services.showError)
                        m_services.showError(pageTexts()->deleteFailed());
                });
        },
        [](const std::exception &) {});
}

void EditExercisePresetPageViewModel::openPreview()
{
    if (!m_isLoading && m_services.openPreview)
        m_services.openPreview(*m_preset);
}

bool EditExercisePresetPageViewModel::hasChanges() const
{
    // A new preset differs from any blank one that leaving could compare it with (new ids, a new time).
    return !m_baseline || !isSamePreset(*m_preset, *m_baseline);
}

void EditExercisePresetPageViewModel::leave()
{
    if (m_isLoading || !hasChanges()) {
        if (m_services.close)
            m_services.close(std::nullopt);
        return;
    }
    if (!m_services.askUnsavedChanges)
        return;
    whenDone(this, m_services.askUnsavedChanges(),
        [this](const std::optional<bool> &answer) {
            if (!answer)
                return;
            if (*answer) {
                // Save follows the done button: an empty name stays on the page, and a page that hands its
                // preset back (a progression) stores nothing.
                if (!m_options.updateOnSave) {
                    onSave();
                    return;
                }
                if (!validate())
                    return;
                whenDone(this, save(), [this](bool stored) { finishSave(stored); }, [](const std::exception &) {});
                return;
            }
            if (!isProvisional() || !m_services.deletePreset) {
                if (m_services.close)
                    m_services.close(std::nullopt);
                return;
            }
            auto busy = std::make_shared<BusyGuard>();
            if (m_services.showBusy)
                busy->busy = m_services.showBusy({}, false);
            const auto closePage = [this, busy] {
                busy->close();
                if (m_services.close)
                    m_services.close(std::nullopt);
            };
            whenDone(this, m_services.deletePreset(m_preset->id), closePage,
                     [closePage](const std::exception &) {
                         log().warning("Deleting the provisional exercise preset failed");
                         closePage();
                     });
        },
        [](const std::exception &) {});
}

QFuture<QString> EditExercisePresetPageViewModel::assistantContext()
{
    if (!isProvisional()) {
        const std::string old = m_preset->id;
        m_preset->isProvisional = true;
        m_preset->id = kProvisionalPrefix + old;
        if (m_services.replaceInConversationHistory)
            m_services.replaceInConversationHistory(old, m_preset->id);
        emit provisionalChanged();
    }
    const QString context = QStringLiteral("User is currently viewing/editing the following exercise preset with id ") +
                            QString::fromStdString(m_preset->id) + QStringLiteral(" and name ") + name();
    return m_services.addOrUpdatePreset(*m_preset, false).then(this, [context](const std::shared_ptr<ExercisePreset> &) {
        return context;
    });
}

void EditExercisePresetPageViewModel::assistantReplied(bool isExercisePreset)
{
    if (!isExercisePreset || !m_services.getPreset)
        return;
    whenDone(this, m_services.getPreset(m_preset->id),
        [this](const std::shared_ptr<ExercisePreset> &stored) {
            if (!stored)
                return;
            auto replacement = std::make_shared<ExercisePreset>(ExercisePreset::fromJson(stored->toJson()));
            // The name field keeps what the user typed.
            replacement->name = m_preset->name;
            setWorking(std::move(replacement));
        },
        [](const std::exception &) {});
}

} // namespace movara
