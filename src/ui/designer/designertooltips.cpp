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

} // namespace

QString designerToolTip(const QString &name) {
    const QString plain = name.trimmed();
    for (const ToolTip &tip : toolTips)
        if (plain == QString::fromUtf8(tip.name))
            return QString::fromUtf8(tip.text);
    return {};
}

void describeMenuEntries(QMenuBar &bar) {
    for (QAction *menuAction : bar.actions()) {
        QMenu *menu = menuAction->menu();
        if (!menu)
            continue;
        menu->setToolTipsVisible(true);
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            QString tip = designerToolTip(action->text());
            if (tip.isEmpty())
                continue;
            if (const QString keys = keysOf(*action); !keys.isEmpty())
                tip += QStringLiteral(" (%1)").arg(keys);
            action->setToolTip(tip);
        }
    }
}

} // namespace zelk
