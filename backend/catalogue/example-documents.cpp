#include "backend/catalogue/example-documents.h"

#include "backend/documents/document-store.h"

#include <iterator>
#include <vector>

namespace movara::backend::catalogue {

namespace {

struct DemoClient {
    const char *key;
    const char *username;
    const char *goal;
};

constexpr DemoClient kDemoClients[] = {
    {"mia", "Mia Demo", "Build strength for everyday life"},
    {"jonas", "Jonas Demo", "Run a first half marathon"},
    {"lea", "Lea Demo", "Get back to training after a knee injury"},
};

Json exampleLandingSections()
{
    return {
        {"services",
         {{"title", "Coaching"},
          {"description", "Training plans and feedback that fit your week."},
          {"tiers", Json::array({{{"name", "Online Coaching"},
                                  {"price", "89"},
                                  {"period", "month"},
                                  {"description", "A new plan every week and a video review of your lifts."},
                                  {"features", Json::array({"Weekly plan", "Video review", "Chat with your coach"})},
                                  {"ctaText", "Start now"},
                                  {"ctaLink", ""},
                                  {"highlighted", true}},
                                 {{"name", "Personal Training"},
                                  {"price", "59"},
                                  {"period", "session"},
                                  {"description", "One hour together in the gym."},
                                  {"features", Json::array({"Technique work", "A plan for the weeks between"})},
                                  {"ctaText", "Book a session"},
                                  {"ctaLink", ""},
                                  {"highlighted", false}}})}}},
        {"expertise",
         {{"title", "Expertise"},
          {"areas", Json::array({{{"name", "Strength"}, {"description", "The basic lifts, learnt safely and built on."}},
                                 {{"name", "Mobility"}, {"description", "Move freely, without pain."}},
                                 {{"name", "Endurance"}, {"description", "From the first run to the first race."}}})}}},
        {"testimonials",
         {{"title", "What clients say"},
          {"items", Json::array({{{"name", "Mia"}, {"role", "Client"}, {"content", "Stronger than ever, and no more back pain."},
                                  {"rating", 5}},
                                 {{"name", "Jonas"}, {"role", "Client"}, {"content", "The plan fitted around my shifts."},
                                  {"rating", 5}}})}}},
        {"faqs",
         {{"title", "Questions"},
          {"items", Json::array({{{"question", "Do I need a gym?"}, {"answer", "A few dumbbells are enough to start."}},
                                 {{"question", "How often do we talk?"}, {"answer", "Every week, and whenever you write."}}})}}},
        {"contact", {{"email", ""}, {"phone", ""}}},
    };
}

} // namespace

size_t writeExampleOrganizationInfo(DocumentStore &store, const std::string &organizationId)
{
    store.commitAsServer({{DocumentWrite::Kind::set, "Organizations/" + organizationId,
                           Json{{"descriptions", "We help you train with a plan that fits your life: strength, mobility "
                                                 "and endurance, coached online and in person."},
                                {"tags", Json::array({"Strength", "Mobility", "Online Coaching"})}},
                           true}});
    return 1;
}

size_t writeExampleLandingPage(DocumentStore &store, const std::string &organizationId)
{
    const Json sections = exampleLandingSections();
    store.commitAsServer({{DocumentWrite::Kind::set, "OrganizationLandingPages/" + organizationId, sections, true}});
    return sections.size();
}

size_t copyExamplePrograms(DocumentStore &store, const Json &catalogue, const std::string &organizationId,
                           const std::string &coachUid, bool ownSchedules)
{
    const std::string prefix = organizationId + "-";
    std::vector<DocumentWrite> writes;
    for (const Json &shipped : catalogue.value("programs", Json::array())) {
        const std::string id = shipped.at("id").get<std::string>();
        // The installed document carries the pictures' media addresses; the shipped one only their paths.
        const auto installed = store.getAsServer("Programs/" + id);
        Json program = installed ? installed->data : shipped;
        program.erase("catalogueVersion");
        program["id"] = prefix + id;
        program["creatorUid"] = coachUid;
        program["organizationId"] = organizationId;
        program.erase("availability");
        if (ownSchedules)
            for (Json &schedule : program["scheduleIds"])
                schedule = prefix + schedule.get<std::string>();
        writes.push_back({DocumentWrite::Kind::set, "Programs/" + prefix + id, program, false});
    }
    if (!writes.empty())
        store.commitAsServer(writes);
    return writes.size();
}

size_t copyDemoClients(DocumentStore &store, const std::string &organizationId, const std::string &coachUid, int64_t nowMs)
{
    std::vector<DocumentWrite> writes;
    for (const DemoClient &client : kDemoClients) {
        const std::string uid = organizationId + "-demo-client-" + client.key;
        if (store.getAsServer("Users/" + uid))
            continue;
        writes.push_back({DocumentWrite::Kind::set, "Users/" + uid,
                          Json{{"uid", uid},
                               {"username", client.username},
                               // A reserved domain: nothing sent to a demo client reaches anybody.
                               {"email", std::string(client.key) + "." + organizationId + "@demo.example.com"},
                               {"organizationId", organizationId},
                               {"coachUid", coachUid},
                               {"isCoach", false},
                               {"isClient", true},
                               {"isDemo", true},
                               {"goal", client.goal},
                               {"signupDate", nowMs},
                               {"updateDate", nowMs},
                               {"updateReason", "Demo client"},
                               {"favoriteRoutineIds", Json::array()},
                               {"programIds", Json::array()}},
                          false});
    }
    if (!writes.empty())
        store.commitAsServer(writes);
    return writes.size();
}

size_t demoClientCount()
{
    return std::size(kDemoClients);
}

} // namespace movara::backend::catalogue
