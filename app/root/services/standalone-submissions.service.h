#pragma once

#include "models/user.model.h"

#include <QFuture>

#include <functional>
#include <string>

namespace movara {

class RootContext;

/// A set of an exercise recorded outside a workout, over the root's dialogs and pages.
class StandaloneSubmissions {
public:
    explicit StandaloneSubmissions(RootContext &root);

    /// Records a set of the owner over the root's dialogs and pages, while the page that started it is shown.
    QFuture<void> start(const std::string &ownerUid, const User &owner, std::function<bool()> isShown);

private:
    RootContext &m_root;
};

} // namespace movara
