#include "components/pages/coach-dashboard/bulk-preset-creation-gallery.h"

#include "blocs/bulk-preset-creation.state.h"
#include "components/pages/coach-dashboard/bulk-preset-ai-creation-page.view-model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/file-attachment.model.h"

#include <QPromise>

namespace movara::coaching {

struct BulkPresetCreationGalleryState::Pending {
    QPromise<Json> promise;
};

BulkPresetCreationGalleryState::BulkPresetCreationGalleryState(QObject *parent) : QObject(parent)
{
    BulkPresetCreationState::Services services;
    services.createPresetWithAI = [this](const Json &request) {
        auto pending = std::make_shared<Pending>();
        pending->promise.start();
        m_pending[request["task"]["name"].get<std::string>()] = pending;
        return pending->promise.future();
    };
    services.fetchPreset = [](const std::string &id) {
        auto preset = std::make_shared<ExercisePreset>();
        preset->id = id;
        preset->name = id.substr(2);
        preset->formCues = "Brace before you move. Keep the whole foot on the floor.";
        preset->equipment = std::vector<std::string>{"Dumbbells"};
        return QtFuture::makeReadyFuture(std::shared_ptr<const ExercisePreset>(preset));
    };
    services.uploadAttachment = [](std::shared_ptr<FileAttachment>) { return QtFuture::makeReadyFuture(); };
    m_state = std::make_unique<BulkPresetCreationState>(std::move(services));
    m_page = new BulkPresetAiCreationPageViewModel(*m_state, BulkPresetPageServices{}, this);
}

BulkPresetCreationGalleryState::~BulkPresetCreationGalleryState()
{
    delete m_page;
    m_page = nullptr;
}

void BulkPresetCreationGalleryState::showMidRun()
{
    const auto add = [this](const char *name) {
        BulkPresetCreation task;
        task.name = name;
        if (std::string(name) == "Push-up") {
            task.description = "For beginners, with cues for the elbows and the hips.";
            task.progressions = {"Wall push-up", "Knee push-up"};
            task.attachment = std::make_shared<FileAttachment>();
            task.attachment->fileName = "push-up-side-view.mp4";
            task.attachment->fileType = "video";
        }
        m_state->addTask(std::move(task));
    };
    // Two finished in an earlier run; the five added after them run now.
    for (const char *name : {"Goblet Squat", "Push-up"})
        add(name);
    (void)m_state->startTasks();
    for (const char *name : {"Goblet Squat", "Push-up"}) {
        const auto &pending = m_pending.at(name);
        pending->promise.addResult(Json{{"success", true}, {"presetId", std::string("p-") + name}});
        pending->promise.finish();
    }
    for (const char *name : {"Plank", "Romanian Deadlift", "Walking Lunge", "Bird Dog", "Side Plank"})
        add(name);
    (void)m_state->startTasks();
}

} // namespace movara::coaching
