#pragma once

#include "support/done-recorder.h"

#include "components/pages/edit-exercise-preset-page/edit-exercise-preset-page.view-model.h"
#include "components/pages/preset-list-page/exercise-preset-list-page.view-model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

#include <QVariant>

#include <map>

namespace movara::test_support {

/// The preset editor and the exercise library over one store of presets that answers at once. The
/// unsaved-changes question answers with `unsavedAnswer` (null for dismissed); a closed editor and an asked
/// question are listed in `done`.
class PresetEditorFixture : public DoneRecorder {
    Q_OBJECT
    Q_PROPERTY(QVariant unsavedAnswer MEMBER m_unsavedAnswer)
    Q_PROPERTY(bool coach MEMBER m_coach)
public:
    using DoneRecorder::DoneRecorder;

    /// Empties the store and the record, for the next test.
    Q_INVOKABLE void reset()
    {
        m_store.clear();
        m_unsavedAnswer = QVariant();
        m_coach = true;
        clear();
    }
    Q_INVOKABLE void seed(const QString &id, const QString &name)
    {
        m_store[id.toStdString()] = ExercisePreset::fromJson(
            {{"id", id.toStdString()}, {"name", name.toStdString()}, {"createdBy", "me"}, {"isWeighted", true}});
    }
    Q_INVOKABLE QStringList storedNames() const
    {
        QStringList names;
        for (const auto &[id, preset] : m_store)
            names.append(QString::fromStdString(preset.name));
        return names;
    }

    /// The editor of the stored preset of that id; of a new one for an empty id.
    Q_INVOKABLE movara::EditExercisePresetPageViewModel *editor(const QString &id = {})
    {
        EditExercisePresetPageOptions options;
        if (!id.isEmpty())
            options.initialPreset = std::make_shared<const ExercisePreset>(m_store.at(id.toStdString()));
        EditExercisePresetPageServices s;
        s.getPreset = [this](const std::string &presetId) {
            const auto found = m_store.find(presetId);
            return QtFuture::makeReadyFuture(found == m_store.end() ? std::shared_ptr<ExercisePreset>()
                                                                    : std::make_shared<ExercisePreset>(found->second));
        };
        s.addOrUpdatePreset = [this](const ExercisePreset &preset, bool) {
            m_store[preset.id] = preset;
            return QtFuture::makeReadyFuture(std::make_shared<ExercisePreset>(preset));
        };
        s.deletePreset = [this](const std::string &presetId) {
            m_store.erase(presetId);
            return QtFuture::makeReadyFuture();
        };
        s.userId = [] { return std::optional<std::string>("me"); };
        s.isCoach = [this] { return m_coach; };
        s.askUnsavedChanges = [this] {
            record("asked");
            return QtFuture::makeReadyFuture(m_unsavedAnswer.isNull() ? std::optional<bool>() : m_unsavedAnswer.toBool());
        };
        s.close = [this](std::optional<ExercisePreset>) { record("closed"); };
        s.editProgression = [](const ExercisePreset &) {
            return QtFuture::makeReadyFuture(std::optional<ExercisePreset>());
        };
        return new EditExercisePresetPageViewModel(std::move(s), std::move(options), this);
    }

    /// The exercise library over the same store, in stored order.
    Q_INVOKABLE movara::ExercisePresetListPageViewModel *library()
    {
        ExercisePresetListServices services;
        services.fetchPage = [this](int64_t, int64_t offset, const PresetFilters &, bool, const std::optional<std::string> &) {
            ExercisePresetListServices::Page page;
            if (offset == 0)
                for (const auto &[id, preset] : m_store)
                    page.items.push_back(preset);
            page.totalCount = static_cast<int64_t>(m_store.size());
            page.hasMore = false;
            return QtFuture::makeReadyFuture(page);
        };
        services.singleShot = [](std::chrono::milliseconds, std::function<void()> callback) { callback(); };
        return new ExercisePresetListPageViewModel(std::move(services), {}, this);
    }

private:
    std::map<std::string, ExercisePreset> m_store;
    QVariant m_unsavedAnswer;
    bool m_coach = true;
};

} // namespace movara::test_support
