/*
 * Plays rigs, effects and clips in a real Engine and checks poses, events and endings at exact
 * times. The content is XML that Load writes to a temporary folder and hands to Animations. Run
 * then steps the engine in frames of an eighth of a second, and the test looks at the result
 * between runs. Most skeleton tests share ArmRig, an arm that lifts a quarter turn in one second,
 * so their expected positions can be worked out by hand.
 */
#include "base/Log.h"
#include "engine/animation/Animations.h"
#include "engine/animation/BoneFollower.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Skeleton.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/Engine.h"
#include "tests/TempFolder.h"

#include <gmock/gmock.h>

namespace wl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// An eighth is exact in binary, so adding frames up meets times such as 0.25 or 1 without
// rounding. Several tests tell the frame before an ending from the ending itself and depend on
// this.
constexpr float Frame = 0.125f;
constexpr float Near = 1e-3f;

// The hand sits 100 along the arm, and the upright bone keeps the weight 10 straight below it
// however the arm turns. The events stand in the wrong order on purpose of the tests, which expect
// them by time. "rest" moves no bone, so easing into it leads back to the unturned arm.
constexpr const char* ArmRig = R"(<Rig>
  <Bone name="arm">
    <Bone name="hand" x="100"><Bone name="plumb" upright="true"><Bone name="weight" y="-10"/></Bone></Bone>
  </Bone>
  <Skin name="plain"/>
  <Animation name="lift" length="1" mix="0">
    <Track bone="arm" rotation="linear 0:0 1:90"/>
    <Event at="0.75" name="late"/> <Event at="0.25" name="early"/>
  </Animation>
  <Animation name="rest" length="1" mix="0.25"/>
</Rig>)";

class AnimationTest : public testing::Test {
protected:
    void Load(const std::string& name, std::string_view xml)
    {
        _Folder.Write(name, xml);
        Animations::Load(_Folder / name);
    }

    Skeleton& MakeArm(Node& parent)
    {
        // May run several times in one process with the same name and text.
        Load("Arm.xml", ArmRig);
        return Skeleton::Create(parent, "Arm", "plain");
    }

    void Run(float seconds)
    {
        // Steps whole frames and rounds up: 0.3 seconds would take three of them.
        for (float time = 0; time < seconds; time += Frame)
            _Engine.Step(Frame);
    }

    /// One for all tests, since the library knows a file that it has read by its path.
    static inline const TempFolder _Folder;
    // _Scene is bound to this engine, so it must be declared after it.
    Engine _Engine;
    Node& _Scene = _Engine.Scene();
};

TEST(CurveTest, FollowsItsKeys)
{
    // Outside its keys a curve holds the nearest one. Plain keys ease: 0:0 1:32 has covered 5 of
    // 32 after a quarter. With 0:0 1:8 2:16 the curve starts at rest but passes the middle key at
    // slope 8, which gives 3 at 0.5, not 4. Between two equal keys it stays level without
    // overshooting. The wave goes from 2 to 6 and back in 4 seconds, so at 6 it is at its top.
    const struct {
        const char* _Text;
        float _Time, _Value;
    } cases[] = {
        {"3", 9, 3},
        {"1:2 2:4", 0, 2},
        {"1:2 2:4", 5, 4},
        {"0:0 1:32", 0.25f, 5},
        {"0:0 1:8 2:8", 1.5f, 8},
        {"0:0 1:8 2:16", 0.5f, 3},
        {"linear 0:0 2:10", 0.5f, 2.5f},
        {"step 0:1 1:5 2:0", 1.9f, 5},
        {"wave 2 6 4", 1, 4},
        {"wave 2 6 4", 6, 6},
    };
    for (const auto& test : cases)
        EXPECT_NEAR(Curve::Parse(test._Text).value().At(test._Time), test._Value, Near) << test._Text;
    // Among the refused are keys whose times repeat or run backwards, and a wave that lacks its
    // period or has one of zero.
    for (const char* bad : {"", "linear", "1 2", "0:1 0:2", "1:0 0:1", "0:x", "wave 0 1", "wave 0 1 0"})
        EXPECT_FALSE(Curve::Parse(bad)) << bad;
}

TEST_F(AnimationTest, MalformedContentIsRefusedWithItsFileAndLine)
{
    const std::string rig = "<Rig><Bone name='a'/>\n", animation = "<Animation name='x' length='1'>";
    const std::pair<std::string, const char*> cases[] = {
        {rig + "<Bone name='b'></Rig>", "mismatch"},
        {rig + "<Bone name='a'/></Rig>", "stands twice"},
        {rig + "<Bone name='b' rotaton='3'/></Rig>", "rotaton"},
        {rig + "<Picture bone='b' picture='p'/></Rig>", "no bone \"b\""},
        {rig + "<Skin name='s' hat='top'/></Rig>", "{hat}"},
        {rig + animation + "<Track bone='a' x='1:0 0:1'/></Animation></Rig>", "not a curve"},
        {rig + animation + "<Event at='2' name='never'/></Animation></Rig>", "length"},
        {"<Effects group='G'><Effect name='e'>\n<Burst picture='p'/></Effect></Effects>", "life"},
        {"<Clips>\n<Clip name='c' length='soon'/></Clips>", "not a number"},
    };
    // Every case overwrites the same file, which works only as long as a refused file does not
    // count as read.
    for (const auto& test : cases)
        EXPECT_THAT([&] { Load("Bad.xml", test.first); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("Bad.xml:2:"), HasSubstr(test.second))));
}

TEST_F(AnimationTest, ASkinFillsThePicturesOfItsSlotsAndLeavesOutWhatItLacks)
{
    Load("Dressed.xml", R"(<Rig>
      <Bone name="body"/>
      <Picture name="fur" bone="body" picture="Cat/{fur}_body"/>
      <Picture name="cape" bone="body" picture="Cat/cape_{cape}"/>
      <Picture name="eyes" bone="body" picture="Cat/eyes_*" look="open"/>
      <Skin name="plain" fur="ginger"/>
      <Skin name="hero" fur="grey" cape="red"/>
    </Rig>)");
    const Rig& rig = Animations::GetRig("Dressed");
    // The skin fills the name in braces and the look fills the star. "plain" names no cape, so
    // that slot is left without a picture instead of failing.
    const struct {
        const char *_Skin, *_Look;
        std::vector<std::string> _Pictures;
    } cases[] = {
        {"plain", "open", {"Cat/ginger_body", "", "Cat/eyes_open"}},
        {"hero", "open", {"Cat/grey_body", "Cat/cape_red", "Cat/eyes_open"}},
        {"hero", "shut", {"Cat/grey_body", "Cat/cape_red", "Cat/eyes_shut"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> pictures;
        // Only a slot with a look of its own is given the one under test.
        for (const Rig::Slot& slot : rig.Slots())
            pictures.push_back(Rig::PictureOf(slot, rig.GetSkin(c._Skin), slot._Look.empty() ? "" : c._Look));
        EXPECT_EQ(pictures, c._Pictures) << c._Skin << " " << c._Look;
    }
    EXPECT_EQ(rig.Skins().front()._Name, "plain");
    EXPECT_THROW(rig.GetSkin("royal"), Error);
}

TEST_F(AnimationTest, ASkeletonCompletesAtItsSpeedAndANewAnimationClearsThat)
{
    Skeleton& arm = MakeArm(_Scene);
    // At double speed the one second takes half of one: after 0.375 the animation is at 0.75, and
    // one more frame brings it to its end.
    arm.SetAnimation("lift", false, 2);
    Run(0.375f);
    EXPECT_FALSE(arm.IsComplete());
    Run(Frame);
    EXPECT_TRUE(arm.IsComplete());

    // It holds its last pose, and eases from there into the next animation.
    Run(1);
    arm.SetAnimation("rest", true);
    EXPECT_FALSE(arm.IsComplete());
    Run(Frame);
    // The mix lasts 0.25, so one frame is half of it, and the arm is halfway from 90 back to 0.
    EXPECT_NEAR(arm.GetBoneTransform(arm.GetRig().GetBone("arm")).Rotation(), 45, Near);
    EXPECT_THROW(arm.SetAnimation("dance", true), Error);
}

TEST_F(AnimationTest, EventsComeOnceAPassHoweverLongTheFrame)
{
    Skeleton& arm = MakeArm(_Scene);
    std::vector<std::string> events;
    arm._OnEvent.Connect(arm, [&](std::string_view name) { events.emplace_back(name); });

    // At this speed a single frame runs far past the end, yet each event comes once and in order
    // of time.
    arm.SetAnimation("lift", false, 100);
    Run(1);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("early", "late"));

    arm.SetAnimation("lift", true);
    Run(1.5f);
    // Looped, the events fall at 0.25, 0.75 and 1.25 within the 1.5 seconds.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("early", "late", "early"));

    // This handler changes the animation while events are being reported. "late" belongs to the
    // one just replaced and must not follow, though the same frame had reached it.
    arm._OnEvent.Connect(arm, [&](std::string_view) { arm.SetAnimation("rest", false); });
    arm.SetAnimation("lift", false, 100);
    Run(Frame);
    EXPECT_THAT(events, ElementsAre("early"));
    EXPECT_FALSE(arm.IsComplete());
}

TEST_F(AnimationTest, AChainOfFollowersSettlesWithinTheFrame)
{
    // The last link is made first, so that it steps before the link that it depends on.
    auto& last = _Scene.AddChild().Add<BoneFollower>();
    auto& first = _Scene.AddChild().Add<BoneFollower>();
    Skeleton& upper = MakeArm(_Scene);
    upper.SetPosition({10, 20});
    first.Attach(upper, "hand");
    // The second arm hangs on the first follower, so its hand is right only once that follower has
    // moved.
    last.Attach(MakeArm(first.GetNode()), "hand");
    auto& weight = _Scene.AddChild().Add<BoneFollower>();
    weight.Attach(upper, "weight");

    upper.SetAnimation("lift", false);
    Run(1);
    // The lifted hand of the upper arm is at (10, 120). The second arm is turned with it and adds
    // its own 100, which gives 220.
    EXPECT_LT(Distance(last.GetNode().WorldPosition(), {10, 220}), Near);
    EXPECT_NEAR(last.GetNode().Rotation(), 90, Near);
    // Ten straight below that hand. Had the bone turned with the arm, the weight would be beside
    // it at (20, 120).
    EXPECT_LT(Distance(weight.GetNode().WorldPosition(), {10, 110}), Near);

    // With its skeleton gone, a follower stays where it last was.
    upper.GetNode().Destroy();
    Run(Frame);
    EXPECT_LT(Distance(last.GetNode().WorldPosition(), {10, 220}), Near);
}

TEST_F(AnimationTest, UndrawnAFollowerWaitsForTheNextDrawnFrameWhileTheAnimationKeepsTime)
{
    auto& follower = _Scene.AddChild().Add<BoneFollower>();
    Skeleton& arm = MakeArm(_Scene);
    follower.Attach(arm, "hand");
    std::vector<std::string> events;
    arm._OnEvent.Connect(arm, [&](std::string_view name) { events.emplace_back(name); });

    _Engine.SetDrawn(false);
    arm.SetAnimation("lift", false);
    Run(1);
    // Still the place of the unlifted hand, although events and completion have gone on as usual.
    EXPECT_LT(Distance(follower.GetNode().WorldPosition(), {100, 0}), Near);
    EXPECT_THAT(events, ElementsAre("early", "late"));
    EXPECT_TRUE(arm.IsComplete());

    // Brings the follower to the current pose without a further step.
    _Engine.CatchUp();
    EXPECT_LT(Distance(follower.GetNode().WorldPosition(), {0, 100}), Near);
    EXPECT_NEAR(follower.GetNode().Rotation(), 90, Near);
}

TEST_F(AnimationTest, ParticlesPlayUntilTheLastOneIsGone)
{
    Load("Effects.xml", R"(<Effects group="Test">
      <Effect name="short"><Burst picture="p" life="0.25"/><Stream picture="p" rate="8" duration="0.5" life="0.1 0.5"/></Effect>
      <Effect name="endless"><Stream picture="p" rate="8" life="0.5"/><Fixture picture="p"/></Effect>
    </Effects>)");
    Particles& brief = Particles::Create(_Scene, "Test/short");
    Particles& endless = Particles::Create(_Scene, "Test/endless");
    EXPECT_TRUE(brief.IsPlaying());
    // Switched off, the effect must still run out its time. The stream lasts 0.5 and its particles
    // live up to 0.5, so the end comes at 1 second and not at 0.875.
    brief.SetActive(false);
    Run(0.875f);
    EXPECT_TRUE(brief.IsPlaying());
    Run(Frame);
    EXPECT_FALSE(brief.IsPlaying());

    // Stopping ends the supply only; what is already out lives on for its 0.5 seconds. Clear,
    // further down, ends it at once.
    endless.Stop();
    Run(0.375f);
    EXPECT_TRUE(endless.IsPlaying());
    Run(Frame);
    EXPECT_FALSE(endless.IsPlaying());

    endless.Play();
    Run(1);
    EXPECT_TRUE(endless.IsPlaying());
    endless.Clear();
    EXPECT_FALSE(endless.IsPlaying());
}

TEST_F(AnimationTest, AClipHoldsItsLastPoseUntilTheNextPutsItsNodesBack)
{
    Load("Clips.xml", R"(<Clips>
      <Clip name="in" length="1"><Track node="Card" x="linear 0:-80 1:0" active="1" color="#000000 #FF0000" blend="linear 0:0 1:1"/></Clip>
      <Clip name="still" length="1"/>
      <Clip name="lost" length="1"><Track node="Nobody" x="1"/></Clip>
    </Clips>)");
    _Engine.Layouts().Load(std::vector<LayoutFile>{
        {"Show.xml",
         R"(<Layouts><ClipPlayer prefab="Show"><Box name="Card" x="5" y="7" active="false"/></ClipPlayer></Layouts>)"}});
    auto& player = Instantiate("Show", _Scene).Get<ClipPlayer>();
    Node& card = player.GetNode().Child(0);

    player.Play("in");
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(card.IsActive());
    // The first pose is applied by Play itself, before any step. The clip has no track for y, so
    // the 7 of the layout stays.
    EXPECT_EQ(card.Position(), Vec2(-80, 7));
    Run(0.5f);
    // Halfway through, the blend is 0.5 between black and red.
    EXPECT_EQ(card.GetWidget()->GetColor(), (Color{0.5f, 0, 0, 1}));
    Run(0.5f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(card.Position(), Vec2(0, 7));

    player.Play("still");
    // "still" has no tracks, so this shows that starting it put back the position and the inactive
    // state that the first clip had changed.
    EXPECT_FALSE(card.IsActive());
    EXPECT_EQ(card.Position(), Vec2(5, 7));
    // Loading accepted this clip; the node is looked up only when it is played, since the clip
    // itself is not tied to a layout.
    EXPECT_THAT([&] { player.Play("lost"); }, ThrowsMessage<Error>(HasSubstr("Nobody")));
}

} // namespace
} // namespace wl
