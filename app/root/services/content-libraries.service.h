#pragma once

#include "components/pages/coach-dashboard/content-library-services.h"

namespace movara {

class RootContext;

/// The workspace's content libraries over the root: what the exercise, template, prescription and routine
/// libraries and the program picker work with, wherever a page embeds one.
class ContentLibraries {
public:
    explicit ContentLibraries(RootContext &root);

    coaching::ContentLibraryServices services();

private:
    RootContext &m_root;
};

} // namespace movara
