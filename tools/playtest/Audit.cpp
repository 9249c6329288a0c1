/*
 * Finds faults in what the player sees, in two ways. `AuditScreen` looks at the running game: it
 * checks the widgets that are drawn and visible for their text and place, then walks the active
 * nodes for missing pictures and overfull rows. `AuditLayouts` starts an engine of its own, builds
 * each layout once and gathers what was logged as an error meanwhile. The helpers allow a small
 * tolerance, so that outlines and rounding are not reported.
 */
#include "playtest/Audit.h"

#include "app/Game.h"
#include "base/Files.h"
#include "base/Folders.h"
#include "base/Log.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/render/Picture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/View.h"
#include "engine/text/Fonts.h"
#include "engine/text/LineBreaks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "model/online/CSVMgr.h"

namespace wl::playtest {
namespace {

/// What an outline or a rounding may add.
constexpr float Tolerance = 3;

bool IsKeyCharacter(char c)
{
    // The cast matters for text beyond ASCII, whose bytes may be negative as `char`, which
    // `isalnum` does not accept.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool HasWord(const std::string& text, const std::string& word)
{
    // The word must stand alone: "GOLD" is found in "GOLD: 5" but not in "GOLD_BAR". At the very
    // end of the text the index reads the closing null, which is no key character.
    const size_t at = text.find(word);
    return at != std::string::npos && (at == 0 || !IsKeyCharacter(text[at - 1])) &&
           !IsKeyCharacter(text[at + word.size()]);
}

/// What has slid wholly out of sight, or covers all, is so on purpose.
bool HangsOverEdge(const Rect& box)
{
    const Rect screen = Rect::Screen();
    // On a screen from 0 to 100, a box from 90 to 102 is within the tolerance and one from 90 to
    // 110 hangs over. One from 99 to 120 counts as slid out, since it reaches less than 3 into the
    // screen.
    return box.Overlaps(screen.Grown(-Tolerance)) && !screen.Grown(Tolerance).Contains(box) && !box.Contains(screen);
}

bool IsOverfull(const Node& node)
{
    const Rect room = Rect::Around({0, 0}, node.Size()).Grown(Tolerance);
    return node.GetFlow()._Kind != FlowKind::none && std::ranges::any_of(node.Children(), [&](const Node& child) {
               // Where the flow has put the child, without the child's own position, so that a
               // deliberate shift out of its slot is not taken for a lack of room.
               const Vec2 slot = child.LocalTransform()._Origin - child.Position();
               return child.IsActive() && child.GetPlacement().InFlow() &&
                      !room.Contains(Rect::Around(slot, child.Size()));
           });
}

/// Chinese or Japanese broken so that one character stands alone on the last line.
bool HasOrphan(const TextLayout& laid)
{
    if (laid.LineCount() < 2)
        return false;
    std::vector<const PlacedGlyph*> last;
    for (const PlacedGlyph& glyph : laid.Glyphs()) {
        if (!glyph._Glyph)
            continue;
        // A drop of more than 1 begins a new line, as y grows upwards; less is taken as unevenness
        // within a line. Clearing here leaves just the last line's glyphs at the end.
        if (!last.empty() && glyph._Origin.y < last.back()->_Origin.y - 1)
            last.clear();
        last.push_back(&glyph);
    }
    // A lone "I" in English is fine, so the script of the character counts too.
    return last.size() == 1 && IsWrittenUnspaced(last.front()->_Glyph->_Character);
}

void AuditItem(const View::Item& item, const std::set<std::string>& missingTexts, std::vector<std::string>& faults)
{
    const Node& node = item._Widget->GetNode();
    const auto report = [&](const std::string& fault) { faults.push_back(node.Path() + ": " + fault); };
    Rect box = item.ScreenBox();
    const auto* label = dynamic_cast<const Label*>(item._Widget);
    if (label && !label->Text().empty()) {
        const TextLayout& laid = label->Laid();
        // A label is judged by where its text lies, since its node may be larger or smaller than
        // that.
        box = item._State._Transform.Bounds(laid.Bounds());
        if (laid.IsCut())
            report(fmt::format("\"{}\" does not fit in {:.0f}x{:.0f}", label->Text(), node.Size().x, node.Size().y));
        if (HasOrphan(laid))
            report(fmt::format("\"{}\" leaves one character alone on its last line", label->Text()));
        if (laid.LacksGlyph())
            report(fmt::format("\"{}\" has a character that no font has", label->Text()));
        // A key that was missing earlier is a fault only if this label shows it and there is still
        // no text for it.
        for (const std::string& key : missingTexts)
            if (HasWord(label->Text(), key) && !CSVMgr::HasString(key))
                report("there is no text " + key);
    }
    // Pictures without text may run past the edge. So may what has a narrower clip, as in a
    // scrolled list, or lies on a layer with a camera.
    const bool mustBeSeen = (label && !label->Text().empty()) || dynamic_cast<const Button*>(item._Widget);
    if (mustBeSeen && item._Clip == Rect::Screen() && !Camera::OfLayer(item._Layer) && HangsOverEdge(box))
        report("it hangs over the edge of the screen");
}

} // namespace

bool LooksLikeKey(std::string_view text)
{
    // "ITEM_1" and "OK" look like keys, while "100", "Hello!" and the empty text do not.
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) &&
           std::ranges::all_of(text, IsKeyCharacter);
}

std::vector<std::string> AuditScreen(const std::set<std::string>& missingTexts)
{
    Node& root = Engine::Current().Root();
    std::vector<std::string> faults;
    const View view(root);
    for (const View::Item& item : view.Items())
        if (item._State._Tint.a > 0 && item._Clip.Overlaps(item.ScreenBox().Grown(1)))
            AuditItem(item, missingTexts, faults);
    // A walk of its own, since a node that only arranges others need not have a widget among the
    // view's items.
    root.ForEach([&](Node& node) {
        if (!node.IsActiveInHierarchy())
            return;
        if (const Sprite* sprite = node.Find<Sprite>())
            sprite->GetPicture(); // A missing one is logged.
        if (IsOverfull(node))
            faults.push_back(fmt::format("{}: what it holds does not fit in {:.0f}x{:.0f}", node.Path(), node.Size().x,
                                         node.Size().y));
    });
    return faults;
}

std::vector<std::string> AuditLayouts()
{
    Application::Describe({._BuiltinFolder = ShareFolder() / "builtin"});
    Engine engine;
    Game::MountContent(engine);
    CSVMgr::LoadSystemMsg();
    CSVMgr::LoadString(ReadFile(ShareFolder() / "served/csv/String"));

    // The handler below holds this by reference, so it must be set before each layout is built for
    // the message to name the right one.
    std::string source;
    const Tracked listener;
    CSVMgr::_OnMissing.Connect(listener,
                               [&](std::string_view key) { Log::Error("{}: there is no text {}", source, key); });
    // The layouts are built under a node that is not put into the engine's tree.
    Node offstage;
    for (const Blueprint& layout : engine.Layouts().All()) {
        source = layout._Source;
        Guarded([&] {
            layout.Instantiate(offstage).ForEach([](Node& node) {
                if (const Sprite* sprite = node.Find<Sprite>())
                    sprite->GetPicture();
            });
        });
    }
    // Missing texts and missing pictures both arrive through the log, so there is no list to fill
    // along the way.
    return Log::TakeErrors();
}

} // namespace wl::playtest
