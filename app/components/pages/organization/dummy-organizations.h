#pragma once

#include <string>
#include <vector>

namespace movara::organization {

/// A sample organisation of the coaching map; its offering is a comma-separated list of services.
struct DummyOrganization {
    std::string id;
    std::string name;
    double latitude = 0;
    double longitude = 0;
    std::string offering;
};

/// The twenty samples the coaching map shows beside the coach's own organisation, always in this order.
const std::vector<DummyOrganization> &dummyOrganizations();

} // namespace movara::organization
