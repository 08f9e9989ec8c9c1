#pragma once

#include "core/canvas/draftgeometry.h"
#include "core/canvas/draftroom.h"
#include "core/designer/clothdrawer.h"
#include "core/designer/draftdocument.h"
#include "core/designer/draftfiles.h"
#include "core/designer/draftpainter.h"
#include "core/designer/guardeddialogs.h"
#include "core/editing/fillrules.h"
#include "core/editing/selectionstate.h"
#include "core/model/draftmodel.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace zelk {

struct BlockChoices;
class BlockEdits;
class Dialogs;
struct DraftFileContent;
struct FloatReport;

// The designer: does everything the designer window's clicks, sliders and commands ask for.
// Every change to the draft goes to the document as a step; its painter paints what changed into
// the draft canvas and the thread palette, and the window only shows them. The File menu's
// commands are carried out by its DraftFiles, the painting by its DraftPainter; the designer
// hands them on, so that the window talks to one object.
class Patroonvormer {
  public:
    Patroonvormer(DraftModel model, ScreenSize screen, Dialogs &dialogs,
                  QRgb paletteBackground = 0xffefefef);

    DraftDocument &document() { return document_; }
    const DraftModel &model() const { return document_.model(); }
    const Settings &settings() const { return document_.settings(); }
    // What the four sliders show; only "Ok" and "Standaard" read them into the settings.
    Settings &sliders() { return sliders_; }
    const Settings &sliders() const { return sliders_; }
    const SelectionState &selection() const { return selection_; }
    const QString &filename() const { return files_.filename(); }
    // The pattern file the draft was last opened from or saved to; empty when there is none.
    const QString &patternFile() const { return files_.patternFile(); }
    bool gevuld() const { return painter_.gevuld(); }
    // The size the window has for the layout formulas, and the breadth of its scroll bars. From
    // the first call on, the formulas are fed a larger, virtual screen whenever the chosen draft
    // needs more room, and the window scrolls the draft canvas; a draft on the canvas is drawn
    // again at once, as "Standaard" draws it, when the screen fed changes.
    void setRoom(ScreenSize room, int scrollBarExtent = 0);
    ScreenSize room() const { return room_; }
    // The size the layout formulas are fed: the room, or the virtual screen the draft needs.
    ScreenSize screen() const;
    // Every question the designer asks goes through these, which know when a box is open.
    Dialogs &dialogs() { return dialogs_; }

    // Says when it painted the canvases: whoever shows them follows its `painted`.
    const DraftPainter &painter() const { return painter_; }
    RasterCanvas &resultaat1() { return painter_.resultaat1(); }
    RasterCanvas &kleurpal2() { return painter_.kleurpal2(); }
    // How the draft canvas is split into panes, and scrolled, where the window shows less of it.
    const PaneLayout &paneLayout() const { return painter_.layout(); }
    // The whole draft canvas, as a picture export writes it.
    QImage wholePicture() { return painter_.wholePicture(); }
    // The size of that picture at a cell size, and the picture itself: the view shown, painted at
    // that size for the picture alone, without the selection's marks where the size differs from
    // the draft's. A null image when there is no memory for it.
    QSize pictureSize(int cellSize) const;
    QImage pictureAt(int cellSize);
    // Scrolls the panes, painting what comes into view.
    bool scrollTo(QPoint scroll) { return painter_.scrollTo(scroll); }
    int breed() const { return canvasWidth(screen()); }
    int hoog() const { return canvasHeight(screen()); }
    // The sliders stand where the window really is, whatever the canvas's size.
    int RKant() const { return room_.width - 246; }
    DraftGeometry geometry() const { return DraftGeometry::of(settings(), screen()); }
    QString windowTitle() const;

    // "Ok": the sliders become the settings, as one step when they change them.
    void kiesaantallen() { applySliders(QCoreApplication::translate("Patroonvormer", "Ok")); }
    // "Standaard": the same, and back to the standard view.
    void standaard() { applySliders(QCoreApplication::translate("Patroonvormer", "Standaard")); }
    // Another cell size, within the slider's range, drawn as "Ok" draws it; the other settings
    // stay as they are in force.
    void zoom(int cellSize);
    // Another "aantal draden" for the yarn plan's ends, as one step: more ends repeat the
    // threading entered over them (or say that there is none to repeat), fewer cut it. A number
    // the draft cannot hold is refused with a message.
    void setEndCount(long long ends);
    // Turns the treadling into a liftplan, or the liftplan back into tie-up and treadling on the
    // loom's treadles; one step each, and the cloth stays the same. Back, the tie-up the loom had
    // is kept where one or two of its treadles make every shed, and only sheds it cannot make get
    // treadles that lifted nothing. Otherwise the treadles are worked out anew; where they are too
    // few, it offers two feet on a pick, and otherwise says so and changes nothing.
    void switchLiftplan();
    void draadpal() { painter_.draadpal(); }
    // The standard view from the settings: background, grids, and the entries once filled.
    void patroonbasis() { painter_.patroonbasis(); }
    void Herteken() { painter_.Herteken(); }
    void TekenKolom(int c) { painter_.TekenKolom(c); }
    void TekenRij(int p) { painter_.TekenRij(p); }
    // The standard view and the palette repainted whole: after every block edit, thread
    // replacement and opened file.
    void fullRedraw() { painter_.fullRedraw(); }

    // A left click on the draft canvas: enters a cell or takes a selection step. Entries that
    // share a merge key fold into one step.
    void maakpatroon(int x, int y, int mergeKey = -1);
    // A left click with Ctrl held: in the treadling it adds the treadle under the point to the
    // pick's treadles, or takes it away when pressed already, or does what `pressing` says when
    // given; elsewhere it is a plain click. Gives what the treadle became, for a drag to do the
    // same to every pick it passes; nothing outside the treadling.
    std::optional<bool> addTreadle(int x, int y, int mergeKey = -1,
                                   std::optional<bool> pressing = std::nullopt);
    // "Inrijging vast": drawing in the cloth keeps the threading and works out only the tie-up
    // and treadling, or the liftplan. An editor mode, not part of the draft.
    void setThreadingFixed(bool fixed) { clothDrawer_.setThreadingFixed(fixed); }
    bool threadingFixed() const { return clothDrawer_.threadingFixed(); }
    // A press in the cloth of the standard view: turns the crossing over, the start of a stroke
    // that the drag goes on with and the release ends. False, and nothing done, elsewhere.
    bool pressCloth(int x, int y, int mergeKey = -1);
    void passCloth(int x, int y);
    void releaseCloth();
    // "Opnieuw afleiden": the threading (unless fixed), tie-up and treadling worked out anew from
    // the cloth the draft weaves, as one step.
    void rederive();
    // Whether a click on the draft canvas is taken: never while a question or message waits for
    // an answer, or was queued behind it.
    bool takesClicks() const { return !dialogs_.open(); }
    // A left click on the thread palette: chooses the active thread.
    void kiesactiefdr(int x, int y);
    // True when the user agreed to close the program: with unsaved changes after saving or
    // discarding them, else after "programma sluiten?".
    bool on_totclosing() { return files_.on_totclosing(); }
    // Before the draft in hand is set aside: with unsaved changes the weaver saves ("Bewaar"),
    // discards or cancels them. True when the command may go on.
    bool maySetAside() { return files_.maySetAside(); }
    // File, "Nieuw": the start-up draft, settings and names, with a fresh history.
    void nieuw();
    // File, "Recent geopend": opens the named file as "Open" or "WIF importeren" would, or
    // takes it off the list when it is gone.
    void openRecent(const QString &fileName) { files_.openRecent(fileName); }
    const RecentFiles &recentFiles() const { return files_.recentFiles(); }
    // Counts the drafts set in place of the one in hand (opened, imported, new, taken back), so
    // that the window can show each from its top left.
    int draftsSetInPlace() const { return draftsSetInPlace_; }
    // A recovery copy taken back: the draft as it was, changed and unsaved, with its names and
    // what its file held when the crashed run last read or wrote it (see fileDigest).
    void recoverDraft(const DraftFileContent &copy, const QString &fileName,
                      const QString &projectName, const QByteArray &fileDigest) {
        files_.recoverDraft(copy, fileName, projectName, fileDigest);
    }
    // What the current file held when this program last read or wrote it (contentDigest); empty
    // when unknown. "Bewaar" asks before it overwrites a file that holds something else now.
    QByteArray fileDigest() const { return files_.fileDigest(); }

    // Esc: no block chosen any more, and its markers and frame gone. Not a step: the selection is
    // no part of the draft.
    void clearChoice();
    // A middle or right click on the thread palette: the thread clicked is replaced inside the
    // block.
    void veranderkleur(int x, int y);
    void editIX();
    void editIS();
    void editVX();
    void editVS();
    void editDEL();
    void editH();
    // A command of the Bewerken menu that rewrites ends or picks (clipboardcommands.h): one step,
    // after which the selection starts afresh in the strip of `strand`, as after a block edit.
    void strandEdit(const QString &name, Strand strand,
                    const std::function<void(DraftModel &)> &edit);
    // "Blokken vervangen…": the draft in hand, read as a profile, substituted with the chosen
    // structure as one step (blockcommand.cpp); the loom grows to what it needs. A profile that
    // can't be substituted is refused with a message, and nothing changes. True when done.
    bool replaceBlocks(const BlockChoices &choices);
    // The profile "Blokken vervangen…" substitutes: the one kept with the draft while the full
    // draft is shown, else the draft in the grids. And the choices its dialog starts from: those
    // last used for the kept profile, or `fallback`.
    DraftState blockProfile() const;
    BlockChoices blockChoices(const BlockChoices &fallback) const;
    // Weergave, "Profiel": the grids show the kept profile instead of the full draft, or the full
    // draft again; one step each. Nothing without a kept profile.
    void switchProfile();
    bool profileKept() const { return bool(document_.state().blocks); }
    bool profileShown() const { return profileKept() && document_.state().blocks->profileShown; }
    // A rule of the Bewerken menu on the chosen ends or picks, or on the whole draft: one step
    // as strandEdit makes it, or a message saying why not with nothing changed. Where a single
    // end or pick is chosen, a rule that fills ends or picks first asks whether it fills that one
    // alone or all of them.
    void fillRule(FillRule rule, const RuleOptions &options = {});
    // "Voortschrijdende inrijging" and "Keper…": the rule after asking for its run and step, or
    // its twill; nothing when the weaver cancels.
    void askAdvancingThreading();
    void askTwill();
    void TekenZwW() { painter_.TekenZwW(); }
    // "Zwarte tekens": an editor preference, not part of the draft.
    void setBlackMarks(bool on) { painter_.setBlackMarks(on); }
    bool blackMarks() const { return painter_.blackMarks(); }
    void impressie() { painter_.impressie(); }
    void achterkant() { painter_.achterkant(); }
    // The black-and-white view with every float longer than `limit` marked.
    FloatReport flotteringen(int limit);
    ShownView shownView() const { return painter_.shownView(); }
    void openfile() { files_.openfile(); }
    // The names are the program's own and swapped by history: "Bewaar" runs savefileas (the
    // file in hand, asking for a name only when there is none), "Bewaar als" runs savefile
    // (always asking for a name and a kind of file).
    void savefileas() { files_.savefileas(); }
    void savefile() { files_.savefile(); }
    void printbinding() { files_.printbinding(); }
    // What the printout and the PDF carry for the loom beyond the draft: the yarn window's values
    // and the sleying plan, where the window around keeps them; none without it. And the profile
    // kept with the draft, as its part, where there is one.
    void setLoomPlans(std::function<LoomPlanInfo()> plans) { loomPlans_ = std::move(plans); }
    LoomPlanInfo loomPlans() const;
    void saveLiftplanText() { files_.saveLiftplanText(); }
    // Exchange with other weaving programs and loom controllers.
    void wifimporteren() { files_.wifimporteren(); }
    void wifexporteren() { files_.wifexporteren(); }

    // Opens a pattern, palette or WIF file by name, as "Open" or "WIF importeren" would after
    // their dialog; any other name is refused with a message.
    void openNamedFile(const QString &fileName) { files_.openNamedFile(fileName); }
    // Opens a pattern or palette file as "Open" does after its dialog; false after telling the
    // user why not.
    bool openDraftFile(const QString &fileName) { return files_.openDraftFile(fileName); }
    // Reads a file as its kind's command does after its dialog; false after telling why not.
    bool openFileOfKind(const FileKind &kind, const QString &fileName) {
        return files_.openFileOfKind(kind, fileName);
    }
    // Imports a WIF file as "WIF importeren" does after its dialog; false after telling why not.
    bool importWif(const QString &fileName) { return files_.importWif(fileName); }

  private:
    friend struct TestAccess;
    // The sliders and the selection after a step done or undone; the painter shows it.
    void followChange(const DraftChange &change);
    void applySliders(const QString &stepName) { applySettings(sliders_, stepName); }
    void applySettings(Settings next, const QString &stepName);
    // The settings with the ends limit of the screen they would be drawn on.
    Settings screenLimited(Settings next) const;
    // The screen the formulas are fed for these settings.
    ScreenSize screenFor(const Settings &s) const;
    void enterThreading(int c, int shaft, int mergeKey);
    void enterTieUp(int shaft, int treadle, int mergeKey);
    void enterTreadling(int p, int treadle, int mergeKey);
    void enterTreadles(int p, const WeftPick &entry, const QString &name, int mergeKey);
    void blockEdit(const QString &name, const std::function<void(BlockEdits &)> &edit);
    // The painter frames the block the selection now chooses.
    void showChoice() { painter_.showChosen(chosenBlock(selection_)); }
    // The block a rule fills: the one chosen, or none for the whole draft where the weaver says
    // so of a single end or pick.
    std::optional<ChosenBlock> ruleBlock(FillRule rule);
    // A loaded draft replaces the one in hand: its settings with the screen's limit, a fresh
    // history, and the full redraw.
    void applyLoadedDraft(DraftModel model, Settings settings);

    DraftDocument document_;
    // The tie-up the loom had when the treadling became a liftplan: turning it back tries it
    // first.
    std::optional<TieUp> loomTieUp_;
    ScreenSize room_;
    bool grows_ = false;
    int scrollBarExtent_ = 0;
    GuardedDialogs dialogs_;
    Settings sliders_;
    SelectionState selection_;
    int draftsSetInPlace_ = 0;
    DraftPainter painter_;
    DraftFiles files_;
    std::function<LoomPlanInfo()> loomPlans_;
    ClothDrawer clothDrawer_;
};

} // namespace zelk
