#include "backend/backend-error.h"

#include <nlohmann/json.hpp>

namespace movara::backend {

BackendError errorFrom(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const BackendError &e) {
        return e;
    } catch (const nlohmann::json::exception &e) {
        return BackendError(errorCodes::invalidArgument, e.what());
    } catch (const std::exception &e) {
        return BackendError(errorCodes::internal, e.what());
    } catch (...) {
        return BackendError(errorCodes::internal, "unknown failure");
    }
}

} // namespace movara::backend
