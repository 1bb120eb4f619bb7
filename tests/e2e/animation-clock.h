#pragma once

namespace movara::test_support {

/// Runs the App's animations (page pushes, fades, popups opening and closing, flicks settling) on a clock
/// that goes `speed` times as fast as the wall clock, once for the whole process. A walk waits for what a
/// user waits for; it need not wait out each transition at a person's pace. The App's timers (debounces,
/// timeouts) keep the wall clock.
void runAnimationsFaster(int speed);

} // namespace movara::test_support
