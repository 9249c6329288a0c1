/*
 * Turns table rows into dialogue steps filed under a dialogue's key, and resolves a step's names
 * when a getter is called. ADD keeps only names and text keys; the getters then ask ResourceMgr
 * for pictures and CSVMgr for the line itself.
 */
#include "model/stage/Dialogue.h"

#include "model/core/ResourceMgr.h"
#include "model/online/CSVMgr.h"

namespace wl {

namespace {

const Picture* FindTexture(std::string_view folder, std::string_view name)
{
    return name.empty() ? nullptr : ResourceMgr::GetTexture(folder, name);
}

} // namespace

void Dialogue::Clear()
{
    _CSV.Clear();
}

void Dialogue::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    const int key = cells.Int();
    // Braced initialisers run from left to right, so these reads follow the order of the columns.
    // Moving a field moves the cells that it and its neighbours get.
    CSV step{
        ._DialogueType = cells.Int(),
        ._Direction = static_cast<Direction>(cells.Int()),
        ._Char = cells.Text(),
        ._String = cells.Text(),
        ._BG = cells.Text(),
    };
    // The cells alternate: one character's picture, then its bubble, then the next character's
    // picture.
    for (int num = 0; num < BackgroundCharacters; ++num) {
        step._BGChar[num] = cells.Text();
        step._Emot[num] = cells.Text();
    }
    step._Particle = {cells.Text(), cells.Text()};
    _CSV.Add(key, std::move(step));
}

std::string Dialogue::GetString(int key, int step)
{
    return CSVMgr::GetString(_CSV.At(key, step)._String);
}

const Picture* Dialogue::GetChar(int key, int step)
{
    return FindTexture("Colleague", _CSV.At(key, step)._Char);
}

const Picture* Dialogue::GetBG(int key, int step)
{
    return FindTexture("Dialogue", _CSV.At(key, step)._BG);
}

const Picture* Dialogue::GetBGChar(int key, int step, int num)
{
    return FindTexture("Colleague", _CSV.At(key, step)._BGChar.at(num));
}

} // namespace wl
