#include "host/services/preferences/preferences-fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

using namespace movara;
using namespace movara::test_support;
using movara::embedding::EncodableMap;
using movara::embedding::EncodableValue;
using movara::embedding::MethodChannel;
using movara::embedding::MissingPluginException;
using movara::embedding::PlatformException;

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

TEST_F(PreferencesOverChannels, KeepsTheFileToItsUser)
{
    const auto othersMayTouch = [this] {
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                                QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        return bool(QFile::permissions(path) & others);
    };
    settled(client.set("LOCAL_QUESTIONNAIRE", std::string(R"({"meta": {"age": 34}})")));
    EXPECT_FALSE(othersMayTouch()) << "a new file";
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::WriteOwner);

    ASSERT_TRUE(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(othersMayTouch());
    settled(client.set("a", int64_t(1)));
    EXPECT_FALSE(othersMayTouch()) << "a file that an older version wrote readable for everyone";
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

    // A file nested deeper than any value a caller stores is damaged, not read.
    service.reset();
    const QByteArray deep = "{\"a\": " + QByteArray(100'000, '[') + QByteArray(100'000, ']') + "}";
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(deep);
    file.close();
    start();
    EXPECT_TRUE(settled(client.getAll()).empty());
    EXPECT_EQ(readAll(path + ".corrupt"), deep);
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
        EXPECT_EQ(failureOf<PlatformException>(raw.invokeMethod(c.method, c.arguments)).code(), "invalid-argument");
    }
    EXPECT_NO_THROW(failureOf<MissingPluginException>(raw.invokeMethod("clearEverything")));

    // A folder that cannot be created: the caller learns that the value is not on disk.
    restartUnwritable();
    EXPECT_EQ(failureOf<PlatformException>(client.set("k", true)).code(), "unavailable");
}

TEST_F(PreferencesOverChannels, WritesChangesWhileTheInterfaceThreadIsBusyAndAnswersThemOnceOnDisk)
{
    settled(client.getAll());
    std::vector<QFuture<void>> writes;
    int answeredOnDisk = 0;
    for (int i = 0; i < 40; ++i) {
        const std::string key = "set-" + std::to_string(i);
        writes.push_back(client.set(key, int64_t(i)).then([this, key, &answeredOnDisk] {
            const auto stored = nlohmann::ordered_json::parse(readAll(path).toStdString(), nullptr, false);
            answeredOnDisk += stored.is_object() && stored.contains(key);
        }));
    }
    // The interface thread takes no turn: the changes reach the file all the same.
    const auto holdsAll = [this] {
        const auto stored = nlohmann::ordered_json::parse(readAll(path).toStdString(), nullptr, false);
        return stored.is_object() && stored.size() == 40;
    };
    QElapsedTimer busy;
    busy.start();
    while (!holdsAll() && busy.elapsed() < 5000)
        QThread::msleep(1);
    EXPECT_TRUE(holdsAll());
    EXPECT_EQ(answeredOnDisk, 0);

    for (auto &write : writes)
        settled(write);
    EXPECT_EQ(answeredOnDisk, 40);
}
