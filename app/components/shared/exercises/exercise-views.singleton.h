#pragma once

#include "components/shared/exercises/exercise-card.h"
#include "components/shared/exercises/exercise-handle.h"
#include "components/shared/exercises/exercise-info.h"
#include "components/shared/exercises/exercise-video.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The exercise views' decisions for QML: `ExerciseViews.card(exercise, ...)`. Stateless; the views pass
/// their fields and bind to the answer. Optional numbers are given as undefined or null when absent.
class ExerciseViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    /// A slot from its record's JSON form, for previews and views that hold JSON; an empty handle when the
    /// JSON is not an exercise.
    Q_INVOKABLE static movara::ExerciseHandle fromJson(const QVariantMap &json, bool logForm);

    /// `alternativesGroup` is the handle of the group the exercise belongs to, or undefined.
    Q_INVOKABLE static movara::ExerciseCardLook card(const movara::ExerciseHandle &exercise,
                                                     const QVariant &setCountOverwrite = {},
                                                     const QVariant &alternativesGroup = {});
    Q_INVOKABLE static movara::ExerciseTitleLook title(const movara::ExerciseHandle &exercise);
    /// The card's set count, or undefined.
    Q_INVOKABLE static QVariant setCount(const movara::ExerciseHandle &exercise, const QVariant &setCountOverwrite = {});
    /// The entries of ExerciseInfoWrap, as infoChip values.
    Q_INVOKABLE static QVariantList infoItems(const movara::ExerciseHandle &exercise, const QVariant &setCount,
                                              bool showSetCount, bool showRest, bool inverseForegroundColor,
                                              bool compact);
    /// What ExerciseVideoItem shows of a preset given in its JSON form.
    Q_INVOKABLE static movara::ExerciseVideoLook video(const QVariantMap &presetJson);
    Q_INVOKABLE static int titleFontSize(bool twoLines, bool compact, bool large)
    {
        return ExerciseTitleLook::maxFontSize(twoLines, compact, large);
    }
    Q_INVOKABLE static QString counterText(const QVariant &count, const QString &suffix);
    Q_INVOKABLE static int counterFontSize(const QVariant &count, bool large);

    /// An optional number from QML: undefined, null or a non-number is none.
    static std::optional<int64_t> optionalNumber(const QVariant &value);
};

} // namespace movara
