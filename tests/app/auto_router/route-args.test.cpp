#include "auto_router/route-data.h"

#include <gtest/gtest.h>

#include <set>

using namespace movara;

namespace {

struct Member {
    std::string uid;
};

/// A record with one field of each kind that arguments hold.
struct SampleRouteArgs : RouteArgsOf<SampleRouteArgs> {
    static constexpr const char *kClassName = "SampleRouteArgs";
    std::optional<std::string> userId;
    bool showActions = true;
    std::set<std::string> initialSelectedIds;
    std::shared_ptr<const Member> member;
    std::function<void(const Member &)> onMemberSelected;

    static auto fields()
    {
        return std::tuple{ArgField{"key", &SampleRouteArgs::key}, ArgField{"userId", &SampleRouteArgs::userId},
                          ArgField{"showActions", &SampleRouteArgs::showActions},
                          ArgField{"initialSelectedIds", &SampleRouteArgs::initialSelectedIds},
                          ArgField{"member", &SampleRouteArgs::member},
                          ArgField{"onMemberSelected", &SampleRouteArgs::onMemberSelected}};
    }
};

struct OtherRouteArgs : RouteArgsOf<OtherRouteArgs> {
    static constexpr const char *kClassName = "OtherRouteArgs";
    std::string productId;
    static auto fields()
    {
        return std::tuple{ArgField{"key", &OtherRouteArgs::key}, ArgField{"productId", &OtherRouteArgs::productId}};
    }
};

TEST(RouteArgs, CompareFieldByFieldWithSetsUnorderedAndCallbacksIgnored)
{
    SampleRouteArgs a;
    a.userId = "u1";
    a.initialSelectedIds = {"x", "y"};
    a.onMemberSelected = [](const Member &) {};
    SampleRouteArgs b;
    b.userId = "u1";
    b.initialSelectedIds.insert("y");
    b.initialSelectedIds.insert("x");
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.hash(), b.hash());

    b.showActions = false;
    EXPECT_FALSE(a == b);
    b.showActions = true;
    b.initialSelectedIds.insert("z");
    EXPECT_FALSE(a == b);

    OtherRouteArgs other;
    EXPECT_FALSE(a == other);
    EXPECT_FALSE(other == a);
}

TEST(RouteArgs, CompareRecordsWithoutEqualityByIdentity)
{
    SampleRouteArgs a;
    SampleRouteArgs b;
    a.member = std::make_shared<Member>(Member{"m"});
    b.member = std::make_shared<Member>(Member{"m"});
    EXPECT_FALSE(a == b) << "two records with the same content are still two records";
    b.member = a.member;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.hash(), b.hash());
}

TEST(RouteArgs, PrintEveryFieldInOrderWithNullForEmpty)
{
    OtherRouteArgs product;
    product.productId = "new";
    EXPECT_EQ(product.toString(), "OtherRouteArgs{key: null, productId: new}");

    SampleRouteArgs sample;
    sample.initialSelectedIds = {"b", "a"};
    sample.member = std::make_shared<Member>();
    sample.onMemberSelected = [](const Member &) {};
    EXPECT_EQ(sample.toString(), "SampleRouteArgs{key: null, userId: null, showActions: true, initialSelectedIds: {a, b}, "
                                 "member: Instance, onMemberSelected: Closure}");
}

/// A default record from the path: "userId" optional, "productId" required.
std::shared_ptr<const SampleRouteArgs> sampleFromPath(const RouteData &data)
{
    auto args = std::make_shared<SampleRouteArgs>();
    args->userId = data.pathParam("userId");
    return args;
}

std::shared_ptr<const OtherRouteArgs> otherFromPath(const RouteData &data)
{
    auto args = std::make_shared<OtherRouteArgs>();
    args->productId = data.requiredPathParam("productId");
    return args;
}

TEST(RouteData, TakesTheRouteRecordOrMakesTheDefaultOneFromThePath)
{
    RouteData matched;
    matched.pathParams = {{"userId", "u7"}, {"productId", "p1"}};
    EXPECT_EQ(matched.argsAs<SampleRouteArgs>(sampleFromPath)->userId, "u7");
    EXPECT_EQ(matched.argsAs<OtherRouteArgs>(otherFromPath)->productId, "p1");
    EXPECT_EQ(RouteData{}.argsAs<SampleRouteArgs>(sampleFromPath)->userId, std::nullopt);

    RouteData opened;
    auto given = std::make_shared<OtherRouteArgs>();
    given->productId = "given";
    opened.route.args = given;
    EXPECT_EQ(opened.argsAs<OtherRouteArgs>(otherFromPath), given);
}

TEST(RouteData, NamesWhatIsMissingOrWrong)
{
    const auto message = [](const auto &call) {
        try {
            call();
        } catch (const std::exception &error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    RouteData fromPath;
    EXPECT_NE(message([&] { fromPath.argsAs<OtherRouteArgs>(); }).find("OtherRouteArgs"), std::string::npos);
    EXPECT_THROW(fromPath.argsAs<OtherRouteArgs>(), MissingArgumentError);
    EXPECT_THROW(fromPath.argsAs<OtherRouteArgs>(otherFromPath), MissingParameterError);
    EXPECT_NE(message([&] { fromPath.argsAs<OtherRouteArgs>(otherFromPath); }).find("productId"), std::string::npos);

    RouteData wrong;
    wrong.route.args = std::make_shared<SampleRouteArgs>();
    EXPECT_THROW(wrong.argsAs<OtherRouteArgs>(otherFromPath), WrongArgumentError);
    const std::string text = message([&] { wrong.argsAs<OtherRouteArgs>(); });
    EXPECT_NE(text.find("OtherRouteArgs"), std::string::npos);
    EXPECT_NE(text.find("SampleRouteArgs"), std::string::npos);
}

TEST(RouteData, PrefersTheRouteOwnParametersOverTheLocation)
{
    RouteData data;
    data.route.rawPathParams = {{"id", "own"}};
    data.pathParams = {{"id", "location"}, {"uid", "parent"}};
    data.queryParams = {{"tab", "1"}};
    EXPECT_EQ(data.pathParam("id"), "own");
    EXPECT_EQ(data.pathParam("uid"), "parent");
    EXPECT_EQ(data.queryParam("tab"), "1");
    EXPECT_EQ(data.pathParam("none"), std::nullopt);
}

} // namespace
