#include "canvascolour.h"

#include "core/model/colourstring.h"

namespace zelk {

QRgb canvasColour(const QString &colour) {
    if (const auto rgb = readColourString(colour))
        return qRgb(rgb->red, rgb->green, rgb->blue);
    if (colour == QLatin1String("red"))
        return namedRed;
    if (colour == QLatin1String("white"))
        return namedWhite;
    if (colour == QLatin1String("grey"))
        return namedGrey;
    return namedBlack;
}

} // namespace zelk
