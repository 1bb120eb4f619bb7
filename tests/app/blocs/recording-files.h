#pragma once

// What the recording upload queue's tests share: the App's documents folder in a test's own folder, and a
// camera recording written there as the camera leaves it.

#include "blocs/recording-upload-queue.state.h"
#include "models/file-attachment.model.h"
#include "models/services/model-services.h"
#include "support/fake-preferences.h"

#include <QDir>
#include <QFile>
#include <QFuture>
#include <QPromise>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

/// A queue over test preferences, with the App's documents folder in the test's own folder.
class RecordingQueueTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakePreferences preferences;
    std::unique_ptr<ModelServicesScope> scope;
    std::unique_ptr<RecordingUploadQueue> queue;

    void SetUp() override
    {
        scope = appDataIn(dir);
        makeQueue();
    }
    /// A new start of the program: a fresh queue over the same stored preferences.
    virtual void makeQueue() = 0;
};

/// The upload of the bytes as the content network answers it: done at once, or held for the test to settle.
struct HeldUploads {
    bool hold = false;
    std::vector<std::shared_ptr<QPromise<void>>> held;

    /// Gives the attachment its uploaded address.
    QFuture<void> land(FileAttachment &attachment)
    {
        attachment.fileUrl = "https://cdn.example/" + *attachment.id + ".mp4";
        if (!hold)
            return QtFuture::makeReadyFuture();
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        held.push_back(promise);
        return promise->future();
    }
};

} // namespace movara::test_support
