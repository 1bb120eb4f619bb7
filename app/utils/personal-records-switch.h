#pragma once

namespace movara {

/// The switch that gates every personal-record view of the App, set when the App is built: records are shown.
inline constexpr bool kPersonalRecordsShown = true;

} // namespace movara
