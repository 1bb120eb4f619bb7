#pragma once

#include "support/event-loop.h"

#include <QFuture>

#include <gtest/gtest.h>

#include <stdexcept>

namespace movara::test_support {

/// Waits for the future and gives its result; a failure is thrown on to the test.
template <typename T> T settled(QFuture<T> future)
{
    EXPECT_TRUE(waitFor(future));
    return future.result();
}

inline void settled(QFuture<void> future)
{
    EXPECT_TRUE(waitFor(future));
    future.waitForFinished(); // rethrows a failure
}

/// Waits for the future and gives the exception it failed with; throws when it did not fail that way.
template <typename E, typename T> E failureOf(QFuture<T> future)
{
    EXPECT_TRUE(waitFor(future));
    try {
        future.waitForFinished();
    } catch (const E &e) {
        return e;
    }
    throw std::logic_error("the future did not fail as expected");
}

} // namespace movara::test_support
