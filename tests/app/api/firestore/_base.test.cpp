#include "api/firestore/_base.h"
#include "blocs/organization.state.h"
#include "embedding/api-binary-messenger.h"
#include "embedding/encodable-json.h"
#include "embedding/messenger-hub.h"
#include "embedding/method-channel.h"
#include "models/services/model-services.h"
#include "support/event-loop.h"
#include "utils/debug-print.h"
#include "utils/logging.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace movara;
using namespace movara::firestore;
using movara::test_support::waitFor;

namespace {

/// Catches what the routines print to the debug console and log.
struct Output {
    std::vector<std::string> printed;
    std::vector<LogRecord> logged;
    DebugPrinter previous = setDebugPrinter([this](std::string_view line) { printed.emplace_back(line); });
    Logger::Subscription listener = Logger::listen([this](const LogRecord &record) { logged.push_back(record); });
    ~Output() { setDebugPrinter(previous); }

    size_t countAt(LogLevel level) const
    {
        return std::count_if(logged.begin(), logged.end(), [level](const LogRecord &r) { return r.level == level; });
    }
};

const double kNotANumber = std::nan("");

} // namespace

TEST(SanitizeForFirestore, RenamesReservedKeysDropsEmptyKeysAndZeroesNaNWithAWarningEach)
{
    Output output;
    const Json input = {{"__v", 1}, {"", 2}, {"load", kNotANumber}, {"phases", {{{"a", 1}}, {{"b", 2}}, {{"load", kNotANumber}}}}};
    const Json cleaned = sanitizeForFirestore(input);

    EXPECT_EQ(cleaned, (Json{{"f__v", 1}, {"load", 0.0}, {"phases", {{{"a", 1}}, {{"b", 2}}, {{"load", 0.0}}}}}));
    EXPECT_TRUE(cleaned["load"].is_number_float());
    EXPECT_TRUE(std::isnan(input["load"].get<double>())) << "the input is never changed";
    EXPECT_EQ(output.printed, (std::vector<std::string>{
                                  "WARNING: Map key starts with __ at path: __v, key: \"__v\" - adding prefix",
                                  "WARNING: Empty map key at path:  - skipping",
                                  "WARNING: Found infinity/NaN at path: load, value: NaN - replacing with 0",
                                  "WARNING: Found infinity/NaN at path: phases[2].load, value: NaN - replacing with 0",
                              }));
    ASSERT_EQ(output.countAt(LogLevel::warning), 4u);
    EXPECT_EQ(output.logged[1].message, "Empty map key at path:  - skipping");
}

TEST(FirestoreDiagnostics, ReportOnlyWhatIsWrongAndWhere)
{
    {
        Output output;
        searchForInfinityInJson(Json{{"a", 1.5}, {"list", {1, {{"b", "x"}}}}});
        debugCheckForInvalidValues(Json{{"name", ""}, {"id", "x"}, {"entries", {{{"name", ""}}}}});
        EXPECT_TRUE(output.printed.empty());
        EXPECT_TRUE(output.logged.empty());
    }
    Output output;
    searchForInfinityInJson(Json{{"list", {1, {{"b", -INFINITY}}}}});
    debugCheckForInvalidValues(Json{{"entries", {{{"id", ""}}}}, {"x", INFINITY}, {"n", nullptr}});
    EXPECT_EQ(output.printed, (std::vector<std::string>{"Found infinity/NaN at path: list[1].b, value: -Infinity",
                                                        "INVALID: Empty id at entries[0].id",
                                                        "INVALID: NaN/Infinity at x = Infinity"}));
    EXPECT_EQ(output.countAt(LogLevel::severe), 1u);
}

TEST(FirestoreDiagnostics, LogFieldSizesPrintsTheLargestFieldsFirst)
{
    Output output;
    logFieldSizes(Json{{"small", 1}, {"large", std::string(3000, 'x')}, {"middle", std::string(100, 'y')}});
    EXPECT_EQ(output.printed, (std::vector<std::string>{"  large: 2.94 KB", "  middle: 0.11 KB", "  small: 0.01 KB"}));
}

TEST(FirestoreConverters, CastMapsAndListsOfTexts)
{
    EXPECT_EQ(deepCastMap(Json("text")), Json::object());
    EXPECT_EQ(deepCastMap(Json()), Json::object());
    const Json nested = {{"a", {{"b", {1, {{"c", 2}}}}}}};
    EXPECT_EQ(deepCastMap(nested), nested);
    EXPECT_EQ(deepCastValue(Json{1, "x"}), (Json{1, "x"}));

    EXPECT_FALSE(getListListStringFromListDynamic(Json()));
    EXPECT_EQ(getListListStringFromListDynamic(Json::array({Json::array({"a", nullptr, 3}), "x"})),
              (std::vector<std::vector<std::string>>{{"a", "", "3"}, {}}));
}

namespace {

/// The App's database client against a scripted documents service that records what it is asked.
class DocumentAccessTest : public ::testing::Test {
protected:
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger app{hub.appApi()};
    DocumentDatabase db{app};
    std::vector<Json> calls;
    /// The reply to each method; an object with "error" answers with that code.
    std::map<std::string, Json> replies;
    Output output;
    OrganizationState::Instance::Scope organization{std::make_unique<OrganizationState>()};

    void SetUp() override
    {
        setDefaultDatabase(&db);
        embedding::MethodChannel(hub.hostMessenger(), "movara/documents")
            .setMethodCallHandler([this](const embedding::MethodCall &call, const embedding::MethodResult &result) {
                Json arguments = embedding::encodableToJson(call.arguments);
                arguments["method"] = call.method;
                calls.push_back(arguments);
                const Json &reply = replies[call.method];
                if (reply.is_object() && reply.contains("error"))
                    result.error(reply["error"].get<std::string>(), "refused");
                else
                    result.success(embedding::jsonToEncodable(reply));
            });
    }
    void TearDown() override
    {
        setDefaultDatabase(nullptr);
        qunsetenv(kTestHarnessMarker);
    }

    static RecordReader<std::string> nameReader()
    {
        return [](const Json &data, const std::string &id) { return json::reqString(data, "name") + "@" + id; };
    }
};

Json documentJson(const std::string &id, Json data)
{
    return Json{{"path", "Users/" + id}, {"id", id}, {"exists", true}, {"data", std::move(data)}};
}

} // namespace

TEST_F(DocumentAccessTest, ReadsSetTheIdAndApplyTheFailureBehaviour)
{
    replies["get"] = Json{{"path", "Users/u"}, {"id", "u"}, {"exists", false}};
    auto missing = readDocument<std::string>(database().doc("Users/u"), nameReader(), OnFailure::logAndRethrow, "error fetching user u");
    ASSERT_TRUE(waitFor(missing));
    EXPECT_FALSE(missing.result());
    EXPECT_TRUE(output.logged.empty()) << "a missing document is not a failure";

    replies["get"] = documentJson("u", {{"name", "Ann"}});
    auto found = readDocument<std::string>(database().doc("Users/u"), nameReader(), OnFailure::logAndRethrow, "m");
    ASSERT_TRUE(waitFor(found));
    EXPECT_EQ(found.result(), "Ann@u");

    replies["get"] = Json{{"error", "permission-denied"}};
    auto empty = readDocument<std::string>(database().doc("Users/u"), nameReader(), OnFailure::logAndReturnEmpty, "error fetching user u");
    ASSERT_TRUE(waitFor(empty));
    EXPECT_FALSE(empty.result());
    ASSERT_EQ(output.countAt(LogLevel::severe), 1u);
    EXPECT_TRUE(output.logged[0].message.starts_with("error fetching user u\n"));

    auto rethrown = readDocument<std::string>(database().doc("Users/u"), nameReader(), OnFailure::logAndRethrow, "m");
    ASSERT_TRUE(waitFor(rethrown));
    EXPECT_THROW(rethrown.waitForFinished(), embedding::PlatformException);
    EXPECT_EQ(output.countAt(LogLevel::severe), 2u);

    auto propagated = readDocument<std::string>(database().doc("Users/u"), nameReader(), OnFailure::propagates, "m");
    ASSERT_TRUE(waitFor(propagated));
    EXPECT_THROW(propagated.waitForFinished(), embedding::PlatformException);
    EXPECT_EQ(output.countAt(LogLevel::severe), 2u);
}

TEST_F(DocumentAccessTest, AQueryWithAPerDocumentGuardLeavesOutOnlyTheBadDocument)
{
    replies["query"] = Json{{"documents", {documentJson("a", {{"name", "A"}}), documentJson("b", {{"name", 5}}),
                                           documentJson("c", {{"name", "C"}})}}};
    auto guarded = readQuery<std::string>(database().collection("Users"), nameReader(), OnFailure::logAndReturnEmpty,
                                          "error listing users", "error reading user");
    ASSERT_TRUE(waitFor(guarded));
    EXPECT_EQ(guarded.result(), (std::vector<std::string>{"A@a", "C@c"}));
    EXPECT_EQ(output.countAt(LogLevel::severe), 1u);

    auto unguarded = readQuery<std::string>(database().collection("Users"), nameReader(), OnFailure::logAndReturnEmpty,
                                            "error listing users");
    ASSERT_TRUE(waitFor(unguarded));
    EXPECT_TRUE(unguarded.result().empty());
    EXPECT_EQ(output.countAt(LogLevel::severe), 2u);
}

TEST_F(DocumentAccessTest, OrganisationScopedQueriesFilterByTheCurrentSelection)
{
    ModelServices services = modelServices();
    services.isCoachingPlatform = true;
    services.organization = &OrganizationState::scope();
    ModelServicesScope scope(services);
    replies["query"] = Json{{"documents", Json::array()}};

    auto none = readQuery<std::string>(organizationScoped(database().collection("Lectures")), nameReader(),
                                       OnFailure::logAndReturnEmpty, "m");
    ASSERT_TRUE(waitFor(none));
    EXPECT_TRUE(none.result().empty());
    EXPECT_TRUE(calls.empty()) << "no organisation selected: no call at all";

    OrganizationState::instance().setOrganizationId("org1");
    auto scoped = readQuery<std::string>(organizationScoped(database().collection("Lectures")), nameReader(),
                                         OnFailure::logAndReturnEmpty, "m");
    ASSERT_TRUE(waitFor(scoped));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["query"]["where"], (Json{{{"field", "organizationId"}, {"op", "=="}, {"value", "org1"}}}));

    OrganizationState::reset();
    EXPECT_FALSE(OrganizationState::instance().organizationId());
    EXPECT_FALSE(services::currentOrganizationId()) << "readers see the fresh instance after a reset";

    services.isCoachingPlatform = false;
    ModelServicesScope off(services);
    EXPECT_FALSE(organizationScoped(database().collection("Lectures"))->spec().contains("where"));
}

TEST_F(DocumentAccessTest, UnderTheHarnessMarkerReadersAndWritersReturnAtOnce)
{
    qputenv(kTestHarnessMarker, "");
    auto read = readDocument<std::string>(database().doc("Users/u"), nameReader(), OnFailure::logAndRethrow, "m");
    auto list = readQuery<std::string>(database().collection("Users"), nameReader(), OnFailure::logAndRethrow, "m");
    auto write = guardedWrite([] { return database().doc("Users/u").set({{"a", 1}}); }, OnFailure::logAndRethrow, "m");
    int delivered = 0;
    auto listener = listenQuery<std::string>(database().collection("Users"), nameReader(),
                                             [&](const auto &) { ++delivered; }, "m");
    EXPECT_TRUE(read.isFinished() && !read.result());
    EXPECT_TRUE(list.isFinished() && list.result().empty());
    EXPECT_TRUE(write.isFinished());
    movara::test_support::drainEvents();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(delivered, 0);

    // A routine that does not skip still reaches the database.
    replies["set"] = Json();
    auto unskipped = guardedWrite([] { return database().doc("Users/u").set({{"a", 1}}); }, OnFailure::logAndRethrow, "m", false);
    ASSERT_TRUE(waitFor(unskipped));
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DocumentAccessTest, WritersLogAndGoOnOrRethrow)
{
    replies["update"] = Json{{"error", "not-found"}};
    auto goOn = guardedWrite([] { return database().doc("Users/u").update({{"a", 1}}); }, OnFailure::logAndGoOn, "error updating u");
    ASSERT_TRUE(waitFor(goOn));
    EXPECT_NO_THROW(goOn.waitForFinished());
    auto rethrow = guardedWrite([] { return database().doc("Users/u").update({{"a", 1}}); }, OnFailure::logAndRethrow, "error updating u");
    ASSERT_TRUE(waitFor(rethrow));
    EXPECT_THROW(rethrow.waitForFinished(), embedding::PlatformException);
    EXPECT_EQ(output.countAt(LogLevel::severe), 2u);
}
