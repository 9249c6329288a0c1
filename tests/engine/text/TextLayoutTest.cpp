#include "engine/text/TextLayout.h"

#include "base/Utf8.h"
#include "engine/text/Fonts.h"

#include <gmock/gmock.h>

namespace wl {
namespace {

/// The visible characters, with "|" between lines.
std::string LinesOf(const TextLayout& layout)
{
    std::u32string text;
    const PlacedGlyph* previous = nullptr;
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        if (!placed._Glyph)
            continue;
        if (previous && previous->_Origin.y != placed._Origin.y)
            text += U'|';
        text += placed._Glyph->_Character;
        previous = &placed;
    }
    return EncodeUtf8(text);
}

TEST(TextLayout, WrapsAsEachLanguageDoes)
{
    // The box holds five full-width characters.
    const std::pair<const char*, const char*> cases[] = {
        {"Your cat kept fishing", "Yourcat|kept|fishing"},
        {"ikan-ikan kecil-kecil", "ikan-ikan|kecil-kecil"},
        {"고양이가 낚시를 해요", "고양이가|낚시를해요"},
        {"小猫在钓鱼。好", "小猫在|钓鱼。好"},
        {"ねこがいる「つり」", "ねこがいる|「つり」"},
        {"ねこは「つり」が好き", "ねこは|「つり」が|好き"},
        {"あいうえキャット", "あいうえ|キャット"},
        {"ねこのアップ", "ねこの|アップ"},
        {"ねこがいるよ", "ねこが|いるよ"},
        {"獲得金幣1250枚", "獲得金幣|1250枚"},
        {"あいうえおか", "あいうえ|おか"},
        {"レベルアップ", "レベル|アップ"},
        {"通关6-10后解锁", "通关6-10后|解锁"},
        {"ねこ\nか", "ねこ|か"},
        {"a\nb", "a|b"},
        {"WWWWWWWWWW", "WWWWW|WWWWW"},
    };
    for (const auto& [text, lines] : cases) {
        const TextLayout layout(text, {._Size = 20, ._Wrap = true, ._Shrink = false}, {104, 0});
        EXPECT_EQ(LinesOf(layout), lines);
        EXPECT_FALSE(layout.IsCut() || layout.LacksGlyph()) << text;
    }
}

TEST(TextLayout, EndsALineOfSpacedTextWithItsSentenceOrClauseWhereOneIsInReach)
{
    const TextStyle style{._Size = 20, ._Wrap = true, ._Shrink = false};
    const auto width = [&](const char* text) { return TextLayout(text, style, {0, 0}).Size().x; };
    const std::pair<const char*, const char*> cases[] = {
        {"Welcome to the pier! A gift from Granny Luna.", "Welcometothepier!|AgiftfromGrannyLuna."},
        {"1A is 1,000, 1B is 1,000A, 1C is 1,000B.", "1Ais1,000,1Bis1,000A,|1Cis1,000B."},
    };
    for (const auto& [text, lines] : cases) {
        // Room for all but the last word on the first line.
        const std::string_view whole(text);
        const float room = width(std::string(whole.substr(0, whole.rfind(' '))).c_str()) + 1;
        EXPECT_EQ(LinesOf(TextLayout(text, style, {room, 0})), lines);
    }
    // Nor does a hyphen between words part them while a blank can.
    EXPECT_EQ(LinesOf(TextLayout("Tiap masing-masing", style, {width("Tiap masing-masing") - 1, 0})),
              "Tiap|masing-masing");
    // Nor does the dash of a range.
    EXPECT_EQ(LinesOf(TextLayout("huruf A–Z", style, {width("huruf A–") + 1, 0})), "huruf|A–Z");
    // A clause that would leave its line too short does not end it.
    EXPECT_EQ(LinesOf(TextLayout("Oh! The lanterns are lit tonight", style, {width("Oh! The lanterns are") + 1, 0})),
              "Oh!Thelanternsare|littonight");
}

TEST(TextLayout, EvensOutAStrayLastWordOrInFullLinesGivesItOnlyWhatItNeeds)
{
    const char* text = "Burns the hooked fish six times for 270% damage.";
    const TextStyle style{._Size = 20, ._Wrap = true, ._Shrink = false};
    const float room = TextLayout("Burns the hooked fish six times for 270%", style, {0, 0}).Size().x + 1;
    EXPECT_EQ(LinesOf(TextLayout(text, style, {room, 0})), "Burnsthehookedfishsix|timesfor270%damage.");
    TextStyle full = style;
    full._Balance = false;
    EXPECT_EQ(LinesOf(TextLayout(text, full, {room, 0})), "Burnsthehookedfishsixtimesfor|270%damage.");
    // Evening out leaves no word alone above the last line where the stray word was its only one.
    const float task = TextLayout("Naikkan Serangan 10", style, {0, 0}).Size().x + 1;
    EXPECT_EQ(LinesOf(TextLayout("Naikkan Serangan 10 kali", style, {task, 0})), "NaikkanSerangan|10kali");
    Fonts::SetRegion(FontRegion::Japanese);
    const float japanese = TextLayout("かかった魚に270%のやけどダメージを", style, {0, 0}).Size().x + 1;
    EXPECT_EQ(LinesOf(TextLayout("かかった魚に270%のやけどダメージを6回。", full, {japanese, 0})),
              "かかった魚に270%の|やけどダメージを6回。");
    Fonts::SetRegion(FontRegion::Korean);
    // A Korean noun stays with the noun that it qualifies, and an adverb with its word.
    const float korean = TextLayout("걸린 물고기에게 270%의 화상 피해를", style, {0, 0}).Size().x + 1;
    EXPECT_EQ(LinesOf(TextLayout("걸린 물고기에게 270%의 화상 피해를 6번 줍니다.", style, {korean, 0})),
              "걸린물고기에게270%의|화상피해를6번줍니다.");
    const float adverb = TextLayout("레벨을 올리면 더", style, {0, 0}).Size().x + 1;
    EXPECT_EQ(LinesOf(TextLayout("레벨을 올리면 더 빨리 낚아요.", style, {adverb, 0})), "레벨을올리면|더빨리낚아요.");
    // A determiner stays with its noun, though it ends in a letter that a particle would: "이 선물을", not "이|선물을".
    const float determiner = TextLayout("무엇이든 처음 결제하면 이", style, {0, 0}).Size().x + 1;
    EXPECT_EQ(LinesOf(TextLayout("무엇이든 처음 결제하면 이 선물을 모두 드려요!", style, {determiner, 0})),
              "무엇이든처음결제하면|이선물을모두드려요!");
    // A stray last line is evened out between clauses, or else phrases, where one leaves no line stray.
    const float phrase = TextLayout("동료 능력의 지속 시간을 6시간", style, {0, 0}).Size().x + 1;
    EXPECT_EQ(LinesOf(TextLayout("동료 능력의 지속 시간을 6시간 늘립니다.", style, {phrase, 0})),
              "동료능력의지속시간을|6시간늘립니다.");
    Fonts::SetRegion(FontRegion::ChineseSimplified);
    const float clause = TextLayout("一起来吧！码头还有位置，星星也还多着", style, {0, 0}).Size().x + 1;
    EXPECT_EQ(LinesOf(TextLayout("一起来吧！码头还有位置，星星也还多着呢。", style, {clause, 0})),
              "一起来吧！码头还有位置，|星星也还多着呢。");
    Fonts::SetRegion(FontRegion::Korean);
    // Only blanks part Korean words: a figure keeps its particle.
    const float figure = TextLayout("최대 2마리에게 430%", style, {0, 0}).Size().x + 1;
    EXPECT_EQ(LinesOf(TextLayout("최대 2마리에게 430%의 피해를 줍니다.", style, {figure, 0})),
              "최대2마리에게|430%의피해를|줍니다.");
    // Each paragraph is evened out on its own: a full line before the break does not keep the next one wide.
    const std::string twice = std::string("Burns the hooked fish six times for 270%\n") + text;
    EXPECT_EQ(LinesOf(TextLayout(twice, style, {room, 0})),
              "Burnsthehookedfishsixtimesfor270%|Burnsthehookedfishsix|timesfor270%damage.");
}

TEST(TextLayout, BreaksChineseAndJapaneseBetweenWordsAndKeepsTheLineRules)
{
    // The box holds ten full-width characters unless a case says fewer. Words and phrases stay whole ("しながら",
    // "すてきな"), "お" stays with the word that it makes polite, and no line starts with a small kana or a closing
    // mark. A run of kanji and katakana, a figure and its counter, and a word and its particles or okurigana part only
    // where nothing else is in reach.
    const struct {
        FontRegion _Region;
        const char *_Text, *_Lines;
        int _Characters = 10;
    } cases[] = {
        {FontRegion::Japanese, "小さなネコは毎晩、桟橋で釣りをしながら星を数えていました。",
         "小さなネコは毎晩、|桟橋で釣りをしながら|星を数えていました。"},
        {FontRegion::Japanese, "ためたマイレージをすてきな品と交換してね。",
         "ためたマイレージを|すてきな品と|交換してね。"},
        {FontRegion::Japanese, "星の地図でつりざおを見つけてね", "星の地図でつりざおを|見つけてね"},
        {FontRegion::Japanese, "毎日ログインでボーナスがもらえるよ", "毎日ログインで|ボーナスがもらえるよ"},
        {FontRegion::Japanese, "ジャジャジャジャジャジャ", "ジャジャ|ジャジャ|ジャジャ", 5},
        {FontRegion::Japanese, "一二三四五六七八九十。", "一二三四五六七八|九十。"},
        {FontRegion::Japanese, "「ねこ」「ねこ」「ねこ」「ねこ」", "「ねこ」「ねこ」|「ねこ」「ねこ」"},
        {FontRegion::Japanese, "まばゆいおひつじ", "まばゆい|おひつじ", 6},
        // A one-kanji prefix or suffix stays with its word.
        {FontRegion::Japanese, "変更後はしばらく再変更できません。", "変更後はしばらく|再変更できません。"},
        {FontRegion::Japanese, "先に月の浜の全ステージをクリアしよう。", "先に月の浜の|全ステージを|クリアしよう。", 7},
        {FontRegion::Japanese, "ほのかな天秤座のベルト", "ほのかな|天秤座の|ベルト", 6},
        {FontRegion::Japanese, "輝く牡牛座のよろい II", "輝く牡牛座の|よろいII", 7},
        {FontRegion::Japanese, "被ダメージ軽減と経験値獲得量", "被ダメージ軽減と|経験値獲得量", 9},
        {FontRegion::Japanese, "経験値獲得量", "経験値|獲得量", 4},
        {FontRegion::Japanese, "最大貯蔵量", "最大|貯蔵量", 4},
        {FontRegion::Japanese, "初回購入特典", "初回購入|特典", 4},
        {FontRegion::Japanese, "動画を見ずに動画報酬がもらえます。広告バフも無期限になります。",
         "動画を見ずに|動画報酬が|もらえます。|広告バフも無期限に|なります。", 9},
        {FontRegion::Japanese, "特別報酬を受け取ったパスは返金できません。",
         "特別報酬を|受け取ったパスは|返金できません。", 8},
        {FontRegion::Japanese, "最大2匹に150%のダメージ。", "最大2匹に|150%の|ダメージ。", 6},
        {FontRegion::Japanese, "生産量が60%減ります。", "生産量が|60%減ります。", 8},
        // Nor does a word part from the figure that it names.
        {FontRegion::Japanese, "ネコスキルはネコレベル15で解放されます。", "ネコスキルはネコレベル15で|解放されます。",
         16},
        {FontRegion::Japanese, "ステージ2-15をクリアすると解放されます。", "ステージ2-15を|クリアすると|解放されます。",
         8},
        {FontRegion::Japanese, "留守の間も、ネコは最大8時間釣りを続けます。",
         "留守の間も、ネコは|最大8時間釣りを|続けます。", 9},
        {FontRegion::Japanese, "SR以下の同じ装備を3個ずつすべて合成しますか？",
         "SR以下の|同じ装備を|3個ずつ|すべて合成|しますか？", 6},
        {FontRegion::Japanese, "新しく見つけたものをタップして報酬を受け取ろう。",
         "新しく|見つけたものを|タップして|報酬を|受け取ろう。", 7},
        {FontRegion::Japanese, "もう一度お試しください。", "もう一度|お試し|ください。", 7},
        // Rather than leave one letter alone, a word parts from its particle.
        {FontRegion::Japanese, "クローバーの竿", "クローバー|の竿", 6},
        // A line that is two fifths full ends with its clause, and a third full with its phrase, unless that costs a
        // line.
        {FontRegion::Japanese, "光った！残りも釣りあげて、星をぜんぶ空に返すよ！",
         "光った！残りも釣りあげて、|星をぜんぶ空に返すよ！", 16},
        {FontRegion::Japanese, "ステージをクリアして報酬をもらおう。", "ステージをクリアして|報酬をもらおう。", 13},
        {FontRegion::Japanese, "ばあちゃんが選んだとっておきだよ。", "ばあちゃんが|選んだとっておきだよ。", 14},
        // Two lines are evened out between phrases, never inside one, as the case above keeps "選んだとっておき".
        {FontRegion::Japanese, "仲間4匹それぞれの元素石が入っています。", "仲間4匹それぞれの|元素石が入っています。",
         15},
        {FontRegion::Japanese, "星くずの湖でたくさん採れます。", "星くずの湖で|たくさん採れます。", 12},
        // Nor inside a quoted name, in a paragraph of its own.
        {FontRegion::Japanese, "新しい星\n「まぼろしのオアシス」が生まれた！",
         "新しい星|「まぼろしのオアシス」が|生まれた！", 13},
        {FontRegion::ChineseSimplified, "每天晚上，小猫都在码头一边钓鱼一边数星星。",
         "每天晚上，|小猫都在码头一边钓鱼|一边数星星。"},
        // A name marked where its parts meet parts there alone.
        {FontRegion::ChineseSimplified, "璀璨\u200B白羊座\u200B搭钩\u00A0IV", "璀璨白羊座|搭钩\u00A0IV", 6},
        {FontRegion::ChineseTraditional, "每天晚上，小貓都在碼頭一邊釣魚一邊數星星。",
         "每天晚上，|小貓都在碼頭一邊釣魚|一邊數星星。"},
    };
    for (const auto& [region, text, lines, characters] : cases) {
        Fonts::SetRegion(region);
        const TextLayout layout(text, {._Size = 20, ._Wrap = true, ._Shrink = false},
                                {static_cast<float>(characters * 20 + 1), 0});
        EXPECT_EQ(LinesOf(layout), lines);
        EXPECT_FALSE(layout.IsCut() || layout.LacksGlyph()) << text;
    }
    Fonts::SetRegion(FontRegion::Korean);
}

TEST(TextLayout, ShrinksToFitAndTellsWhenItCannot)
{
    const TextStyle style{._Size = 30, ._MinSize = 15};
    EXPECT_EQ(TextLayout("猫猫猫猫", style, {120, 30}).FontSize(), 30);

    const TextLayout shrunk("猫猫猫猫", style, {80, 30});
    EXPECT_NEAR(shrunk.FontSize(), 19.5f, 0.5f);
    EXPECT_FALSE(shrunk.IsCut());

    const TextLayout cut("猫猫猫猫", style, {40, 30});
    EXPECT_EQ(cut.FontSize(), 15);
    EXPECT_TRUE(cut.IsCut());

    const float wordWidth = TextLayout("Transcendence", style, {0, 0}).Size().x;
    EXPECT_EQ(TextLayout("Transcendence", {._Size = 30, ._Wrap = true}, {wordWidth * 0.9f, 200}).LineCount(), 1);
    const float loanWordWidth = TextLayout("レベルアップ", style, {0, 0}).Size().x;
    EXPECT_EQ(TextLayout("レベルアップ", {._Size = 30, ._Wrap = true}, {loanWordWidth * 0.9f, 200}).LineCount(), 1);
}

TEST(TextLayout, SetsFiguresEvenlyWhereTheFaceStandsOneWide)
{
    // The gap inside "44" is no wider than the one inside "00", however wide the face draws a 4's sides.
    const TextStyle style{._Size = 100};
    const auto gap = [&](const char* pair) {
        const TextLayout layout(pair, style, {0, 0});
        const auto& glyphs = layout.Glyphs();
        return glyphs[1]._Origin.x - glyphs[0]._Origin.x - glyphs[0]._Glyph->_Advance * 100;
    };
    EXPECT_LT(gap("44"), -3);
    EXPECT_FLOAT_EQ(gap("00"), 0);
}

TEST(TextLayout, EndsALineThatIsStillTooLongInAnEllipsis)
{
    const TextStyle style{._Size = 20, ._Ellipsis = true};
    const TextLayout cut("Milo : A long line, far wider than the bar", style, {200, 30});
    EXPECT_FALSE(cut.IsCut());
    EXPECT_EQ(cut.FontSize(), 18);
    EXPECT_LE(cut.Size().x, 200);
    EXPECT_THAT(LinesOf(cut), testing::AllOf(testing::StartsWith("Milo:Along"), testing::EndsWith("…")));
    EXPECT_EQ(LinesOf(TextLayout("Milo : Hi", style, {200, 30})), "Milo:Hi");
}

TEST(TextLayout, SetsACaptionOnOneLineDownTheTypeScaleThenOnTwoThenEndsItInAnEllipsis)
{
    const TextStyle style{._Size = 28, ._LineHeight = 1.05f, ._Wrap = true, ._Steps = {20, 24, 28, 34}};
    const auto width = [](const char* text, float size) {
        return TextLayout(text, {._Size = size, ._Shrink = false}, {0, 0}).Size().x;
    };
    const char* text = "Privacy Policy";
    const float word = std::max(width("Privacy", 28), width("Policy", 28)) + 1;
    struct Case {
        Vec2 _Box;
        float _Size;
        const char* _Lines;
    };
    const Case cases[] = {
        {{width(text, 28) + 1, 40}, 28, "PrivacyPolicy"},
        // Rather than two lines at its own size, one a step down; and not at a size between the steps.
        {{width(text, 28) - 1, 80}, 24, "PrivacyPolicy"},
        {{width(text, 24) - 1, 80}, 20, "PrivacyPolicy"},
        {{width(text, 18) + 1, 80}, 18, "PrivacyPolicy"},
        // Two lines take the largest size at which they keep clear of the top and bottom.
        {{word, 80}, 28, "Privacy|Policy"},
        {{word, 60}, 20, "Privacy|Policy"},
    };
    for (const auto& [box, size, lines] : cases) {
        const TextLayout laid(text, style, box);
        EXPECT_EQ(laid.FontSize(), size) << box.x << " x " << box.y;
        EXPECT_EQ(LinesOf(laid), lines) << box.x << " x " << box.y;
        EXPECT_FALSE(laid.IsCut());
    }

    // Where two lines are too tall, it is cut, or shortened where it may be.
    EXPECT_TRUE(TextLayout(text, style, {word, 30}).IsCut());
    TextStyle shortened = style;
    shortened._Ellipsis = true;
    const TextLayout preview(text, shortened, {word, 30});
    EXPECT_FALSE(preview.IsCut());
    EXPECT_EQ(preview.FontSize(), 18);
    EXPECT_THAT(LinesOf(preview), testing::AllOf(testing::StartsWith("Priv"), testing::EndsWith("…")));
}

TEST(TextLayout, AlignsInItsBoxOrAboutTheOrigin)
{
    const auto bounds = [](TextAlign align, TextVAlign vAlign, Vec2 box) {
        return TextLayout("猫猫", {._Size = 20, ._Align = align, ._VAlign = vAlign}, box).Bounds();
    };
    EXPECT_EQ(bounds(TextAlign::Left, TextVAlign::Top, {200, 100}), (Rect{{-100, 25}, {-60, 50}}));
    EXPECT_EQ(bounds(TextAlign::Right, TextVAlign::Bottom, {200, 100}), (Rect{{60, -50}, {100, -25}}));
    EXPECT_EQ(bounds(TextAlign::Left, TextVAlign::Middle, {0, 0}), (Rect{{0, -12.5f}, {40, 12.5f}}));
}

TEST(TextLayout, ColourCodesNestAndAreNotReadInLiteralText)
{
    const TextLayout coded("a[FF0000]b[00ff00]c[-]d[-][-]e[GG0000]", {}, {0, 0});
    EXPECT_EQ(LinesOf(coded), "abcde[GG0000]");
    const std::array<std::uint32_t, 5> colors{0xFFFFFF, 0xFF0000, 0x00FF00, 0xFF0000, 0xFFFFFF};
    for (std::size_t i = 0; i < colors.size(); ++i)
        EXPECT_EQ(coded.Glyphs()[i]._Color, Color::Hex(colors[i])) << i;

    EXPECT_EQ(LinesOf(TextLayout("[FF0000]a[-]", {._Literal = true}, {0, 0})), "[FF0000]a[-]");

    // A coded outline rims the coded letters alone, and without one they keep the text's.
    const Color ink = Color::Hex(0x23204A), paper = Color::Hex(0xFFF6E5);
    const TextLayout rimmed("a[FF0000]b[00ff00]c[-]d[-]e",
                            {._Outline = 3, ._OutlineColor = ink, ._CodedOutlineColor = paper}, {0, 0});
    std::string rims;
    for (const PlacedGlyph& placed : rimmed.Glyphs())
        rims += rimmed.OutlineColor(placed) == paper ? 'p' : rimmed.OutlineColor(placed) == ink ? 'i' : '?';
    EXPECT_EQ(rims, "ipppi");
    EXPECT_EQ(coded.OutlineColor(coded.Glyphs()[1]), TextStyle{}._OutlineColor);
}

TEST(TextLayout, SetsTheUnitCodeAndTimesSignOfAnAmountSmallerAndThatOfAPercentageAsItsFigures)
{
    // Which letters are set smaller, as "s", and which keep the size, as "-".
    const auto scales = [](std::string_view text, bool literal = false) {
        std::string marks;
        const TextLayout layout(text, {._Literal = literal}, {0, 0});
        for (const PlacedGlyph& placed : layout.Glyphs())
            marks += placed._Scale < 1 ? 's' : '-';
        return marks;
    };
    const std::pair<const char*, const char*> cases[] = {
        {"4.65A%", "------"}, {"1,000BC", "-----ss"},   {"x12A", "s--s"}, {"1000E", "----s"},
        {"Max12A", "------"}, {"CHAPTER1", "--------"}, {"R2D2", "----"}, {"10AM5", "-----"},
        {"3 A", "---"},       {"5ABCD", "-----"},       {"2x", "--"},     {"(x5)", "-s--"},
        {"box5", "----"},     {"x y", "---"},           {"x 12", "s---"}, {"Max 5", "-----"}};
    for (const auto& [text, marks] : cases)
        EXPECT_EQ(scales(text), marks) << text;
    EXPECT_EQ(scales("4A", true), "--");

    // A percentage's code keeps the figures' size, and they keep no gap before it.
    const auto advance = [](std::string_view text, int at) {
        return TextLayout(text, {}, {0, 0}).Glyphs()[at]._Advance;
    };
    EXPECT_EQ(advance("1A%", 0), advance("1A", 0));
    EXPECT_EQ(advance("1A%", 1), advance("AA%", 1));
    EXPECT_LT(advance("1A", 1), advance("AA", 1));
    // A count's sign closes up to its figures, over a blank too.
    EXPECT_LT(advance("x1", 0), advance("xy", 0));
    EXPECT_LT(advance("x 1", 1), advance("x y", 1));
}

TEST(TextLayout, UsesTheRegionsFormsAndNoticesWhatNoFontHas)
{
    Fonts::SetRegion(FontRegion::Japanese);
    const unsigned japanese = Fonts::Find(U'直')._Index;
    Fonts::SetRegion(FontRegion::ChineseSimplified);
    EXPECT_NE(Fonts::Find(U'直')._Index, japanese);
    // A text given a region, as a language's own name is, takes that region's forms, in its gothic, whatever the
    // game's language.
    const TextLayout named("直語", {._Region = FontRegion::Japanese}, {0, 0});
    Fonts::SetRegion(FontRegion::Japanese);
    EXPECT_NE(named.Glyphs().front()._Glyph->_Face, Fonts::Find(U'語')._Face);
    EXPECT_EQ(named.Glyphs().front()._Glyph->_Face, named.Glyphs().back()._Glyph->_Face);
    Fonts::SetRegion(FontRegion::ChineseSimplified);

    // The grade numerals of the Chinese, Japanese and Korean names are a regional face's, not the Latin one's, and
    // barred and plain: the rounded Korean and Japanese faces draw them as bare strokes and the traditional Chinese
    // one with serifs, so the gothic's are taken.
    const std::pair<FontRegion, char32_t> regions[] = {{FontRegion::Korean, U'가'},
                                                       {FontRegion::Japanese, U'ギ'},
                                                       {FontRegion::ChineseSimplified, 0},
                                                       {FontRegion::ChineseTraditional, U'體'}};
    for (const auto& [region, rounded] : regions) {
        Fonts::SetRegion(region);
        for (const char32_t numeral : {U'\u2160', U'\u2161', U'\u2162', U'\u2163'})
            EXPECT_NE(Fonts::Find(numeral)._Index, 0U) << static_cast<int>(region);
        EXPECT_NE(Fonts::Find(U'\u2161')._Face, Fonts::Find(U'I')._Face);
        if (rounded != 0) {
            EXPECT_NE(Fonts::Find(U'\u2161')._Face, Fonts::Find(rounded)._Face);
        }
    }
    Fonts::SetRegion(FontRegion::Korean);

    EXPECT_TRUE(TextLayout("\U0001F408", {}, {0, 0}).LacksGlyph());
    EXPECT_EQ(TextLayout("a\xFF", {}, {0, 0}).GlyphCount(), 2);
}

} // namespace
} // namespace wl
