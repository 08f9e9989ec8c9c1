#include "kleurkiezer.h"

#include "core/canvas/canvascolour.h"
#include "core/canvas/draftstyle.h"
#include "core/canvas/threadbars.h"
#include "core/designer/dialogs.h"
#include "core/designer/draftdocument.h"
#include "core/files/draftfile.h"

#include <QCoreApplication>
#include <algorithm>

namespace zelk {

namespace {

const char *const titlePrefix = QT_TRANSLATE_NOOP(
    "Kleurkiezer",
    "+Zelk       Draad keuze                                                       ");
const char *const quitTitle = QT_TRANSLATE_NOOP("Kleurkiezer", "Quit");
const char *const quitQuestion = QT_TRANSLATE_NOOP("Kleurkiezer", "draadkeuze sluiten?");

// The pixel of the colour string RGBnaarstr makes of the components.
QRgb packed(int r, int g, int b) {
    return 0xff000000u | QRgb(RGBnaargetal(r, g, b));
}
QRgb packed(Rgb c) {
    return packed(c.red, c.green, c.blue);
}

QString upperHex(Rgb c) {
    return QStringLiteral("#%1")
        .arg(RGBnaargetal(c.red, c.green, c.blue), 6, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

Kleurkiezer::Kleurkiezer(DraftDocument &document, Dialogs &dialogs, QRgb emptyBackground)
    : document_(document), dialogs_(dialogs),
      title_(QCoreApplication::translate("Kleurkiezer", titlePrefix) +
             shownProjectName(document.model().projnaam)),
      colourField_(colourFieldWidth, colourFieldHeight, emptyBackground),
      kleurpal_(kleurpalWidth, kleurpalHeight, kleurpalBackground),
      kleurvak_(kleurvakSize, kleurvakSize, emptyBackground) {
    startChanges();
    draadpal();
    drawColourField();
}

void Kleurkiezer::draadpal() {
    // The designer's bars, 160 pixels further right; the separators that cover the old marks
    // are this palette's background.
    paintThreadBars(kleurpal_, document_.model().draadEigensch, 160);
    // The thicknesses to pick from, right of the bars: they share no pixel with them.
    for (int k = 1; k <= 10; ++k)
        kleurpal_.line(400, 30 * k, 440, 30 * k, k, sampleColour);
}

void Kleurkiezer::drawColourField() {
    const int h = helderheid();
    const int startkleur = std::max(0, h - 504);
    // The rectangle covers the whole canvas, so it also removes everything drawn before.
    colourField_.rect(0, 0, colourFieldWidth, colourFieldHeight, colourFieldBackground, namedBlack);
    for (int R = startkleur; R < std::min(h, 252); R += 4)
        for (int G = std::max(0, h - R - 252); G < std::min(h - R, 252); G += 4)
            colourField_.line(R + G, G, R + G + 4, G, 4, packed(R, G, h - R - G));
}

void Kleurkiezer::kleurmotion(int x, int y) {
    // Exact to the pixel: inside a square the pointed colour may differ from the square's own.
    pointed_ = {x - y, y, helderheid() - x};
    kleurpal_.line(10, 120, 100, 120, 80, packed(pointed_));
}

void Kleurkiezer::klikvoorkleur() {
    keep(pointed_);
}

void Kleurkiezer::keep(Rgb colour) {
    kept_ = colour;
    kleurpal_.line(10, 20, 100, 20, 80, packed(kept_));
    keptAny_ = true;
    showsThread_ = false;
}

QString Kleurkiezer::shownColour() const {
    if (showsThread_ && chosen_) {
        const QString &colour = document_.model().draadEigensch[*chosen_].colour;
        const std::optional<Rgb> rgb = readColourString(colour);
        return rgb ? upperHex(*rgb) : colour;
    }
    return keptAny_ ? upperHex(kept_) : QString();
}

bool Kleurkiezer::typeColour(const QString &text) {
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return false; // Enter on an empty field asks nothing
    const std::optional<Rgb> rgb = readColourString(typed);
    if (!rgb) {
        dialogs_.showError(
            QCoreApplication::translate("Kleurkiezer",
                                        "„%1” is geen kleur. Typ # en zes tekens 0 tot 9 of A "
                                        "tot F, zoals #1A2B3C.")
                .arg(typed));
        return false;
    }
    keep(*rgb);
    if (chosen_) {
        assignKept(*chosen_);
        showsThread_ = true;
        draadpal();
    }
    return true;
}

void Kleurkiezer::startChanges() {
    before_ = document_.model().draadEigensch;
    changesKey_ = document_.newMergeKey();
}

void Kleurkiezer::keepChanges() {
    startChanges();
}

void Kleurkiezer::takeBackChanges() {
    // Folded into the changes' own step where that is still the last: it then ends where it
    // began, and the history drops it.
    document_.change(
        QCoreApplication::translate("Kleurkiezer", "draadkeuze terug"),
        [&](DraftState &state) { state.model.draadEigensch = before_; }, changesKey_);
    startChanges();
    draadpal();
}

void Kleurkiezer::assignKept(int thread) {
    // Every change until "Ok" or "Annuleren" folds into one step.
    document_.change(
        QCoreApplication::translate("Kleurkiezer", "kleur draad %1").arg(thread),
        [&](DraftState &state) {
            ThreadEntry &entry = state.model.draadEigensch[thread];
            entry.colour = RGBnaarstr(kept_.red, kept_.green, kept_.blue);
            // Halve the kept components, not the packed colour: they may lie
            // outside 0 to 255.
            entry.shade = shadeColour(kept_);
        },
        changesKey_);
}

void Kleurkiezer::assignThickness(int thread) {
    document_.change(
        QCoreApplication::translate("Kleurkiezer", "dikte draad %1").arg(thread),
        [&](DraftState &state) { state.model.draadEigensch[thread].thickness = dikte_; },
        changesKey_);
}

void Kleurkiezer::kleurbinden(int x, int y) {
    const int yvak = paletteRow(y);
    if (yvak >= 0) {
        const auto choose = [this](int thread) {
            chosen_ = thread;
            showsThread_ = true;
            return thread;
        };
        if (180 < x && x < 250) {
            assignKept(choose(yvak));
        } else if (280 < x && x < 350) {
            assignKept(choose(yvak + 10));
        } else if (255 < x && x < 270) {
            assignThickness(choose(yvak));
        } else if (355 < x && x < 370) {
            assignThickness(choose(yvak + 10));
        } else if (400 < x && x < 440) {
            dikte_ = yvak;
            kleurpal_.line(10, 200, 100, 200, 10, kleurpalBackground);
            kleurpal_.line(10, 200, 100, 200, dikte_, sampleColour);
        }
    }
    draadpal();
}

void Kleurkiezer::show_values(int sliderValue) {
    waarde1_ = std::clamp(sliderValue, 0, brightnessMaximum);
    drawColourField();
}

bool Kleurkiezer::on_closing() {
    return dialogs_.askOkCancel(QCoreApplication::translate("Kleurkiezer", quitTitle),
                                QCoreApplication::translate("Kleurkiezer", quitQuestion));
}

} // namespace zelk
