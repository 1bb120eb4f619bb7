#pragma once

#include "backend/backend-error.h"

#include <functional>
#include <string>

namespace movara::backend::test_support {

/// The code of the BackendError that the call throws, or "" when it does not throw.
inline std::string errorCode(const std::function<void()> &call)
{
    try {
        call();
    } catch (const BackendError &e) {
        return e.code();
    }
    return "";
}

} // namespace movara::backend::test_support
