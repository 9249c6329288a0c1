/*
 * Writes a colleague's key, level, name and transcendence onto the labels and sprites found in
 * Bind. The one-argument Set looks up the current transcendence and hands on to the other, which
 * does the drawing.
 */
#include "scenes/growth/colleague/ColleaguePortrait.h"

#include "model/growth/ColleagueMain.h"
#include "model/growth/ColleagueType.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(ColleaguePortrait);

void ColleaguePortrait::Bind(Layout& layout)
{
    _Ground = layout["."];
    _Picture = layout["Picture"];
    _Name = layout["Name"];
    _Level = layout.Optional("Level");
    _Transcendence = layout["Transcendence"];
}

void ColleaguePortrait::Set(int key)
{
    Set(key, ColleagueType::GetTranscendence(key));
}

// Picture and name follow the transcendence passed in, which may be a coming one, while the level
// is read as it stands now.
void ColleaguePortrait::Set(int key, int transcendence)
{
    _Ground->SetSprite(Format("friend_ground{0}", key));
    _Picture->SetPicture(ColleagueMain::GetTexture(key, transcendence));
    const int level = ColleagueType::GetLV(key);
    const std::string name = ColleagueMain::GetName(key, transcendence);
    // Bind takes this label as optional, so it is tested before use.
    if (_Level) {
        _Level->SetText(CSVMgr::GetString("LV", level));
        _Name->SetText(name);
    } else {
        _Name->SetText(CSVMgr::GetString("LV_Name", level, name));
    }
    _Transcendence->SetText(CSVMgr::GetString("Transcendence_Level", transcendence));
}

} // namespace wl
