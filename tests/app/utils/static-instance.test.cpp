#include "utils/static-instance.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace movara;

namespace {

struct HeldValue {
    explicit HeldValue(int v, int *destroyed = nullptr) : value(v), destroyedCount(destroyed) {}
    ~HeldValue()
    {
        if (destroyedCount)
            ++*destroyedCount;
    }
    int value;
    int *destroyedCount;
};
using Installed = StaticInstance<HeldValue>;

} // namespace

TEST(StaticInstance, AnswersTheInnermostScopeAndRestoresTheOneBefore)
{
    EXPECT_EQ(Installed::find(), nullptr);
    EXPECT_THROW(Installed::get(), std::logic_error);
    HeldValue root(1);
    {
        Installed::Scope outer(root);
        EXPECT_EQ(&Installed::get(), &root);
        {
            Installed::Scope inner(std::make_unique<HeldValue>(2));
            EXPECT_EQ(Installed::get().value, 2);
        }
        EXPECT_EQ(&Installed::get(), &root);

        // A scope that ends before a later one is taken out of the chain, and the later one still answers.
        auto early = std::make_unique<Installed::Scope>(std::make_unique<HeldValue>(3));
        Installed::Scope late(std::make_unique<HeldValue>(4));
        early.reset();
        EXPECT_EQ(Installed::get().value, 4);
    }
    EXPECT_EQ(Installed::find(), nullptr);
}

TEST(StaticInstance, AReplacementIsOwnedByTheScopeAndFreesTheOldOneAfterwards)
{
    EXPECT_THROW(Installed::replace(std::make_unique<HeldValue>(0)), std::logic_error);
    int destroyed = 0;
    HeldValue kept(1, &destroyed);
    {
        Installed::Scope scope(kept);
        Installed::replace(std::make_unique<HeldValue>(2, &destroyed));
        EXPECT_EQ(Installed::get().value, 2);
        EXPECT_EQ(destroyed, 0) << "a borrowed instance stays with its owner";
        Installed::replace(std::make_unique<HeldValue>(3, &destroyed));
        EXPECT_EQ(Installed::get().value, 3);
        EXPECT_EQ(destroyed, 1);
    }
    EXPECT_EQ(destroyed, 2) << "the scope frees the replacement it owns";
    EXPECT_EQ(kept.value, 1);
}
