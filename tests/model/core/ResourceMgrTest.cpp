/*
 * Checks which sounds play, when they start over and how loud they are, using a small sound index
 * written for the fixture. The tests call ResourceMgr and then read its audio sources back:
 * Audio::Advance moves time on, and Elapsed shows whether a source went on, started over or
 * stopped. Chapter, scene, preferences and the world map answer come from other static classes, so
 * a test sets them before it plays the sound that depends on them.
 */
#include "model/core/ResourceMgr.h"

#include "base/Folders.h"
#include "base/Log.h"
#include "engine/audio/Audio.h"
#include "engine/render/Picture.h"
#include "model/core/Player.h"
#include "model/core/PrefsMgr.h"
#include "model/core/Profile.h"
#include "model/core/Sound.h"
#include "model/core/SystemMgr.h"
#include "tests/TempFolder.h"
#include "tests/model/Fixture.h"

#include <gmock/gmock.h>

namespace wl {
namespace {

using testing::ElementsAre;

class ResourceMgrTest : public ModelTest {
protected:
    ResourceMgrTest()
    {
        // The folder object goes away when the constructor returns, so Mount has to take in what
        // the tests need from the index before then.
        const TempFolder sounds;
        sounds.Write("index",
                     "BGM/music_stagescene 40 1 1\nBGM/music_stagescene.4 40 1 1\nBGM/music_stagescene.7 40 1 1\n"
                     "BGM/music_bossscene 40 1 1\nFX/Click 1 0 0\nFX/Splash 1 0 0\nFX/StageNight 16 1 0\n");
        Audio::Mount(sounds.Path());
    }

    /// How far each source of an effect has played.
    static std::vector<double> Progress(std::string_view name)
    {
        std::vector<double> progress;
        for (const AudioSource& source : ResourceMgr::GetFXSources(name))
            progress.push_back(source.Elapsed());
        return progress;
    }
};

TEST_F(ResourceMgrTest, MusicRestartsOnlyAfterOtherMusic)
{
    ResourceMgr::PlayBGM("music_stagescene");
    const AudioSource& stage = *ResourceMgr::GetBGMSource();
    Audio::Advance(5);
    ResourceMgr::PlayBGM("music_stagescene");
    EXPECT_EQ(stage.Elapsed(), 5);

    ResourceMgr::PlayBGM("music_bossscene");
    EXPECT_FALSE(stage.IsPlaying());
    // The same source starts over after the boss tune: one second later it reads 1, not 6.
    ResourceMgr::PlayBGM("music_stagescene");
    Audio::Advance(1);
    EXPECT_EQ(stage.Elapsed(), 1);
}

TEST_F(ResourceMgrTest, EachGroupOfChaptersHasItsOwnMovementOfTheStageTune)
{
    // Chapters 3 and 4, and 6 and 7, lie on either side of a change of movement. 200001 falls back
    // to the plain tune instead of taking the last movement.
    const std::pair<int, std::string_view> cases[] = {
        {1, "Sounds/BGM/music_stagescene"},      {3, "Sounds/BGM/music_stagescene"},
        {4, "Sounds/BGM/music_stagescene.4"},    {6, "Sounds/BGM/music_stagescene.4"},
        {7, "Sounds/BGM/music_stagescene.7"},    {10, "Sounds/BGM/music_stagescene.7"},
        {200001, "Sounds/BGM/music_stagescene"},
    };
    for (const auto& [chapter, path] : cases) {
        Player::SetChapterNow(chapter, false);
        ResourceMgr::PlayBGM("music_stagescene");
        EXPECT_EQ(ResourceMgr::GetBGMNow(), path) << chapter;
    }
    Player::SetChapterNow(5, false);
    ResourceMgr::PlayBGM("music_bossscene");
    EXPECT_EQ(ResourceMgr::GetBGMNow(), "Sounds/BGM/music_bossscene");
}

TEST_F(ResourceMgrTest, TheStageHasAQuietBedUnderItsMusicThatEndsWithTheScene)
{
    PrefsMgr::SetBGM(0.25f);
    SystemMgr::MoveScene(SceneName::Stage);
    const AudioSource* bed = ResourceMgr::GetAmbienceSource();
    ASSERT_NE(bed, nullptr);
    Audio::Advance(40);
    EXPECT_TRUE(bed->IsPlaying());
    EXPECT_EQ(bed->Volume(), 0.25f);
    // Starting the music again must leave the bed alone: same source, still 40 seconds in.
    SystemMgr::PlayBGM();
    EXPECT_EQ(ResourceMgr::GetAmbienceSource(), bed);
    EXPECT_EQ(bed->Elapsed(), 40);

    ResourceMgr::SetPowerSave(true);
    EXPECT_EQ(bed->Volume(), 0);
    ResourceMgr::SetPowerSave(false);
    SystemMgr::MoveScene(SceneName::Boss, true);
    EXPECT_EQ(ResourceMgr::GetAmbienceSource(), nullptr);
}

TEST_F(ResourceMgrTest, SeparateEffectsOverlapAndOthersCutIn)
{
    const auto playBoth = [](double thenWait) {
        ResourceMgr::PlayFX("Click");
        ResourceMgr::PlayFX("Splash", false);
        Audio::Advance(thenWait);
    };
    playBoth(0.5);
    // The first Click is at 0.5 when this call comes, so a second source joins it and they end at
    // 0.75 and 0.25. Splash passes false, so its one source is cut off and starts over.
    playBoth(0.25);
    EXPECT_THAT(Progress("Click"), ElementsAre(0.75, 0.25));
    EXPECT_THAT(Progress("Splash"), ElementsAre(0.25));

    // Two more seconds let both Clicks run out. The next play then reuses the first source instead
    // of adding a third, and the finished one reads 0.
    Audio::Advance(2);
    playBoth(0.5);
    EXPECT_THAT(Progress("Click"), ElementsAre(0.5, 0));
    ResourceMgr::StopFX("Click");
    EXPECT_THAT(Progress("Click"), ElementsAre(0, 0));

    ResourceMgr::PlayFX("");
    ResourceMgr::StopFX("Unplayed");
    ResourceMgr::PlayFX("Absent");
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::HasSubstr("FX/Absent")));
}

TEST_F(ResourceMgrTest, TheOpenWorldMapLetsOnlyFlaggedSoundsThrough)
{
    LoadTable<Sound>("Click,1");
    SystemMgr::MoveScene(SceneName::Stage);
    {
        // The answer is tied to worldMap, so leaving the block closes the map again and the last
        // Splash gets its source.
        const Tracked worldMap;
        ResourceMgr::_IsWorldMapOpen.Answer(worldMap, [] { return true; });
        ResourceMgr::PlayFX("Click");
        ResourceMgr::PlayFX("Splash");
        EXPECT_EQ(Progress("Click").size(), 1u);
        EXPECT_EQ(Progress("Splash").size(), 0u);
    }
    ResourceMgr::PlayFX("Splash");
    EXPECT_EQ(Progress("Splash").size(), 1u);
}

TEST_F(ResourceMgrTest, PowerSaveAlsoMutesTheSourcesMadeMeanwhile)
{
    // front() needs a source to exist, so Click, Splash and the music must each have been played
    // before this is called.
    const auto volumes = [] {
        return std::array{ResourceMgr::GetFXSources("Click").front().Volume(),
                          ResourceMgr::GetFXSources("Splash").front().Volume(), ResourceMgr::GetBGMSource()->Volume()};
    };
    PrefsMgr::SetFX(0.5f);
    PrefsMgr::SetBGM(0.25f);
    ResourceMgr::PlayFX("Click");
    ResourceMgr::SetPowerSave(true);
    ResourceMgr::PlayFX("Splash");
    ResourceMgr::PlayBGM("music_bossscene");
    EXPECT_THAT(volumes(), ElementsAre(0, 0, 0));
    ResourceMgr::SetPowerSave(false);
    EXPECT_THAT(volumes(), ElementsAre(0.5f, 0.5f, 0.25f));
}

TEST_F(ResourceMgrTest, AProfilePictureIsTheRowAtItsPlaceAndAnUnknownOneTheFirst)
{
    Pictures::MountAll(ShareFolder() / "builtin" / "textures");
    // The keys are 5, 7 and 9, but the lookup goes by place, counted from 0: place 1 is the row
    // with key 7. This is why 7 itself is an unknown place below.
    LoadTable<Profile>("5,Face3,Bust3\n7,Face5,Bust5\n9,Face7,Bust7");
    EXPECT_EQ(Profile::GetTexture0(1), Pictures::Find("Profile/Face5"));
    EXPECT_EQ(Profile::GetTexture1(2), Pictures::Find("Profile/Bust7"));
    for (const int unknown : {-1, 3, 7})
        EXPECT_EQ(Profile::GetTexture0(unknown), Pictures::Find("Profile/Face3")) << unknown;
    // Without this, a missing Face3 could let the comparisons above pass as null against null.
    EXPECT_NE(Pictures::Find("Profile/Face3"), nullptr);
}

} // namespace
} // namespace wl
