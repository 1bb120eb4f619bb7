#pragma once

#include "support/done-recorder.h"

#include "components/pages/content-page/products-list-page.view-model.h"
#include "components/pages/content-page/program-list-page.view-model.h"
#include "components/pages/content-page/routine-list-page.view-model.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantList>

namespace movara::test_support {

/// Content list pages over routines and programs that the test gives as JSON, seen by the signed-in user
/// "me" (or nobody), as a coach or not; what the pages asked for is listed in `done`.
class ContentPageFixture : public DoneRecorder {
    Q_OBJECT
    Q_PROPERTY(bool signedIn MEMBER m_signedIn)
    Q_PROPERTY(bool isCoach MEMBER m_isCoach)
public:
    using DoneRecorder::DoneRecorder;

    /// The routine list's document form over the routines; options: allowFilter, isHomePageAppBar, picker.
    Q_INVOKABLE movara::RoutineListPageViewModel *routineList(const QVariantList &routines, const QVariantMap &options = {})
    {
        RoutineListPageOptions made;
        made.allowFilter = options.value("allowFilter", true).toBool();
        made.isHomePageAppBar = options.value("isHomePageAppBar", false).toBool();
        if (options.value("picker").toBool())
            made.onSelected = [this](const Routine &routine) { record("picked " + QString::fromStdString(routine.id)); };
        return new RoutineListPageViewModel(services(routines, {}), std::nullopt, std::move(made), this);
    }

    Q_INVOKABLE movara::ProgramListPageViewModel *programList(const QVariantList &programs)
    {
        return new ProgramListPageViewModel(services({}, programs), this);
    }

    /// The relational form over a server holding these routines (every page answered at once) and these
    /// workout categories; options: startWithCategories.
    Q_INVOKABLE movara::RoutineListPageViewModel *pagedRoutineList(const QVariantList &routines, const QVariantMap &categories,
                                                                  const QVariantMap &options = {})
    {
        std::vector<Routine> held;
        for (const QVariant &json : routines)
            held.push_back(Routine::fromJson(fixtureJson(json)));
        const auto pageOf = [held](int64_t limit, int64_t offset) {
            RoutineListDataConnectServices::Page page;
            for (int64_t i = offset; i < std::min<int64_t>(offset + limit, int64_t(held.size())); ++i)
                page.items.push_back(held[size_t(i)]);
            page.hasMore = offset + limit < int64_t(held.size());
            return QtFuture::makeReadyFuture(page);
        };
        RoutineListDataConnectServices paged;
        paged.fetchPage = [pageOf](int64_t limit, int64_t offset, bool, const std::optional<std::string> &) {
            return pageOf(limit, offset);
        };
        paged.searchPage = [pageOf](const std::string &, int64_t limit, int64_t offset, bool,
                                    const std::optional<std::string> &) { return pageOf(limit, offset); };
        const WorkoutCategoriesConfig config = WorkoutCategoriesConfig::fromJson(fixtureJson(categories));
        paged.fetchCategories = [config] { return QtFuture::makeReadyFuture(std::optional(config)); };
        paged.cachedCategories = [config] { return std::optional(config); };
        paged.openCategory = [this](const QString &name, const std::vector<std::string> &, const QString &) {
            record("category " + name);
        };
        RoutineListPageOptions made;
        made.startWithCategories = options.value("startWithCategories").toBool();
        return new RoutineListPageViewModel(services({}, {}), std::move(paged), std::move(made), this);
    }

    /// The products page over a catalogue of these products by key.
    Q_INVOKABLE movara::ProductsListPageViewModel *productsList(const QVariantMap &products)
    {
        const ProductCatalogConfig config = ProductCatalogConfig::fromJson(fixtureJson(QVariantMap{{"products", products}}));
        return new ProductsListPageViewModel(
            {[config] { return QtFuture::makeReadyFuture(std::optional(config)); },
             [this](const std::string &id) { record("product " + QString::fromStdString(id)); }},
            this);
    }

private:
    static Json fixtureJson(const QVariant &map)
    {
        return Json::parse(QJsonDocument(QJsonObject::fromVariantMap(map.toMap())).toJson(QJsonDocument::Compact).toStdString());
    }

    ContentListPageServices services(const QVariantList &routines, const QVariantList &programs)
    {
        std::vector<ContentItem> items;
        for (const QVariant &json : routines)
            items.push_back(ContentItem::of(std::make_shared<const Routine>(Routine::fromJson(fixtureJson(json)))));
        for (const QVariant &json : programs)
            items.push_back(ContentItem::of(std::make_shared<const Program>(Program::fromJson(fixtureJson(json)))));
        ContentListPageServices s;
        s.catalog = [items] { return items; };
        s.viewer = [this] { return m_signedIn ? ContentViewer{"me", {}} : ContentViewer{}; };
        s.isCoach = [this] { return m_isCoach; };
        s.isCoachingPlatform = [] { return true; };
        s.showNotSignedInDialog = [this] { record("not signed in"); };
        s.openEditor = [this] { record("editor"); };
        return s;
    }

    bool m_signedIn = true;
    bool m_isCoach = false;
};

} // namespace movara::test_support
