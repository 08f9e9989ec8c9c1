#pragma once

#include <QChar>

#include <array>

namespace zelk {

// One entry of the edit buffer: a thread number, then a shaft (warp) or a treadle (weft).
struct BufferEntry {
    int thread = 0;
    int place = 0;
    bool operator==(const BufferEntry &) const = default;
};

inline constexpr int bufferEntries = 801;

// Selection and undo state of the designer, with the values it has when the window is built.
struct SelectionState {
    int kliknr = 1; // 1, 2, 3 for the warp; 11, 12, 13 for the weft
    int XCopieerStart = 1;
    int XCopieerEind = 2;
    int Xinvoeg = -2; // outside every grid until a target is chosen
    int YCopieerStart = 1;
    int YCopieerEind = 2;
    int Yinvoeg = -2;
    int Extra = 0; // never read before the first selection click sets it
    bool Xkopie = false;
    bool Ykopie = false;
    QChar actie = QLatin1Char('G'); // 'X' or 'Y' after an edit that can be undone
    std::array<BufferEntry, bufferEntries> bufferdraden{};
    bool operator==(const SelectionState &) const = default;
};

} // namespace zelk
