#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/preferences/preferences.service.h"
#include "sdk/preferences.client.h"
#include "support/event-loop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace movara;
using movara::embedding::EncodableMap;
using movara::embedding::EncodableValue;
using movara::embedding::MethodChannel;
using movara::embedding::MissingPluginException;
using movara::embedding::PlatformException;
using movara::host::PreferencesService;
using movara::testing::waitFor;

namespace {

template <typename T> T settled(QFuture<T> future)
{
    EXPECT_TRUE(waitFor(future));
    return future.result();
}

void settled(QFuture<void> future)
{
    EXPECT_TRUE(waitFor(future));
    future.waitForFinished();
}

template <typename E, typename T> E failureOf(QFuture<T> future)
{
    EXPECT_TRUE(waitFor(future));
    try {
        future.waitForFinished();
    } catch (const E &e) {
        return e;
    }
    throw std::logic_error("the future did not fail as expected");
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The host's service and the App's client joined through the messenger hub, as the program joins them,
/// over a preferences file in a folder of its own.
class PreferencesOverChannels : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath("config/Movara/preferences.json");
        start();
    }
    void start() { service = std::make_unique<PreferencesService>(hub.hostMessenger(), path); }
    void restart()
    {
        service.reset();
        start();
    }

    QTemporaryDir folder;
    QString path;
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger app{hub.appApi()};
    PreferencesClient client{app};
    std::unique_ptr<PreferencesService> service;
};

} // namespace

TEST_F(PreferencesOverChannels, KeepsEveryKindOfValueAcrossARestart)
{
    const PreferenceMap values{
        {"flag", true},
        {"count", int64_t(3)},
        {"big", int64_t(1) << 40},
        {"volume", 1.0},
        {"locale", std::string("de_CH")},
        {"json", std::string(R"({"goal":"Kraft & Ausdauer"})")},
        {"names", std::vector<std::string>{"a", "ü"}},
    };
    // Sent before the service has read its file: they wait for the load and are applied after it.
    std::vector<QFuture<void>> writes;
    for (const auto &[key, value] : values)
        writes.push_back(client.set(key, value));
    writes.push_back(client.set("gone", false));
    writes.push_back(client.remove("gone"));
    writes.push_back(client.remove("never stored"));
    for (auto &write : writes)
        settled(write);
    EXPECT_EQ(settled(client.getAll()), values);

    restart();
    EXPECT_EQ(settled(client.getAll()), values);
    // Reals stay reals in the file, so 1.0 does not come back as an integer.
    EXPECT_TRUE(readAll(path).contains("\"volume\": 1.0"));
}

TEST_F(PreferencesOverChannels, ReplacesTheFileWholeAndLeavesNothingBehind)
{
    settled(client.set("a", int64_t(1)));
    settled(client.set("b", std::string(1000, 'x')));
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{"preferences.json"});
    const auto stored = nlohmann::ordered_json::parse(readAll(path).toStdString());
    EXPECT_EQ(stored, (nlohmann::ordered_json{{"a", 1}, {"b", std::string(1000, 'x')}}));
}

TEST_F(PreferencesOverChannels, SetsAnUnreadableFileAsideAndStartsEmpty)
{
    service.reset();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"a\": tru");
    file.close();

    start();
    EXPECT_TRUE(settled(client.getAll()).empty());
    EXPECT_EQ(readAll(path + ".corrupt"), QByteArray("{\"a\": tru"));

    // Keys of kinds that no caller could have stored are left out; the others still load.
    service.reset();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"ok": 2, "nested": {"x": 1}, "none": null, "mixed": ["a", 1]})");
    file.close();
    start();
    EXPECT_EQ(settled(client.getAll()), (PreferenceMap{{"ok", int64_t(2)}}));
}

TEST_F(PreferencesOverChannels, AnswersBadCallsAndFailedWritesWithErrors)
{
    const MethodChannel raw(app, PreferencesClient::kChannel);
    struct Case {
        const char *what;
        const char *method;
        EncodableValue arguments;
    };
    const Case cases[] = {
        {"set without a key", "set", EncodableMap{{"value", true}}},
        {"set of a map", "set", EncodableMap{{"key", "k"}, {"value", EncodableMap{}}}},
        {"set of null", "set", EncodableMap{{"key", "k"}}},
        {"set of a list of numbers", "set", EncodableMap{{"key", "k"}, {"value", embedding::EncodableList{1}}}},
        {"remove of a number", "remove", EncodableMap{{"key", 5}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(failureOf<PlatformException>(raw.invokeMethod(c.method, c.arguments)).code(), "bad-arguments");
    }
    EXPECT_NO_THROW(failureOf<MissingPluginException>(raw.invokeMethod("clearEverything")));

    // A folder that cannot be created: the caller learns that the value is not on disk.
    service.reset();
    QFile blocker(folder.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    path = folder.filePath("blocked/preferences.json");
    start();
    EXPECT_EQ(failureOf<PlatformException>(client.set("k", true)).code(), "write-failed");
}
