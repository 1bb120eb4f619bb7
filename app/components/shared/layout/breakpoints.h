#pragma once

namespace movara::breakpoints {

// The widths, in logical pixels, at which every page changes its layout. A width exactly on a breakpoint
// belongs to the larger class.
inline constexpr double kExtremeVerySmall = 576;
inline constexpr double kExtremeSmall = 768;
inline constexpr double kSmall = 992;
inline constexpr double kMedium = 1200;
inline constexpr double kLarge = 1400;

constexpr bool isExtremeVerySmallScreen(double width) { return width < kExtremeVerySmall; }
constexpr bool isExtremeSmallScreen(double width) { return width < kExtremeSmall; }
constexpr bool isSmallScreen(double width) { return width < kSmall; }
constexpr bool isMediumScreen(double width) { return width < kMedium; }
constexpr bool isLargeScreen(double width) { return width >= kMedium; }
/// The same test as isSmallScreen, on the width a layout gives its content rather than the window's.
constexpr bool isSmallWidget(double availableWidth) { return availableWidth < kSmall; }

/// The width of the centred content column for the width available, or 0 where the content fills it
/// (below 768). `narrow` picks the narrower column of reading pages and forms.
double contentWidth(double available, bool narrow);

/// The equal left and right padding that centres a column of the normal content width in the window;
/// 0 below 768.
double responsivePadding(double windowWidth);

} // namespace movara::breakpoints
