#pragma once

#include "api/storage.h"
#include "api/firestore/progress-media.h"
#include "models/progress-media.model.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QObject>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The progress photos and videos of workouts: one live list per athlete and workout, and adding and
/// removing media. The lists and their listeners live for the whole process.
class ProgressMediaState : public QObject {
    Q_OBJECT
public:
    using Instance = StaticInstance<ProgressMediaState>;
    using Upload = std::function<QFuture<void>(std::shared_ptr<FileAttachment>, media::UploadOptions)>;

    /// The upload by default goes through the content network.
    explicit ProgressMediaState(Upload upload = {}, QObject *parent = nullptr);
    static ProgressMediaState &instance() { return Instance::get(); }

    static std::string keyOf(const std::string &uid, const std::string &workoutId) { return uid + "|" + workoutId; }
    /// The workout's media as known now, newest first; the first call for a key starts listening, and every
    /// change is announced on workoutMediaChanged with the key.
    const std::vector<ProgressMedia> &streamForWorkout(const std::string &uid, const std::string &workoutId);
    /// Uploads the file and stores it as the signed-in user's progress media. Fails with "Not logged in"
    /// while nobody is signed in; nothing is stored when the upload fails.
    QFuture<ProgressMedia> addPhoto(const std::optional<std::string> &caption, const std::filesystem::path &file,
                                    const std::string &fileType, std::function<void(double)> onProgress,
                                    const std::optional<std::string> &workoutId,
                                    const std::optional<std::string> &workoutName);
    QFuture<void> removePhoto(const ProgressMedia &media);

signals:
    void workoutMediaChanged(const QString &key);

private:
    Upload m_upload;
    std::map<std::string, std::vector<ProgressMedia>> m_workoutMedia;
    std::map<std::string, std::unique_ptr<ListenerRegistration>> m_workoutMediaSubscriptions;
};

} // namespace movara
