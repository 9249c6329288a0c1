/*
 * Builds small layouts from XML text and checks the boxes, font sizes and names that come out, or
 * the error that a malformed one raises. The screen is 720 by 1280 units with its origin in the
 * middle and y upwards; BoxOf turns a node's place into a box measured from the top left. Several
 * tests read positions straight after a change, without a step, so the layout must be up to date
 * whenever it is asked.
 */
#include "base/Log.h"
#include "engine/ui/Label.h"
#include "tests/engine/EngineTest.h"

namespace wl {
namespace {

class Asker : public Component {
    // Looks up Title by name when a layout that holds an Asker is built. The last cases of the
    // malformed layouts make this fail: no Title, one of the wrong class, or two.
    void Bind(Layout& layout) override { _Title = layout["Title"]; }
    Ref<Label> _Title;
};
WL_ELEMENT(Asker);

class LayoutTest : public EngineTest {
protected:
    /// "left top width height", from the screen's top left corner.
    std::string BoxOf(std::string_view path)
    {
        const Vec2 size = At(path).Size();
        // The position is the node's centre. For a node of 100 by 50 at x 10, y 20: 10 - 50 + 360
        // = 320 and -20 - 25 + 640 = 595.
        const Vec2 corner = (At(path).WorldPosition() * Vec2(1, -1)) - size / 2.0f + Vec2(360, 640);
        return fmt::format("{:g} {:g} {:g} {:g}", corner.x, corner.y, size.x, size.y);
    }
};

TEST_F(LayoutTest, PlacesByAnchorsAndFlows)
{
    // In the row with grow, the inactive node takes neither room nor gap: 720 - 100 - 2 * 20 = 580
    // in four shares of 145, so n is 435 wide. With evenIfFits and a need of 400, half of 720 is
    // too little, so the spare 720 - 500 = 220 is split and n gets 400 + 110. Pads go left, top,
    // right, bottom.
    const std::pair<const char*, const char*> cases[] = {
        {"<Node name='n'/>", "0 0 720 1280"},
        {"<Node name='n' size='100 50' x='10' y='20'/>", "320 595 100 50"},
        {"<Node name='n' left='20' right='100' bottom='10' height='70'/>", "20 1200 600 70"},
        {"<Row name='n' top='0' left='0' gap='10' pad='5'><Node size='30'/><Node size='40'/></Row>", "0 0 90 50"},
        {"<Row fill='0' gap='20'><Node size='100'/><Node size='9' active='false'/><Node grow='1'/>"
         "<Node name='n' grow='3' height='80'/></Row>",
         "285 600 435 80"},
        // Even shares while each holds what it needs; once one cannot, each starts from its own width.
        {"<Row fill='0' evenIfFits='true'><Node grow='1'><Node size='100 10'/></Node>"
         "<Node name='n' grow='1' height='10'><Node size='300 10'/></Node></Row>",
         "360 635 360 10"},
        {"<Row fill='0' evenIfFits='true'><Node grow='1'><Node size='100 10'/></Node>"
         "<Node name='n' grow='1' height='10'><Node size='400 10'/></Node></Row>",
         "210 635 510 10"},
        {"<Row fill='0' along='between' across='end'><Node size='10'/><Node name='n' size='10'/></Row>",
         "710 1270 10 10"},
        {"<Column fill='0' pad='1 2 3 4'><Node height='100'/><Node name='n' grow='1'/></Column>", "1 102 716 1174"},
        {"<Grid fill='0' columns='3' gap='30' across='center'><Repeat count='3'><Node height='50'/></Repeat>"
         "<Node name='n'/></Grid>",
         "250 80 220 50"},
        // Fewer cells than columns: the block is as wide as they are, and centred whatever the short line's side.
        {"<Grid fill='0' columns='3' gap='30' across='start'><Node height='50'/><Node name='n' height='50'/></Grid>",
         "375 0 220 50"},
    };
    for (const auto& [xml, box] : cases) {
        Build(xml);
        EXPECT_EQ(BoxOf("n"), box) << xml;
        _Engine.Scene().DestroyChildren();
        Step();
    }
}

TEST_F(LayoutTest, AStackClosesUpAndGrowsWithItsText)
{
    Build("<Column top='0' width='200'><Node name='a' height='100'/><Label name='text' wrap='true'/>"
          "<Node name='b' height='10'/></Column>");
    const float start = At("b").WorldPosition().y;
    // y grows upwards, so losing the 100 above it lifts b by 100.
    At("a").SetActive(false);
    EXPECT_EQ(At("b").WorldPosition().y, start + 100);
    At<Label>("text").SetText("A text that is far too long for one line of it");
    EXPECT_LT(At("b").WorldPosition().y, start + 100 - 50);
    EXPECT_FALSE(At<Label>("text").Laid().IsCut());
    EXPECT_EQ(At<Label>("text").Laid().FontSize(), 24);
}

TEST_F(LayoutTest, AFlowThatNamesItsLabelsShrinksThoseAloneTogether)
{
    // Two cards, each a name and a price at one size: only the long name needs to shrink.
    Build("<Row fill='0' sameFont='Name'>"
          "<Column width='120'><Label name='Name' key='A far too long name'/><Label name='Price' key='200'/></Column>"
          "<Column width='120'><Label name='Name' key='Short'/><Label name='Price' key='150'/></Column></Row>");
    const std::vector<Node*> names = Search("Name"), prices = Search("Price");
    // An assertion rather than an expectation, since a missing label would make the indexing below
    // run past the end.
    ASSERT_EQ(names.size(), 2u);
    ASSERT_EQ(prices.size(), 2u);
    const float shrunk = names[0]->Get<Label>().Laid().FontSize();
    EXPECT_LT(shrunk, 24);
    EXPECT_EQ(names[1]->Get<Label>().Laid().FontSize(), shrunk);
    for (Node* price : prices)
        EXPECT_EQ(price->Get<Label>().Laid().FontSize(), 24);
}

TEST_F(LayoutTest, AWrappedTextGivesTheWidthOfItsWidestLine)
{
    Build("<Label name='text' wrap='true' width='300' height='200'/>");
    Label& text = At<Label>("text");
    text.SetText("Short words wrap long before the edge");
    Step();
    const int lines = text.Laid().LineCount();
    EXPECT_GT(lines, 1);
    const float widest = text.WidestLine(300);
    EXPECT_LT(widest, 300);
    // In a room far too wide to break in, the widest line is the whole text, as wide as it is
    // without any limit.
    EXPECT_EQ(text.WidestLine(20000), text.NaturalSize(std::nullopt)->x);
    // Laid out at that width, it breaks as it did in the room it was given.
    At("text").SetWidth(widest);
    Step();
    // A width even slightly too small would push a word onto another line.
    EXPECT_EQ(text.Laid().LineCount(), lines);
    EXPECT_LE(text.Laid().Size().x, widest);
}

TEST_F(LayoutTest, APlainNodeInAStackIsAsTallAsWhatItShows)
{
    Build("<Column top='0' width='200'><Node><Node name='tall' height='100'/><Node height='40'/></Node>"
          "<Node name='b' height='10'/></Column>");
    const float start = At("b").WorldPosition().y;
    At("tall").SetActive(false);
    // The children of a plain node overlap instead of stacking, so it is as tall as its tallest:
    // 100 before, 40 after.
    EXPECT_EQ(At("b").WorldPosition().y, start + 60);
}

TEST_F(LayoutTest, TemplatesFillTheirParametersAndKeepTheirNamesToThemselves)
{
    Build("<Asker name='Asker'><Label name='Title' text='own'/><Repeat each='x y'><Tag name='Tag{i}' word='{item}' "
          "layer='@Base+2'>"
          "<Label name='Given{i}'/></Tag></Repeat></Asker>",
          "<Constants Base='40'/><Template name='Tag' word='' extra='false'>"
          "<Node layer='1'><Label name='Title' text='{word} {0}'/><Node if='{extra}' name='Extra'/></Node></Template>");
    // The Titles inside the two tags do not clash with Asker's own and are reached through their
    // tag's name. {0} is no parameter and stays as written.
    EXPECT_EQ(At<Label>("Title").Text(), "own");
    EXPECT_EQ(At<Label>("Tag1/Title").Text(), "y {0}");
    // 40 + 2, given from outside, replaces the template's layer of 1, and the label put into the
    // tag takes it over.
    EXPECT_EQ(At("Given1").Layer(), 42);
    EXPECT_THAT(Search("Asker/Tag0/Extra"), testing::IsEmpty());
}

TEST_F(LayoutTest, AMalformedLayoutIsRefusedWithItsFileAndLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<Node></Row>", "mismatch"},
        {"<Lable/>", "no element, template or class Lable"},
        {"<Label fnot='3'/>", "no attribute fnot"},
        {"<Label font='24' minFont='12'/>", "no label shrinks below 18"},
        {"<Node width='wide'/>", "\"wide\" is no value for width"},
        {"<Node layer='@Nowhere'/>", "no constant Nowhere"},
        {"<Node name='{who}'/>", "no parameter who"},
        {"<Node><Tween zoom='1 2'/></Node>", "from > to"},
        {"<Asker/>", "Asker asks for \"Title\", which is missing"},
        {"<Asker><Node name='Title'/></Asker>", "which is no Label"},
        {"<Asker><Label name='Title'/><Label name='Title'/></Asker>", "more than once"},
    };
    for (const auto& [xml, message] : cases) {
        const auto build = [&, text = xml] {
            LayoutLibrary library;
            library.Load(
                std::vector<LayoutFile>{{"test.xml", std::string("<Node prefab='p'>\n\n") + text + "</Node>"}});
            library.FindPrefab("p")->Instantiate(_Engine.Scene());
        };
        EXPECT_THAT(build, testing::ThrowsMessage<Error>(
                               testing::AllOf(testing::HasSubstr("test.xml:3"), testing::HasSubstr(message))));
    }
}

} // namespace
} // namespace wl
