#include "backend-services-fixture.h"

#include "embedding/method-channel.h"
#include "host/services/event-log/event-log.service.h"
#include "host/services/preferences/preferences.service.h"
#include "sdk/document-database.h"

using namespace movara;
using embedding::EncodableList;
using embedding::EncodableMap;
using embedding::EncodableValue;
using embedding::MethodChannel;
using movara::test_support::settled;
using movara::test_support::waitUntil;

namespace {

const std::string kNotUtf8 = "caf\xC3\x28";

std::string dottedPath(int segments)
{
    std::string path = "a";
    for (int i = 1; i < segments; ++i)
        path += ".a";
    return path;
}

EncodableMap whereQuery(const EncodableValue &value)
{
    return EncodableMap{{"collection", "Users/alice/Notes"},
                        {"where", EncodableList{EncodableMap{{"field", "a"}, {"op", "=="}, {"value", value}}}}};
}

struct HostileCall {
    const char *what;
    const char *channel;
    const char *method;
    EncodableValue arguments;
};

void PrintTo(const HostileCall &call, std::ostream *out)
{
    *out << call.what;
}

/// Every host service over the real channels, as the program registers them.
class HostileCalls : public movara::test_support::BackendServicesTest, public ::testing::WithParamInterface<HostileCall> {
protected:
    void SetUp() override
    {
        backend.setCurrentUid("alice");
        settled(DocumentDatabase(appMessenger).doc("Users/alice").set({{"name", "Alice"}}));
    }

    std::shared_ptr<host::RemoteConfigService> remoteConfig = host::RemoteConfigService::create(hub.hostMessenger(), backend);
    std::shared_ptr<host::EventLogService> analytics =
        host::EventLogService::create(hub.hostMessenger(), backend, "movara/analytics", "analytics.jsonl");
    std::shared_ptr<host::PreferencesService> preferences =
        host::PreferencesService::create(hub.hostMessenger(), dir.filePath("preferences.json"));
};

TEST_P(HostileCalls, AreRefusedAsInvalidAndTheServiceAnswersOn)
{
    const HostileCall &c = GetParam();
    EXPECT_EQ(failureCode(MethodChannel(appMessenger, c.channel).invokeMethod(c.method, c.arguments)), "invalid-argument");
    // The host is still there and the store still answers.
    DocumentDatabase db{appMessenger};
    EXPECT_EQ(settled(db.doc("Users/alice").get()).data["name"], "Alice");
}

INSTANTIATE_TEST_SUITE_P(
    EveryService, HostileCalls,
    ::testing::Values(
        HostileCall{"arguments that are no map", "movara/documents", "get", EncodableList{1, 2}},
        HostileCall{"a path that is not UTF-8", "movara/documents", "get", EncodableMap{{"path", "Users/" + kNotUtf8}}},
        HostileCall{"a key that is not UTF-8", "movara/documents", "set",
                    EncodableMap{{"path", "Users/alice"}, {"data", EncodableMap{{kNotUtf8, 1}}}}},
        HostileCall{"a listener filter that is not UTF-8", "movara/documents", "listen",
                    EncodableMap{{"query", whereQuery(EncodableList{kNotUtf8})}}},
        HostileCall{"a query cursor that is not UTF-8", "movara/documents", "query",
                    EncodableMap{{"query", EncodableMap{{"collection", "Users/alice/Notes"},
                                                        {"orderBy", EncodableList{EncodableMap{{"field", "a"}}}},
                                                        {"startAfter", EncodableMap{{"values", EncodableList{EncodableList{kNotUtf8}}}}}}}}},
        HostileCall{"an update path of 50,000 segments", "movara/documents", "update",
                    EncodableMap{{"path", "Users/alice"}, {"data", EncodableMap{{dottedPath(50'000), 1}}}}},
        HostileCall{"a merge flag that is a text", "movara/documents", "set",
                    EncodableMap{{"path", "Users/alice"}, {"data", EncodableMap{}}, {"merge", "yes"}}},
        HostileCall{"a batch without a list", "movara/documents", "commit", EncodableMap{{"writes", "all"}}},
        HostileCall{"a password that is a number", "movara/auth", "signIn", EncodableMap{{"email", "a@b.c"}, {"password", 5}}},
        HostileCall{"a function without a name", "movara/functions", "call", EncodableMap{{"data", 1}}},
        HostileCall{"a time-out that is a text", "movara/remote_config", "setConfigSettings",
                    EncodableMap{{"fetchTimeoutMs", "soon"}}},
        HostileCall{"an event that is not UTF-8", "movara/analytics", "logEvent", EncodableMap{{"name", kNotUtf8}}},
        HostileCall{"a preference without a key", "movara/preferences", "set", EncodableMap{{"value", true}}}),
    [](const auto &info) {
        std::string name;
        for (const char *c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

/// The App's document client over the real channels, signed in as alice.
class ListenerStart : public movara::test_support::BackendServicesTest {
protected:
    void SetUp() override { backend.setCurrentUid("alice"); }

    size_t storeListeners()
    {
        size_t count = 0;
        bool done = false;
        backend.run<size_t>([this]() { return backend.documents().listenerCount(); },
                            [&](size_t n) { count = n, done = true; }, [&](const backend::BackendError &) { done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return count;
    }

    DocumentDatabase db{appMessenger};
};

TEST_F(ListenerStart, AListenerThatFailsToStartLeavesNothingRegistered)
{
    backend.setCurrentUid("carol");
    settled(db.doc("Users/carol/Notes/n").set({{"a", 1}}));
    backend.setCurrentUid("alice");

    const std::string channel =
        settled(MethodChannel(appMessenger, "movara/documents").invokeMethod("listen", EncodableMap{{"document", "Users/carol/Notes/n"}}))
            .get<std::string>();
    std::vector<std::string> errors;
    bool done = false;
    embedding::EventChannel::Listener listener;
    listener.onError = [&](const embedding::PlatformException &e) { errors.push_back(e.code()); };
    listener.onDone = [&] { done = true; };
    auto subscription = embedding::EventChannel(appMessenger, channel).listen({}, std::move(listener));
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(errors, std::vector<std::string>{"permission-denied"});

    EXPECT_EQ(storeListeners(), 0u);
    const auto again = MethodChannel(appMessenger, channel).invokeMethod("listen");
    EXPECT_NO_THROW(movara::test_support::failureOf<embedding::MissingPluginException>(again))
        << "the failed listener's channel is gone";
}

TEST_F(ListenerStart, AStoreListenerOnTextThatIsNotUtf8EndsWithAnErrorAndIsDropped)
{
    // Past the service's own check, straight on the store: the store refuses and keeps no listener.
    std::string code;
    bool done = false;
    backend.run<size_t>(
        [this, &code]() {
            backend::DocumentQuery query = backend::DocumentQuery::fromJson(
                backend::Json{{"collection", "Users/alice/Notes"}, {"where", {{{"field", "a"}, {"op", "=="}, {"value", {kNotUtf8}}}}}});
            backend.documents().listenQuery(backend.callerUid(), query, [](const auto &) {},
                                            [&code](const backend::BackendError &e) { code = e.code(); });
            return backend.documents().listenerCount();
        },
        [&](size_t listeners) {
            EXPECT_EQ(listeners, 0u);
            done = true;
        },
        [&](const backend::BackendError &e) {
            ADD_FAILURE() << e.what();
            done = true;
        });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(code, "invalid-argument");
}

} // namespace
