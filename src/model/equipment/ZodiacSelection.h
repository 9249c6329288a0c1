/// The synthesis that the player is setting up by hand: a main piece, which will rise by one grade step, and the one or
/// two pieces that this uses up.
#pragma once

#include <array>

namespace wl {

enum class SyntheticStep { Browsing, ChoosingMain, ChoosingMaterials };

class ZodiacSelection {
public:
    static constexpr int MaterialCells = 2;

    SyntheticStep GetSyntheticStep() const { return _SyntheticStep; }
    /// An id is 0 where nothing is chosen.
    int GetMainSelectID() const { return _MainSelectID; }
    int GetSubSelectID(int cell) const { return _SubSelectID.at(cell); }
    bool Contains(int id) const;
    /// How many materials the main piece takes.
    int GetSyntheticValue() const;
    /// All its materials are chosen.
    bool IsComplete() const;

    /// These three drop whatever was chosen.
    void Browse() { *this = {}; }
    void ChooseMain();
    void SetMain(int id);
    /// Takes a chosen material out, or puts a new one into the first empty cell unless there are enough.
    void ToggleMaterial(int id);

    /// Raises the main piece and removes the materials. If one of them can no longer serve, having been put on since
    /// it was chosen, it changes nothing and says so.
    bool Synthesise() const;

private:
    SyntheticStep _SyntheticStep = SyntheticStep::Browsing;
    int _MainSelectID = 0;
    std::array<int, MaterialCells> _SubSelectID{};
};

} // namespace wl
