#include "components/shared/exercises/common-mistakes-list.state.h"
#include "components/shared/exercises/form-cues-play-button.state.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace movara;

namespace {

QVariantMap mistakeJson(const QString &id, const QVariantMap &fields = {})
{
    QVariantMap json = fields;
    json["id"] = id;
    return json;
}

TEST(CommonMistakesList, OpensOneCardAtATime)
{
    CommonMistakesListState state;
    state.setMistakes(QVariantList{mistakeJson("a"), mistakeJson("b"), mistakeJson("c")});
    EXPECT_EQ(state.openIndex(), -1);
    struct Step {
        int tap;
        int open;
    };
    // Opening another card closes the open one; tapping the open card leaves every card closed.
    for (const Step step : {Step{1, 1}, Step{2, 2}, Step{2, -1}, Step{0, 0}}) {
        state.toggle(step.tap);
        EXPECT_EQ(state.openIndex(), step.open) << "tap " << step.tap;
    }
    // The open card is a position: a new list keeps it open.
    state.setMistakes(QVariantList{mistakeJson("x"), mistakeJson("y")});
    EXPECT_EQ(state.openIndex(), 0);
}

TEST(CommonMistakesList, CardsShowOnlyWhatTheMistakeHas)
{
    CommonMistakesListState state;
    state.setMistakes(QVariantList{
        mistakeJson("full", {{"title", "Flared elbows"}, {"description", "Elbows point out"}, {"solution", "Tuck them"},
                             {"audio", "https://cdn.example/cue.mp3"}, {"annotatedImageStoragePath", "gs://b/frame.jpg"}}),
        mistakeJson("bare", {{"description", ""}}),
        QVariantMap{{"title", "no id"}},
    });
    // The entry without its required id is left out rather than shown half-read.
    ASSERT_EQ(state.looks().size(), 2u);
    EXPECT_EQ(state.looks()[0], (CommonMistakeLook{"Flared elbows", "https://cdn.example/cue.mp3", "gs://b/frame.jpg",
                                                   "Elbows point out", "Tuck them"}));
    EXPECT_EQ(state.looks()[1], (CommonMistakeLook{"Unknown Mistake", "", "", "", ""}));
    EXPECT_EQ(state.cards().size(), 2);
}

TEST(CommonMistakesList, RecordsGiveTheSameCardsAsTheirStoredForm)
{
    CommonMistake mistake;
    mistake.id = "m";
    mistake.title = "Sagging hips";
    mistake.solution = "Brace";
    CommonMistakesListState state;
    state.setMistakes(std::vector<CommonMistake>{mistake});
    ASSERT_EQ(state.looks().size(), 1u);
    EXPECT_EQ(state.looks()[0].title, "Sagging hips");
    EXPECT_EQ(state.mistakes().size(), 1);
    EXPECT_EQ(state.mistakes()[0].toMap().value("solution").toString(), "Brace");
}

/// The remote audio stream as the audio cues run it: the address while it plays, none after.
class FakeFormCuesAudio : public IFormCuesAudio {
public:
    FakeFormCuesAudio() { m_current.add(std::nullopt); }
    LatestValue<std::optional<std::string>> &currentRemoteUrl() override { return m_current; }
    QFuture<void> playRemoveFile(const std::string &url) override
    {
        calls.push_back("play " + url);
        m_current.add(url);
        return QtFuture::makeReadyFuture();
    }
    void stopServerAudio() override
    {
        calls.push_back("stop");
        m_current.add(std::nullopt);
    }
    void finish() { m_current.add(std::nullopt); }

    std::vector<std::string> calls;

private:
    LatestValue<std::optional<std::string>> m_current;
};

TEST(FormCuesPlayButton, ButtonsFollowTheOneStream)
{
    FakeFormCuesAudio audio;
    FormCuesPlayButtonState first(audio), twin(audio), other(audio);
    first.setUrl("https://cdn.example/a.mp3");
    twin.setUrl("https://cdn.example/a.mp3");
    other.setUrl("https://cdn.example/b.mp3");

    first.press();
    EXPECT_TRUE(first.playing());
    EXPECT_TRUE(twin.playing());
    EXPECT_FALSE(other.playing());

    // Another file published turns the first ones back at once.
    other.press();
    EXPECT_FALSE(first.playing());
    EXPECT_FALSE(twin.playing());
    EXPECT_TRUE(other.playing());

    // Pressing the muted speaker stops the file for every button.
    other.press();
    EXPECT_FALSE(other.playing());
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"play https://cdn.example/a.mp3", "play https://cdn.example/b.mp3", "stop"}));

    first.press();
    audio.finish();
    EXPECT_FALSE(first.playing());
}

TEST(FormCuesPlayButton, StartsInStepWithAFileAlreadyPlayingAndLeavesItPlaying)
{
    FakeFormCuesAudio audio;
    audio.playRemoveFile("https://cdn.example/a.mp3");
    audio.calls.clear();
    auto shown = std::make_unique<FormCuesPlayButtonState>(audio);
    shown->setUrl("https://cdn.example/a.mp3");
    EXPECT_TRUE(shown->playing());
    // Closing the page only drops the button's subscription.
    shown.reset();
    audio.finish();
    EXPECT_TRUE(audio.calls.empty());
}

TEST(FormCuesPlayButton, InstalledStreamIsTheProcesssOne)
{
    FakeFormCuesAudio audio;
    IFormCuesAudio::Instance::Scope scope(audio);
    EXPECT_EQ(IFormCuesAudio::current(), &audio);
    FormCuesPlayButtonState button;
    button.setUrl("https://cdn.example/a.mp3");
    button.press();
    EXPECT_TRUE(button.playing());
}

} // namespace
