#pragma once

#include "components/shared/lists/shared-picture.item.h"

#include <QtQml/qqmlregistration.h>

namespace movara {

/// A shared picture of a few one-line texts whose sizes give the item its implicit size: the texts are
/// measured again whenever a property they hang on changes, once the item is complete, so that the first
/// measure sees every property the item was made with.
class TextLinesPicture : public movara::SharedPictureItem {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using SharedPictureItem::SharedPictureItem;

protected:
    /// Measures the lines and takes their size as the implicit size; called only once complete.
    virtual void measureLines() = 0;
    void remeasure()
    {
        if (isComponentComplete())
            measureLines();
    }
    /// Sets a property that the lines' sizes hang on and, when it changed, measures them again and tells.
    template <typename T, typename Item>
    void setMeasured(T &member, const T &value, void (Item::*changed)())
    {
        if (!setLookValue(member, value))
            return;
        remeasure();
        (static_cast<Item *>(this)->*changed)();
    }
    void componentComplete() override
    {
        SharedPictureItem::componentComplete();
        measureLines();
    }
};

} // namespace movara
