#pragma once

#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/preferences/preferences.service.h"
#include "sdk/preferences.client.h"
#include "support/future-results.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace movara::test_support {

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The host's preferences service and the App's client joined through the messenger hub, as the program
/// joins them, over a preferences file in a folder of its own.
class PreferencesOverChannels : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath("config/Movara/preferences.json");
        start();
    }
    void start() { service = host::PreferencesService::create(hub.hostMessenger(), path); }
    /// Stops the service once its writes are on disk and starts a new one over the same file.
    void restart()
    {
        service.reset();
        start();
    }

    /// Starts the service anew over a file whose folder cannot be made, so that every write fails.
    void restartUnwritable()
    {
        service.reset();
        QFile blocker(folder.filePath("blocked"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        path = folder.filePath("blocked/preferences.json");
        start();
    }

    QTemporaryDir folder;
    QString path;
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger app{hub.appApi()};
    PreferencesClient client{app};
    std::shared_ptr<host::PreferencesService> service;
};

} // namespace movara::test_support
