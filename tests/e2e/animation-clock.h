#pragma once

#include <cstdint>

namespace movara::test_support {

/// Runs the App's animations (page pushes, fades, popups opening and closing, flicks settling) on a clock
/// that goes `speed` times as fast as the wall clock, once for the whole process. A walk waits for what a
/// user waits for; it need not wait out each transition at a person's pace. The App's timers (debounces,
/// timeouts) keep the wall clock.
void runAnimationsFaster(int speed);

/// How often the faster clock has advanced the App's animations so far (0 without one). A look that saw
/// nothing move across a few of these saw a picture standing still, not the gap between two steps of a
/// transition.
std::uint64_t animationTicks();

/// Whether the faster clock is advancing any animation now; Qt stops it while none runs.
bool animationsRunning();

} // namespace movara::test_support
