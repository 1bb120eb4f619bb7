#pragma once

// The App's language switched for one test and back to English at its end, whatever the test's assertions did.

#include "i18n/locale-settings.h"
#include "support/future-results.h"

namespace movara::test {

class ScopedAppLocale {
public:
    /// False when the switch did not finish; the test should stop then.
    [[nodiscard]] bool switchTo(AppLocale locale)
    {
        return test_support::waitFor(LocaleSettings::instance().switchLocale(locale));
    }
    ~ScopedAppLocale() { (void)test_support::waitFor(LocaleSettings::instance().switchLocale(AppLocale::en)); }
};

} // namespace movara::test
