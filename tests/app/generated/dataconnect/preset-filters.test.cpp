#include "client-tables.h"
#include "generated/dataconnect/count_presets_by_mobility.h"
#include "generated/dataconnect/count_presets_by_mobility_no_equipment.h"
#include "generated/dataconnect/count_presets_by_muscle_group.h"
#include "generated/dataconnect/count_presets_by_muscle_group_and_mobility.h"
#include "generated/dataconnect/count_presets_by_muscle_group_no_equipment.h"
#include "generated/dataconnect/count_presets_by_muscle_group_no_equipment_and_mobility.h"
#include "generated/dataconnect/count_presets_no_equipment.h"
#include "generated/dataconnect/count_search_presets_by_mobility.h"
#include "generated/dataconnect/count_search_presets_by_mobility_no_equipment.h"
#include "generated/dataconnect/count_search_presets_by_muscle_group.h"
#include "generated/dataconnect/count_search_presets_by_muscle_group_and_mobility.h"
#include "generated/dataconnect/count_search_presets_by_muscle_group_no_equipment.h"
#include "generated/dataconnect/count_search_presets_by_muscle_group_no_equipment_and_mobility.h"
#include "generated/dataconnect/count_search_presets_no_equipment.h"
#include "generated/dataconnect/default.h"
#include "generated/dataconnect/get_presets_by_equipment.h"
#include "generated/dataconnect/get_presets_by_equipment_and_mobility.h"
#include "generated/dataconnect/get_presets_by_muscle_group.h"
#include "generated/dataconnect/get_presets_by_muscle_group_and_equipment.h"
#include "generated/dataconnect/get_presets_by_muscle_group_and_equipment_and_mobility.h"
#include "generated/dataconnect/get_presets_by_muscle_group_and_mobility.h"
#include "generated/dataconnect/get_presets_by_muscle_group_no_equipment.h"
#include "generated/dataconnect/get_presets_by_muscle_group_no_equipment_and_mobility.h"
#include "generated/dataconnect/list_presets_by_mobility.h"
#include "generated/dataconnect/list_presets_by_mobility_no_equipment.h"
#include "generated/dataconnect/list_presets_no_equipment.h"
#include "generated/dataconnect/search_presets_by_equipment.h"
#include "generated/dataconnect/search_presets_by_equipment_and_mobility.h"
#include "generated/dataconnect/search_presets_by_mobility.h"
#include "generated/dataconnect/search_presets_by_mobility_no_equipment.h"
#include "generated/dataconnect/search_presets_by_muscle_group.h"
#include "generated/dataconnect/search_presets_by_muscle_group_and_equipment.h"
#include "generated/dataconnect/search_presets_by_muscle_group_and_equipment_and_mobility.h"
#include "generated/dataconnect/search_presets_by_muscle_group_and_mobility.h"
#include "generated/dataconnect/search_presets_by_muscle_group_no_equipment.h"
#include "generated/dataconnect/search_presets_by_muscle_group_no_equipment_and_mobility.h"
#include "generated/dataconnect/search_presets_no_equipment.h"
#include "support/future-results.h"
#include "support/scripted-transport.h"

#include <gtest/gtest.h>

#include <limits>

namespace movara::dataconnect {
namespace {

using namespace test_support;

/// The variables a builder writes with its required values alone, then after every setter it has, called
/// from the last variable to the first: orderByCreatedAt and orderByName DESC (orderByName without argument
/// where it takes none), orderByIsProgression, userId "u1", and organizationId set to no value.
struct SetterCase {
    std::string label;
    std::string bare;
    std::string everySetter;
    std::string expectedBare;
    std::string expectedEverySetter;
};

template <typename Builder>
SetterCase row(std::string label, Builder builder, std::string expectedBare, std::string expectedEverySetter)
{
    const std::string bare = builder.ref().variables().toJson().dump();
    if constexpr (requires { builder.orderByCreatedAt(OrderDirection::DESC); })
        builder.orderByCreatedAt(OrderDirection::DESC);
    if constexpr (requires { builder.orderByName(OrderDirection::DESC); })
        builder.orderByName(OrderDirection::DESC);
    if constexpr (requires { builder.orderByName(); })
        builder.orderByName();
    if constexpr (requires { builder.orderByIsProgression(); })
        builder.orderByIsProgression();
    if constexpr (requires { builder.userId(std::nullopt); })
        builder.userId("u1");
    builder.organizationId(std::nullopt);
    return {std::move(label), bare, builder.ref().variables().toJson().dump(), "{" + expectedBare + "}",
            "{" + expectedEverySetter + "}"};
}

class PresetFilterClient : public ::testing::Test {
protected:
    DefaultConnector connector = DefaultConnector::instance();
};

TEST_F(PresetFilterClient, EveryOperationWritesItsVariablesInDeclaredOrder)
{
    const std::string q = "%Push-Up 2%", k = "%pushup2%";
    const std::string org = R"("organizationId":null,)", user = R"("userId":"u1",)";
    const std::string mg = R"("muscleGroup":"chest")", eq = R"("equipment":"bar")", mob = R"("isMobility":true)";
    const std::string search = R"("searchQuery":"%Push-Up 2%","searchKeyQuery":"%pushup2%")";
    const std::string page = R"("limit":20,"offset":40)", window = R"("limit":10000,"offset":0)";
    const std::string orders = R"(,"orderByIsProgression":"ASC","orderByName":"DESC","orderByCreatedAt":"DESC")";
    const std::string ascending = R"(,"orderByIsProgression":"ASC","orderByName":"ASC")";
    const std::vector<SetterCase> cases{
        row("CountPresetsNoEquipment", connector.countPresetsNoEquipment(), "", R"("organizationId":null)"),
        row("ListPresetsNoEquipment", connector.listPresetsNoEquipment(20, 40), page, org + page + orders),
        row("CountPresetsByMuscleGroup", connector.countPresetsByMuscleGroup("chest"), mg, org + mg),
        row("GetPresetsByMuscleGroup", connector.getPresetsByMuscleGroup("chest", 20, 40), mg + "," + page,
            org + mg + "," + page + orders),
        row("CountPresetsByMuscleGroupNoEquipment", connector.countPresetsByMuscleGroupNoEquipment("chest"), mg, org + mg),
        row("GetPresetsByMuscleGroupNoEquipment", connector.getPresetsByMuscleGroupNoEquipment("chest", 20, 40),
            mg + "," + page, org + mg + "," + page + orders),
        row("CountPresetsByMobility", connector.countPresetsByMobility(true), mob, org + user + mob),
        row("ListPresetsByMobility", connector.listPresetsByMobility(true, 20, 40), mob + "," + page,
            org + user + mob + "," + page + orders),
        row("CountPresetsByMobilityNoEquipment", connector.countPresetsByMobilityNoEquipment(true), mob, org + mob),
        row("ListPresetsByMobilityNoEquipment", connector.listPresetsByMobilityNoEquipment(true, 20, 40),
            mob + "," + page, org + mob + "," + page + orders),
        row("CountPresetsByMuscleGroupAndMobility", connector.countPresetsByMuscleGroupAndMobility("chest", true),
            mg + "," + mob, org + mg + "," + mob),
        row("GetPresetsByMuscleGroupAndMobility", connector.getPresetsByMuscleGroupAndMobility("chest", true, 20, 40),
            mg + "," + mob + "," + page, org + mg + "," + mob + "," + page + orders),
        row("CountPresetsByMuscleGroupNoEquipmentAndMobility",
            connector.countPresetsByMuscleGroupNoEquipmentAndMobility("chest", true), mg + "," + mob, org + mg + "," + mob),
        row("GetPresetsByMuscleGroupNoEquipmentAndMobility",
            connector.getPresetsByMuscleGroupNoEquipmentAndMobility("chest", true, 20, 40), mg + "," + mob + "," + page,
            org + mg + "," + mob + "," + page + orders),
        // The equipment lists always ask for the same window, and sort ascending only.
        row("GetPresetsByEquipment", connector.getPresetsByEquipment("bar"), eq + "," + window,
            org + eq + "," + window + ascending),
        row("GetPresetsByMuscleGroupAndEquipment", connector.getPresetsByMuscleGroupAndEquipment("chest", "bar"),
            mg + "," + eq + "," + window, org + mg + "," + eq + "," + window + ascending),
        row("GetPresetsByEquipmentAndMobility", connector.getPresetsByEquipmentAndMobility("bar", true),
            eq + "," + mob + "," + window, org + eq + "," + mob + "," + window + ascending),
        row("GetPresetsByMuscleGroupAndEquipmentAndMobility",
            connector.getPresetsByMuscleGroupAndEquipmentAndMobility("chest", "bar", true),
            mg + "," + eq + "," + mob + "," + window, org + mg + "," + eq + "," + mob + "," + window + ascending),
        // The search texts follow organizationId without a mobility filter, and every filter with one.
        row("CountSearchPresetsNoEquipment", connector.countSearchPresetsNoEquipment(q, k), search, org + search),
        row("SearchPresetsNoEquipment", connector.searchPresetsNoEquipment(q, k, 20, 40), search + "," + page,
            org + search + "," + page + orders),
        row("CountSearchPresetsByMuscleGroup", connector.countSearchPresetsByMuscleGroup(q, k, "chest"), search + "," + mg,
            org + search + "," + mg),
        row("SearchPresetsByMuscleGroup", connector.searchPresetsByMuscleGroup(q, k, "chest", 20, 40),
            search + "," + mg + "," + page, org + search + "," + mg + "," + page + orders),
        row("CountSearchPresetsByMuscleGroupNoEquipment", connector.countSearchPresetsByMuscleGroupNoEquipment(q, k, "chest"),
            search + "," + mg, org + search + "," + mg),
        row("SearchPresetsByMuscleGroupNoEquipment", connector.searchPresetsByMuscleGroupNoEquipment(q, k, "chest", 20, 40),
            search + "," + mg + "," + page, org + search + "," + mg + "," + page + orders),
        row("CountSearchPresetsByMobility", connector.countSearchPresetsByMobility(true, q, k), mob + "," + search,
            org + user + mob + "," + search),
        row("SearchPresetsByMobility", connector.searchPresetsByMobility(true, q, k, 20, 40), mob + "," + search + "," + page,
            org + user + mob + "," + search + "," + page + orders),
        row("CountSearchPresetsByMobilityNoEquipment", connector.countSearchPresetsByMobilityNoEquipment(true, q, k),
            mob + "," + search, org + mob + "," + search),
        row("SearchPresetsByMobilityNoEquipment", connector.searchPresetsByMobilityNoEquipment(true, q, k, 20, 40),
            mob + "," + search + "," + page, org + mob + "," + search + "," + page + orders),
        row("CountSearchPresetsByMuscleGroupAndMobility",
            connector.countSearchPresetsByMuscleGroupAndMobility("chest", true, q, k), mg + "," + mob + "," + search,
            org + mg + "," + mob + "," + search),
        row("SearchPresetsByMuscleGroupAndMobility",
            connector.searchPresetsByMuscleGroupAndMobility("chest", true, q, k, 20, 40),
            mg + "," + mob + "," + search + "," + page, org + mg + "," + mob + "," + search + "," + page + orders),
        row("CountSearchPresetsByMuscleGroupNoEquipmentAndMobility",
            connector.countSearchPresetsByMuscleGroupNoEquipmentAndMobility("chest", true, q, k),
            mg + "," + mob + "," + search, org + mg + "," + mob + "," + search),
        row("SearchPresetsByMuscleGroupNoEquipmentAndMobility",
            connector.searchPresetsByMuscleGroupNoEquipmentAndMobility("chest", true, q, k, 20, 40),
            mg + "," + mob + "," + search + "," + page, org + mg + "," + mob + "," + search + "," + page + orders),
        // The equipment searches take their window from the caller, which always asks for 10000 from 0.
        row("SearchPresetsByEquipment", connector.searchPresetsByEquipment(q, k, "bar", 10000, 0),
            search + "," + eq + "," + window, org + search + "," + eq + "," + window + ascending),
        row("SearchPresetsByMuscleGroupAndEquipment",
            connector.searchPresetsByMuscleGroupAndEquipment(q, k, "chest", "bar", 10000, 0),
            search + "," + mg + "," + eq + "," + window, org + search + "," + mg + "," + eq + "," + window + ascending),
        row("SearchPresetsByEquipmentAndMobility", connector.searchPresetsByEquipmentAndMobility("bar", true, q, k, 10000, 0),
            eq + "," + mob + "," + search + "," + window, org + eq + "," + mob + "," + search + "," + window + ascending),
        row("SearchPresetsByMuscleGroupAndEquipmentAndMobility",
            connector.searchPresetsByMuscleGroupAndEquipmentAndMobility("chest", "bar", true, q, k, 10000, 0),
            mg + "," + eq + "," + mob + "," + search + "," + window,
            org + mg + "," + eq + "," + mob + "," + search + "," + window + ascending),
    };
    ASSERT_EQ(cases.size(), 36u);
    for (const SetterCase &c : cases) {
        EXPECT_EQ(c.bare, c.expectedBare) << c.label;
        EXPECT_EQ(c.everySetter, c.expectedEverySetter) << c.label;
    }
}

template <typename Builder>
concept SortsByNameEitherWay = requires(Builder b) { b.orderByName(OrderDirection::DESC); };
template <typename Builder>
concept SortsByCreation = requires(Builder b) { b.orderByCreatedAt(OrderDirection::ASC); };

// The equipment lists sort by name ascending only and never by creation time; the paged lists do both.
static_assert(SortsByNameEitherWay<GetPresetsByMuscleGroupVariablesBuilder> && SortsByCreation<SearchPresetsByMobilityVariablesBuilder>);
static_assert(!SortsByNameEitherWay<GetPresetsByEquipmentVariablesBuilder> && !SortsByCreation<GetPresetsByEquipmentVariablesBuilder>);
static_assert(!SortsByNameEitherWay<SearchPresetsByEquipmentAndMobilityVariablesBuilder>
              && !SortsByCreation<SearchPresetsByEquipmentAndMobilityVariablesBuilder>);

TEST_F(PresetFilterClient, ADirectionTravelsAsItsNameAndReadsWithItsTypeInText)
{
    EXPECT_EQ(OrderDirectionKind::write(OrderDirection::DESC), "DESC");
    EXPECT_EQ(toString(OrderDirection::ASC), "OrderDirection.ASC");
    EXPECT_EQ(toString(OrderDirection::DESC), "OrderDirection.DESC");
}

TEST_F(PresetFilterClient, TheLastValueOfAVariableIsSentAndAnEarlierReferenceSharesItsHolders)
{
    auto builder = connector.getPresetsByMuscleGroup("legs", 20, 0);
    builder.orderByName(OrderDirection::ASC).organizationId("org1").orderByName(OrderDirection::DESC).organizationId(std::nullopt);
    EXPECT_EQ(builder.ref().variables().toJson().dump(),
              R"({"organizationId":null,"muscleGroup":"legs","limit":20,"offset":0,"orderByName":"DESC"})");
    const auto earlier = builder.ref();
    builder.orderByCreatedAt(OrderDirection::ASC);
    EXPECT_EQ(earlier.variables().toJson().dump(),
              R"({"organizationId":null,"muscleGroup":"legs","limit":20,"offset":0,"orderByName":"DESC","orderByCreatedAt":"ASC"})");
    EXPECT_EQ(earlier.variables(), builder.ref().variables());
    EXPECT_EQ(earlier.variables().hashCode(), builder.ref().variables().hashCode());
    EXPECT_FALSE(builder.ref().variables() == connector.getPresetsByMuscleGroup("legs", 20, 0).ref().variables())
        << "holders of another builder are other holders";
}

TEST_F(PresetFilterClient, CountsAreReadFromRealsTextsAndIntegers)
{
    const auto countOf = [](const Json &value) {
        return CountSearchPresetsByMobilityData::fromJson(Json{{"presets", Json::array({Json{{"_count", value}}})}})
            .presets.at(0)
            ._count;
    };
    for (const auto &[value, expected] : std::vector<std::pair<Json, int64_t>>{
             {Json(5.0), 5}, {Json(12.7), 12}, {Json(-2.7), -2}, {Json("42"), 42}, {Json(7), 7}})
        EXPECT_EQ(countOf(value), expected) << value.dump();
    EXPECT_EQ(CountPresetsNoEquipmentData::fromJson(Json::parse(R"({"presets": []})")).presets.size(), 0u);
    EXPECT_EQ(CountPresetsNoEquipmentData::fromJson(Json::parse(R"({"presets": [{"_count": 5.0}]})")).toJson().dump(),
              R"({"presets":[{"_count":5}]})");

    // A number no 64-bit integer holds, or none at all, fails the whole answer.
    expectDecodingFailures({
        {decoderOf<CountSearchPresetsByMobilityData>(), R"({"presets": [{"_count": 1e300}]})", "presets._count"},
        {decoderOf<CountSearchPresetsByMobilityData>(), R"({"presets": [{"_count": -1e19}]})", "presets._count"},
        {decoderOf<CountSearchPresetsByMobilityData>(), R"({"presets": [{"_count": "9223372036854775808"}]})", "presets._count"},
        {decoderOf<CountSearchPresetsByMobilityData>(), R"({"presets": [{}]})", "presets._count"},
        {decoderOf<CountSearchPresetsByMobilityData>(), R"({"presets": [{"_count": true}]})", "presets._count"},
        {decoderOf<CountPresetsNoEquipmentData>(), R"({})", "presets"},
        {decoderOf<CountPresetsNoEquipmentData>(), R"({"presets": null})", "presets"},
        {decoderOf<CountPresetsNoEquipmentData>(), R"({"presets": {"_count": 1}})", "presets"},
    });
    for (const double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_THROW(countOf(Json(value)), DecodingError) << value;
}

/// A preset row with every field, keys in declared order, the values in the service's forms.
constexpr const char *kFullRow = R"({"id":"p1","name":"Dip","nameDe":"Dip DE","nameFr":"Dip FR","isWeighted":true,
    "enableBandAssisted":false,"isBilateral":true,"isStatic":false,"isPushing":true,"isShortRange":false,"isActive":true,
    "isProvisional":false,"isAiGenerated":false,"isMobility":false,"formCues":"f","formCuesDe":"fd","formCuesFr":"ff",
    "audioName":"a","audioNameDe":"ad","audioNameFr":"af","audioFormCues":"c","audioFormCuesDe":"cd",
    "audioFormCuesFr":"cf","audioAnnouncement":"n","audioAnnouncementDe":"nd","audioAnnouncementFr":"nf",
    "previewUrl":"v","thumbnailUrl":"t","previewType":"image","attachment":{"media":[1.5,{"x":null}]},
    "progressionCount":4,"isProgression":false,"parentPresetId":"p0","equipment":[],"requireEquipmentNew":[["bar"]],
    "muscleGroups":["chest"],"primaryStretchedMuscleGroups":["chest","shoulders"],"mainAbility":"push",
    "availability":"public","organizationId":"org1","createdBy":"u1","createdAt":"2024-05-01T10:30:00.000Z",
    "updatedAt":"2024-05-01T10:30:00.050000000Z"})";

TEST_F(PresetFilterClient, PresetRowsComeBackInDeclaredOrderWithoutUnknownKeysOrNulls)
{
    const Json full = Json::parse(kFullRow);
    ASSERT_EQ(full.size(), 43u);
    const auto written = [](const Json &row) {
        return SearchPresetsByMuscleGroupData::fromJson(Json{{"presets", Json::array({row})}}).toJson()["presets"][0];
    };
    EXPECT_EQ(written(full).dump(), full.dump());
    // Keys in reverse, one that names no field, and a null: the declared order comes back, without either.
    Json shuffled = Json::object();
    for (auto it = full.end(); it != full.begin();) {
        --it;
        shuffled[it.key()] = it.value();
    }
    shuffled["description"] = "not a field";
    shuffled["nameDe"] = nullptr;
    Json expected = full;
    expected.erase("nameDe");
    EXPECT_EQ(written(shuffled).dump(), expected.dump());
    EXPECT_EQ(written(Json{{"id", "p2"}, {"name", "Row"}}).dump(), R"({"id":"p2","name":"Row"})");
}

TEST_F(PresetFilterClient, ValuesAreReadInTheServiceFormsAndWrittenInTheirOwn)
{
    struct Case {
        const char *key;
        Json sent;
        Json written;
    };
    const std::vector<Case> cases{
        {"progressionCount", 4.0, 4},
        {"progressionCount", 2.7, 2},
        {"progressionCount", -2.7, -2},
        {"progressionCount", "7", 7},
        {"equipment", Json::array(), Json::array()},
        {"attachment", Json::parse(R"({"a": [1.5, {"b": null}], "c": "d"})"), Json::parse(R"({"a": [1.5, {"b": null}], "c": "d"})")},
        // Offsets are applied; a fraction is written with nine digits, none as ".000".
        {"createdAt", "2024-05-01T12:30:00+02:00", "2024-05-01T10:30:00.000Z"},
        {"createdAt", "2024-05-01T10:30:00.05Z", "2024-05-01T10:30:00.050000000Z"},
        {"createdAt", "1985-04-12T23:20:50.52Z", "1985-04-12T23:20:50.520000000Z"},
        {"createdAt", "1996-12-19T16:39:57-08:00", "1996-12-20T00:39:57.000Z"},
        {"createdAt", "1937-01-01T12:00:27.87+00:20", "1937-01-01T11:40:27.870000000Z"},
        {"updatedAt", "2024-02-29T23:59:59.999999999Z", "2024-02-29T23:59:59.999999999Z"},
    };
    for (const Case &c : cases) {
        const Json row{{"id", "p1"}, {"name", "Dip"}, {c.key, c.sent}};
        const Json written = GetPresetsByEquipmentData::fromJson(Json{{"presets", Json::array({row})}}).toJson()["presets"][0];
        EXPECT_EQ(written.value(c.key, Json()), c.written) << c.key << " " << c.sent.dump();
    }
}

TEST_F(PresetFilterClient, ARowOfTheWrongKindFailsTheWholeAnswer)
{
    const auto answer = [](const char *row) {
        return std::string(R"({"presets": [{"id": "p0", "name": "Fine"}, )") + row + "]}";
    };
    const std::vector<std::pair<std::string, const char *>> rows{
        {answer(R"({"name": "Dip"})"), "presets.id"},
        {answer(R"({"id": "p1", "name": null})"), "presets.name"},
        {answer(R"({"id": "p1", "name": 12})"), "presets.name"},
        {answer(R"({"id": "p1", "name": "Dip", "isWeighted": "true"})"), "presets.isWeighted"},
        {answer(R"({"id": "p1", "name": "Dip", "equipment": [null]})"), "presets.equipment"},
        {answer(R"({"id": "p1", "name": "Dip", "equipment": "bar"})"), "presets.equipment"},
        {answer(R"({"id": "p1", "name": "Dip", "progressionCount": "seven"})"), "presets.progressionCount"},
        {answer(R"({"id": "p1", "name": "Dip", "createdAt": 1714550400})"), "presets.createdAt"},
        {answer(R"("p1")"), "presets"},
    };
    std::vector<DecodingCase> cases;
    for (const auto &[text, key] : rows)
        cases.push_back({decoderOf<GetPresetsByMuscleGroupNoEquipmentAndMobilityData>(), text.c_str(), key});
    // Date-time texts outside the profile, and fields out of range rather than carried over; a leap second
    // has no place in seconds since the epoch.
    std::vector<std::string> times;
    for (const char *time : {"2024-05-01 10:30:00Z", "2024-05-01T10:30:00z", "2024-05-01T10:30:00", "2024-13-01T00:00:00Z",
                             "2024-05-01T25:00:00Z", "2024-05-01T10:30:00+99:99", "1990-12-31T23:59:60Z"})
        times.push_back(answer((R"({"id": "p1", "name": "Dip", "createdAt": ")" + std::string(time) + R"("})").c_str()));
    for (const std::string &text : times)
        cases.push_back({decoderOf<SearchPresetsNoEquipmentData>(), text.c_str(), "presets.createdAt"});
    expectDecodingFailures(cases);
}

TEST_F(PresetFilterClient, MobilityRowsCarryProgressionsAndAlwaysTheirAssignments)
{
    const Json row = Json::parse(R"({"id": "p1", "name": "Hip Opener", "audioAnnouncementFr": "a",
        "previewUrl": "v", "progressions": [{"level": 1, "name": {"en": "Easy"}}],
        "presetAssignments_on_preset": [{"userId": "u2", "extra": 1}]})");
    EXPECT_EQ(ListPresetsByMobilityData::fromJson(Json{{"presets", Json::array({row})}}).toJson()["presets"][0].dump(),
              R"({"id":"p1","name":"Hip Opener","audioAnnouncementFr":"a","progressions":[{"level":1,"name":{"en":"Easy"}}],)"
              R"("previewUrl":"v","presetAssignments_on_preset":[{"userId":"u2"}]})");
    EXPECT_EQ(SearchPresetsByMobilityData::fromJson(Json::parse(R"({"presets": [{"id": "p1", "name": "Dip",
        "presetAssignments_on_preset": []}]})")).toJson().dump(),
              R"({"presets":[{"id":"p1","name":"Dip","presetAssignments_on_preset":[]}]})");
    expectDecodingFailures({
        {decoderOf<ListPresetsByMobilityData>(), R"({"presets": [{"id": "p1", "name": "Dip"}]})",
         "presets.presetAssignments_on_preset"},
        {decoderOf<SearchPresetsByMobilityData>(), R"({"presets": [{"id": "p1", "name": "Dip", "presetAssignments_on_preset": null}]})",
         "presets.presetAssignments_on_preset"},
        {decoderOf<SearchPresetsByMobilityData>(), R"({"presets": [{"id": "p1", "name": "Dip", "presetAssignments_on_preset": [{}]}]})",
         "presets.presetAssignments_on_preset.userId"},
    });
    // The other rows have no such fields: the keys are dropped like any unknown one.
    EXPECT_EQ(SearchPresetsByMobilityNoEquipmentData::fromJson(Json{{"presets", Json::array({row})}}).toJson()["presets"][0].dump(),
              R"({"id":"p1","name":"Hip Opener","audioAnnouncementFr":"a","previewUrl":"v"})");
}

TEST_F(PresetFilterClient, AnAnswerTakenApartDecodesAsOneReadInPlace)
{
    Json mobility = Json::parse(kFullRow);
    mobility["progressions"] = Json::parse(R"([{"level": 1, "name": {"en": "Easy"}}])");
    mobility["presetAssignments_on_preset"] = Json::parse(R"([{"userId": "u2"}, {"userId": "u3"}])");
    const Json answer{{"presets", Json::array({mobility, mobility})}};
    const ListPresetsByMobilityData inPlace = ListPresetsByMobilityData::fromJson(answer);
    Json taken = answer;
    const ListPresetsByMobilityData takenApart = ListPresetsByMobilityData::fromJson(std::move(taken));
    EXPECT_EQ(takenApart, inPlace);
    EXPECT_EQ(takenApart.toJson().dump(), inPlace.toJson().dump());
    // Reading in place leaves the answer as it was.
    EXPECT_EQ(answer, (Json{{"presets", Json::array({mobility, mobility})}}));
    ASSERT_EQ(inPlace.presets.size(), 2u);
    EXPECT_EQ(inPlace.presets[1].presetAssignments_on_preset.size(), 2u);
}

class PresetFilterExecution : public ::testing::Test {
protected:
    void SetUp() override { DataConnect::setTransport(&transport); }
    void TearDown() override { DataConnect::setTransport(nullptr); }

    movara::test_support::ScriptedTransport transport;
    DefaultConnector connector = DefaultConnector::instance();
};

TEST_F(PresetFilterExecution, AnOperationSendsItsNameAndVariablesAndFailsOnAnAnswerItCannotRead)
{
    transport.answers["SearchPresetsByMobility"] =
        Json::parse(R"({"presets": [{"id": "p1", "name": "Hip Opener", "presetAssignments_on_preset": [{"userId": "u1"}]}]})");
    const auto result = movara::test_support::settled(
        connector.searchPresetsByMobility(true, "%hip%", "%hip%", 20, 0).userId("u1").orderByIsProgression().execute());
    ASSERT_EQ(transport.sent.size(), 1u);
    EXPECT_EQ(transport.sent[0].operation, "SearchPresetsByMobility");
    EXPECT_EQ(transport.sent[0].variables.dump(),
              R"({"userId":"u1","isMobility":true,"searchQuery":"%hip%","searchKeyQuery":"%hip%","limit":20,"offset":0,"orderByIsProgression":"ASC"})");
    ASSERT_EQ(result.data.presets.size(), 1u);
    EXPECT_EQ(result.data.presets[0].presetAssignments_on_preset.at(0).userId, "u1");

    transport.answers["CountPresetsByMuscleGroup"] = Json{{"presets", Json::array({Json{{"_count", std::numeric_limits<double>::quiet_NaN()}}})}};
    EXPECT_THROW(movara::test_support::settled(connector.countPresetsByMuscleGroup("chest").execute()), DecodingError);
}

} // namespace
} // namespace movara::dataconnect
