#pragma once

namespace movara {

class AppServices;

/// Lets the statistics state of the signed-in user be made over the App's holders and back end, and lets
/// an account change forget it.
void installStatisticsState(AppServices &app);
void uninstallStatisticsState();

} // namespace movara
