#pragma once

#include "support/done-recorder.h"

#include "components/pages/preset-list-page/exercise-preset-list-page.view-model.h"

#include <QVariantMap>

namespace movara::test_support {

/// The exercise library over a server holding `count` presets named "Preset N" that answers every page at
/// once, and finds nothing for a search that starts with "zz"; picks and new presets are listed in `done`.
class PresetListFixture : public DoneRecorder {
    Q_OBJECT
public:
    using DoneRecorder::DoneRecorder;

    /// options: pick (rows hand back their preset), hideAppBar.
    Q_INVOKABLE movara::ExercisePresetListPageViewModel *library(int count, const QVariantMap &options = {})
    {
        const auto pageOf = [count](const std::string &query, int64_t limit, int64_t offset) {
            ExercisePresetListServices::Page page;
            const int64_t total = query.rfind("zz", 0) == 0 ? 0 : count;
            for (int64_t i = offset; i < std::min<int64_t>(offset + limit, total); ++i)
                page.items.push_back(ExercisePreset::fromJson(
                    {{"id", "p" + std::to_string(i)}, {"name", "Preset " + std::to_string(i)}}));
            page.totalCount = total;
            page.hasMore = offset + limit < total;
            return QtFuture::makeReadyFuture(page);
        };
        ExercisePresetListServices services;
        services.fetchPage = [pageOf](int64_t limit, int64_t offset, const PresetFilters &, bool,
                                      const std::optional<std::string> &) { return pageOf("", limit, offset); };
        services.searchPage = [pageOf](const std::string &query, int64_t limit, int64_t offset, const PresetFilters &,
                                       bool, const std::optional<std::string> &) { return pageOf(query, limit, offset); };
        // The search runs as soon as asked, so that a view test need not wait for the pause.
        services.singleShot = [](std::chrono::milliseconds, std::function<void()> callback) { callback(); };
        services.canCreatePreset = [] { return true; };
        services.openNewPreset = [this] { record("editor"); };
        ExercisePresetListOptions made;
        made.hideAppBar = options.value("hideAppBar").toBool();
        if (options.value("pick").toBool())
            made.onPreset = [this](const ExercisePreset &preset, const std::string &text) {
                record("picked " + QString::fromStdString(preset.id) + "|" + QString::fromStdString(text));
            };
        return new ExercisePresetListPageViewModel(std::move(services), std::move(made), this);
    }
};

} // namespace movara::test_support
