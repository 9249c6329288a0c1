#include "scenes/stage/effects/EffectMgr.h"

#include "base/Files.h"
#include "base/Folders.h"
#include "engine/animation/Animations.h"
#include "engine/animation/Tween.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/render/Picture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/View.h"
#include "engine/ui/Label.h"
#include "model/core/Resource.h"
#include "model/online/CSVMgr.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/effects/DamageEffect.h"

#include <gmock/gmock.h>

namespace wl {
namespace {

class TallPage : public Popup<TallPage> {};
WL_ELEMENT(TallPage);

/// A fishing world's cat and effects, from the game's own templates, with nothing else of a scene around them.
constexpr std::string_view Fight = R"(<Layouts>
  <Node prefab="Tests/Fight" size="0">
    <FishingCat name="Cat"/>
    <Node name="Fish" size="0" x="200" y="-150"/>
    <Node class="EffectMgr" layer="@FightText"><Node name="Rewards" size="0"/><Node name="Numbers" size="0"/></Node>
    <PopupMgr/>
  </Node>
  <Panel prefab="Tests/Page" class="TallPage" height="880"/>
  <Dialog prefab="Tests/Dialog" class="TallPage" title="Notice"/>
</Layouts>)";

/// The fight's numbers and the cat's reeling gold are seen whole while they are to be read, and then are gone: a frame
/// in which one is drawn half-faded leaves a pale copy of it hanging over the water or the pier.
class FightText : public testing::Test {
protected:
    FightText()
    {
        const std::filesystem::path builtin = ShareFolder() / "builtin";
        Pictures::MountAll(builtin / "textures");
        Animations::Mount(builtin);
        std::vector<LayoutFile> files{{"tests/Fight.xml", std::string(Fight)}};
        for (const auto& entry : std::filesystem::recursive_directory_iterator(builtin / "layouts"))
            if (entry.path().extension() == ".xml")
                files.push_back({entry.path().lexically_relative(builtin).string(), ReadFile(entry.path())});
        _Engine.Layouts().Load(files);
        _World = &Instantiate("Tests/Fight", _Engine.Scene());
        _Engine.Step(Frame);
    }

    Node& At(std::string_view path) { return *Layout::Search(*_World, path).at(0); }

    /// The alphas at which the labels inside `under` are drawn in this frame; those wholly faded are not drawn.
    std::vector<float> DrawnAlphas(const Node& under)
    {
        std::vector<float> alphas;
        const View view(_Engine.Root());
        for (const View::Item& item : view.Items())
            if (dynamic_cast<const Label*>(item._Widget) && item._Widget->GetNode().IsInside(under) &&
                item._State._Tint.a > 0)
                alphas.push_back(item._State._Tint.a);
        return alphas;
    }

    struct Seen {
        int _Frames = 0;    ///< In which any label was drawn.
        int _Faded = 0;     ///< In which one was drawn part-faded.
        bool _Gone = false; ///< None is drawn at the end.
    };

    Seen Watch(const Node& under, float seconds)
    {
        Seen seen;
        for (float time = 0; time < seconds; time += Frame) {
            const std::vector<float> alphas = DrawnAlphas(under);
            seen._Frames += alphas.empty() ? 0 : 1;
            seen._Faded += std::ranges::any_of(alphas, [](float alpha) { return alpha < 1; }) ? 1 : 0;
            _Engine.Step(Frame);
        }
        seen._Gone = DrawnAlphas(under).empty();
        return seen;
    }

    /// Where the pictures inside `under` are drawn, once the frames have been drawn again after `frames` more, drawn or
    /// not.
    std::vector<Rect> SeenAfter(bool drawn, int frames, const Node& under, const Action& between = {})
    {
        _Engine.SetDrawn(drawn);
        for (int frame = 0; frame < frames; ++frame)
            _Engine.Step(Frame);
        if (between)
            between();
        _Engine.SetDrawn(true);
        _Engine.CatchUp();
        std::vector<Rect> boxes;
        const View view(_Engine.Root());
        for (const View::Item& item : view.Items())
            if (item._Widget->GetNode().IsInside(under) && item._State._Tint.a > 0)
                boxes.push_back(item.ScreenBox());
        return boxes;
    }

    /// That what was made unseen stands where it would have stood had every frame been drawn.
    static void ExpectAlike(const std::vector<Rect>& undrawn, const std::vector<Rect>& drawn, int frames)
    {
        ASSERT_FALSE(drawn.empty()) << frames;
        ASSERT_EQ(undrawn.size(), drawn.size()) << frames;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(undrawn[i]._Min.x, drawn[i]._Min.x, 0.5f) << frames;
            EXPECT_NEAR(undrawn[i]._Min.y, drawn[i]._Min.y, 0.5f) << frames;
            EXPECT_NEAR(undrawn[i].Width(), drawn[i].Width(), 0.5f) << frames;
        }
    }

    static constexpr float Frame = 1.0f / 60;
    Engine _Engine;
    Node* _World = nullptr;
};

TEST_F(FightText, NumbersShowWholeUntilTheyAreGone)
{
    // One on its own, a volley whose later numbers wait their turn, and one on the cat.
    for (const int volley : {1, 3}) {
        for (int i = 0; i < volley; ++i)
            EffectMgr::Instance().CreateDamageEffect(DamageType::Damage, "4.23B", At("Fish"), false);
        const Seen seen = Watch(At("EffectMgr/Numbers"), 2);
        EXPECT_GT(seen._Frames, 45) << volley;
        EXPECT_EQ(seen._Faded, 0) << volley;
        EXPECT_TRUE(seen._Gone) << volley;
    }
    EffectMgr::Instance().CreateMissEffect(At("Cat"), true);
    const Seen seen = Watch(At("EffectMgr/Numbers"), 2);
    EXPECT_GT(seen._Frames, 45);
    EXPECT_EQ(seen._Faded, 0);
    EXPECT_TRUE(seen._Gone);
}

TEST_F(FightText, NumbersInFlightAreGoneWhenTheViewLifts)
{
    // The fish rises with the view further than the numbers do: those still rising would land on it and its bar.
    EffectMgr& effects = EffectMgr::Instance();
    for (const bool raised : {true, false}) {
        effects.CreateDamageEffect(DamageType::Damage, "4.23B", At("Fish"), false);
        for (int frame = 0; frame < 10; ++frame)
            _Engine.Step(Frame);
        ASSERT_FALSE(DrawnAlphas(At("EffectMgr/Numbers")).empty()) << raised;
        effects.SetRaised(raised);
        EXPECT_TRUE(DrawnAlphas(At("EffectMgr/Numbers")).empty()) << raised;
        // Those of the blows after it show as any other.
        effects.CreateDamageEffect(DamageType::Damage, "4.23B", At("Fish"), false);
        EXPECT_GT(Watch(At("EffectMgr/Numbers"), 2)._Frames, 45) << raised;
    }
}

TEST_F(FightText, TheNumbersOfUnseenBlowsFlyOnWhenThePictureCatchesUp)
{
    // A volley dealt while the frames were not drawn shows as it would have after them, but not once it would have
    // landed, nor after something took the numbers back.
    EffectMgr& effects = EffectMgr::Instance();
    const auto shown = [&](bool drawn, int frames, const Action& between = {}) {
        // As many as the places that numbers start from in turn, so that each volley starts from the first.
        for (int i = 0; i < 5; ++i)
            effects.CreateDamageEffect(DamageType::Damage, "4.23B", At("Fish"), false);
        std::vector<Rect> boxes = SeenAfter(drawn, frames, At("EffectMgr/Numbers"), between);
        effects.ClearNumbers();
        return boxes;
    };
    for (const int frames : {1, 5, 10, 30}) {
        const std::vector<Rect> drawn = shown(true, frames);
        ExpectAlike(shown(false, frames), drawn, frames);
    }
    EXPECT_TRUE(shown(false, 120).empty());
    EXPECT_TRUE(shown(false, 10, [&] { effects.SetRaised(true); }).empty());
}

TEST_F(FightText, TheRewardsThatCameUnseenFloatOnWhenThePictureCatchesUp)
{
    EffectMgr& effects = EffectMgr::Instance();
    const auto shown = [&](bool drawn, int frames) {
        effects.AddRewards({Resource(DataType::Free, 0, 1), Resource(DataType::Free, 0, 2)});
        std::vector<Rect> boxes = SeenAfter(drawn, frames, At("EffectMgr/Rewards"));
        Watch(At("EffectMgr/Rewards"), 2);
        return boxes;
    };
    for (const int frames : {1, 4, 9, 30}) {
        const std::vector<Rect> drawn = shown(true, frames);
        ExpectAlike(shown(false, frames), drawn, frames);
    }
    EXPECT_TRUE(shown(false, 60).empty());
}

TEST_F(FightText, NoNumberShowsBehindADialog)
{
    // Behind a dialog's shade the pills that stand beside it would lie over them.
    EffectMgr& effects = EffectMgr::Instance();
    effects.CreateDamageEffect(DamageType::Damage, "4.23B", At("Fish"), false);
    _Engine.Step(Frame);
    ASSERT_FALSE(DrawnAlphas(At("EffectMgr/Numbers")).empty());
    auto& dialog = Instantiate("Tests/Dialog", _Engine.Scene()).Get<TallPage>();
    dialog.Open();
    _Engine.Step(Frame);
    effects.CreateDamageEffect(DamageType::Damage, "4.23B", At("Fish"), false);
    EXPECT_EQ(Watch(At("EffectMgr/Numbers"), 1)._Frames, 0);
    // Once it has gone, a blow shows its number again.
    dialog.Close(false);
    _Engine.Step(Frame);
    effects.CreateDamageEffect(DamageType::Damage, "4.23B", At("Fish"), false);
    EXPECT_GT(Watch(At("EffectMgr/Numbers"), 1)._Frames, 45);
}

TEST_F(FightText, ANumberWithNoRoomForItsWholeFlightMakesAShortOneClearOfTheFish)
{
    DamageEffect& probe = Instantiate("Stage/DamageEffect", _Engine.Scene()).Get<DamageEffect>();
    const float whole = probe.Show(DamageType::Damage, "4.23B", false).Height();
    const float shortFlight = probe.Show(DamageType::Damage, "4.23B", false, true).Height();
    ASSERT_LT(shortFlight, whole);
    probe.GetNode().SetActive(false);
    // The fish fills the water below the blow, and something to be read fills the scene above it, but for a band
    // round the blow that a short flight fits and a whole one does not. Both keep a gap of 6 round them.
    const float gap = 6, bodyTop = -250, band = (shortFlight + whole) / 2 + 2 * gap;
    const Rect body{{-1000, -1000}, {1000, bodyTop}};
    Node& above = _World->AddChild("Above");
    above.SetSize({2000, 1000});
    above.SetWorldPosition({0, bodyTop + band + 500});
    EffectMgr::Instance().KeepClear(above);
    for (int blow = 0; blow < 3; ++blow) {
        EffectMgr::Instance().CreateDamageEffect(DamageType::Damage, "4.23B", At("Fish"), false, body);
        for (Node& child : At("EffectMgr/Numbers").Children())
            if (const DamageEffect* number = child.Find<DamageEffect>(); number && child.IsActive()) {
                EXPECT_FALSE(number->Flight().Overlaps(body.Grown(gap))) << blow;
                EXPECT_FALSE(number->Flight().Overlaps(above.WorldBounds().Grown(gap))) << blow;
            }
        EffectMgr::Instance().ClearNumbers();
    }
}

TEST_F(FightText, WhileAPageIsOpenNumbersRiseAboveItsPaper)
{
    // The page stands high over the water, where the fish is: a number under its top edge would be cut by it.
    auto& page = Instantiate("Tests/Page", _Engine.Scene()).Get<TallPage>();
    page.Open();
    for (int frame = 0; frame < 30; ++frame)
        _Engine.Step(Frame);
    const float top = page.Paper()->WorldBounds()._Max.y;
    ASSERT_GT(top, At("Fish").WorldPosition().y + 300);
    EffectMgr::Instance().SetRaised(true);
    for (int blow = 0; blow < 3; ++blow)
        EffectMgr::Instance().CreateDamageEffect(DamageType::Damage, "4.23B", At("Fish"), false);
    int flying = 0;
    for (Node& child : At("EffectMgr/Numbers").Children())
        if (const DamageEffect* number = child.Find<DamageEffect>(); number && child.IsActive()) {
            EXPECT_GE(number->Flight()._Min.y, top);
            ++flying;
        }
    EXPECT_EQ(flying, 3);
    // Closed, it lets the numbers down to the water again.
    page.Close(false);
    EffectMgr::Instance().SetRaised(false);
    EffectMgr::Instance().CreateDamageEffect(DamageType::Damage, "4.23B", At("Fish"), false);
    for (Node& child : At("EffectMgr/Numbers").Children()) {
        if (const DamageEffect* number = child.Find<DamageEffect>(); number && child.IsActive()) {
            EXPECT_LT(number->Flight()._Min.y, top);
        }
    }
}

TEST_F(FightText, ReelingGoldShowsWholeAfterABlowThenIsGone)
{
    Node& gold = At("Cat/GoldTag/RillingGold");
    gold.Get<Label>().SetText("Reeling gold 6");
    Node& pill = *gold.Parent();
    EXPECT_EQ(Watch(pill, 0.5f)._Frames, 0) << "before the first blow";
    for (int blow = 0; blow < 2; ++blow) {
        At("Cat/GoldFade").Get<Tween>().Restart();
        const Seen seen = Watch(pill, 3);
        EXPECT_GT(seen._Frames, 120) << blow;
        EXPECT_EQ(seen._Faded, 0) << blow;
        EXPECT_TRUE(seen._Gone) << blow;
    }
}

TEST_F(FightText, TheReelingGoldFloatsOverTheCatInTheNamesTypeInEveryLanguage)
{
    CSVMgr::LoadString(ReadFile(std::filesystem::path(WL_TESTS) / "../content/text/stage_fight.csv"));
    Label& name = At("Cat/Labels/Name").Get<Label>();
    Label& gold = At("Cat/GoldTag/RillingGold").Get<Label>();
    name.SetText("Whiskerwhisk");
    gold.SetText("1");
    _Engine.Step(Frame);
    const float size = name.Laid().FontSize();
    // The widest gold that a fight can gather is set as large as the name, over the cat's head and centred on it.
    for (const char* language :
         {"Korean", "English", "Japanese", "ChineseSimplified", "ChineseTraditional", "Indonesian"}) {
        CSVMgr::SetLanguage(language);
        gold.SetText(CSVMgr::GetString("RillingGold", "999.99A"));
        _Engine.Step(Frame);
        EXPECT_EQ(gold.Laid().FontSize(), size) << language;
        const Rect plate = At("Cat/GoldPlate").WorldBounds(), cat = At("Cat/Body").WorldBounds();
        EXPECT_EQ(plate.Height(), At("Cat/NamePlate").Size().y) << language;
        EXPECT_GT(plate._Min.y, cat._Max.y) << language;
        EXPECT_NEAR(plate.Centre().x, At("Cat/NamePlate").WorldBounds().Centre().x, 1) << language;
    }
}

TEST_F(FightText, NumbersKeepOffTheReelingGoldWhileItShows)
{
    // A blow struck just under the gold would rise through it; once the gold has gone the sky there is free. The
    // cat's figure, which numbers keep off too, is put away, so that the gold alone moves them.
    At("Cat/Body").SetActive(false);
    Node& fish = At("Fish");
    At("Cat/GoldTag/RillingGold").Get<Label>().SetText("Reeling gold 6");
    const Rect plate = At("Cat/GoldPlate").WorldBounds();
    fish.SetWorldPosition({plate.Centre().x, plate._Min.y - 40});
    const auto overlaps = [&] {
        for (Node& child : At("EffectMgr/Numbers").Children())
            if (const DamageEffect* number = child.Find<DamageEffect>();
                number && child.IsActive() && number->Flight().Overlaps(plate))
                return true;
        return false;
    };
    // A volley of five takes each of the starts about a blow.
    const auto volley = [&] {
        for (int blow = 0; blow < 5; ++blow)
            EffectMgr::Instance().CreateDamageEffect(DamageType::Damage, "4.23B", fish, false);
    };
    volley();
    EXPECT_TRUE(overlaps()) << "faded";
    EffectMgr::Instance().ClearNumbers();
    At("Cat/GoldFade").Get<Tween>().Restart();
    _Engine.Step(Frame);
    volley();
    EXPECT_FALSE(overlaps()) << "shown";
}

} // namespace
} // namespace wl
