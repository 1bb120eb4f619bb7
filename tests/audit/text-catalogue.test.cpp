// What the page audit and the crawler count as English on a German page.
#include "text-catalogue.h"

#include <gtest/gtest.h>

using movara::test_support::TextCatalogue;

TEST(TextCatalogue, TellsEnglishFromNamesCountsAndContent)
{
    const TextCatalogue texts = TextCatalogue::load(QStringLiteral(MOVARA_SOURCE_DIR),
                                                    QStringLiteral(MOVARA_SOURCE_DIR "/tests/audit/same-words.txt"),
                                                    {QStringLiteral("Upper Body")});
    struct Case {
        const char *shown;
        const char *finding;
    };
    for (const Case &c : {Case{"3 phases", "english-text"},
                          // A count stands only for a number: a phase's own name is no count of phases.
                          Case{"Strength phase", ""}, Case{"3 Phasen", ""},
                          // Allowed as the same in both languages.
                          Case{"~45 min.", ""}, Case{"cm", ""},
                          // Content is shown as written.
                          Case{"Upper Body", ""}}) {
        EXPECT_EQ(texts.englishIn(QStringLiteral("de"), QString::fromUtf8(c.shown)).toStdString(), c.finding) << c.shown;
    }
}
