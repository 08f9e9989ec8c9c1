#pragma once

#include "core/canvas/draftstyle.h"
#include "core/canvas/rastercanvas.h"
#include "core/model/colourstring.h"
#include "core/model/draftmodel.h"

#include <QString>

#include <optional>

namespace zelk {

class Dialogs;
class DraftDocument;

inline constexpr int colourFieldWidth = 600;
inline constexpr int colourFieldHeight = 400;
inline constexpr int kleurpalWidth = 600;
inline constexpr int kleurpalHeight = 400;
inline constexpr int kleurvakSize = 40;
inline constexpr int brightnessMaximum = 187;
inline constexpr int startWaarde1 = 90;
inline constexpr int startDikte = 8;

inline constexpr QRgb colourFieldBackground = 0xff888888;
// The palette's bars are painted as the designer's: their separators vanish into this
// background, and the samples take the thickness marks' colour.
inline constexpr QRgb kleurpalBackground = paletteSeparatorColour;
inline constexpr QRgb sampleColour = thicknessMarkColour;

// The thread chooser: a colour field that is a slice of the colour cube at one brightness, and a
// palette on which the kept colour and the picked thickness are given to threads. It works on the
// document's thread table: every assignment is a step of the draft's history, in effect at once.
class Kleurkiezer {
  public:
    // Draws the palette and then the colour field, as the window shows them on opening.
    Kleurkiezer(DraftDocument &document, Dialogs &dialogs, QRgb emptyBackground = 0xffefefef);

    QString windowTitle() const { return title_; }
    RasterCanvas &colourField() { return colourField_; }
    RasterCanvas &kleurpal() { return kleurpal_; }
    RasterCanvas &kleurvak() { return kleurvak_; }

    int waarde1() const { return waarde1_; }
    int helderheid() const { return 4 * waarde1_; }
    Rgb pointed() const { return pointed_; }
    Rgb kept() const { return kept_; }
    int dikte() const { return dikte_; }

    // Repaints the bars, thickness marks and picker lines from the thread table.
    void draadpal();
    void drawColourField();
    // Pointer motion over the colour field: the preview swatch shows the colour under it.
    void kleurmotion(int x, int y);
    // Left button on the colour field: keeps the colour the last pointer motion pointed at.
    void klikvoorkleur();
    // Left button on the palette: assigns colour or thickness, or picks a thickness.
    void kleurbinden(int x, int y);
    // The thread last given a colour or a thickness on the palette: a typed colour goes to it.
    std::optional<int> chosenThread() const { return chosen_; }
    // "#RRGGBB" for the colour field's text: the chosen thread's colour as the table holds it
    // now, or the colour kept last; empty before either.
    QString shownColour() const;
    // A typed "#RRGGBB", in either case: kept as a click in the colour field keeps a colour, and
    // given to the chosen thread as one step, as a click on its bar gives it. Anything else is
    // refused with a message, and nothing changes. True when the colour was taken.
    bool typeColour(const QString &text);
    // "Ok": the colours and thicknesses given since the chooser opened, or since the last "Ok" or
    // "Annuleren", stay as the one step they make together; what comes next is another.
    void keepChanges();
    // "Annuleren": the thread table back as it was then; no step is left where none came between.
    void takeBackChanges();
    // Confirms the brightness slider's value and redraws the colour field.
    void show_values(int sliderValue);
    // True when the user agreed to close the chooser.
    bool on_closing();

  private:
    void keep(Rgb colour);
    void assignKept(int thread);
    void assignThickness(int thread);
    // Begins the changes that "Ok" keeps and "Annuleren" takes back.
    void startChanges();

    DraftDocument &document_;
    Dialogs &dialogs_;
    QString title_;
    int waarde1_ = startWaarde1;
    Rgb pointed_;
    Rgb kept_;
    int dikte_ = startDikte;
    std::optional<int> chosen_;
    ThreadTable before_; // as the changes began
    int changesKey_ = -1;
    bool keptAny_ = false;
    bool showsThread_ = false; // the field shows the chosen thread, not the kept colour
    RasterCanvas colourField_;
    RasterCanvas kleurpal_;
    RasterCanvas kleurvak_;
};

} // namespace zelk
