#include "colourstring.h"

namespace zelk {

int RGBnaargetal(int rood, int groen, int blauw) {
    constexpr qint64 guard = 16777216;      // 2^24: keeps the leading zeros
    constexpr qint64 upper = 33554432;      // 2^25 itself still passes, and wraps to 0
    constexpr qint64 outOfRange = 16777218; // reads as "#000002"
    qint64 rgbsom = qint64(rood) * 65536 + qint64(groen) * 256 + blauw + guard;
    if (rgbsom < guard || rgbsom > upper)
        rgbsom = outOfRange;
    return int(rgbsom & 0xffffff); // the digits after the leading one
}

QString RGBnaarstr(int rood, int groen, int blauw) {
    return QStringLiteral("#%1").arg(RGBnaargetal(rood, groen, blauw), 6, 16, QLatin1Char('0'));
}

static int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

std::optional<Rgb> readColourString(const QString &text) {
    if (text.size() != 7 || text[0] != QLatin1Char('#'))
        return std::nullopt;
    int values[3];
    for (int i = 0; i < 3; ++i) {
        const int high = hexValue(text[1 + 2 * i]);
        const int low = hexValue(text[2 + 2 * i]);
        if (high < 0 || low < 0)
            return std::nullopt;
        values[i] = high * 16 + low;
    }
    return Rgb{values[0], values[1], values[2]};
}

QString shadeColour(Rgb c) {
    // An arithmetic shift halves towards minus infinity: kept components may be negative.
    return RGBnaarstr(c.red >> 1, c.green >> 1, c.blue >> 1);
}

} // namespace zelk
