#include "client-tables.h"
#include "generated/dataconnect/count_routines.h"
#include "generated/dataconnect/count_routines_search.h"
#include "generated/dataconnect/default.h"
#include "generated/dataconnect/get_routines_by_ids.h"
#include "generated/dataconnect/list_assigned_routines.h"
#include "generated/dataconnect/list_created_routines.h"
#include "generated/dataconnect/list_routines.h"
#include "generated/dataconnect/list_routines_paginated.h"
#include "generated/dataconnect/search_routines_paginated.h"

#include <gtest/gtest.h>

#include <functional>

namespace movara::dataconnect {
namespace {

using namespace test_support;

class RoutineReadClient : public ::testing::Test {
protected:
    DefaultConnector connector = DefaultConnector::instance();
};

TEST_F(RoutineReadClient, VariablesKeepTheWireOrderWhateverTheSetterOrder)
{
    expectVariables({
        {"list without setter", [&] { return connector.listRoutines().ref().variables().toJson(); }, "{}"},
        {"count without setter", [&] { return connector.countRoutines().ref().variables().toJson(); }, "{}"},
        {"search count without setter",
         [&] { return connector.countRoutinesSearch("%a%").ref().variables().toJson(); }, R"({"searchQuery":"%a%"})"},
        {"page without setter", [&] { return connector.listRoutinesPaginated(20, 0).ref().variables().toJson(); },
         R"({"limit":20,"offset":0})"},
        {"page with every setter, last first",
         [&] {
             auto b = connector.listRoutinesPaginated(20, 40);
             b.orderByCreatedAt(OrderDirection::DESC).orderByName(OrderDirection::ASC).userId("u1").organizationId("o1");
             return b.ref().variables().toJson();
         },
         R"({"organizationId":"o1","userId":"u1","limit":20,"offset":40,"orderByName":"ASC","orderByCreatedAt":"DESC"})"},
        {"search pattern between user and limit",
         [&] { return connector.searchRoutinesPaginated("%50%%", 10, 0).ref().variables().toJson(); },
         R"({"searchQuery":"%50%%","limit":10,"offset":0})"},
        {"search with a null organisation",
         [&] {
             auto b = connector.searchRoutinesPaginated("%a%", 10, 0);
             b.userId("u1").organizationId(std::nullopt);
             return b.ref().variables().toJson();
         },
         R"({"organizationId":null,"userId":"u1","searchQuery":"%a%","limit":10,"offset":0})"},
        {"count with both setters",
         [&] { return connector.countRoutines().userId("u1").organizationId("o1").ref().variables().toJson(); },
         R"({"organizationId":"o1","userId":"u1"})"},
        {"ids alone", [&] { return connector.getRoutinesByIds({"a", "b"}).ref().variables().toJson(); },
         R"({"ids":["a","b"]})"},
        {"ids with both setters",
         [&] { return connector.getRoutinesByIds({}).organizationId("o1").userId("u1").ref().variables().toJson(); },
         R"({"ids":[],"userId":"u1","organizationId":"o1"})"},
        {"assigned without setter",
         [&] { return connector.listAssignedRoutines("u1", 100, 0).ref().variables().toJson(); },
         R"({"userId":"u1","limit":100,"offset":0})"},
        {"created as the access layer asks",
         [&] {
             auto b = connector.listCreatedRoutines("u1", 100, 0);
             b.orderByCreatedAt(OrderDirection::DESC).organizationId("o1");
             return b.ref().variables().toJson();
         },
         R"({"organizationId":"o1","userId":"u1","limit":100,"offset":0,"orderByCreatedAt":"DESC"})"},
    });
}

TEST_F(RoutineReadClient, RowsReadWhatTheyKnowAndWriteBackOnlyWhatIsPresent)
{
    expectRoundTrips({
        {"plain list row with nulls and unknown members", roundTripOf<ListRoutinesData>(),
         R"({"routines": [{"id": "r", "name": "n", "description": null, "nameLocalized": null,
             "routineAssignments_on_routine": [{"userId": "u"}], "extra": 1}]})",
         R"({"routines":[{"id":"r","name":"n"}]})"},
        {"paged row keeps an empty assignment list", roundTripOf<ListRoutinesPaginatedData>(),
         R"({"routines": [{"id": "r", "name": "n", "isAdjustable": true, "subtitleLocalized": {"de": "x"},
             "rounds": 3.0, "routineAssignments_on_routine": []}]})",
         R"({"routines":[{"id":"r","name":"n","subtitleLocalized":{"de":"x"},"rounds":3,"routineAssignments_on_routine":[]}]})"},
        {"search row with a JSON text as localised name", roundTripOf<SearchRoutinesPaginatedData>(),
         R"({"routines": [{"id": "r", "name": "n", "nameLocalized": "plain", "createdAt": "2024-05-01T08:00:00Z",
             "routineAssignments_on_routine": [{"userId": "u", "assignedBy": "c"}]}]})",
         R"({"routines":[{"id":"r","name":"n","nameLocalized":"plain","createdAt":"2024-05-01T08:00:00.000Z",)"
         R"("routineAssignments_on_routine":[{"userId":"u"}]}]})"},
        {"batch row of every member", roundTripOf<GetRoutinesByIdsData>(),
         R"({"routines": [{"id": "r", "name": "n", "isStandaloneWorkoutGenerator": false, "exercises": [],
             "extraData": {"k": 1}, "minFeatureVersion": "7", "routineAssignments_on_routine": []}]})",
         R"({"routines":[{"id":"r","name":"n","isStandaloneWorkoutGenerator":false,"exercises":[],)"
         R"("minFeatureVersion":7,"extraData":{"k":1},"routineAssignments_on_routine":[]}]})"},
        {"empty personal list", roundTripOf<ListAssignedRoutinesData>(), R"({"routines": []})", R"({"routines":[]})"},
        {"empty count list is no count", roundTripOf<CountRoutinesData>(), R"({"routines": []})", R"({"routines":[]})"},
        {"count row", roundTripOf<CountRoutinesSearchData>(), R"({"routines": [{"_count": 12, "x": 0}]})",
         R"({"routines":[{"_count":12}]})"},
    });
}

TEST_F(RoutineReadClient, AMissingRequiredMemberOrABadTimestampFailsTheWholeAnswer)
{
    const auto page = decoderOf<ListRoutinesPaginatedData>();
    const auto created = decoderOf<ListCreatedRoutinesData>();
    const auto count = decoderOf<CountRoutinesData>();
    expectDecodingFailures({
        {page, R"({})", "routines"},
        {page, R"({"routines": {"id": "r"}})", "routines"},
        {page, R"({"routines": [{"name": "n", "routineAssignments_on_routine": []}]})", "routines.id"},
        {page, R"({"routines": [{"id": "r", "routineAssignments_on_routine": []}]})", "routines.name"},
        {page, R"({"routines": [{"id": "r", "name": "n"}]})", "routines.routineAssignments_on_routine"},
        {page, R"({"routines": [{"id": "r", "name": "n", "routineAssignments_on_routine": [{}]}]})",
         "routines.routineAssignments_on_routine.userId"},
        {created, R"({"routines": [{"id": "r", "name": "n", "updatedAt": "2024-05-01 08:00",
             "routineAssignments_on_routine": []}]})", "routines.updatedAt"},
        {count, R"({"routines": [{}]})", "routines._count"},
        {count, R"({"routines": [{"_count": null}]})", "routines._count"},
    });
}

} // namespace
} // namespace movara::dataconnect
