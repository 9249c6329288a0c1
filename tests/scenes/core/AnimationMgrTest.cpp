/*
 * Plays the overlay's clips with the packed game data and checks when their callbacks run, what
 * the title card says, and that pictures and clip lengths fit together. The fixture mounts the
 * data first and then builds the overlay's layout under the persistent node, so that
 * AnimationMgr::Instance() has something to answer with. The showing tests then drive it by
 * stepping the engine by hand.
 */
#include "scenes/core/parts/AnimationMgr.h"

#include "base/Folders.h"
#include "engine/animation/Animations.h"
#include "engine/animation/Rig.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/render/Picture.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"
#include "model/online/CSVMgr.h"
#include "model/stage/ChapterKey.h"

#include <gmock/gmock.h>

namespace wl {
namespace {

/// With the game's own packed rigs, clips and layouts.
class AnimationMgrTest : public testing::Test {
protected:
    AnimationMgrTest()
    {
        const std::filesystem::path builtin = ShareFolder() / "builtin";
        Pictures::MountAll(builtin / "textures");
        Animations::Mount(builtin);
        _Engine.Layouts().Load(builtin / "layouts");
        for (const Blueprint* layout : _Engine.Layouts().OfScene("Root"))
            if (std::ranges::count(layout->_Attributes, "AnimationMgr", &LayoutAttribute::_Value) > 0)
                layout->Instantiate(_Engine.Persistent());
    }

    // Gives a showing at most 600 frames of 1/60 s, ten seconds, so a clip that never ends fails
    // here instead of hanging the run. A showing started by a callback keeps the overlay active
    // and is played out in the same call.
    void RunToTheEnd()
    {
        for (int frame = 0; frame < 600 && AnimationMgr::Instance().isActive(); ++frame)
            _Engine.Step(1.0f / 60);
        EXPECT_FALSE(AnimationMgr::Instance().isActive());
    }

    Engine _Engine;
};

TEST_F(AnimationMgrTest, EachShowingEndsAndCallsBackOnce)
{
    int ends = 0;
    for (std::string_view clip : {AnimationMgr::Cover, AnimationMgr::Uncover, AnimationMgr::TitleCard,
                                  AnimationMgr::BossIntro, AnimationMgr::MiniGameIntro}) {
        AnimationMgr::Instance().Show(clip, [&] { ++ends; });
        EXPECT_EQ(ends, 0) << clip;
        RunToTheEnd();
        // The exchange reads the count and sets it back to 0, so the next clip starts afresh and a
        // late second call would show up there.
        EXPECT_EQ(std::exchange(ends, 0), 1) << clip;
    }
    AnimationMgr::Instance().Show(AnimationMgr::StarSpin, [&] { ++ends; });
    RunToTheEnd();
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimationMgrTest, ASecondShowingDropsTheActionButOneMadeByTheActionKeepsItsOwn)
{
    AnimationMgr& overlay = AnimationMgr::Instance();
    std::vector<std::string> ends;
    overlay.Show(AnimationMgr::TitleCard, [&] { ends.emplace_back("card"); });
    // This showing replaces the title card before a frame has run, so "card" must not appear. Its
    // own action starts another showing from inside the callback, and that new action must outlive
    // the end of the one calling it.
    overlay.Show(AnimationMgr::Cover, [&] {
        ends.emplace_back("cover");
        overlay.Show(AnimationMgr::Uncover, [&] { ends.emplace_back("uncover"); });
    });
    RunToTheEnd();
    EXPECT_THAT(ends, testing::ElementsAre("cover", "uncover"));
}

TEST_F(AnimationMgrTest, TheTitleCardNamesTheChapterOrTheMode)
{
    CSVMgr::SetLanguage("English");
    CSVMgr::LoadString(
        "Key,English\nGoldMine,Gold Mine\nSanctuary,Sanctuary\nstage_name,Stage {0}\nChapter_Number,Chapter {0}");
    const struct {
        int _Chapter;
        const char *_Title, *_Subtitle;
    } cases[] = {
        {12, "Chapter 12", "Stage 1"},
        {ChapterKey::GoldMine, "Gold Mine", "Stage 1"},
        {ChapterKey::Sanctuary, "Sanctuary", ""},
    };
    AnimationMgr& overlay = AnimationMgr::Instance();
    for (const auto& c : cases) {
        // For 12 the title comes from Chapter_Number, "Chapter {0}", and reads "Chapter 12"; the
        // two special keys take their names from their own rows.
        overlay.SetLabel(c._Chapter);
        const auto text = [&](const char* name) {
            return Layout::Search(overlay.GetNode(), name).at(0)->Get<Label>().Text();
        };
        EXPECT_EQ(text("Title"), c._Title) << c._Chapter;
        EXPECT_EQ(text("Subtitle"), c._Subtitle) << c._Chapter;
    }
}

TEST_F(AnimationMgrTest, EveryPictureOfARigOrAnEffectExists)
{
    // One known name is required first, since the loop would pass without checking anything if the
    // set were empty.
    ASSERT_TRUE(Animations::PictureNames().contains("Cat/cat12_hat"));
    for (const std::string& name : Animations::PictureNames())
        EXPECT_TRUE(Pictures::Find(name)) << name;
}

TEST_F(AnimationMgrTest, TheRodKeepsInStepWithTheCatAndReportsEachCatch)
{
    for (const std::string motion :
         {"casting", "idle", "reeling04_short", "landing", "boss_landing", "fail", "fish_jump"}) {
        const Rig::Animation& rod = Animations::GetRig("Rod").GetAnimation(motion);
        EXPECT_EQ(rod._Length, Animations::GetRig("Cat").GetAnimation("cat_" + motion)._Length) << motion;
        // The bool counts as 1 or 0: "landing" and "boss_landing" need exactly one event named
        // "1", the other motions none.
        EXPECT_EQ(std::ranges::count(rod._Events, "1", &Rig::Event::_Name), motion.ends_with("landing")) << motion;
    }
}

} // namespace
} // namespace wl
