#include "blocs/state-reset.registry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace movara;

TEST(StateResetRegistry, ResetsInTheFixedOrderWhateverTheJoinOrderAndStopsAtAFailure)
{
    StateResetRegistry registry;
    std::string order;
    registry.join(ResetStep::users, [&] { order += "U"; });
    registry.join(ResetStep::exercises, [&] { order += "E"; });
    registry.join(ResetStep::organization, [&] { order += "O"; });
    registry.join(ResetStep::userEvents, [&] { order += "V"; });
    registry.resetAll();
    EXPECT_EQ(order, "OVUE");

    order.clear();
    registry.join(ResetStep::userEvents, [&] {
        order += "!";
        throw std::runtime_error("closed twice");
    });
    EXPECT_NO_THROW(registry.resetAll());
    EXPECT_EQ(order, "O!") << "the steps after a failing one are skipped";
}
