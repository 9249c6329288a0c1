/*
 * Shows the gold that a mine stage gives for its clear and for each catch. Show reads both figures
 * from Stage for the gold mine's chapter before it opens the popup, and a tap on either gold icon
 * brings up the tooltip for gold.
 */
#include "scenes/modes/hub/MineRewardMgr.h"

#include "model/core/Item.h"
#include "model/stage/ChapterKey.h"
#include "model/stage/Stage.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"

namespace wl {

WL_ELEMENT(MineRewardMgr);

void MineRewardMgr::Bind(Layout& layout)
{
    _Label = {layout["Stage"], layout["Clear/Amount"], layout["Catch/Amount"]};
    // Both icons get the same handler, each with a reference to its own node, where the tooltip
    // appears. That node must live as long as the handler.
    for (const std::string_view path : {"Clear/Gold", "Catch/Gold"})
        layout.OnClick(path, WithClick([&icon = layout[path].As<Node>()] {
                           ToolTipMgr::ShowAt(icon, Resource(DataType::Item, Item::Gold));
                       }));
}

void MineRewardMgr::Show(int stage)
{
    // The title counts from one, while the lookups below take the stage as passed.
    _Label.Stage->SetText(CSVMgr::GetString("Stage", stage + 1));
    _Label.Clear->SetText(SystemMgr::GetDoubleString(Stage::GetReward0Value(ChapterKey::GoldMine, stage), true));
    _Label.Catch->SetText(SystemMgr::GetDoubleString(Stage::GetSeedGold(ChapterKey::GoldMine, stage), true));
    Open();
}

} // namespace wl
