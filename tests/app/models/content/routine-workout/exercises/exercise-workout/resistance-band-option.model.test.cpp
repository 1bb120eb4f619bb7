#include "models/content/routine-workout/exercises/exercise-workout/resistance-band-option.model.h"

#include <gtest/gtest.h>

using namespace movara;

TEST(ResistanceBandOption, EveryBandHasItsRowInPickerOrder)
{
    struct Case {
        std::optional<ResistanceBandValue> value;
        const char *label;
        Argb color;
        int64_t rank;
    };
    const Case cases[] = {
        {std::nullopt, "None", 0x4DFFFFFF, 0},
        {ResistanceBandValue::ultra_light, "Ultra Light (1-7 kg)", 0xFFFFEB3B, 1},
        {ResistanceBandValue::light, "Light (7-15 kg)", 0xFFF44336, 2},
        {ResistanceBandValue::medium, "Medium (15-30 kg)", 0xFF000000, 3},
        {ResistanceBandValue::heavy, "Heavy (30-45 kg)", 0xFF6A1B9A, 3},
        {ResistanceBandValue::super_heavy, "Super Heavy (45+ kg)", 0xFF388E3C, 4},
    };
    ASSERT_EQ(bandOptions().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.label);
        const ResistanceBandOption &option = bandOption(c.value);
        EXPECT_EQ(&option, &bandOptions()[i]);
        EXPECT_EQ(option.label, c.label);
        EXPECT_EQ(option.color, c.color);
        EXPECT_EQ(option.rank, c.rank);
        EXPECT_EQ(option.value, c.value);
    }
    EXPECT_EQ(resistanceBandText(ResistanceBandValue::super_heavy), "ResistanceBandValue.super_heavy");
}
