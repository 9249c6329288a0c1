#include "scenes/core/dialogs/RewardMgr.h"

#include "engine/layout/LayoutLibrary.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(RewardMgr);

namespace {

constexpr int CellsPerLine = 6;
constexpr float CellStep = 120;
constexpr float LineHeight = 130;
constexpr double CellInterval = 0.1;
constexpr int LongList = 42;

} // namespace

void RewardMgr::Bind(Layout& layout)
{
    _Above = layout["Above"];
    _Below = layout["Below"];
    _Background = layout["Background"];
    _Cells = layout["Cells"];
    _LongListNotice = layout["LongList"];
}

void RewardMgr::Awake()
{
    Notice::_OnReward.Connect(*this, &RewardMgr::Show);
}

int RewardMgr::GetLine() const
{
    return (static_cast<int>(_RewardArray.size()) + CellsPerLine - 1) / CellsPerLine;
}

void RewardMgr::Show(const std::vector<Resource>& rewards)
{
    ClearItems();
    _RewardArray = rewards;
    SetScreen();
    Open([this] { StartRoutine(CreateItem()); });
}

void RewardMgr::SetScreen()
{
    const float height = LineHeight * float(GetLine());
    _LongListNotice->SetActive(std::ssize(_RewardArray) >= LongList);
    _Above->SetPosition({0, height / 2});
    _Below->SetPosition({0, -height / 2});
    _Background->SetHeight(height);
}

Routine RewardMgr::CreateItem()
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

void RewardMgr::ClearItems()
{
    StopAllRoutines();
    _Cells->DestroyChildren();
}

void RewardMgr::Click_Close()
{
    PlayClick();
    ClearItems();
    Close(false);
}

} // namespace wl
