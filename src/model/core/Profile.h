#pragma once

namespace wl {

class CsvRow;
struct Picture;

/// The profile pictures, numbered by their position in the table. An unknown number, which another player's chat line
/// may carry, shows the first picture.
class Profile {
public:
    static void Clear();
    static void ADD(const CsvRow& row);

    static int GetCnt();
    /// The small portrait.
    static const Picture* GetTexture0(int index);
    /// The large picture of the growth screen.
    static const Picture* GetTexture1(int index);
};

} // namespace wl
