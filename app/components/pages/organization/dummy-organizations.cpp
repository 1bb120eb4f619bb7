#include "components/pages/organization/dummy-organizations.h"

namespace movara::organization {

const std::vector<DummyOrganization> &dummyOrganizations()
{
    static const std::vector<DummyOrganization> samples = {
        {"dummy1", "Spree Athletics", 52.52, 13.405, "Personal training, group classes, nutrition coaching"},
        {"dummy2", "Iron Kiez Gym", 52.51, 13.39, "Strength training, bodybuilding, CrossFit"},
        {"dummy3", "Mayfair Performance", 51.5074, -0.1278, "Premium personal training, wellness coaching"},
        {"dummy4", "Camden Barbell", 51.539, -0.1426, "CrossFit, Olympic lifting, community workouts"},
        {"dummy5", "Midtown Elite Fitness", 40.758, -73.9855, "Luxury gym, celebrity trainers, spa services"},
        {"dummy6", "Brooklyn Strength Yard", 40.6782, -73.9442, "Powerlifting, strongman, Olympic weightlifting"},
        {"dummy7", "Santa Monica Flow", 34.0195, -118.4912, "Hot yoga, vinyasa flow, meditation retreats"},
        {"dummy8", "Hollywood Stunt Lab", 34.0928, -118.3287, "Actor training, stunt fitness, martial arts"},
        {"dummy9", "Studio Rive Gauche", 48.8566, 2.3522, "Pilates, barre, dance fitness"},
        {"dummy10", "Shinjuku Budokan Club", 35.6762, 139.6503, "Judo, karate, kendo, aikido"},
        {"dummy11", "Shibuya Motion", 35.658, 139.7016, "Modern gym, group fitness, recovery spa"},
        {"dummy12", "Bondi Beach Bootcamp", -33.8915, 151.2767, "Outdoor bootcamps, surf fitness, beach yoga"},
        {"dummy13", "Harbour Powerlifting", -33.8688, 151.2093, "Competitive powerlifting, coaching certifications"},
        {"dummy14", "Marina Wellness Club", 25.2048, 55.2708, "Luxury fitness, private coaching, wellness retreats"},
        {"dummy15", "Paulista Fight Team", -23.5505, -46.6333, "Brazilian jiu-jitsu, capoeira, functional training"},
        {"dummy16", "Table Mountain Trails", -33.9249, 18.4241, "Outdoor adventures, trail running, hiking fitness"},
        {"dummy17", "Bandra Yoga Shala", 19.076, 72.8777, "Traditional yoga, Ayurveda, meditation"},
        {"dummy18", "Northern Ice Performance", 43.6532, -79.3832, "Hockey training, ice fitness, strength conditioning"},
        {"dummy19", "Lion City Functional", 1.3521, 103.8198, "Functional fitness, nutrition coaching, wellness"},
        {"dummy20", "Barceloneta Endurance", 41.3851, 2.1734, "Beach workouts, swimming, triathlon coaching"},
    };
    return samples;
}

} // namespace movara::organization
