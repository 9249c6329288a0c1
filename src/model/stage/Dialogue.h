// The story's dialogues, each a list of steps: who says what, in front of whom and where.
#pragma once

#include "model/online/CsvRow.h"
#include "model/online/GroupedRows.h"

#include <array>

namespace wl {

struct Picture;

class Dialogue {
public:
    /// Who speaks. A step of any other number shows no line.
    enum class Direction { Narration, SideA, SideB };

    static constexpr int BackgroundCharacters = 5;

    /// For GetParticle: the effect that holds the dialogue until it stops, and the one that lasts while steps name it.
    static constexpr int HoldingEffect = 0;
    static constexpr int LastingEffect = 1;

    static void Clear();
    static void ADD(const CsvRow& row);
    static int GetCnt(int key) { return _CSV.Size(key); }

    /// 0 when a tap does not advance the step.
    static int GetDialogueType(int key, int step) { return _CSV.At(key, step)._DialogueType; }
    static Direction GetDirection(int key, int step) { return _CSV.At(key, step)._Direction; }
    static std::string GetString(int key, int step);

    /// The speaker, the background and a character in it; null for none.
    static const Picture* GetChar(int key, int step);
    static const Picture* GetBG(int key, int step);
    static const Picture* GetBGChar(int key, int step, int num);

    /// The sprite of a background character's bubble, and an effect's name; empty for none.
    static const std::string& GetEmot(int key, int step, int num) { return _CSV.At(key, step)._Emot.at(num); }
    static const std::string& GetParticle(int key, int step, int num) { return _CSV.At(key, step)._Particle.at(num); }

private:
    struct CSV {
        int _DialogueType;
        Direction _Direction;
        std::string _Char, _String, _BG;
        std::array<std::string, BackgroundCharacters> _BGChar{}, _Emot{};
        std::array<std::string, 2> _Particle{};
    };

    static inline GroupedRows<CSV> _CSV{"Dialogue"};
};

} // namespace wl
