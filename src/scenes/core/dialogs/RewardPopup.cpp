#include "scenes/core/dialogs/RewardPopup.h"

#include "engine/layout/LayoutLibrary.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"

namespace wl {

namespace {

constexpr int CellsPerLine = 6;
constexpr float CellStep = 120;
constexpr float LineHeight = 130;
constexpr double CellInterval = 0.1;
constexpr int LongList = 42;
// Seven lines stand between the ribbon and the close hint; a longer list is drawn smaller so that all of it shows.
constexpr int LinesInView = 7;

} // namespace

void RewardPopup::BeforeBind(Attributes& attributes, Layout& layout)
{
    PopupBase::BeforeBind(attributes, layout);
    _Above = layout["Above"];
    ToolTipMgr::KeepClear(layout["Ribbon"].As<Node>());
    _Below = layout["Below"];
    _Background = layout["Background"];
    _Cells = layout["Cells"];
    _LongListNotice = layout["LongList"];
    _Hint = layout["Hint"];
}

void RewardPopup::Update()
{
    // A cell's tooltip may open over the close hint: the hint steps out of sight meanwhile, since a tap then closes
    // the tooltip, not the popup.
    _Hint->SetAlpha(ToolTipMgr::Covers(*_Hint) ? 0 : 1);
}

int RewardPopup::GetLine() const
{
    return (static_cast<int>(_RewardArray.size()) + CellsPerLine - 1) / CellsPerLine;
}

void RewardPopup::Show(const std::vector<Resource>& rewards)
{
    ClearItems();
    _RewardArray = rewards;
    SetScreen();
    Open([this] { StartRoutine(CreateItem()); });
}

void RewardPopup::SetScreen()
{
    const int lines = GetLine();
    const float scale = lines > LinesInView ? float(LinesInView) / float(lines) : 1;
    const float height = LineHeight * float(lines) * scale;
    _Cells->SetScale(scale);
    _LongListNotice->SetActive(std::ssize(_RewardArray) >= LongList);
    _Above->SetPosition({0, height / 2});
    _Below->SetPosition({0, -height / 2});
    _Background->SetHeight(height);
}

Routine RewardPopup::CreateItem()
{
    const auto count = static_cast<int>(_RewardArray.size());
    for (int i = 0; i < count; ++i) {
        ResourceMgr::PlayFX("GuideReceive");
        Node& cell = Instantiate("System/RewardItem", *_Cells);
        cell.SetName(std::to_string(i));
        cell.SetPosition(SystemMgr::GetPosition(i, count, CellsPerLine) * CellStep);
        cell.Get<RewardItem>().SetItem(_RewardArray[i]);
        co_await Seconds(CellInterval);
    }
}

void RewardPopup::ClearItems()
{
    StopAllRoutines();
    _Cells->DestroyChildren();
}

void RewardPopup::Click_Close()
{
    PlayClick();
    ClearItems();
    Close(false);
}

} // namespace wl
