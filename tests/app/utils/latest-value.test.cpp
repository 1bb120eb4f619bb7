#include "utils/latest-value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace movara;

TEST(LatestValue, NewListenerGetsTheLastValueFirstAndStopsWithItsContext)
{
    LatestValue<std::string> subject;
    std::vector<std::string> early, late;
    auto earlyContext = std::make_unique<QObject>();
    subject.listen(earlyContext.get(), [&](const std::string &v) { early.push_back(v); });
    EXPECT_TRUE(early.empty()); // no initial value

    subject.add("a");
    subject.add("b");
    QObject lateContext;
    subject.listen(&lateContext, [&](const std::string &v) { late.push_back(v); });
    earlyContext.reset();
    subject.add("c");

    EXPECT_EQ(early, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(late, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(subject.value(), "c");
}
