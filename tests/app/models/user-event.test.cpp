#include "models/affiliate-partners-info.model.h"
#include "models/affiliate-status.model.h"
#include "models/user-event.model.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::BadJson;
using movara::test_support::expectReadFails;
using movara::test_support::roundTrip;

TEST(UserEventJson, RoundTripsInTableOrder)
{
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        {"{}", "{}"},
        {R"({"couponId":"C","date":12.9,"id":"e1"})", R"({"id":"e1","date":12,"couponId":"C"})"},
        {R"({"id":"e","uid":"u","type":"workout.finished","data":{"id":"w","nested":{"k":[1,2.5]}},"date":5,)"
         R"("affilateId":"a","coachId":"c","couponId":"k"})",
         R"({"id":"e","uid":"u","type":"workout.finished","data":{"id":"w","nested":{"k":[1,2.5]}},"date":5,)"
         R"("affilateId":"a","coachId":"c","couponId":"k"})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(roundTrip<UserEvent>(c.in), c.out);
    }
}

TEST(UserEventJson, WrongTypesFail)
{
    for (const BadJson &bad : {BadJson{R"({"type":1})", "type"}, BadJson{R"({"data":[]})", "data"},
                               BadJson{R"({"date":"today"})", "date"}, BadJson{R"({"affilateId":false})", "affilateId"}})
        expectReadFails<UserEvent>(bad);
}

TEST(AffiliateJson, PartnerAndStatusRoundTrip)
{
    EXPECT_EQ(roundTrip<AffiliatePartnersInfo>(R"({"profileUrl":"p","codes":["A","B"],"displayName":"D"})"),
              R"({"codes":["A","B"],"displayName":"D","profileUrl":"p"})");
    EXPECT_EQ(roundTrip<AffiliateStatus>(R"({"monthlyRevenue":{}})"), R"({"monthlyRevenue":{}})");
    EXPECT_EQ(roundTrip<AffiliateStatus>(
                  R"({"currentRevenue":12.7,"totalRevenue":99,"affiliateShare":20,"monthlyRevenue":{"3#2024":{"sum":5}}})"),
              R"({"currentRevenue":12,"totalRevenue":99,"affiliateShare":20.0,"monthlyRevenue":{"3#2024":{"sum":5}}})");
}

TEST(AffiliateJson, WrongTypesFail)
{
    expectReadFails<AffiliatePartnersInfo>({R"({"codes":["A",7]})", "codes"});
    expectReadFails<AffiliateStatus>({R"({"monthlyRevenue":{"3#2024":5}})", "monthlyRevenue"});
    expectReadFails<AffiliateStatus>({R"({"monthlyRevenue":[]})", "monthlyRevenue"});
    expectReadFails<AffiliateStatus>({R"({"affiliateShare":"20%"})", "affiliateShare"});
}

TEST(UserEventCreate, StampsNowWithAFreshIdAndLeavesServiceKeysOut)
{
    test::FakeModelServices services;
    const UserEvent signup = UserEvent::create("user.signup", "u1");
    const UserEvent again = UserEvent::create("user.signup", "u1");
    EXPECT_NE(signup.id, again.id);
    EXPECT_EQ(signup.toJson().dump(),
              R"({"id":")" + *signup.id + R"(","uid":"u1","type":"user.signup","date":1704067200000})");
    const UserEvent created = UserEvent::create("program.created", "u1", Json{{"goal", "strength"}});
    EXPECT_EQ(created.toJson()["data"].dump(), R"({"goal":"strength"})");
}
