#pragma once

#include "models/app-theme.model.h"

namespace movara {

/// The theme the App shows now: the running edition's, or one that replaced it (an organisation's).
/// The holder of the app configuration implements it; tests give it a fixed theme.
class IActiveTheme {
public:
    virtual ~IActiveTheme() = default;
    virtual const AppTheme &appTheme() const = 0;
};

} // namespace movara
