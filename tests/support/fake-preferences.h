#pragma once

#include "utils/preferences.interface.h"

#include <QFuture>

namespace movara::test_support {

/// Preferences held in memory; every call settles at once.
class FakePreferences : public IPreferences {
public:
    QFuture<PreferenceMap> getAll() override { return QtFuture::makeReadyFuture(values); }
    QFuture<void> set(const std::string &key, const PreferenceValue &value) override
    {
        values[key] = value;
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> remove(const std::string &key) override
    {
        values.erase(key);
        return QtFuture::makeReadyFuture();
    }

    PreferenceMap values;
};

} // namespace movara::test_support
