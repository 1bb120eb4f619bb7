#pragma once

namespace movara {

class MovaraStartPageViewModel;
class RootContext;

/// Where a signed-in user without organisation starts over the root: the start page and the creation of an
/// organisation over the whole window.
class OrganizationStart {
public:
    explicit OrganizationStart(RootContext &root);

    /// The start page of a signed-in user without organisation: create one, join one, or sign out.
    MovaraStartPageViewModel *makeStartPage();
    /// Opens the organisation creation over the whole window.
    void openCreateOrganization();

private:
    RootContext &m_root;
};

} // namespace movara
