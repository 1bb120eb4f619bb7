#pragma once

namespace movara {

/// A page's view model that holds on to its page when the user goes back with work not yet saved: it asks
/// first, and closes the page itself once the user lets it go.
class LeaveGuard {
public:
    virtual ~LeaveGuard() = default;
    /// True when the page stays for now because the view model took the leaving over; false to leave at once.
    virtual bool interceptLeave() = 0;
};

} // namespace movara
