// The coaching map over a held organisation with a geocoder that answers at once: where the map starts,
// the markers and the card, the address dialog's form and the save with its failure.
#include "components/pages/organization/coaching-map-page.view-model.h"

#include "components/pages/organization/dummy-organizations.h"
#include "models/organization.model.h"
#include "support/event-loop.h"
#include "support/virtual-single-shots.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace movara::organization {
namespace {

using test_support::drainEvents;

class CoachingMapTest : public testing::Test {
protected:
    std::optional<Organization> held;
    std::vector<Organization> saved;
    bool saveFails = false;
    QStringList successes, errors;
    test_support::VirtualSingleShots clock;
    std::string answer = R"([{"display_name": "Alexanderplatz, Mitte, Berlin", "lat": "52.5219184", "lon": "13.4132147", "type": "square"}])";

    std::unique_ptr<CoachingMapPageViewModel> make()
    {
        return std::make_unique<CoachingMapPageViewModel>(CoachingMapPageViewModel::Services{
            .organization = [this] { return held; },
            .saveOrganization =
                [this](const Organization &organization) {
                    if (saveFails)
                        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("unavailable")));
                    saved.push_back(organization);
                    held = organization;
                    return QtFuture::makeReadyFuture();
                },
            .search = AddressSearchServices{
                .geocode = [this](const QString &) { return QtFuture::makeReadyFuture(media::HttpResponse{200, QByteArray::fromStdString(answer), {}}); },
                .singleShot = clock.singleShot(),
                .logDebug = {},
            },
            .showSuccess = [this](const QString &m) { successes << m; },
            .showError = [this](const QString &m) { errors << m; },
        });
    }
    static Organization placed()
    {
        Organization organization;
        organization.id = "gym";
        organization.name = "Northside Strength";
        organization.address = "Alexanderplatz 1, Berlin";
        organization.latitude = 48.1371079;
        organization.longitude = 11.5753822;
        organization.publicDescription = "Strength coaching";
        organization.isPublicOnMap = true;
        return organization;
    }
    static int ownMarkers(const CoachingMapPageViewModel &map)
    {
        int own = 0;
        for (const QVariant &marker : map.markers())
            own += marker.toMap().value("own").toBool() ? 1 : 0;
        return own;
    }
};

TEST_F(CoachingMapTest, WithoutAPlaceTheMapStartsAtTheFallbackWithoutAnOwnMarker)
{
    held = Organization{};
    held->id = "gym";
    auto map = make();
    EXPECT_DOUBLE_EQ(map->viewport()->latitude(), 52.52);
    EXPECT_DOUBLE_EQ(map->viewport()->longitude(), 13.405);
    EXPECT_EQ(map->viewport()->zoom(), 12);
    EXPECT_FALSE(map->hasLocation());
    EXPECT_EQ(map->markers().size(), 20);
    EXPECT_EQ(ownMarkers(*map), 0);
    map->zoomIn();
    map->viewport()->moveTo(0, 0, 3);
    map->centre();
    EXPECT_DOUBLE_EQ(map->viewport()->latitude(), 52.52);
    EXPECT_EQ(map->viewport()->zoom(), 12);
    EXPECT_FALSE(map->canPreview());
}

TEST_F(CoachingMapTest, TheStoredPlaceFillsTheFormAndTheSamplesShowWhateverTheSwitch)
{
    held = placed();
    auto map = make();
    EXPECT_EQ(map->latitudeText(), "48.1371079");
    EXPECT_EQ(map->longitudeText(), "11.5753822");
    EXPECT_EQ(map->addressText(), "Alexanderplatz 1, Berlin");
    EXPECT_EQ(map->offeringText(), "Strength coaching");
    EXPECT_TRUE(map->publicOnMap());
    EXPECT_DOUBLE_EQ(map->viewport()->latitude(), 48.1371079);
    for (const bool shown : {true, false}) {
        map->setPublicOnMap(shown);
        const QVariantList markers = map->markers();
        ASSERT_EQ(markers.size(), 21);
        EXPECT_EQ(markers.front().toMap().value("key"), "dummy1");
        EXPECT_EQ(markers.back().toMap().value("key"), "gym") << "the own marker is drawn last, on top";
    }
}

TEST_F(CoachingMapTest, SelectingMovesTheCameraAndTheCardShowsTheStoredOrFirstSample)
{
    held = placed();
    auto map = make();
    map->selectMarker("dummy3");
    EXPECT_EQ(map->selectedName(), "Mayfair Performance");
    EXPECT_EQ(map->selectedDescription(), "Premium personal training, wellness coaching");
    EXPECT_DOUBLE_EQ(map->viewport()->latitude(), 51.5074);
    EXPECT_EQ(map->viewport()->zoom(), 15);

    map->selectOrganization("somebody-else");
    EXPECT_TRUE(map->hasSelection());
    EXPECT_FALSE(map->selectedIsOwn());
    EXPECT_EQ(map->selectedName(), QString::fromStdString(dummyOrganizations().front().name));

    map->selectMarker("gym");
    EXPECT_TRUE(map->selectedIsOwn());
    EXPECT_EQ(map->selectedName(), "Northside Strength");
    EXPECT_EQ(map->selectedAddress(), "Alexanderplatz 1, Berlin");
    map->clearSelection();
    EXPECT_FALSE(map->hasSelection());
}

TEST_F(CoachingMapTest, TheDialogsHitFillsTheFormWithSixDecimalsAndMovesTheOwnMarkerAtOnce)
{
    held = placed();
    auto map = make();
    map->openAddressDialog();
    EXPECT_EQ(map->dialogStatus(), "Type at least 3 characters to search");
    map->dialogSearch()->setText("Al");
    EXPECT_EQ(map->dialogStatus(), "") << "one or two characters show nothing";
    map->dialogSearch()->setText("Alex");
    EXPECT_EQ(map->dialogStatus(), "") << "nor does a busy search";
    clock.advance(300ms);
    drainEvents();
    ASSERT_EQ(map->dialogSearch()->hitCount(), 1);
    map->chooseDialogHit(0);
    EXPECT_EQ(map->addressText(), "Alexanderplatz, Mitte, Berlin");
    EXPECT_EQ(map->latitudeText(), "52.521918");
    EXPECT_EQ(map->longitudeText(), "13.413215");
    EXPECT_EQ(map->viewport()->zoom(), 16);
    const QVariantMap own = map->markers().back().toMap();
    EXPECT_DOUBLE_EQ(own.value("latitude").toDouble(), 52.521918);
    map->selectMarker("gym");
    EXPECT_EQ(map->selectedAddress(), "Alexanderplatz 1, Berlin") << "the card keeps the stored address until the save";

    answer = "[]";
    map->openAddressDialog();
    map->dialogSearch()->setText("Nowhere");
    clock.advance(300ms);
    drainEvents();
    EXPECT_EQ(map->dialogStatus(), "No results found");
}

TEST_F(CoachingMapTest, TheSearchBarsHitMovesTheCameraOnlyAndHidesTheList)
{
    held = placed();
    auto map = make();
    map->setSearchText("Alex");
    clock.advance(300ms);
    drainEvents();
    EXPECT_TRUE(map->resultsShown());
    map->chooseSearchHit(0);
    EXPECT_FALSE(map->resultsShown());
    EXPECT_EQ(map->searchBar()->text(), "Alexanderplatz, Mitte, Berlin");
    EXPECT_FALSE(map->searchBar()->searching());
    EXPECT_EQ(map->viewport()->zoom(), 16);
    EXPECT_EQ(map->addressText(), "Alexanderplatz 1, Berlin") << "the form is not touched";
    map->showResults();
    EXPECT_TRUE(map->resultsShown());
    map->setSearchFocused(false);
    clock.advance(199ms);
    EXPECT_TRUE(map->resultsShown());
    clock.advance(1ms);
    EXPECT_FALSE(map->resultsShown());
    map->clearSearch();
    EXPECT_EQ(map->searchBar()->hitCount(), 0);
}

TEST_F(CoachingMapTest, CentreAndTheFieldsTapOfferThemselvesOnlyWhenTheyWouldDoSomething)
{
    held = placed();
    auto map = make();
    EXPECT_FALSE(map->canCentre()) << "the map opens centred on the own place";
    map->zoomIn();
    EXPECT_TRUE(map->canCentre());
    map->centre();
    EXPECT_FALSE(map->canCentre());
    map->selectMarker("dummy3");
    EXPECT_TRUE(map->canCentre());

    EXPECT_FALSE(map->canShowResults()) << "no hits to bring back";
    map->setSearchText("Alex");
    clock.advance(300ms);
    drainEvents();
    EXPECT_FALSE(map->canShowResults()) << "the hits show already";
    map->setSearchFocused(false);
    clock.advance(200ms);
    EXPECT_TRUE(map->canShowResults());
    map->showResults();
    EXPECT_FALSE(map->canShowResults());
}

TEST_F(CoachingMapTest, SaveWritesTheFormAndAFailureKeepsItAndSaysSo)
{
    held = placed();
    auto map = make();
    map->setOffering("");
    map->setPublicOnMap(false);
    saveFails = true;
    map->save();
    drainEvents();
    EXPECT_EQ(errors, QStringList{"Failed to save"});
    EXPECT_FALSE(map->saving());
    EXPECT_EQ(map->offeringText(), "");
    EXPECT_FALSE(map->publicOnMap());
    EXPECT_EQ(held->publicDescription, "Strength coaching") << "nothing reached the held record";

    saveFails = false;
    map->save();
    drainEvents();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].publicDescription, "") << "a cleared offering is sent, so that the merge clears it";
    EXPECT_EQ(saved[0].isPublicOnMap, false);
    EXPECT_EQ(saved[0].latitude, 48.1371079);
    EXPECT_EQ(saved[0].address, "Alexanderplatz 1, Berlin");
    EXPECT_EQ(successes, QStringList{"Location settings saved"});
}

TEST_F(CoachingMapTest, WithoutAnOrganisationSaveOnlyTogglesTheSavingState)
{
    auto map = make();
    int changes = 0;
    QObject::connect(map.get(), &CoachingMapPageViewModel::savingChanged, [&changes] { ++changes; });
    map->save();
    drainEvents();
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(map->saving());
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(successes.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(map->markers().size(), 20);
}

} // namespace
} // namespace movara::organization
