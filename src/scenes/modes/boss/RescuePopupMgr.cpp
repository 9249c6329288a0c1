/*
 * Presents a colleague at its present transcendence. Show fills the picture, the texts and the
 * pill before it opens the popup; closing it also sends the run screen back to the stage.
 */
#include "scenes/modes/boss/RescuePopupMgr.h"

#include "model/growth/ColleagueMain.h"
#include "model/growth/ColleagueType.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/run/RunScreen.h"

namespace wl {

WL_ELEMENT(RescuePopupMgr);

void RescuePopupMgr::Bind(Layout& layout)
{
    _Label = {layout["Name"], layout["Transcendence"]};
    // The texts and the rows come from the same "Line" elements, so that one index means the same
    // line in both. SetScreen indexes them unchecked, so the layout needs at least DescLines of
    // them.
    _Lines = layout.All("Line", "Text");
    _LineRows = layout.All("Line");
    _Texture = layout["Picture"];
    _TranscendencePill = layout["TranscendencePill"];
}

void RescuePopupMgr::Show(int colleague)
{
    SetScreen(colleague);
    Open();
}

void RescuePopupMgr::SetScreen(int colleague)
{
    const int transcendence = ColleagueType::GetTranscendence(colleague);
    _Texture->SetPicture(ColleagueMain::GetTexture(colleague, transcendence));
    _Label.Name->SetText(ColleagueMain::GetName(colleague, transcendence));
    _Label.Transcendence->SetText(CSVMgr::GetString("Transcendence_Level", transcendence));
    // Where a friend starts from is no feat: only a raised transcendence is set in the bright pill.
    _TranscendencePill->SetColor(transcendence > 0 ? Palette::Violet : Palette::Disabled);
    for (int line = 0; line < ColleagueMain::DescLines; ++line) {
        const std::string text = ColleagueMain::GetDesc(colleague, transcendence, line);
        _Lines[line]->SetText(text);
        // An empty text hides its whole row, so no bare bullet is left. Rows with text are
        // switched on again, which matters when the popup is shown a second time.
        _LineRows[line]->SetActive(!text.empty());
    }
}

void RescuePopupMgr::Click_Close()
{
    // The qualified call runs the base's close; unqualified, it would call this override again
    // without end.
    Popup::Click_Close();
    RunScreen::Instance().ReturnToStage();
}

} // namespace wl
