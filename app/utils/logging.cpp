#include "utils/logging.h"

namespace movara {

Logger &log()
{
    static Logger &logger = Logger::named("ExampleLogger");
    return logger;
}

} // namespace movara
