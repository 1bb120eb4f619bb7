#include "components/shared/lists/generic-list.view-model.h"

#include "i18n/locale-settings.h"
#include "support/event-loop.h"

#include <QFuture>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

class RecordingFeedback : public IListFeedback {
public:
    QStringList messages;
    QStringList errors;
    QFuture<bool> confirm(const QString &, const QString &) override { return QtFuture::makeReadyFuture(true); }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &error) override { errors.append(error); }
    void showMessage(const QString &message) override { messages.append(message); }
};

ListRow scheduleRow(const QString &id, const QString &name)
{
    return {id, {name}, {}, {}};
}

class GenericList : public ::testing::Test {
protected:
    RecordingFeedback feedback;
    std::vector<ListRow> items = {scheduleRow("a", "Strength"), scheduleRow("b", "Mobility"), scheduleRow("c", "Speed")};
    bool loaded = true;
    std::vector<std::vector<QString>> deleted;
    bool failDelete = false;

    GenericListConfiguration configuration()
    {
        GenericListConfiguration c;
        c.getItems = [this] { return items; };
        c.isLoaded = [this] { return loaded; };
        c.matchesSearch = [](const ListRow &row, const QString &q) { return row.cells[0].toString().toLower().contains(q); };
        c.compare = [](const ListRow &a, const ListRow &b, const QString &) {
            return QString::compare(a.cells[0].toString(), b.cells[0].toString());
        };
        c.columns = {{"Name", QString("name"), true, 2}};
        c.itemLabel = "Schedule(s)";
        c.emptyTitle = "No schedules yet";
        c.noResultsTitle = "No schedules found";
        c.hasEmptyAction = true;
        c.onMassDelete = [this](const std::vector<ListRow> &rows) {
            if (failDelete)
                return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("denied")));
            std::vector<QString> ids;
            for (const auto &row : rows)
                ids.push_back(row.id);
            deleted.push_back(ids);
            return QtFuture::makeReadyFuture();
        };
        return c;
    }

    static QStringList shownNames(const GenericListViewModel &list)
    {
        QStringList names;
        for (const auto &row : list.shownRows())
            names.append(row.cells[0].toString());
        return names;
    }
};

} // namespace

TEST_F(GenericList, SearchesAndSortsTheOwnersItemsLocally)
{
    GenericListViewModel list(configuration(), feedback);
    EXPECT_EQ(shownNames(list), (QStringList{"Mobility", "Speed", "Strength"})); // the first sortable column
    list.sortBy("name");
    EXPECT_EQ(shownNames(list), (QStringList{"Strength", "Speed", "Mobility"}));
    list.setSearch("S");
    EXPECT_EQ(shownNames(list), (QStringList{"Strength", "Speed"}));
    list.setSearch("zz");
    EXPECT_TRUE(list.showEmptyState());
    EXPECT_EQ(list.emptyTitle(), "No schedules found");
    EXPECT_FALSE(list.showEmptyAction());

    loaded = false;
    list.rebuild();
    EXPECT_EQ(list.rowCount(), GenericListViewModel::kPlaceholderRows);
    EXPECT_FALSE(list.showEmptyState());
}

// German nouns keep their capital inside the sentence; English and French write the label in lower case.
TEST_F(GenericList, TheSelectionCountSpeaksTheLanguage)
{
    GenericListViewModel list(configuration(), feedback);
    list.toggleItemSelection("a");
    list.toggleItemSelection("b");
    LocaleSettings &settings = LocaleSettings::instance();
    ASSERT_TRUE(movara::test_support::waitFor(settings.switchLocale(AppLocale::de)));
    EXPECT_EQ(list.selectionText(), "2 Schedule(s) ausgewählt");
    ASSERT_TRUE(movara::test_support::waitFor(settings.switchLocale(AppLocale::fr)));
    EXPECT_EQ(list.selectionText(), "Sélection : 2 schedule(s)");
    ASSERT_TRUE(movara::test_support::waitFor(settings.switchLocale(AppLocale::en)));
    EXPECT_EQ(list.selectionText(), "2 schedule(s) selected");
}

TEST_F(GenericList, SelectsShownRowsAndDeletesSelectedOnesTheSearchHides)
{
    GenericListViewModel list(configuration(), feedback);
    list.setSearch("s");
    list.toggleSelectAll();
    EXPECT_EQ(list.selectedCount(), 2);
    EXPECT_TRUE(list.allSelected());
    EXPECT_EQ(list.selectionText(), "2 schedule(s) selected");
    list.toggleItemSelection("b");
    EXPECT_TRUE(list.allSelected()); // three of the owner's three items
    list.toggleItemSelection("b");
    EXPECT_FALSE(list.allSelected());

    list.setSearch("strength");
    failDelete = true;
    list.massDeleteSelected();
    drainEvents();
    EXPECT_EQ(feedback.errors, QStringList{"denied"});
    EXPECT_EQ(list.selectedCount(), 2);

    failDelete = false;
    list.massDeleteSelected();
    drainEvents();
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0], (std::vector<QString>{"a", "c"}));
    EXPECT_EQ(feedback.messages, QStringList{"2 item(s) deleted successfully"});
    EXPECT_EQ(list.selectedCount(), 0);
}
