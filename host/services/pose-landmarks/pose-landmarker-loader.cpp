#include "host/services/pose-landmarks/pose-landmarker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <stdexcept>

namespace movara::host {

namespace {

using LandmarkerEntry = IPoseLandmarker *(*)(const QString *modelPath, std::string *error);

struct LandmarkModule {
    LandmarkerEntry entry = nullptr;
    std::string failure;
};

/// The module beside the program, loaded once and kept: its landmarkers' code lives there.
const LandmarkModule &landmarkModule()
{
    static const LandmarkModule module = [] {
        QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("movara_pose_landmarks")));
        LandmarkModule loaded;
        if (library.load())
            loaded.entry = reinterpret_cast<LandmarkerEntry>(library.resolve("movaraCreatePoseLandmarker"));
        if (!loaded.entry)
            loaded.failure = "the pose model's runner could not be loaded: " + library.errorString().toStdString();
        return loaded;
    }();
    return module;
}

} // namespace

std::optional<QString> poseLandmarkModelPath(const std::string &variant)
{
    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("pose-models/pose_landmark_") + QString::fromStdString(variant)
                                       + QStringLiteral(".tflite"));
    return QFileInfo::exists(path) ? std::optional<QString>(path) : std::nullopt;
}

std::unique_ptr<IPoseLandmarker> createPoseLandmarker(const QString &modelPath)
{
    const LandmarkModule &module = landmarkModule();
    if (!module.entry)
        throw std::runtime_error(module.failure);
    std::string error;
    std::unique_ptr<IPoseLandmarker> landmarker(module.entry(&modelPath, &error));
    if (!landmarker)
        throw std::runtime_error(error);
    return landmarker;
}

} // namespace movara::host
