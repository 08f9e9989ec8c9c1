#pragma once

#include "canvas/rastercanvas.h"
#include "designer/draftgeometry.h"
#include "editing/selectionstate.h"
#include "model/draftmodel.h"

#include <QString>

#include <array>

namespace zelk {

class Dialogs;
enum class DraftFileKind;

// Drawing colours of the standard view.
inline constexpr QRgb backgroundColour = 0xfff0f0e9;
inline constexpr QRgb gridLineColour = 0xff888887;
inline constexpr QRgb cellOutlineColour = 0xff888888;
inline constexpr QRgb tieUpOnColour = 0xffff8888;
inline constexpr QRgb paletteSeparatorColour = 0xffeeeeee;
inline constexpr QRgb thicknessMarkColour = 0xff101010;

inline constexpr int paletteWidth = 200;
inline constexpr int paletteHeight = 430;

// The thread a palette click at height y names by the band rule, or -1 for none.
int paletteRow(int y);

// The designer: owns the draft, the settings and the selection for the whole run, and does
// everything the designer window's clicks, sliders and commands ask for. It paints into the
// draft canvas and the thread palette; the window only shows them.
class Patroonvormer {
  public:
    Patroonvormer(DraftModel model, ScreenSize screen, Dialogs &dialogs,
                  QRgb paletteBackground = 0xffefefef);

    DraftModel &model() { return model_; }
    const DraftModel &model() const { return model_; }
    ThreadTable &draadEigensch() { return model_.draadEigensch; }
    const Settings &settings() const { return settings_; }
    // What the four sliders show; only "Ok" and "Standaard" read them into the settings.
    Settings &sliders() { return sliders_; }
    const Settings &sliders() const { return sliders_; }
    SelectionState &selection() { return selection_; }
    const SelectionState &selection() const { return selection_; }
    QString &filename() { return filename_; }
    bool gevuld() const { return gevuld_; }
    ScreenSize screen() const { return screen_; }
    Dialogs &dialogs() { return dialogs_; }

    RasterCanvas &resultaat1() { return resultaat1_; }
    RasterCanvas &kleurpal2() { return kleurpal2_; }
    int breed() const { return screen_.width - 246; }
    int hoog() const { return screen_.height - 168; }
    int RKant() const { return screen_.width - 246; }
    DraftGeometry geometry() const { return DraftGeometry::of(settings_, screen_); }
    QString windowTitle() const;

    void kiesaantallen();
    void draadpal();
    void patroonbasis(int schachten, int trappers, int draden, int vakgrootte);
    void Herteken();
    // The six families of grid lines of the standard view, for N ends.
    void drawGridLines(int S, int T, int N, int v);
    void toontrappers(int x0, int y0);
    void TekenKolom(int c);
    void TekenRij(int p);
    // Clear, repaint every entry, draw the standard view and the palette: after every block
    // edit, thread replacement and opened file.
    void fullRedraw();

    void maakpatroon(int x, int y);
    void scheringvul(int x, int y, int x0, int y0);
    void trappervul(int x, int y, int x0, int y0);
    void inslagvul(int x, int y, int x0, int y0, int trappers);
    void kiesactiefdr(int x, int y);
    // True when the user agreed to close the program.
    bool on_totclosing();

    void warpSelectionStep(int x, int y);
    void weftSelectionStep(int x, int y);
    void veranderkleur(int x, int y);
    void editIX();
    void editIS();
    void editVX();
    void editVS();
    void editDEL();
    void editH();
    void TekenZwW();
    void impressie();
    void achterkant();
    void openfile();
    void savefileas();
    void savefile();
    void printbinding();
    // Exchange with other weaving programs and loom controllers.
    void wifimporteren();
    void wifexporteren();

  private:
    std::array<QRgb, threadCount> threadColours() const;
    QRgb threadColour(int thread) const;
    QRgb bovendraad(int c, int p, const std::array<QRgb, threadCount> &colours) const;
    void paintDrawdownCell(int c, int p, QRgb colour);
    // "Bewaar als" to a ".jpg" or ".png" name: the draft canvas as it shows now. False after
    // telling the user why not.
    bool exportPicture(const QString &fileName);
    // Writes the draft to filename_; false after telling the user why not.
    bool writeDraftFile(DraftFileKind kind);

    DraftModel model_;
    ScreenSize screen_;
    Dialogs &dialogs_;
    Settings settings_;
    Settings sliders_;
    SelectionState selection_;
    QString filename_ = QStringLiteral("/");
    bool gevuld_ = false;
    RasterCanvas resultaat1_;
    RasterCanvas kleurpal2_;
};

} // namespace zelk
