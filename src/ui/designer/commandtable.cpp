#include "commandtable.h"

#include "core/blocks/blocksubstitution.h"
#include "core/designer/blockordercommand.h"
#include "core/designer/clipboardcommands.h"
#include "core/designer/dialogs.h"
#include "core/designer/draftpdfcommand.h"
#include "core/designer/floatcommand.h"
#include "core/designer/patroonvormer.h"
#include "core/editing/fillrules.h"
#include "core/help/language.h"
#include "core/model/treadlingmode.h"
#include "ui/designer/blocksdialog.h"
#include "ui/designer/clipboardreader.h"
#include "ui/designer/draftprinting.h"
#include "ui/designer/interfacelanguage.h"
#include "ui/designer/patroonvormerwindow.h"
#include "ui/help/helpned.h"
#include "ui/help/overned.h"
#include "ui/loom/loomcommands.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSettings>
#include <QStringList>

#include <algorithm>

namespace zelk {

namespace {

using P = CommandPlace;
using Id = CommandId;
using C = CommandContext;

const MenuTitle titles[] = {
    {P::File, QT_TRANSLATE_NOOP("CommandTable", "File")},
    {P::Edit, QT_TRANSLATE_NOOP("CommandTable", "Bewerken")},
    {P::View, QT_TRANSLATE_NOOP("CommandTable", "Weergave")},
    {P::Threads, QT_TRANSLATE_NOOP("CommandTable", "Kies draden")},
    {P::Weaving, QT_TRANSLATE_NOOP("CommandTable", "Weven")},
    {P::Extra, QT_TRANSLATE_NOOP("CommandTable", "Extra")},
    {P::Help, QT_TRANSLATE_NOOP("CommandTable", "Help")},
};

// The tie-up rules can work only where the mode lets the weaver rewrite the tie-up.
bool tieUpEditable(Patroonvormer &d) {
    return TreadlingMode::of(d.settings()).tieUpEditable();
}

template <FillRule rule>
void runRule(C &c) {
    c.designer.fillRule(rule);
}

// "Blokken vervangen…": the dialog starts from the choices kept with the profile, or else from
// those last applied in this run.
void replaceBlocks(C &c) {
    static BlockChoices last;
    const DraftState profile = c.designer.blockProfile();
    const std::optional<BlockChoices> choices = BlocksDialog::ask(
        &c.window, profile.model, profile.settings, c.designer.blockChoices(last));
    if (choices && c.designer.replaceBlocks(*choices))
        last = *choices;
}

void toClipboard(const std::optional<QString> &text) {
    // Plain text, which another window of +Zelk, or of another run, reads.
    if (text)
        QGuiApplication::clipboard()->setText(*text);
}

void pasteFromClipboard(C &c) {
    const std::optional<QString> text = clipboardText();
    if (!text) {
        c.designer.dialogs().showError(QCoreApplication::translate(
            "CommandTable", "Het programma dat iets op het klembord heeft gezet, antwoordt niet. "
                            "Er is niets geplakt."));
        return;
    }
    pasteText(c.designer, *text);
}

void showFloats(C &c) {
    // The marks are on the screen behind the message: the window follows the painting.
    const std::optional<QString> summary = markFloats(c.designer);
    if (summary)
        c.designer.dialogs().showInformation(QString::fromLatin1(floatTitle), *summary);
}

void toggleThreadingFixed(C &c) {
    // Remembered across runs: a weaver who keeps the threading usually keeps it every time.
    c.designer.setThreadingFixed(!c.designer.threadingFixed());
    QSettings().setValue(QString::fromLatin1(threadingFixedSetting), c.designer.threadingFixed());
}

void toggleBlackMarks(C &c) {
    c.designer.setBlackMarks(!c.designer.blackMarks());
    QSettings().setValue(QString::fromLatin1(blackMarksSetting), c.designer.blackMarks());
}

const Command table[] = {
    {Id::New,
     P::File,
     QT_TRANSLATE_NOOP("CommandTable", "Nieuw"),
     QT_TRANSLATE_NOOP("CommandTable", "Begint een nieuw, leeg patroon"),
     {.keys = {.first = Qt::CTRL | Qt::Key_N}, .run = [](C &c) { c.designer.nieuw(); }}},
    {Id::Open,
     P::File,
     QT_TRANSLATE_NOOP("CommandTable", "Open"),
     QT_TRANSLATE_NOOP("CommandTable", "Opent een patroonfile (.kzpp) of een kleurpalet (.kzpk)"),
     {.keys = {.first = Qt::CTRL | Qt::Key_O}, .run = [](C &c) { c.designer.openfile(); }}},
    {Id::RecentFiles,
     P::File,
     QT_TRANSLATE_NOOP("CommandTable", "Recent geopend"),
     QT_TRANSLATE_NOOP("CommandTable", "Opent een van de laatst geopende bestanden"),
     {.opens = P::RecentMenu}},
    // "Bewaar" runs savefileas and "Bewaar als" savefile: the names are swapped by history.
    {Id::Save,
     P::File,
     QT_TRANSLATE_NOOP("CommandTable", "Bewaar"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "Bewaart het patroon onder zijn naam; zonder naam als \"Bewaar als\""),
     {.keys = {.first = Qt::CTRL | Qt::Key_S}, .run = [](C &c) { c.designer.savefileas(); }}},
    {Id::SaveAs,
     P::File,
     QT_TRANSLATE_NOOP("CommandTable", "Bewaar als"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Bewaart het patroon, het kleurpalet of een plaatje van het patroonveld onder een nieuwe "
         "naam"),
     {.keys = {.first = Qt::CTRL | Qt::SHIFT | Qt::Key_S},
      .run = [](C &c) { c.designer.savefile(); }}},
    {Id::PrintBinding,
     P::File,
     QT_TRANSLATE_NOOP("CommandTable", "print binding"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "Schrijft de binding als RTF of als tekst, om af te drukken"),
     {.separatorBefore = true, .run = [](C &c) { c.designer.printbinding(); }}},
    {Id::LiftplanText,
     P::File,
     QT_TRANSLATE_NOOP("CommandTable", "Liftplan als tekst…"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Schrijft per inslag de schachten die omhoog gaan, als tekst voor een schaftmachine of "
         "tafelgetouw"),
     {.run = [](C &c) { c.designer.saveLiftplanText(); }}},
    {Id::Print,
     P::File,
     QT_TRANSLATE_NOOP("CommandTable", "Afdrukken…"),
     QT_TRANSLATE_NOOP("CommandTable", "Drukt het patroon af, na een voorbeeld van de bladen"),
     {.keys = {.first = Qt::CTRL | Qt::Key_P},
      .run =
          [](C &c) {
              Patroonvormer &d = c.designer;
              printDraft(&c.window, d.dialogs(), d.model(), d.settings(), d.patternFile());
          }}},
    {Id::Pdf,
     P::File,
     QT_TRANSLATE_NOOP("CommandTable", "PDF maken…"),
     QT_TRANSLATE_NOOP("CommandTable", "Bewaart de bladen van het patroon als PDF"),
     {.run =
          [](C &c) {
              Patroonvormer &d = c.designer;
              makeDraftPdf(d.dialogs(), d.model(), d.settings(), d.patternFile(), d.filename(),
                           QDate::currentDate(), d.loomPlans());
          }}},
    {Id::WifImport,
     P::File,
     QT_TRANSLATE_NOOP("CommandTable", "WIF importeren"),
     QT_TRANSLATE_NOOP("CommandTable", "Leest een WIF bestand van een ander weefprogramma"),
     {.run = [](C &c) { c.designer.wifimporteren(); }}},
    {Id::WifExport,
     P::File,
     QT_TRANSLATE_NOOP("CommandTable", "WIF exporteren"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Bewaart het patroon als WIF bestand, voor andere weefprogramma's en getouwen"),
     {.run = [](C &c) { c.designer.wifexporteren(); }}},
    {Id::Exit,
     P::File,
     QT_TRANSLATE_NOOP("CommandTable", "Exit"),
     QT_TRANSLATE_NOOP("CommandTable", "Sluit het programma, na een vraag"),
     {.keys = {.first = Qt::CTRL | Qt::Key_Q},
      .separatorBefore = true,
      .run = [](C &c) { c.window.on_totclosing(); }}},

    // The entry's text names the step it would take back or do again.
    {Id::Undo,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Ongedaan maken"),
     QT_TRANSLATE_NOOP("CommandTable", "Neemt de laatste stap terug"),
     {.keys = {.standard = QKeySequence::Undo},
      .enabled = [](Patroonvormer &d) { return d.document().history().canUndo(); },
      .run = [](C &c) { c.designer.document().undo(); }}},
    {Id::Redo,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Opnieuw"),
     QT_TRANSLATE_NOOP("CommandTable", "Doet de teruggenomen stap opnieuw"),
     {.keys = {.first = Qt::CTRL | Qt::SHIFT | Qt::Key_Z, .second = Qt::CTRL | Qt::Key_Y},
      .enabled = [](Patroonvormer &d) { return d.document().history().canRedo(); },
      .run = [](C &c) { c.designer.document().redo(); }}},
    {Id::Cut,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Knippen"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "Kopieert de gekozen draden of inslagen naar het klembord en maakt ze leeg"),
     {.keys = {.first = Qt::CTRL | Qt::Key_X},
      .separatorBefore = true,
      .run = [](C &c) { toClipboard(cutChosen(c.designer)); }}},
    {Id::Copy,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Kopiëren"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Kopieert de gekozen draden of inslagen naar het klembord, ook naar een ander venster van "
         "+Zelk"),
     {.keys = {.first = Qt::CTRL | Qt::Key_C},
      .run = [](C &c) { toClipboard(copyChosen(c.designer)); }}},
    {Id::Paste,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Plakken"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Zet de draden of inslagen van het klembord vanaf de gekozen draad of inslag in de plaats "
         "van wat daar stond"),
     {.keys = {.first = Qt::CTRL | Qt::Key_V}, .run = [](C &c) { pasteFromClipboard(c); }}},
    {Id::ClearChoice,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Keuze opheffen"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Heft de keuze van draden of inslagen op: de regels en bewerkingen gelden dan weer voor "
         "het hele patroon"),
     {.keys = {.first = QKeyCombination(Qt::Key_Escape)},
      .run = [](C &c) { c.designer.clearChoice(); }}},
    {Id::StraightThreading,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Rechte inrijging"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Rijgt de gekozen draden, of alle draden, in op schacht 1, 2, 3, … en weer vanaf 1"),
     {.separatorBefore = true, .run = runRule<FillRule::StraightThreading>}},
    {Id::PointThreading,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Puntinrijging"),
     QT_TRANSLATE_NOOP("CommandTable", "Rijgt de gekozen draden, of alle draden, heen en terug in: "
                                       "van schacht 1 tot de laatste en "
                                       "terug tot 2"),
     {.run = runRule<FillRule::PointThreading>}},
    {Id::AdvancingThreading,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Voortschrijdende inrijging"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Rijgt de gekozen draden, of alle draden, in lopen omhoog in, elke loop een vast aantal "
         "schachten verder: 1234 3456 5678 …"),
     {.run = [](C &c) { c.designer.askAdvancingThreading(); }}},
    {Id::BrokenThreading,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Gebroken inrijging"),
     QT_TRANSLATE_NOOP("CommandTable", "Rijgt de gekozen draden, of alle draden, in voor gebroken "
                                       "keper: omhoog over alle schachten "
                                       "en dan gebroken terug, 1234 2143 op vier"),
     {.run = runRule<FillRule::BrokenThreading>}},
    {Id::Rosepath,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Rozenpad"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Rijgt de gekozen draden, of alle draden, in als rozenpad: omhoog, omlaag en de laatste "
         "schacht, 1234 3214 op vier, zo ook op meer schachten"),
     {.run = runRule<FillRule::Rosepath>}},
    {Id::TreadleAsThreaded,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Trappen zoals ingeregen"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Vult de trapping zoals de inrijging: elke inslag trapt de trapper van de schacht van de "
         "draad die hij volgt, na de laatste draad weer vanaf draad 1, tot de laatste inslag"),
     {.run = runRule<FillRule::TreadleAsThreaded>}},
    {Id::RepeatToEnd,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Herhalen tot het einde"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "Herhaalt de gekozen draden of inslagen tot de laatste draad of inslag"),
     {.run = runRule<FillRule::RepeatToEnd>}},
    {Id::ColourOrder,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Kleurvolgorde…"),
     QT_TRANSLATE_NOOP("CommandTable", "Geeft de gekozen draden of inslagen, of de hele ketting, "
                                       "een kleurvolgorde zoals 4×3 2×7"),
     {.run = [](C &c) { askColourOrder(c.designer); }}},
    {Id::BlockOrder,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Blokvolgorde…"),
     QT_TRANSLATE_NOOP("CommandTable", "Rijgt de gekozen draden, of de draden vanaf de eerste, in "
                                       "of trapt de gekozen inslagen in "
                                       "een blokvolgorde zoals A4 B2 C D C B2 A4"),
     {.run = [](C &c) { askBlockOrder(c.designer); }}},
    {Id::TieUp,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Opbinding"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Vult de opbinding met een binding, of spiegelt, keert om of verschuift haar"),
     {.opens = P::TieUpMenu}},
    {Id::ReplaceBlocks,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Blokken vervangen…"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Leest het patroon als profiel (schachten zijn blokken, trappers bloktrappers) en "
         "vervangt "
         "elk blok door de eenheid van een structuur zoals zomer en winter of overshot"),
     {.separatorBefore = true, .run = replaceBlocks}},
    {Id::Plain,
     P::TieUpMenu,
     QT_TRANSLATE_NOOP("CommandTable", "Linnen"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Opbinding voor linnen: trapper 1 heft de oneven schachten, trapper 2 de even"),
     {.enabled = tieUpEditable, .run = runRule<FillRule::Plain>}},
    {Id::Twill22,
     P::TieUpMenu,
     QT_TRANSLATE_NOOP("CommandTable", "Keper 2/2"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Opbinding voor keper 2/2: elke trapper heft twee van elke vier schachten, een schacht "
         "verder dan de vorige"),
     {.enabled = tieUpEditable, .run = runRule<FillRule::Twill22>}},
    {Id::Twill13,
     P::TieUpMenu,
     QT_TRANSLATE_NOOP("CommandTable", "Keper 1/3"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Opbinding voor keper 1/3: elke trapper heft een van elke vier schachten, een schacht "
         "verder dan de vorige"),
     {.enabled = tieUpEditable, .run = runRule<FillRule::Twill13>}},
    {Id::Twill31,
     P::TieUpMenu,
     QT_TRANSLATE_NOOP("CommandTable", "Keper 3/1"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Opbinding voor keper 3/1: elke trapper heft drie van elke vier schachten, een schacht "
         "verder dan de vorige"),
     {.enabled = tieUpEditable, .run = runRule<FillRule::Twill31>}},
    {Id::Satin,
     P::TieUpMenu,
     QT_TRANSLATE_NOOP("CommandTable", "Satijn"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Opbinding voor satijn: elke trapper heft één schacht, telkens een vast aantal schachten "
         "verder"),
     {.enabled = tieUpEditable, .run = runRule<FillRule::Satin>}},
    {Id::TwillTieUp,
     P::TieUpMenu,
     QT_TRANSLATE_NOOP("CommandTable", "Keper…"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Opbinding voor elke keper die u intypt, zoals 2/1, 3/3 of 2/2/1/3, met Z of S voor de "
         "richting"),
     {.enabled = tieUpEditable, .run = [](C &c) { c.designer.askTwill(); }}},
    {Id::MirrorTieUp,
     P::TieUpMenu,
     QT_TRANSLATE_NOOP("CommandTable", "Spiegelen"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "Zet de gebruikte trappers van de opbinding in omgekeerde volgorde"),
     {.separatorBefore = true, .enabled = tieUpEditable, .run = runRule<FillRule::MirrorTieUp>}},
    {Id::InvertTieUp,
     P::TieUpMenu,
     QT_TRANSLATE_NOOP("CommandTable", "Omkeren"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Maakt bij de gebruikte trappers van elke geheven schacht een neergaande, en omgekeerd"),
     {.enabled = tieUpEditable, .run = runRule<FillRule::InvertTieUp>}},
    {Id::ShiftTieUp,
     P::TieUpMenu,
     QT_TRANSLATE_NOOP("CommandTable", "Verschuiven"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Schuift de opbinding van elke trapper een schacht omhoog; wat op de bovenste stond, komt "
         "onderaan"),
     {.enabled = tieUpEditable, .run = runRule<FillRule::ShiftTieUp>}},
    {Id::ClearTieUp,
     P::TieUpMenu,
     QT_TRANSLATE_NOOP("CommandTable", "Wis opbinding"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "Maakt de opbinding leeg: geen trapper heft nog een schacht"),
     {.separatorBefore = true, .enabled = tieUpEditable, .run = runRule<FillRule::ClearTieUp>}},
    {Id::ThreadingFixed,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Inrijging vast"),
     QT_TRANSLATE_NOOP("CommandTable", "Tekenen in het weefsel houdt de inrijging zoals ze is en "
                                       "past alleen opbinding en trapping "
                                       "aan"),
     {.separatorBefore = true,
      .checked = [](Patroonvormer &d) { return d.threadingFixed(); },
      .run = toggleThreadingFixed}},
    {Id::Rederive,
     P::Edit,
     QT_TRANSLATE_NOOP("CommandTable", "Opnieuw afleiden"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Leidt inrijging, opbinding en trapping opnieuw af uit het weefsel, met zo weinig "
         "schachten en trappers als het kan; met Inrijging vast alleen opbinding en trapping"),
     {.run = [](C &c) { c.designer.rederive(); }}},

    {Id::Standard,
     P::View,
     QT_TRANSLATE_NOOP("CommandTable", "Standaard"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Zet de schuiven in werking en toont inrijging, opbinding, trapping en weefsel"),
     {.run = [](C &c) { c.designer.standaard(); }}},
    {Id::BlackWhite,
     P::View,
     QT_TRANSLATE_NOOP("CommandTable", "Zwart-Wit"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "Toont de binding in zwart en wit, zonder kleuren of dikten"),
     {.run = [](C &c) { c.designer.TekenZwW(); }}},
    {Id::Impression,
     P::View,
     QT_TRANSLATE_NOOP("CommandTable", "Impressie"),
     QT_TRANSLATE_NOOP("CommandTable", "Toont het weefsel met de dikten van de draden"),
     {.run = [](C &c) { c.designer.impressie(); }}},
    {Id::BackSide,
     P::View,
     QT_TRANSLATE_NOOP("CommandTable", "Achterzijde"),
     QT_TRANSLATE_NOOP("CommandTable", "Toont de achterkant van het weefsel"),
     {.run = [](C &c) { c.designer.achterkant(); }}},
    {Id::Floats,
     P::View,
     QT_TRANSLATE_NOOP("CommandTable", "Flotteringen"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "Markeert de flotteringen die langer zijn dan een grens die u opgeeft"),
     {.run = showFloats}},
    {Id::BlackMarks,
     P::View,
     QT_TRANSLATE_NOOP("CommandTable", "Zwarte tekens"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "Tekent inrijging, opbinding en trapping in zwart, met de kleur van elke "
                       "draad en inslag in "
                       "een strook ernaast; ook witte en naturel garens blijven zo zichtbaar"),
     {.checked = [](Patroonvormer &d) { return d.blackMarks(); }, .run = toggleBlackMarks}},
    {Id::ZoomIn,
     P::View,
     QT_TRANSLATE_NOOP("CommandTable", "Inzoomen"),
     QT_TRANSLATE_NOOP("CommandTable", "Grotere vakjes; het vakje onder de muis blijft staan"),
     {.keys = {.standard = QKeySequence::ZoomIn, .first = Qt::CTRL | Qt::Key_Equal},
      .separatorBefore = true,
      .run = [](C &c) { c.window.zoomAtPointer(1); }}},
    {Id::ZoomOut,
     P::View,
     QT_TRANSLATE_NOOP("CommandTable", "Uitzoomen"),
     QT_TRANSLATE_NOOP("CommandTable", "Kleinere vakjes; het vakje onder de muis blijft staan"),
     {.keys = {.standard = QKeySequence::ZoomOut},
      .run = [](C &c) { c.window.zoomAtPointer(-1); }}},
    {Id::ZoomToFit,
     P::View,
     QT_TRANSLATE_NOOP("CommandTable", "Passend"),
     QT_TRANSLATE_NOOP("CommandTable", "Kiest de grootste vakjes waarbij het hele patroon in het "
                                       "venster past; past het ook met de "
                                       "kleinste niet, dan die"),
     {.keys = {.first = Qt::CTRL | Qt::Key_0}, .run = [](C &c) { c.window.zoomToFit(); }}},
    {Id::Liftplan,
     P::View,
     QT_TRANSLATE_NOOP("CommandTable", "Liftplan"),
     QT_TRANSLATE_NOOP("CommandTable", "Maakt van opbinding en trapping een liftplan (per inslag "
                                       "de schachten die omhoog gaan), of "
                                       "zet het liftplan terug"),
     {.keys = {.first = Qt::CTRL | Qt::Key_L},
      .separatorBefore = true,
      .checked = [](Patroonvormer &d) { return TreadlingMode::of(d.settings()).liftplanFlag(); },
      .run = [](C &c) { c.designer.switchLiftplan(); }}},

    {Id::Profile,
     P::View,
     QT_TRANSLATE_NOOP("CommandTable", "Profiel"),
     QT_TRANSLATE_NOOP("CommandTable", "Toont het profiel dat bij het patroon bewaard is, in "
                                       "dezelfde roosters, of weer het patroon"),
     {.enabled = [](Patroonvormer &d) { return d.profileKept(); },
      .checked = [](Patroonvormer &d) { return d.profileShown(); },
      .run = [](C &c) { c.designer.switchProfile(); }}},
    {Id::ChooseThreads,
     P::Threads,
     QT_TRANSLATE_NOOP("CommandTable", "Kies draden"),
     QT_TRANSLATE_NOOP("CommandTable", "Opent de draadkeuze: kleur en dikte van de twintig draden"),
     {.run = [](C &c) { c.window.kieskleur(); }}},
    {Id::WeavingAssistant,
     P::Weaving,
     QT_TRANSLATE_NOOP("CommandTable", "Weefhulp…"),
     QT_TRANSLATE_NOOP("CommandTable", "Wijst aan het getouw inslag na inslag aan welke trappers "
                                       "of schachten u neemt, en onthoudt "
                                       "waar u bent"),
     {.run = [](C &c) { openWeavingAssistant(c.window, c.designer); }}},
    {Id::WarpingPlan,
     P::Weaving,
     QT_TRANSLATE_NOOP("CommandTable", "Scheerbrief…"),
     QT_TRANSLATE_NOOP("CommandTable", "De kleurvolgorde van de ketting in groepen, met per draad "
                                       "het aantal draden en het garen"),
     {.run = [](C &c) { openWarpingPlan(c.window, c.designer); }}},
    {Id::SleyingPlan,
     P::Weaving,
     QT_TRANSLATE_NOOP("CommandTable", "Rietplan…"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Hoeveel draden per tand van het riet, bij de kettingdichtheid van de garenberekening"),
     {.run = [](C &c) { openSleyingPlan(c.window, c.designer); }}},
    {Id::TreadlingCard,
     P::Weaving,
     QT_TRANSLATE_NOOP("CommandTable", "Trapkaart…"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "De trapping of het liftplan in grote letters per herhaling, als PDF om bij het getouw op "
         "te hangen"),
     {.run = [](C &c) { makeTreadlingCard(c.designer); }}},
    {Id::YarnCalculation,
     P::Extra,
     QT_TRANSLATE_NOOP("CommandTable", "Garenberekening…"),
     QT_TRANSLATE_NOOP("CommandTable", "Berekent het garenverbruik per draad"),
     {.run = [](C &c) { c.window.openYarnCalculation(); }}},
    {Id::Language,
     P::Extra,
     QT_TRANSLATE_NOOP("CommandTable", "Taal"),
     QT_TRANSLATE_NOOP("CommandTable", "Kiest de taal van de vensters; u ziet haar meteen"),
     {.separatorBefore = true, .opens = P::LanguageMenu}},
    // Each language by its own name, which its readers find whatever the interface speaks.
    {Id::Dutch,
     P::LanguageMenu,
     QT_TRANSLATE_NOOP("CommandTable", "Nederlands"),
     QT_TRANSLATE_NOOP("CommandTable", "Zet de vensters in het Nederlands"),
     {.checked = [](Patroonvormer &) { return currentLanguage() != QStringLiteral("en"); },
      .run = [](C &) { chooseLanguage(QStringLiteral("nl")); }}},
    {Id::English,
     P::LanguageMenu,
     QT_TRANSLATE_NOOP("CommandTable", "English"),
     QT_TRANSLATE_NOOP("CommandTable", "Zet de vensters in het Engels"),
     {.checked = [](Patroonvormer &) { return currentLanguage() == QStringLiteral("en"); },
      .run = [](C &) { chooseLanguage(QStringLiteral("en")); }}},
    {Id::Help,
     P::Help,
     QT_TRANSLATE_NOOP("CommandTable", "help"),
     QT_TRANSLATE_NOOP("CommandTable", "Opent de hulp bij het programma"),
     {.keys = {.first = QKeyCombination(Qt::Key_F1)}, .run = [](C &) { HelpNed::open(); }}},
    {Id::About,
     P::Help,
     QT_TRANSLATE_NOOP("CommandTable", "over"),
     QT_TRANSLATE_NOOP("CommandTable", "Over dit programma"),
     {.run = [](C &) { OverNed::open(); }}},

    {Id::Insert,
     P::EditButtons,
     QT_TRANSLATE_NOOP("CommandTable", "Insert"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Voegt het blok onder de groene balk in vanaf het rode blokje; wat daar stond schuift op"),
     {.run = [](C &c) { c.designer.editIX(); }}},
    {Id::Replace,
     P::EditButtons,
     QT_TRANSLATE_NOOP("CommandTable", "Vervang"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Zet het blok onder de groene balk vanaf het rode blokje in de plaats van wat daar stond"),
     {.run = [](C &c) { c.designer.editVX(); }}},
    {Id::Restore,
     P::EditButtons,
     QT_TRANSLATE_NOOP("CommandTable", "Herstel"),
     QT_TRANSLATE_NOOP("CommandTable", "Maakt de laatste blokbewerking ongedaan"),
     {.run = [](C &c) { c.designer.editH(); }}},
    {Id::InsertMirrored,
     P::EditButtons,
     QT_TRANSLATE_NOOP("CommandTable", "Ins, Spiegel"),
     QT_TRANSLATE_NOOP("CommandTable", "Voegt het blok gespiegeld in vanaf het rode blokje"),
     {.run = [](C &c) { c.designer.editIS(); }}},
    {Id::ReplaceMirrored,
     P::EditButtons,
     QT_TRANSLATE_NOOP("CommandTable", "Verv, Spiegel"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "Zet het blok gespiegeld vanaf het rode blokje in de plaats van wat daar stond"),
     {.run = [](C &c) { c.designer.editVS(); }}},
    {Id::Delete,
     P::EditButtons,
     QT_TRANSLATE_NOOP("CommandTable", "WIS"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "Wist het blok onder de groene balk; wat erachter staat schuift aan"),
     {.run = [](C &c) { c.designer.editDEL(); }}},
    {Id::ApplySliders,
     P::SettingsBar,
     QT_TRANSLATE_NOOP("CommandTable", "       Ok        "),
     QT_TRANSLATE_NOOP("CommandTable", "Zet de schuiven in werking en tekent het patroon opnieuw"),
     {.run = [](C &c) { c.designer.kiesaantallen(); }}},
};

} // namespace

std::span<const MenuTitle> menuTitles() {
    return titles;
}

std::span<const Command> commandTable() {
    return table;
}

const Command &command(CommandId id) {
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [id](const Command &c) { return c.id == id; });
    Q_ASSERT(found != std::end(table));
    return *found;
}

QList<QKeySequence> commandKeys(const Command &command) {
    QList<QKeySequence> keys;
    if (command.how.keys.standard != QKeySequence::UnknownKey)
        keys << QKeySequence(command.how.keys.standard);
    for (const QKeyCombination key : {command.how.keys.first, command.how.keys.second})
        if (key.key() != Qt::Key_unknown) // what an unset combination holds
            keys << QKeySequence(key);
    return keys;
}

QString menuTitleText(const MenuTitle &menu) {
    return QCoreApplication::translate("CommandTable", menu.title);
}

QString commandText(const Command &command) {
    return QCoreApplication::translate("CommandTable", command.text);
}

QString commandToolTip(const Command &command) {
    const QString tip = QCoreApplication::translate("CommandTable", command.toolTip);
    QStringList keys;
    for (const QKeySequence &key : commandKeys(command))
        keys << key.toString(QKeySequence::NativeText);
    if (keys.isEmpty())
        return tip;
    //: What a command does, then its keys: "Bewaart het patroon (Ctrl+S)".
    return QCoreApplication::translate("CommandTable", "%1 (%2)")
        .arg(tip, keys.join(QCoreApplication::translate("CommandTable", " of ")));
}

bool commandEnabled(const Command &command, Patroonvormer &designer) {
    return !command.how.enabled || command.how.enabled(designer);
}

} // namespace zelk
