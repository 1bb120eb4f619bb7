#include "components/shared/workout-actions-grid.component.h"

#include "components/shared/media/single-file-input.view-model.h"
#include "i18n/locale-settings.h"
#include "models/services/model-services.h"
#include "utils/when-done.h"

#include <QFile>

#include <exception>

namespace movara {

namespace {

WorkoutActionsGridViewModel::Services &installedWorkoutActionServices()
{
    static WorkoutActionsGridViewModel::Services services;
    return services;
}

struct WorkoutActionEntry {
    const char *id;
    const char *labelKey;
    const char *icon;
};

// In the order the actions are registered; "cardio" only counts while its flag is on.
constexpr WorkoutActionEntry kWorkoutActionEntries[] = {
    {"cardio", "app.homePageStart.menuStartCardioSession", "directions_run"},
    {"generate", "app.homePageStart.menuGenerateWorkout", "auto_awesome"},
    {"from_library", "app.homePageStart.menuStartFromLibrary", "library_books"},
    {"empty", "app.homePageStart.menuStartEmptyWorkout", "edit_note"},
    {"browse", "app.homePageStart.menuBrowseWorkouts", "explore"},
    {"transcribe", "app.homePageStart.menuTranscribeWorkout", "text_snippet"},
};

} // namespace

std::vector<std::string> defaultWorkoutActionOptions(bool cardioActionEnabled, bool isCoachingPlatform)
{
    std::vector<std::string> options;
    if (cardioActionEnabled)
        options.emplace_back("cardio");
    if (!isCoachingPlatform)
        options.emplace_back("generate");
    options.insert(options.end(), {"from_library", "empty", "browse"});
    return options;
}

std::vector<WorkoutActionLook> workoutActionsFor(const std::vector<std::string> &options, bool cardioActionEnabled)
{
    std::vector<WorkoutActionLook> actions;
    for (const std::string &option : options) {
        for (const WorkoutActionEntry &entry : kWorkoutActionEntries) {
            if (option != entry.id || (option == "cardio" && !cardioActionEnabled))
                continue;
            actions.push_back(WorkoutActionLook{QString::fromUtf8(entry.id),
                                                QString::fromStdString(services::text(entry.labelKey)),
                                                QString::fromUtf8(entry.icon)});
        }
    }
    return actions;
}

std::vector<std::vector<WorkoutActionLook>> workoutActionRows(const std::vector<WorkoutActionLook> &actions)
{
    std::vector<std::vector<WorkoutActionLook>> rows;
    for (size_t i = 0; i < actions.size(); i += 2) {
        rows.push_back({actions[i]});
        if (i + 1 < actions.size())
            rows.back().push_back(actions[i + 1]);
    }
    return rows;
}

std::optional<TranscribeRequest> transcribeRequest(const QString &text, const std::optional<QByteArray> &image)
{
    if (text.isEmpty() && !image)
        return std::nullopt;
    TranscribeRequest request;
    request.description = text.isEmpty() ? "Transcribe this workout image and create the workout." : text.toStdString();
    if (image)
        request.images.push_back(image->toBase64().toStdString());
    return request;
}

WorkoutActionsGridViewModel::WorkoutActionsGridViewModel(QObject *parent)
    : WorkoutActionsGridViewModel(installedWorkoutActionServices(), parent)
{
}

WorkoutActionsGridViewModel::WorkoutActionsGridViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    // The heading and the tiles are read from the texts, so they follow a switch of the language.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &WorkoutActionsGridViewModel::changed);
}

void WorkoutActionsGridViewModel::installServices(Services services)
{
    installedWorkoutActionServices() = std::move(services);
}

void WorkoutActionsGridViewModel::setOptions(const QVariant &options)
{
    m_options = options;
    emit changed();
}

void WorkoutActionsGridViewModel::setUid(const QString &uid)
{
    if (uid == m_uid)
        return;
    m_uid = uid;
    emit changed();
}

std::optional<std::string> WorkoutActionsGridViewModel::athlete() const
{
    return m_uid.isEmpty() ? std::nullopt : std::optional(m_uid.toStdString());
}

QString WorkoutActionsGridViewModel::heading() const
{
    return QString::fromStdString(
        services::text(m_uid.isEmpty() ? "app.homePageStart.sectionTitle" : "app.homePageStart.startWorkoutForClient"));
}

std::vector<WorkoutActionLook> WorkoutActionsGridViewModel::actions() const
{
    std::vector<std::string> options;
    if (m_options.isValid() && !m_options.isNull()) {
        for (const QString &option : m_options.toStringList())
            options.push_back(option.toStdString());
    } else {
        options = defaultWorkoutActionOptions(m_services.cardioActionEnabled, m_services.isCoachingPlatform);
    }
    return workoutActionsFor(options, m_services.cardioActionEnabled);
}

QVariantList WorkoutActionsGridViewModel::rows() const
{
    QVariantList rows;
    for (const auto &row : workoutActionRows(actions())) {
        QVariantList tiles;
        for (const WorkoutActionLook &tile : row)
            tiles.append(QVariant::fromValue(tile));
        rows.append(QVariant(tiles));
    }
    return rows;
}

void WorkoutActionsGridViewModel::trigger(const QString &actionId)
{
    const auto run = [](const std::function<void()> &handler) {
        if (handler)
            handler();
    };
    if (actionId == "cardio")
        run(m_services.startCardioSession);
    else if (actionId == "generate")
        run(m_services.openWorkoutGenerator);
    else if (actionId == "browse")
        run(m_services.browseWorkouts);
    else if (actionId == "from_library" && m_services.startFromLibrary)
        m_services.startFromLibrary(athlete());
    else if (actionId == "empty" && m_services.startEmptyWorkout)
        m_services.startEmptyWorkout(athlete());
    else if (actionId == "transcribe")
        emit transcribeRequested();
}

void WorkoutActionsGridViewModel::transcribe(const QString &text, SingleFileInputViewModel *input)
{
    // Only an image picked on this machine is sent; the dialog offers nothing else.
    std::optional<QByteArray> image;
    const auto path = input && input->attachment() ? input->attachment()->localFile() : std::nullopt;
    if (path) {
        QFile file(QString::fromStdString(path->string()));
        if (file.open(QIODevice::ReadOnly))
            image = file.readAll();
    }
    transcribe(text, image);
}

QFuture<void> WorkoutActionsGridViewModel::transcribe(const QString &text, const std::optional<QByteArray> &image)
{
    const auto request = transcribeRequest(text, image);
    if (!request || !m_services.createWorkoutFromDescription)
        return QtFuture::makeReadyFuture();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const auto fail = [this, promise](const std::exception &e) {
        if (m_services.showError)
            m_services.showError(e.what());
        promise->finish();
    };
    const auto create = [this, request = *request, uid = athlete(), promise, fail]() {
        whenDone(this, m_services.createWorkoutFromDescription(request, uid), [promise] { promise->finish(); }, fail);
    };
    // A running workout is given up only when the athlete says so: stopping it drops its recordings and
    // its stored state for good.
    if (!m_services.hasRunningWorkout || !m_services.hasRunningWorkout()) {
        create();
        return promise->future();
    }
    const auto confirm = m_services.confirmReplaceRunningWorkout ? m_services.confirmReplaceRunningWorkout()
                                                                 : QtFuture::makeReadyFuture(false);
    whenDone(this, confirm,
             [this, promise, create, fail](bool startAnyways) {
                 if (!startAnyways || !m_services.cancelRunningWorkout) {
                     promise->finish();
                     return;
                 }
                 whenDone(this, m_services.cancelRunningWorkout(), create, fail);
             },
             fail);
    return promise->future();
}

} // namespace movara
