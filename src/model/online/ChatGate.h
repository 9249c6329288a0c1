/// What a line must pass to be sent: the word filter and the flood limit. Five lines may follow each other quickly;
/// the sixth silences the player for three minutes.
#pragma once

#include <string_view>

namespace wl {

class ChatGate {
public:
    /// Counts the line as sent if it may be. A toast says why one that is not empty may not.
    bool Admit(std::string_view line);

private:
    void ToastSilence(double now) const;

    /// The quick lines in a row.
    int _Cnt = 0;
    /// When the last line was sent, or when the silence ends.
    double _TimeStamp = 0;
};

} // namespace wl
