#pragma once

// What the recording upload queue's tests share: the App's documents folder in a test's own folder, and a
// camera recording written there as the camera leaves it.

#include "models/file-attachment.model.h"
#include "models/services/model-services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace movara::test_support {

/// The App's documents folder is the test's folder while the scope lives.
inline std::unique_ptr<ModelServicesScope> appDataIn(const QTemporaryDir &dir)
{
    ModelServices installed = modelServices();
    installed.appDataFolder = std::filesystem::path(dir.path().toStdString());
    return std::make_unique<ModelServicesScope>(installed);
}

/// A camera recording of the set in the folder's subfolder, as an attachment with the file as its local file.
inline FileAttachment cameraRecording(const QTemporaryDir &dir, const QString &subfolder, const std::string &setId)
{
    QDir(dir.path()).mkpath(subfolder);
    const QString path = dir.filePath(subfolder + "/" + QString::fromStdString(setId) + ".mp4");
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("frames");
    out.close();
    FileAttachment attachment;
    attachment.id = "rec-" + setId;
    attachment.fileType = "video";
    attachment.isVideoRecording = true;
    attachment.setLocalFile(path.toStdString());
    return attachment;
}

} // namespace movara::test_support
