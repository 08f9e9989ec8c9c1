#include "helptexts.h"

namespace zelk {

namespace {

// Each page starts right after the opening parenthesis and ends with one line end, which the
// accessor drops, so that the page's first and last lines stand where they are seen.
QString page(QString text) {
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

QString draadPage() {
    return page(QStringLiteral(R"(
        Draadkeuze
            Er zijn twintig draden te kiezen, elk met twee eigenschappen: kleur en
            dikte. U stelt ze in in het venster dat het menu "Kies draden", keuze
            "Kies draden", opent.

        Kleur:
            Links ligt het kleurenveld. Beweeg de muis erover: het vierkant rechts toont
            de aangewezen kleur. Een linkerklik bewaart die kleur; ze verschijnt dan
            boven het vierkant. Een linkerklik op een van de draadbalken geeft de
            bewaarde kleur aan de draad van die balk. Zo kleurt u ook de andere draden.
            Een andere reeks kleuren krijgt u door de helderheidsschuif boven het veld
            in te stellen en dat te bevestigen met de knop "Bevestig Helderheid"
            eronder. Een linkerklik in de goot van de schuif, links of rechts van het
            knopje, verschuift hem een stap.
            Bij stand 60 vallen rood, groen en blauw duidelijk op, bij 120 geel, cyaan
            en magenta. Naar het midden van het veld worden de kleuren minder zuiver; in
            het midden liggen de grijzen, van zwart via grijs naar wit naarmate de
            helderheid stijgt.
            Een kleur is ook te typen in het vak "Kleur:" onder het kleurenveld: # en
            zes tekens 0 tot 9 of A tot F, zoals #1A2B3C. Enter bewaart haar zoals een
            klik in het veld, en de draad die u het laatst op het palet koos krijgt haar
            meteen. Het vak toont de kleur van die draad.

        Dikte:
            Kies een dikte met een linkerklik op een van de zwarte lijnen helemaal
            rechts. Ze verschijnt dan als een liggende lijn onder het kleurvierkant. Een
            klik op het staande zwarte streepje naast een draadbalk geeft die draad deze
            dikte.

        Afsluiten:
            Sluit het venster als de keuzes gemaakt zijn, met de knop "Sluit Draadkeuze"
            of met de sluitknop rechtsboven in de titelbalk en "OK" op de vraag
            "draadkeuze sluiten?". Niet elke draad hoeft ingesteld te worden.
            Het venster mag open blijven. Kiest u dan opnieuw "Kies draden", dan komt
            het open venster naar voren; er komt geen tweede venster bij.
            De gekozen draden verschijnen in het ontwerpvenster na een klik op de rode
            knop "Ok".
)"));
}

QString filePage() {
    return page(QStringLiteral(R"(
        Files

        Nieuw
            Menu "File", keuze "Nieuw" (Ctrl+N), begint een nieuw ontwerp: het patroon,
            de draden en de instellingen zoals bij het starten van het programma.

        Recent geopend
            Menu "File", keuze "Recent geopend", noemt de laatste acht patroon-,
            draden- en WIF bestanden die geopend of bewaard zijn. Een klik opent het
            bestand opnieuw.

        Niet bewaarde wijzigingen
            Een sterretje in de titel betekent dat het ontwerp wijzigingen heeft die nog
            niet bewaard zijn. Voor "Nieuw", "Open", "Recent geopend", "WIF importeren"
            en het sluiten van het programma vraagt het programma dan: "Wijzigingen in
            ... bewaren?", met op de puntjes de projectnaam.
            "Bewaren" bewaart eerst (zonder bestand via "Bewaar als") en gaat alleen
            door als dat lukte; "Niet bewaren" gaat door zonder te bewaren; "Annuleren"
            doet niets. Een dradenfile uit "Recent geopend" komt bij het ontwerp dat er
            staat; daarvoor komt de vraag niet.

        Reservekopie
            Van een ontwerp met niet bewaarde wijzigingen houdt het programma een
            reservekopie bij, ongeveer twee seconden na elke verandering. Bewaren, of
            afsluiten zonder storing, ruimt die kopie op. Stopte het programma door een
            storing, dan biedt het bij de volgende start elk leesbaar ontwerp aan dat
            zo achterbleef, het nieuwste eerst. "Ja" op de vraag "... Terughalen?"
            haalt het terug, met zijn wijzigingen nog niet bewaard; "Nee" gooit het weg.

        Openen
            Menu "File", keuze "Open" (Ctrl+O). Er zijn twee soorten bestanden te
            openen.
            Patroonbestand, extensie ".kzpp":
                laadt het patroon met zijn draden en instellingen en toont het. Het
                patroon dat er stond maakt plaats voor het nieuwe; heeft het niet
                bewaarde wijzigingen, dan komt eerst de vraag "Wijzigingen in ...
                bewaren?" (zie "Niet bewaarde wijzigingen").
            Dradenfile, extensie ".kzpk":
                laadt de kleuren en dikten van de draden en de vier instellingen, en
                toont ze bij het patroon dat er staat. De draden die er stonden worden
                vervangen; "Ongedaan maken" in het menu "Bewerken" haalt ze terug.
            Een bestand dat niet klopt, wordt niet geladen: een melding noemt het
            bestand en de eerste foute regel, en het patroon blijft zoals het was.

        Bewaar als
            Menu "File", keuze "Bewaar als" (Ctrl+Shift+S). Er zijn vier soorten
            bewaren.
            Patroonbestand, ".kzpp":
                bewaart het patroon samen met zijn draden. De naam van het bestand wordt
                de projectnaam in de titel van het venster.
            Dradenfile, ".kzpk":
                bewaart de kleuren en dikten van de draden.
            Patroonplaatje, ".jpg":
                bewaart het hele patroonveld zoals het op dat moment getekend is, ook
                wat buiten het venster valt, in elk van de weergaven van de pagina
                "Weergave", precies zoals het patroonveld het toont.
            Patroonplaatje, ".png":
                hetzelfde, in duidelijk betere kwaliteit.
            Tikt u geen extensie, dan zet het venster die van het gekozen type erachter.
            Verder telt de extensie met kleine letters: een naam die niet eindigt op
            ".kzpp", ".jpg" of ".png" wordt als dradenfile bewaard. Zou een naam bij
            het type "patroonfiles" zo een dradenfile worden (bijvoorbeeld
            "sjaal.KZPP"), dan vraagt het programma eerst: "... wordt een kleurpalet,
            zonder inrijging, trapping en opbinding. Doorgaan?".
            Lukt het bewaren niet, dan zegt een melding dat, en blijft een bestaand
            bestand zoals het was.

        Bewaar
            Menu "File", keuze "Bewaar" (Ctrl+S). Is de naam van het patroonbestand
            (".kzpp") bekend, dan wordt het onder die naam bewaard; anders opent
            "Bewaar als". Na het bewaren van een plaatje of een binding vraagt "Bewaar"
            weer om een naam.
            Is het bestand intussen buiten +Zelk veranderd, bijvoorbeeld door een tweede
            +Zelk, dan vraagt het programma eerst: "Het bestand ... is intussen buiten
            +Zelk veranderd. Toch bewaren?". "Bewaren" schrijft er toch overheen,
            "Bewaar als…" kiest een andere naam en "Annuleren" bewaart niets.

        Print binding
            Menu "File", keuze "print binding": een afdrukbaar bestand van de binding.
            Er zijn twee bestandstypen, en beide moeten getoond worden in een letter met
            vaste breedte. Gekozen is Courier New; andere zijn bijvoorbeeld Andale Mono,
            Consolas, Lucida Console, Monaco en Luxi Mono.
            RTF, ".rtf":
                Eerst de gekozen draden, elk met zijn letter, zijn dikte in willekeurige
                eenheden, vijf kruisjes in de kleur van de draad (printer en scherm
                kunnen die kleur wat veranderen) en zijn waarden voor rood, groen en
                blauw (wit is 255,255,255, zwart 0,0,0), geordend als op het scherm.
                Dan de inrijging van de schering in liggende rijen: de telling van de
                draden, de schacht en de soort draad. Dan hoe de trappers aan de
                schachten gebonden zijn. Dan de inslagen in liggende rijen: de telling,
                de draadletter en de trapper die getrapt wordt ("+" voor meer trappers
                tegelijk, "-" voor geen; een lijst eronder noemt ze). Ten vijfde, als
                andere keuze dan het derde en vierde blok, staande rijen met de telling,
                de draadletter en elke schacht die voor die inslag opgetild wordt. Van
                een liftplan staat er in plaats van het derde tot vijfde blok per inslag
                welke schachten omhoog gaan.
                Veel tekstverwerkers lezen RTF, de eenvoudigste teksteditors niet. Het
                bestand is eerst af te drukken, te veranderen of aan te vullen, of in
                delen te kopiëren. Een plaatje van het patroon erbij (zie de bestanden
                ".jpg" en ".png") kan helpen. Een kopie vraagt een kolom van minstens
                19,5 cm breed en een letter met vaste breedte.
            TXT, ".txt" of elke andere naam:
                Zwart-witte tekst met een minimale opmaak, die de eenvoudigste
                teksteditors lezen en afdrukken. Het deel over de draden ontbreekt.
                Kies een letter met vaste breedte, zoals Courier New.

        Afdrukken en PDF maken
            Menu "File", keuze "Afdrukken…" (Ctrl+P): het patroon op papier, met
            inrijging, opbinding, trapping en weefbeeld, elke kettingdraad en elke
            inslag tot de laatst ingevoerde. De tekens in inrijging, opbinding en
            trapping zijn zwart; een strook langs de inrijging en een langs de trapping
            tonen de kleuren van de draden, en het weefbeeld is in kleur. Zo blijft ook
            een bijna witte inslag op papier te lezen. Eerst toont een voorbeeld de
            bladen; het papier is dat van de printer. Keuze "PDF maken…" bewaart
            dezelfde bladen als PDF op A4.
            Het eerste blad noemt het project, het bestand en de datum, de gebruikte
            draden (kleur, nummer, dikte en hoeveel kettingdraden en inslagen ze
            vullen) en het aantal hevels per schacht; een lege kettingdraad krijgt geen
            hevel. Een groot patroon loopt over meer bladen. Elk blad toont de
            inrijging en de trapping van zijn eigen deel, met een telling per tien, zo
            zijn de bladen naast elkaar te leggen.

        WIF importeren en WIF exporteren
            Menu "File". WIF (Weaving Information File, ".wif") is het bestand waarmee
            weefprogramma's en computergestuurde getouwen patronen uitwisselen.
            "WIF exporteren" bewaart inrijging, opbinding, trapping (ook als liftplan),
            de kleuren en dikten van de draden en de projectnaam als titel.
            "WIF importeren" leest een WIF bestand van een ander programma en vervangt
            het patroon, net als "Open". De projectnaam wordt de naam van het bestand
            zonder ".wif". Een liftplan wordt een trapper per combinatie van schachten;
            meer trappers tegelijk op een inslag blijven zo. De gebruikte kleuren
            worden draden 1 tot 20; de dikte wordt 1 tot 10, naar verhouding van de
            dikste draad.
            Meer dan 32 schachten of meer dan 32 trappers: er wordt niets ingelezen en
            een melding zegt waarom. Draden en inslagen na de 4000ste vallen weg, meer
            dan 20 draden worden samengevoegd; een melding zegt dat erna.
            Daarna schrijft "Bewaar" niet over het WIF bestand, maar vraagt om een naam.

        Bestandsvensters
            Elk venster om een bestand te openen of te bewaren begint in de map van het
            huidige bestand, anders in de map die het laatst gebruikt is, anders in uw
            map met documenten. Tikt u bij het bewaren een naam zonder extensie, dan
            zet het venster de extensie van het gekozen type erachter, ook bij "print
            binding", "PDF maken…" en "WIF exporteren".

        Opdrachtregel
            "zelk BESTAND" start het programma met een patroonbestand, dradenfile of WIF
            bestand geopend. Haalt het bij die start ook een ontwerp terug (zie
            "Reservekopie"), dan komt voor het bestand eerst de vraag "Wijzigingen in
            ... bewaren?"; "Annuleren" houdt het teruggehaalde ontwerp.
            "zelk --export UIT BESTAND" zet een patroon om, zonder venster en zonder
            vragen. BESTAND is een patroonbestand (".kzpp") of een WIF bestand (".wif");
            een dradenfile gaat hier niet. De extensie van UIT kiest wat er komt:
                ".kzpp" een patroonbestand, ".wif" een WIF bestand,
                ".png" of ".jpg" een plaatje van het hele patroon,
                ".pdf" de bladen van "PDF maken…",
                ".rtf" of ".txt" de binding van "print binding".
            Meldingen komen in het terminalvenster. Lukt het niet, dan zegt een melding
            waarom en blijft UIT zoals het was. "zelk --help" noemt alle keuzes.

        Exit
            Menu "File", keuze "Exit" (Ctrl+Q), of de sluitknop van het venster. Zijn er
            geen niet bewaarde wijzigingen, dan stopt het programma na "OK" op de vraag
            "programma sluiten?". Zijn die er wel, dan komt alleen de vraag "Wijzigingen
            in ... bewaren?" (zie "Niet bewaarde wijzigingen"). Er wordt niets vanzelf
            bewaard.
)"));
}

QString patroonPage() {
    return page(QStringLiteral(R"(
            Het patroon maken

            Kies eerst de draden (zie "Draad eigenschappen"). Stel dan met de schuiven
            "aantal schachten", "aantal trappers", "aantal draden" en "aantal inslagen"
            de aantallen in, en vul de opbinding (het rooster rechtsboven) in door LINKS
            te klikken op de vakjes. Elke klik zet een vakje aan of uit, zodat een fout
            vakje snel hersteld is. Al deze instellingen zijn later te veranderen, maar
            breng dan eerst de kettingdraden en inslagen die in gebruik zijn binnen de
            grenzen die daarna gelden. Kies vervolgens met "vakgrootte" de grootte van
            de vakjes, ook later te veranderen, en klik LINKS op de rode knop "Ok". De
            schuiven werken pas na "Ok" (of "Standaard" in het menu "Weergave"). Het
            aantal draden en het aantal inslagen zijn ook te typen: klik op het getal,
            typ het en druk op Enter. Een klik in de opbinding verandert het weefsel
            meteen, zonder "Ok".

            Kies de draad waarmee u werkt door LINKS te klikken op zijn balk in het
            dradenpalet rechts op het scherm; hij verschijnt dan onder het palet. Met
            de lege draad, LINKS boven de eerste balk van de linker kolom, haalt u
            draden weer weg.

            Maak het patroon door LINKS te klikken in de vakjes van de inrijging (het
            rooster linksboven) en van de trapvolgorde (het rooster onder de opbinding).
            Bedenkt u zich, of klikt u verkeerd, klik dan LINKS op het goede vakje. Met
            Ctrl ingedrukt zet een klik in de trapvolgorde er een trapper bij, of haalt
            hem weg: twee voeten op een inslag, die samen hun schachten heffen. Houd de
            LINKER knop ingedrukt en beweeg over de inrijging, de opbinding of de
            trapvolgorde: elk vakje waar de muis overheen gaat, wordt ingevuld alsof
            erop geklikt werd. Zo'n haal is één stap voor "Ongedaan maken".
            De statusbalk onder het patroonveld noemt wat onder de muis ligt: draad en
            schacht, inslag en trapper, schacht en trapper in de opbinding, in het
            weefsel welke draad boven ligt, en in het palet kleur en dikte van de draad.

            Past het patroon niet in het venster, dan schuift het weefsel (schuifbalken,
            muiswiel, met Shift opzij); inrijging, opbinding en trapvolgorde blijven in
            beeld en schuiven mee. Ctrl met het muiswiel, of "Inzoomen" (Ctrl++) en
            "Uitzoomen" (Ctrl+-) in het menu "Weergave", maakt de vakjes groter of
            kleiner; het vakje onder de muis blijft staan.

            Een andere weergave kiezen, of LINKS klikken op "Ok", geeft een helder beeld
            van het patroon. Voor ingewikkelder veranderingen: zie "Edit functies".
)"));
}

QString editPage() {
    return page(QStringLiteral(R"( Scrol voor de onderste tekst met het muis wieltje

        Elke bewerking begint met het selecteren van een aantal draden, van de schering
        of van de inslag. Daarna kiest u een doelpunt en voert u de bewerking uit. De
        laatste bewerking is direct daarna ongedaan te maken met "Herstel", en ook later
        nog met "Ongedaan maken" in het menu "Bewerken".

        selectie:
            Een linkerklik net boven het inrijgrooster (schering) of net rechts van het
            trapvolgorderooster (inslag) toont een groen blokje. Een tweede klik maakt
            er een groene balk van; twee keer op dezelfde plek klikken mag, het blokje
            telt dan als een korte balk. Een derde klik toont een rood blokje, het
            doelpunt. Dat mag niet binnen het groene gebied liggen: zo'n klik doet
            niets. Een selectie op de schering heft een selectie op de inslag op, en
            omgekeerd. Na een bewerking is de selectie verdwenen.

        Insert:
            De knop "Insert" kopieert het blok onder de groene balk en voegt het vanaf
            het rode blokje in. Wat daar stond schuift op.

        Insert en spiegel:
            De knop "Ins, Spiegel" kopieert het blok en voegt het gespiegeld (in
            omgekeerde volgorde) vanaf het rode blokje in.

        Vervang:
            De knop "Vervang" kopieert het blok en zet het vanaf het rode blokje in de
            plaats van wat daar stond.

        Vervang en spiegel:
            De knop "Verv, Spiegel" kopieert het blok en zet het gespiegeld vanaf het
            rode blokje in de plaats van wat daar stond.

        Herstel:
            De knop "Herstel" maakt de laatste bewerking ongedaan. Elke klik in het
            patroonveld, ook een selectieklik of het invullen van een vakje, maakt dat
            onmogelijk; "Ok", de weergaven en het bewaren niet. Elke bewerking behalve
            het herstellen zelf is te herstellen. Na zo'n klik neemt "Ongedaan maken",
            stap voor stap, de bewerking nog wel terug.

        Ongedaan maken en Opnieuw:
            Het menu "Bewerken" heeft "Ongedaan maken" (Ctrl+Z) en "Opnieuw"
            (Ctrl+Shift+Z of Ctrl+Y). Elke verandering van het ontwerp is een stap die
            zo terug te nemen is, ook lang daarna: een ingevuld vakje, een haal met
            ingedrukte knop over de vakjes, een bewerking, "Herstel", een vervangen
            draad, "Ok" en "Standaard", het zoomen, een kleur of dikte uit de draadkeuze
            en een geopend kleurpalet. Het menu noemt de stap die het ongedaan maakt of
            opnieuw doet. "Nieuw", een geopend patroon en "WIF importeren" beginnen een
            nieuwe reeks.

        WIS:
            De knop "WIS" wist het blok onder de groene balk; wat erachter staat schuift
            aan. Een rood blokje is niet nodig, en na maar één klik wist "WIS" die ene
            draad.

        Draad vervangen:
            Binnen het geselecteerde blok (groene balk) is de ene draad door een andere
            te vervangen. Maak de nieuwe draad de actieve draad, zodat hij in de balk
            onder het palet staat. Een RECHTS klik (of een klik met de middelste knop)
            op de te vervangen draad in het palet vervangt die draad dan door de actieve
            draad, in het hele blok onder de groene balk.
)"));
}

QString weergavePage() {
    return page(QStringLiteral(R"(
        Weergave van het patroon
            Het patroon is op vier manieren te tonen: kies in het menu "Weergave".
            Een klik in het patroonveld vult in elke weergave hetzelfde vakje in als in
            de standaardweergave. De weergave blijft daarbij staan en toont de
            verandering meteen, in haar eigen stijl.

        Standaard
            De gewone weergave, waarin het patroon opgebouwd wordt door de schering en
            de inslag in te vullen. Kleuren zijn te zien, dikten niet. De vakgrootte is
            in te stellen. Na "Ok", het zoomen, een bewerking en het openen van een
            bestand keert het programma terug naar deze weergave.

        Zwart-Wit
            Alle kettingdraden zwart en alle inslagdraden wit, zonder kleuren of dikten.
            De vakgrootte is in te stellen. Zo zijn de lengte van de flotteringen en de
            structuur van de binding goed te beoordelen.

        Impressie
            Een beeld van het weefsel zonder de roosters van inrijging, trapvolgorde en
            opbinding, met de dikten van de draden in hun ware verhoudingen. De
            vakgrootte is hier niet in te stellen.

        Achterzijde
            Als "Impressie", maar gezien van de achterkant van het weefsel.

        Flotteringen
            Daarnaast toont "Flotteringen" de zwart-witweergave met elke flottering
            die langer is dan een grens die u opgeeft: rood in de ketting, blauw in
            de inslag. Een melding noemt de langste kettingflottering en de langste
            inslagflottering met hun plaats. Over een lege draad of inslag loopt een
            flottering door; aan de rand van het getekende patroon houdt ze op.

        Garenberekening
            In het menu "Extra" berekent "Garenberekening…" het garenverbruik per
            draad uit kettinglengte, verlies, inweving, krimp, kettingdichtheid en
            inslagdichtheid. Het venster toont de formules; "Kopieer" zet de
            uitkomst als tekst op het klembord.
            Kiest u bij "Uitgaan van" de afgewerkte maat, dan typt u de afgewerkte
            lengte en breedte, de maat na het wassen. Het venster rekent terug naar de
            kettinglengte en het aantal kettingdraden, afgerond op hele draden, en
            noemt de breedte die dat geeft. "Aantal draden op … zetten" geeft het
            patroon dat aantal draden, als één stap die ongedaan te maken is; meer dan
            4000 of minder dan 2 draden kan niet.
            Typ per draad het garennummer in de tabel, in Nm (Nm 8 is 8 km per kg) of
            in meter per kg: het venster rekent dan ook het gewicht in gram. Het totaal
            telt alleen de draden met een garennummer en zegt "onvolledig" als er een
            ontbreekt. De garennummers blijven tot het programma sluit.

        Liftplan
            Voor een schaftmachine of een tafelgetouw maakt "Liftplan" (Ctrl+L) in het
            menu "Weergave" van opbinding en trapping een liftplan (ook schaftplan of
            hefplan genoemd): het rooster onder de opbinding krijgt een kolom per
            schacht, en een klik daarin zet die schacht voor die inslag omhoog of weer
            omlaag. De opbinding is dan de directe en blijft zo. Nog eens "Liftplan"
            maakt er weer opbinding en trapping van, met een trapper per combinatie van
            schachten. Heeft het getouw ("aantal trappers") daarvoor te weinig
            trappers, dan biedt +Zelk twee voeten op een inslag aan; lukt ook dat niet,
            dan blijft het liftplan. Het weefsel verandert nooit, en elke omzetting is
            met "Ongedaan maken" terug te nemen. "Liftplan als tekst…" in het menu
            "File" bewaart per inslag de schachten die omhoog gaan ("12: 1 3 4").
)"));
}

QString kopierenPage() {
    return page(QStringLiteral(R"(
        Kopiëren en kleurvolgorde
            "Knippen", "Kopiëren", "Plakken" en "Kleurvolgorde…" in het menu
            "Bewerken" werken op de draden of inslagen die in een strook gekozen zijn:
            boven de inrijging voor draden, rechts van de trapping voor inslagen.

        Kopiëren en plakken
            "Kopiëren" (Ctrl+C) zet de gekozen draden met hun schacht, of de gekozen
            inslagen met hun trappers, als tekst op het klembord. "Plakken" (Ctrl+V)
            zet ze in de plaats van de draden of inslagen vanaf het rode blokje, of
            zonder rood blokje vanaf de eerste gekozen draad of inslag. Wat voorbij
            de laatste draad of inslag van het patroon zou komen, valt weg. Zo gaan
            draden ook naar een ander venster van +Zelk, ook naar een dat later
            gestart is. "Knippen" (Ctrl+X) kopieert en maakt de gekozen draden of
            inslagen leeg; ze blijven op hun plaats staan ("WIS" schuift aan).
            Heeft het getouw te weinig schachten of trappers, of gaan inslagen van
            een liftplan naar een patroon met trappers of omgekeerd, dan weigert
            "Plakken" met een melding en verandert er niets.

        Het klembord
            De tekst op het klembord is ook zo te lezen en te typen:
                +Zelk draden              +Zelk inslagen
                draad 3 schacht 2         draad 4 trappers 2+5
                -                         draad 1 trappers geen
            Een "-" is een lege draad of inslag. Bij een liftplan begint de tekst
            met "+Zelk inslagen liftplan" en noemt elke inslag zijn "schachten".

        Kleurvolgorde
            "Kleurvolgorde…" vraagt een volgorde als 4×3 2×7: vier draden van draad 3,
            dan twee van draad 7. Die wordt herhaald tot het einde van de gekozen
            draden of inslagen, of van de hele ketting als er niets gekozen is.
            Tussen aantal en draad staat ×, x of X; tussen de groepen spaties of
            komma's. Een lege draad of inslag (draad 0) blijft leeg en telt niet mee.
)"));
}

QString regelsPage() {
    return page(QStringLiteral(R"(
        Vullen volgens een regel
            In het menu "Bewerken" vullen enkele opdrachten de inrijging, de trapping of
            de opbinding volgens een regel, op de draden of inslagen die in de strook
            boven de inrijging of rechts van de trapping gekozen zijn (een klik voor een
            draad, twee voor een blok), en anders op het hele patroon. Daarna is het
            blok gebruikt, zoals na een blokbewerking. "Ongedaan maken" neemt elke
            opdracht terug; past een regel niet, dan zegt een melding waarom.

        Inrijging
            "Rechte inrijging" rijgt de draden in op schacht 1, 2, 3, ... tot de laatste
            schacht en dan weer vanaf 1. "Puntinrijging" gaat heen en terug: van schacht
            1 tot de laatste en terug tot 2. Een lege draad krijgt de actieve draad,
            zoals bij een klik in de inrijging.

        Trappen zoals ingeregen
            Elke inslag trapt de trapper met het nummer van de schacht van de draad die
            hij volgt (in een liftplan heft hij die schacht): inslag 1 volgt draad 1,
            inslag 2 draad 2, tot de draden of de inslagen op zijn. Met een blok draden
            gekozen volgen de inslagen vanaf inslag 1 die draden; met een blok inslagen
            volgen die inslagen de draden vanaf draad 1. Lege draden worden niet geweven
            en dus overgeslagen; een lege inslag krijgt de actieve draad.

        Herhalen tot het einde
            Herhaalt het gekozen blok draden, met inrijging, kleur en dikte, tot de
            laatste draad, of het gekozen blok inslagen tot de laatste inslag.

        Opbinding
            "Linnen", "Keper 2/2", "Keper 1/3", "Keper 3/1" en "Satijn" vullen de
            opbinding voor het aantal schachten; de trappers daarna worden leeg. Linnen
            vraagt een even aantal schachten, een keper een veelvoud van 4, satijn 5 of
            meer maar niet 6; keper en satijn ook evenveel trappers als schachten.
            "Spiegelen" zet de gebruikte trappers in omgekeerde volgorde, "Omkeren" laat
            elke schacht van de gebruikte trappers dalen waar hij steeg en omgekeerd, en
            "Verschuiven" schuift de opbinding van elke trapper een schacht omhoog: de
            bovenste komt onderaan. Gebruikt zijn trapper 1 tot de laatste die een
            schacht heft of door een inslag getrapt wordt. Een liftplan houdt zijn
            directe opbinding.
)"));
}

QString tekenenPage() {
    return page(QStringLiteral(R"(
        Tekenen in het weefsel
            In de standaardweergave keert een klik in het weefsel dat kruispunt om:
            ligt de kettingdraad boven, dan daarna de inslag, en omgekeerd. +Zelk
            zoekt dan zelf de inrijging, opbinding en trapping die precies dit weefsel
            geven. Gelijke kettingdraden komen op een schacht, op volgorde van eerste
            gebruik: de eerste draad op schacht 1, de eerste die anders ligt op
            schacht 2, enzovoort. Gelijke inslagen krijgen zo een trapper, en de
            opbinding volgt daaruit. Een inslag waarin geen kettingdraad boven ligt,
            trapt geen trapper. Twee voeten op een inslag worden een trapper per
            inslag. In een liftplan heft elke inslag zijn eigen schachten.
            De kleuren blijven bij hun draden en inslagen. Een kruispunt zonder draad
            of zonder inslag krijgt eerst de actieve draad, met overal de inslag
            boven, en daarna de kettingdraad boven op het aangeklikte kruispunt.
            Zo is op een leeg patroon een weefsel te tekenen.
            Alleen de draden en inslagen die het patroonveld toont tellen mee. In de
            andere weergaven doet een klik in het weefsel niets.

        Slepen
            Wie met de linker knop ingedrukt sleept, geeft elk kruispunt dat de muis
            passeert wat het eerste kruispunt werd. Een klik en een sleep zijn elk
            een stap voor "Ongedaan maken".

        Te weinig schachten of trappers
            Vraagt het weefsel meer schachten of trappers dan het getouw heeft, dan
            zegt +Zelk hoeveel het er zou vragen, en verandert er niets. Tijdens het
            slepen wordt zo'n kruispunt stil overgeslagen.

        Inrijging vast
            Met "Inrijging vast" aan (menu "Bewerken") blijft de inrijging zoals ze
            is en past +Zelk alleen opbinding en trapping aan, of het liftplan. Een
            kruispunt dat die inrijging niet kan weven wordt geweigerd: de andere
            draden op dezelfde schacht liggen in die inslag nog anders. Sleep dan
            over alle draden van die schacht; het weefsel verandert zodra het weer
            te weven is. Een lege kettingdraad hangt op geen schacht en kan niet
            meeweven. De keuze blijft bewaard tot u haar weer uitzet.
)"));
}

QString indexPage() {
    return page(QStringLiteral(R"(   
                1 Draadeigenschappen
                    Kleur, Getypte kleur
                    Dikte
                2 File handling
                    Nieuw, Recent geopend
                    Niet bewaarde wijzigingen, Reservekopie
                    Openen
                        Project
                        Draadeigenschappen
                    Bewaren
                        Project
                        Draadeigenschappen
                        Afbeeldingen
                    Afdrukbaarbestand Patroon bindingen
                    Afdrukken en PDF maken
                    WIF importeren en exporteren
                    Bestandsvensters, Opdrachtregel
                    Exit
                3 Patronen maken
                    Instellingen
                    Actieve draad kiezen
                    Patroon maken
                    Slepen, Statusbalk, Zoomen
                4 Edit functies
                    Selecteren
                    Kopiëren, Spiegelen
                    Wissen, Herstel
                    Kleur aanpassen.
                    Ongedaan maken, Opnieuw
                5 Weergave mogelijkheden
                    Flotteringen, Garenberekening, Afgewerkte maat, Gewicht, Liftplan
                6 Kopiëren en kleurvolgorde
                    Kopiëren en plakken, Het klembord, Kleurvolgorde
                7 Vullen volgens een regel
                    Inrijging, Trappen zoals ingeregen
                    Herhalen tot het einde, Opbinding
                8 Tekenen in het weefsel
                    Slepen
                    Te weinig schachten of trappers
                    Inrijging vast
                9 Hulponderwerpen

        Kies links boven een onderwerp, in het menu "helpitems".
        Lange pagina's zijn te scrollen met het muiswieltje.
)"));
}

} // namespace

QString helpWindowTitle() {
    return QStringLiteral("+Zelk          hulp bij het programma");
}

QString aboutWindowTitle() {
    return QStringLiteral("+Zelk                over dit programma");
}

QString helpMenuTitle() {
    return QStringLiteral("helpitems");
}

QString helpMenuLabel(HelpPage page) {
    switch (page) {
    case HelpPage::draad:
        return QStringLiteral("Draad eigenschappen");
    case HelpPage::file:
        return QStringLiteral("File handling");
    case HelpPage::patroon:
        return QStringLiteral("Maak patroon");
    case HelpPage::edit:
        return QStringLiteral("Edit");
    case HelpPage::weergave:
        return QStringLiteral("Weergave");
    case HelpPage::kopieren:
        return QStringLiteral("Kopiëren en kleurvolgorde");
    case HelpPage::regels:
        return QStringLiteral("Vullen volgens een regel");
    case HelpPage::tekenen:
        return QStringLiteral("Tekenen in het weefsel");
    case HelpPage::index:
        return QStringLiteral("Hulpindex");
    }
    return {};
}

QString helpPageText(HelpPage page) {
    switch (page) {
    case HelpPage::draad:
        return draadPage();
    case HelpPage::file:
        return filePage();
    case HelpPage::patroon:
        return patroonPage();
    case HelpPage::edit:
        return editPage();
    case HelpPage::weergave:
        return weergavePage();
    case HelpPage::kopieren:
        return kopierenPage();
    case HelpPage::regels:
        return regelsPage();
    case HelpPage::tekenen:
        return tekenenPage();
    case HelpPage::index:
        return indexPage();
    }
    return {};
}

QString aboutText() {
    return page(QStringLiteral(R"(
    This program is distributed in the hope that it will be useful, but WITHOUT ANY
    WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A
    PARTICULAR PURPOSE.

    +Zelk is made by the +Zelk developers.
    Contact: the issue tracker of the +Zelk project, where its source code is kept.

    +Zelk is free software: you can redistribute it and/or modify it under the terms of
    the GNU General Public License as published by the Free Software Foundation, either
    version 3 of the License, or (at your option) any later version. The full text of
    the License is in the file LICENSE that comes with the program, and can also be read
    at https://www.gnu.org/licenses/gpl-3.0.html.

    You may run the program for any purpose.

    You may study how the program works and change it to your needs; its source code
    is available to you for that.

    You may pass on exact copies of the program's source code, free of charge or for a
    fee, provided you keep its copyright and license notices intact and give every
    recipient a copy of the License.

    You may pass on changed versions as well, marked as changed, as a whole under this
    same License.

    If you pass on the program in compiled form, you must also make its complete source
    code available under this License.

    You may not impose any further restrictions on the rights the License gives to
    those who receive the program from you.

    Made with C++, Qt 6 and CMake.
)"));
}

QString programVersion() {
    return QStringLiteral(ZELK_VERSION);
}

QString aboutVersionLine() {
    return QStringLiteral("versie %1").arg(programVersion());
}

} // namespace zelk
