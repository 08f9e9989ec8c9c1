#pragma once

#include <QString>

#include <optional>

namespace zelk {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb &) const = default;
};

// Packs any three integers into "#rrggbb" in lower case. Components are not checked one by one:
// they carry and borrow into each other, and only the packed sum is range-checked.
QString RGBnaarstr(int rood, int groen, int blauw);
// The six digits RGBnaarstr writes, as one number 0xrrggbb: for drawing many colours without
// making a string of each.
int RGBnaargetal(int rood, int groen, int blauw);

// "#" followed by six hexadecimal digits in either case; anything else is no colour string.
std::optional<Rgb> readColourString(const QString &text);

// The shade companion of a colour: each component floor-halved, then packed.
QString shadeColour(Rgb components);

} // namespace zelk
