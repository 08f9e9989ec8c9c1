#include "designertooltips.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace zelk {

namespace {

struct ToolTip {
    const char *name;
    const char *text;
};

const ToolTip toolTips[] = {
    {"Insert", "Voegt het blok onder de groene balk in vanaf het rode blokje; wat daar stond "
               "schuift op"},
    {"Vervang", "Zet het blok onder de groene balk vanaf het rode blokje in de plaats van wat "
                "daar stond"},
    {"Herstel", "Maakt de laatste blokbewerking ongedaan"},
    {"Ins, Spiegel", "Voegt het blok gespiegeld in vanaf het rode blokje"},
    {"Verv, Spiegel", "Zet het blok gespiegeld vanaf het rode blokje in de plaats van wat daar "
                      "stond"},
    {"WIS", "Wist het blok onder de groene balk; wat erachter staat schuift aan"},
    {"vakgrootte", "Grootte van de vakjes; geldt na \"Ok\". Ctrl met het muiswiel, Ctrl++ en "
                   "Ctrl+- veranderen de vakgrootte meteen"},
    {"aantal schachten", "Aantal schachten; geldt na \"Ok\""},
    {"aantal trappers", "Aantal trappers; geldt na \"Ok\""},
    {"aantal draden", "Aantal kettingdraden, te schuiven of te typen; geldt na \"Ok\""},
    {"aantal inslagen", "Aantal inslagen, te schuiven of te typen; geldt na \"Ok\""},
    {"Ok", "Zet de schuiven in werking en tekent het patroon opnieuw"},
    {"Nieuw", "Begint een nieuw, leeg patroon"},
    {"Open", "Opent een patroonfile (.kzpp) of een kleurpalet (.kzpk)"},
    {"Recent geopend", "Opent een van de laatst geopende bestanden"},
    {"Bewaar", "Bewaart het patroon onder zijn naam; zonder naam als \"Bewaar als\""},
    {"Bewaar als", "Bewaart het patroon, het kleurpalet of een plaatje van het patroonveld onder "
                   "een nieuwe naam"},
    {"print binding", "Schrijft de binding als RTF of als tekst, om af te drukken"},
    {"Liftplan als tekst…", "Schrijft per inslag de schachten die omhoog gaan, als tekst voor "
                            "een schaftmachine of tafelgetouw"},
    {"Afdrukken…", "Drukt het patroon af, na een voorbeeld van de bladen"},
    {"PDF maken…", "Bewaart de bladen van het patroon als PDF"},
    {"WIF importeren", "Leest een WIF bestand van een ander weefprogramma"},
    {"WIF exporteren", "Bewaart het patroon als WIF bestand, voor andere weefprogramma's en "
                       "getouwen"},
    {"Exit", "Sluit het programma, na een vraag"},
    {"Ongedaan maken", "Neemt de laatste stap terug"},
    {"Opnieuw", "Doet de teruggenomen stap opnieuw"},
    {"Knippen", "Kopieert de gekozen draden of inslagen naar het klembord en maakt ze leeg"},
    {"Kopiëren", "Kopieert de gekozen draden of inslagen naar het klembord, ook naar een ander "
                 "venster van +Zelk"},
    {"Plakken", "Zet de draden of inslagen van het klembord vanaf de gekozen draad of inslag in "
                "de plaats van wat daar stond"},
    {"Kleurvolgorde…", "Geeft de gekozen draden of inslagen, of de hele ketting, een "
                       "kleurvolgorde zoals 4×3 2×7"},
    {"Rechte inrijging", "Rijgt de gekozen draden, of alle draden, in op schacht 1, 2, 3, … en "
                         "weer vanaf 1"},
    {"Puntinrijging", "Rijgt de gekozen draden, of alle draden, heen en terug in: van schacht 1 "
                      "tot de laatste en terug tot 2"},
    {"Trappen zoals ingeregen", "Vult de trapping zoals de inrijging: elke inslag trapt de "
                                "trapper van de schacht van de draad die hij volgt"},
    {"Herhalen tot het einde", "Herhaalt de gekozen draden of inslagen tot de laatste draad of "
                               "inslag"},
    {"Opbinding", "Vult de opbinding met een binding, of spiegelt, keert om of verschuift haar"},
    {"Linnen", "Opbinding voor linnen: trapper 1 heft de oneven schachten, trapper 2 de even"},
    {"Keper 2/2", "Opbinding voor keper 2/2: elke trapper heft twee van elke vier schachten, een "
                  "schacht verder dan de vorige"},
    {"Keper 1/3", "Opbinding voor keper 1/3: elke trapper heft een van elke vier schachten, een "
                  "schacht verder dan de vorige"},
    {"Keper 3/1", "Opbinding voor keper 3/1: elke trapper heft drie van elke vier schachten, "
                  "een schacht verder dan de vorige"},
    {"Satijn", "Opbinding voor satijn: elke trapper heft één schacht, telkens een vast aantal "
               "schachten verder"},
    {"Spiegelen", "Zet de gebruikte trappers van de opbinding in omgekeerde volgorde"},
    {"Omkeren", "Maakt bij de gebruikte trappers van elke geheven schacht een neergaande, en "
                "omgekeerd"},
    {"Verschuiven", "Schuift de opbinding van elke trapper een schacht omhoog; wat op de "
                    "bovenste stond, komt onderaan"},
    {"Inrijging vast", "Tekenen in het weefsel houdt de inrijging zoals ze is en past alleen "
                       "opbinding en trapping aan"},
    {"Standaard", "Zet de schuiven in werking en toont inrijging, opbinding, trapping en "
                  "weefsel"},
    {"Zwart-Wit", "Toont de binding in zwart en wit, zonder kleuren of dikten"},
    {"Impressie", "Toont het weefsel met de dikten van de draden"},
    {"Achterzijde", "Toont de achterkant van het weefsel"},
    {"Flotteringen", "Markeert de flotteringen die langer zijn dan een grens die u opgeeft"},
    {"Inzoomen", "Grotere vakjes; het vakje onder de muis blijft staan"},
    {"Uitzoomen", "Kleinere vakjes; het vakje onder de muis blijft staan"},
    {"Liftplan", "Maakt van opbinding en trapping een liftplan (per inslag de schachten die "
                 "omhoog gaan), of zet het liftplan terug"},
    {"Kies draden", "Opent de draadkeuze: kleur en dikte van de twintig draden"},
    {"Garenberekening…", "Berekent het garenverbruik per draad"},
    {"help", "Opent de hulp bij het programma"},
    {"over", "Over dit programma"},
};

QString keysOf(const QAction &action) {
    QStringList keys;
    for (const QKeySequence &key : action.shortcuts())
        keys << key.toString(QKeySequence::NativeText);
    return keys.join(QStringLiteral(" of "));
}

void describeMenu(QMenu &menu) {
    menu.setToolTipsVisible(true);
    for (QAction *action : menu.actions()) {
        if (action->isSeparator())
            continue;
        if (QMenu *submenu = action->menu())
            describeMenu(*submenu);
        QString tip = designerToolTip(action->text());
        if (tip.isEmpty())
            continue;
        if (const QString keys = keysOf(*action); !keys.isEmpty())
            tip += QStringLiteral(" (%1)").arg(keys);
        action->setToolTip(tip);
    }
}

} // namespace

QString designerToolTip(const QString &name) {
    const QString plain = name.trimmed();
    for (const ToolTip &tip : toolTips)
        if (plain == QString::fromUtf8(tip.name))
            return QString::fromUtf8(tip.text);
    return {};
}

void describeMenuEntries(QMenuBar &bar) {
    for (QAction *menuAction : bar.actions())
        if (QMenu *menu = menuAction->menu())
            describeMenu(*menu);
}

} // namespace zelk
