<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl_NL">
<context>
    <name>CommandTable</name>
    <message>
        <source>File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Bewerken</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Weergave</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Kies draden</source>
        <translation>&amp;Choose threads</translation>
    </message>
    <message>
        <source>Weven</source>
        <translation>&amp;Weaving</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Het programma dat iets op het klembord heeft gezet, antwoordt niet. Er is niets geplakt.</source>
        <translation>The program that put something on the clipboard does not answer. Nothing has been pasted.</translation>
    </message>
    <message>
        <source>Nieuw</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Begint een nieuw, leeg patroon</source>
        <translation>Starts a new, empty draft</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Opent een patroonfile (.kzpp) of een kleurpalet (.kzpk)</source>
        <translation>Opens a pattern file (.kzpp) or a palette (.kzpk)</translation>
    </message>
    <message>
        <source>Recent geopend</source>
        <translation>Recently opened</translation>
    </message>
    <message>
        <source>Opent een van de laatst geopende bestanden</source>
        <translation>Opens one of the files opened last</translation>
    </message>
    <message>
        <source>Bewaar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Bewaart het patroon onder zijn naam; zonder naam als &quot;Bewaar als&quot;</source>
        <translation>Saves the draft under its name; without a name as &quot;Save as&quot;</translation>
    </message>
    <message>
        <source>Bewaar als</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Bewaart het patroon, het kleurpalet of een plaatje van het patroonveld onder een nieuwe naam</source>
        <translation>Saves the draft, the palette or a picture of the draft under a new name</translation>
    </message>
    <message>
        <source>print binding</source>
        <translation>print weave</translation>
    </message>
    <message>
        <source>Schrijft de binding als RTF of als tekst, om af te drukken</source>
        <translation>Writes the weave as RTF or as text, to print</translation>
    </message>
    <message>
        <source>Liftplan als tekst…</source>
        <translation>Liftplan as text…</translation>
    </message>
    <message>
        <source>Schrijft per inslag de schachten die omhoog gaan, als tekst voor een schaftmachine of tafelgetouw</source>
        <translation>Writes the shafts that rise on each pick, as text for a dobby or a table loom</translation>
    </message>
    <message>
        <source>Afdrukken…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Drukt het patroon af, na een voorbeeld van de bladen</source>
        <translation>Prints the draft, after a preview of the pages</translation>
    </message>
    <message>
        <source>PDF maken…</source>
        <translation>Make PDF…</translation>
    </message>
    <message>
        <source>Bewaart de bladen van het patroon als PDF</source>
        <translation>Saves the draft&apos;s pages as a PDF</translation>
    </message>
    <message>
        <source>WIF importeren</source>
        <translation>Import WIF</translation>
    </message>
    <message>
        <source>Leest een WIF bestand van een ander weefprogramma</source>
        <translation>Reads a WIF file from another weaving program</translation>
    </message>
    <message>
        <source>WIF exporteren</source>
        <translation>Export WIF</translation>
    </message>
    <message>
        <source>Bewaart het patroon als WIF bestand, voor andere weefprogramma&apos;s en getouwen</source>
        <translation>Saves the draft as a WIF file, for other weaving programs and looms</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Sluit het programma, na een vraag</source>
        <translation>Closes the program, after a question</translation>
    </message>
    <message>
        <source>Ongedaan maken</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Neemt de laatste stap terug</source>
        <translation>Takes back the last step</translation>
    </message>
    <message>
        <source>Opnieuw</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Doet de teruggenomen stap opnieuw</source>
        <translation>Does the step taken back again</translation>
    </message>
    <message>
        <source>Knippen</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kopieert de gekozen draden of inslagen naar het klembord en maakt ze leeg</source>
        <translation>Copies the chosen ends or picks to the clipboard and empties them</translation>
    </message>
    <message>
        <source>Kopiëren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopieert de gekozen draden of inslagen naar het klembord, ook naar een ander venster van +Zelk</source>
        <translation>Copies the chosen ends or picks to the clipboard, also for another window of +Zelk</translation>
    </message>
    <message>
        <source>Plakken</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Zet de draden of inslagen van het klembord vanaf de gekozen draad of inslag in de plaats van wat daar stond</source>
        <translation>Puts the ends or picks on the clipboard in place of what was there, from the chosen end or pick on</translation>
    </message>
    <message>
        <source>Keuze opheffen</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Heft de keuze van draden of inslagen op: de regels en bewerkingen gelden dan weer voor het hele patroon</source>
        <translation>Clears the choice of ends or picks: the rules and edits apply to the whole draft again</translation>
    </message>
    <message>
        <source>Rechte inrijging</source>
        <translation>Straight draw</translation>
    </message>
    <message>
        <source>Rijgt de gekozen draden, of alle draden, in op schacht 1, 2, 3, … en weer vanaf 1</source>
        <translation>Threads the chosen ends, or all ends, on shaft 1, 2, 3, … and again from 1</translation>
    </message>
    <message>
        <source>Puntinrijging</source>
        <translation>Point draw</translation>
    </message>
    <message>
        <source>Rijgt de gekozen draden, of alle draden, heen en terug in: van schacht 1 tot de laatste en terug tot 2</source>
        <translation>Threads the chosen ends, or all ends, up and back: from shaft 1 to the last and back to 2</translation>
    </message>
    <message>
        <source>Voortschrijdende inrijging</source>
        <translation>Advancing draw</translation>
    </message>
    <message>
        <source>Rijgt de gekozen draden, of alle draden, in lopen omhoog in, elke loop een vast aantal schachten verder: 1234 3456 5678 …</source>
        <translation>Threads the chosen ends, or all ends, in runs upward, each run a fixed number of shafts further on: 1234 3456 5678 …</translation>
    </message>
    <message>
        <source>Gebroken inrijging</source>
        <translation>Broken draw</translation>
    </message>
    <message>
        <source>Rijgt de gekozen draden, of alle draden, in voor gebroken keper: omhoog over alle schachten en dan gebroken terug, 1234 2143 op vier</source>
        <translation>Threads the chosen ends, or all ends, for broken twill: up over all shafts and then broken back, 1234 2143 on four</translation>
    </message>
    <message>
        <source>Rozenpad</source>
        <translation>Rosepath</translation>
    </message>
    <message>
        <source>Rijgt de gekozen draden, of alle draden, in als rozenpad: omhoog, omlaag en de laatste schacht, 1234 3214 op vier, zo ook op meer schachten</source>
        <translation>Threads the chosen ends, or all ends, as rosepath: up, down and the last shaft, 1234 3214 on four, and so on more shafts</translation>
    </message>
    <message>
        <source>Trappen zoals ingeregen</source>
        <translation>Tromp as writ</translation>
    </message>
    <message>
        <source>Vult de trapping zoals de inrijging: elke inslag trapt de trapper van de schacht van de draad die hij volgt, na de laatste draad weer vanaf draad 1, tot de laatste inslag</source>
        <translation>Fills the treadling as the threading: each pick takes the treadle of the shaft of the end it follows, after the last end again from end 1, up to the last pick</translation>
    </message>
    <message>
        <source>Herhalen tot het einde</source>
        <translation>Repeat to the end</translation>
    </message>
    <message>
        <source>Herhaalt de gekozen draden of inslagen tot de laatste draad of inslag</source>
        <translation>Repeats the chosen ends or picks up to the last end or pick</translation>
    </message>
    <message>
        <source>Kleurvolgorde…</source>
        <translation>Colour order…</translation>
    </message>
    <message>
        <source>Geeft de gekozen draden of inslagen, of de hele ketting, een kleurvolgorde zoals 4×3 2×7</source>
        <translation>Gives the chosen ends or picks, or the whole warp, a colour order such as 4×3 2×7</translation>
    </message>
    <message>
        <source>Blokvolgorde…</source>
        <translation>Block order…</translation>
    </message>
    <message>
        <source>Rijgt de gekozen draden, of de draden vanaf de eerste, in of trapt de gekozen inslagen in een blokvolgorde zoals A4 B2 C D C B2 A4</source>
        <translation>Threads the chosen ends, or the ends from the first on, or treadles the chosen picks in a block order such as A4 B2 C D C B2 A4</translation>
    </message>
    <message>
        <source>Opbinding</source>
        <translation>Tie-up</translation>
    </message>
    <message>
        <source>Vult de opbinding met een binding, of spiegelt, keert om of verschuift haar</source>
        <translation>Fills the tie-up with a weave, or mirrors, inverts or shifts it</translation>
    </message>
    <message>
        <source>Blokken vervangen…</source>
        <translation>Substitute blocks…</translation>
    </message>
    <message>
        <source>Leest het patroon als profiel (schachten zijn blokken, trappers bloktrappers) en vervangt elk blok door de eenheid van een structuur zoals zomer en winter of overshot</source>
        <translation>Reads the draft as a profile (shafts are blocks, treadles block treadles) and replaces each block by the unit of a structure such as summer and winter or overshot</translation>
    </message>
    <message>
        <source>Linnen</source>
        <translation>Tabby</translation>
    </message>
    <message>
        <source>Opbinding voor linnen: trapper 1 heft de oneven schachten, trapper 2 de even</source>
        <translation>Tie-up for tabby: treadle 1 lifts the odd shafts, treadle 2 the even ones</translation>
    </message>
    <message>
        <source>Keper 2/2</source>
        <translation>Twill 2/2</translation>
    </message>
    <message>
        <source>Opbinding voor keper 2/2: elke trapper heft twee van elke vier schachten, een schacht verder dan de vorige</source>
        <translation>Tie-up for 2/2 twill: each treadle lifts two of every four shafts, one shaft on from the one before</translation>
    </message>
    <message>
        <source>Keper 1/3</source>
        <translation>Twill 1/3</translation>
    </message>
    <message>
        <source>Opbinding voor keper 1/3: elke trapper heft een van elke vier schachten, een schacht verder dan de vorige</source>
        <translation>Tie-up for 1/3 twill: each treadle lifts one of every four shafts, one shaft on from the one before</translation>
    </message>
    <message>
        <source>Keper 3/1</source>
        <translation>Twill 3/1</translation>
    </message>
    <message>
        <source>Opbinding voor keper 3/1: elke trapper heft drie van elke vier schachten, een schacht verder dan de vorige</source>
        <translation>Tie-up for 3/1 twill: each treadle lifts three of every four shafts, one shaft on from the one before</translation>
    </message>
    <message>
        <source>Satijn</source>
        <translation>Satin</translation>
    </message>
    <message>
        <source>Opbinding voor satijn: elke trapper heft één schacht, telkens een vast aantal schachten verder</source>
        <translation>Tie-up for satin: each treadle lifts one shaft, each time a fixed number of shafts further on</translation>
    </message>
    <message>
        <source>Keper…</source>
        <translation>Twill…</translation>
    </message>
    <message>
        <source>Opbinding voor elke keper die u intypt, zoals 2/1, 3/3 of 2/2/1/3, met Z of S voor de richting</source>
        <translation>Tie-up for any twill you type, such as 2/1, 3/3 or 2/2/1/3, with Z or S for its direction</translation>
    </message>
    <message>
        <source>Spiegelen</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Zet de gebruikte trappers van de opbinding in omgekeerde volgorde</source>
        <translation>Puts the tie-up&apos;s treadles in use in reverse order</translation>
    </message>
    <message>
        <source>Omkeren</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Maakt bij de gebruikte trappers van elke geheven schacht een neergaande, en omgekeerd</source>
        <translation>On the treadles in use, makes every rising shaft a sinking one, and the other way round</translation>
    </message>
    <message>
        <source>Verschuiven</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Schuift de opbinding van elke trapper een schacht omhoog; wat op de bovenste stond, komt onderaan</source>
        <translation>Shifts each treadle&apos;s tie-up one shaft up; what was on the top shaft goes to the bottom</translation>
    </message>
    <message>
        <source>Wis opbinding</source>
        <translation>Clear tie-up</translation>
    </message>
    <message>
        <source>Maakt de opbinding leeg: geen trapper heft nog een schacht</source>
        <translation>Empties the tie-up: no treadle lifts a shaft any more</translation>
    </message>
    <message>
        <source>Inrijging vast</source>
        <translation>Fixed threading</translation>
    </message>
    <message>
        <source>Tekenen in het weefsel houdt de inrijging zoals ze is en past alleen opbinding en trapping aan</source>
        <translation>Drawing in the drawdown keeps the threading as it is and changes only tie-up and treadling</translation>
    </message>
    <message>
        <source>Opnieuw afleiden</source>
        <translation>Derive again</translation>
    </message>
    <message>
        <source>Leidt inrijging, opbinding en trapping opnieuw af uit het weefsel, met zo weinig schachten en trappers als het kan; met Inrijging vast alleen opbinding en trapping</source>
        <translation>Derives threading, tie-up and treadling again from the drawdown, with as few shafts and treadles as it can; with Threading fixed only tie-up and treadling</translation>
    </message>
    <message>
        <source>Standaard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Zet de schuiven in werking en toont inrijging, opbinding, trapping en weefsel</source>
        <translation>Applies the sliders and shows threading, tie-up, treadling and drawdown</translation>
    </message>
    <message>
        <source>Zwart-Wit</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>Toont de binding in zwart en wit, zonder kleuren of dikten</source>
        <translation>Shows the weave in black and white, without colours or thicknesses</translation>
    </message>
    <message>
        <source>Impressie</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Toont het weefsel met de dikten van de draden</source>
        <translation>Shows the cloth with the threads&apos; thicknesses</translation>
    </message>
    <message>
        <source>Achterzijde</source>
        <translation>Back side</translation>
    </message>
    <message>
        <source>Toont de achterkant van het weefsel</source>
        <translation>Shows the back of the cloth</translation>
    </message>
    <message>
        <source>Flotteringen</source>
        <translation>Floats</translation>
    </message>
    <message>
        <source>Markeert de flotteringen die langer zijn dan een grens die u opgeeft</source>
        <translation>Marks the floats longer than a limit you give</translation>
    </message>
    <message>
        <source>Zwarte tekens</source>
        <translation>Black marks</translation>
    </message>
    <message>
        <source>Tekent inrijging, opbinding en trapping in zwart, met de kleur van elke draad en inslag in een strook ernaast; ook witte en naturel garens blijven zo zichtbaar</source>
        <translation>Draws threading, tie-up and treadling in black, with the colour of each end and pick in a strip beside them; white and natural yarns stay visible that way</translation>
    </message>
    <message>
        <source>Inzoomen</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Grotere vakjes; het vakje onder de muis blijft staan</source>
        <translation>Larger cells; the cell under the mouse stays where it is</translation>
    </message>
    <message>
        <source>Uitzoomen</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Kleinere vakjes; het vakje onder de muis blijft staan</source>
        <translation>Smaller cells; the cell under the mouse stays where it is</translation>
    </message>
    <message>
        <source>Passend</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Kiest de grootste vakjes waarbij het hele patroon in het venster past; past het ook met de kleinste niet, dan die</source>
        <translation>Chooses the largest cells at which the whole draft fits in the window; if it does not fit even with the smallest, those</translation>
    </message>
    <message>
        <source>Liftplan</source>
        <translation>Liftplan</translation>
    </message>
    <message>
        <source>Maakt van opbinding en trapping een liftplan (per inslag de schachten die omhoog gaan), of zet het liftplan terug</source>
        <translation>Turns tie-up and treadling into a liftplan (the shafts that rise on each pick), or turns the liftplan back</translation>
    </message>
    <message>
        <source>Profiel</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Toont het profiel dat bij het patroon bewaard is, in dezelfde roosters, of weer het patroon</source>
        <translation>Shows the profile kept with the draft, in the same grids, or the draft again</translation>
    </message>
    <message>
        <source>Opent de draadkeuze: kleur en dikte van de twintig draden</source>
        <translation>Opens the thread chooser: colour and thickness of the twenty threads</translation>
    </message>
    <message>
        <source>Weefhulp…</source>
        <translation>Weaving assistant…</translation>
    </message>
    <message>
        <source>Wijst aan het getouw inslag na inslag aan welke trappers of schachten u neemt, en onthoudt waar u bent</source>
        <translation>At the loom, shows pick after pick which treadles or shafts you take, and remembers where you are</translation>
    </message>
    <message>
        <source>Scheerbrief…</source>
        <translation>Warping plan…</translation>
    </message>
    <message>
        <source>De kleurvolgorde van de ketting in groepen, met per draad het aantal draden en het garen</source>
        <translation>The warp&apos;s colour order in groups, with the number of ends and the yarn for each thread</translation>
    </message>
    <message>
        <source>Rietplan…</source>
        <translation>Sleying plan…</translation>
    </message>
    <message>
        <source>Hoeveel draden per tand van het riet, bij de kettingdichtheid van de garenberekening</source>
        <translation>How many ends in each dent of the reed, at the yarn calculation&apos;s sett</translation>
    </message>
    <message>
        <source>Trapkaart…</source>
        <translation>Treadling card…</translation>
    </message>
    <message>
        <source>De trapping of het liftplan in grote letters per herhaling, als PDF om bij het getouw op te hangen</source>
        <translation>The treadling or the liftplan in large print, repeat by repeat, as a PDF to hang at the loom</translation>
    </message>
    <message>
        <source>Garenberekening…</source>
        <translation>Yarn calculation…</translation>
    </message>
    <message>
        <source>Berekent het garenverbruik per draad</source>
        <translation>Calculates the yarn used for each thread</translation>
    </message>
    <message>
        <source>Taal</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Kiest de taal van de vensters; u ziet haar meteen</source>
        <translation>Chooses the language of the windows; you see it at once</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Zet de vensters in het Nederlands</source>
        <translation>Puts the windows in Dutch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Zet de vensters in het Engels</source>
        <translation>Puts the windows in English</translation>
    </message>
    <message>
        <source>help</source>
        <translation>help</translation>
    </message>
    <message>
        <source>Opent de hulp bij het programma</source>
        <translation>Opens the program&apos;s help</translation>
    </message>
    <message>
        <source>over</source>
        <translation>about</translation>
    </message>
    <message>
        <source>Over dit programma</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Voegt het blok onder de groene balk in vanaf het rode blokje; wat daar stond schuift op</source>
        <translation>Inserts the block under the green bar from the red mark on; what was there moves along</translation>
    </message>
    <message>
        <source>Vervang</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Zet het blok onder de groene balk vanaf het rode blokje in de plaats van wat daar stond</source>
        <translation>Puts the block under the green bar from the red mark on in place of what was there</translation>
    </message>
    <message>
        <source>Herstel</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Maakt de laatste blokbewerking ongedaan</source>
        <translation>Undoes the last block edit</translation>
    </message>
    <message>
        <source>Ins, Spiegel</source>
        <translation>Ins, Mirror</translation>
    </message>
    <message>
        <source>Voegt het blok gespiegeld in vanaf het rode blokje</source>
        <translation>Inserts the block mirrored from the red mark on</translation>
    </message>
    <message>
        <source>Verv, Spiegel</source>
        <translation>Repl, Mirror</translation>
    </message>
    <message>
        <source>Zet het blok gespiegeld vanaf het rode blokje in de plaats van wat daar stond</source>
        <translation>Puts the block mirrored from the red mark on in place of what was there</translation>
    </message>
    <message>
        <source>WIS</source>
        <translation>DELETE</translation>
    </message>
    <message>
        <source>Wist het blok onder de groene balk; wat erachter staat schuift aan</source>
        <translation>Deletes the block under the green bar; what follows closes up</translation>
    </message>
    <message>
        <source>       Ok        </source>
        <translation>       Ok        </translation>
    </message>
    <message>
        <source>Zet de schuiven in werking en tekent het patroon opnieuw</source>
        <translation>Applies the sliders and draws the draft again</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>What a command does, then its keys: &quot;Bewaart het patroon (Ctrl+S)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source> of </source>
        <translation> or </translation>
    </message>
</context>
<context>
    <name>DraftPrinting</name>
    <message>
        <source>+Zelk   afdrukvoorbeeld</source>
        <translation>+Zelk   print preview</translation>
    </message>
    <message>
        <source>Het patroon wordt op de bladzijden gezet…</source>
        <translation>The draft is being laid out on the pages…</translation>
    </message>
    <message>
        <source>Het patroon &quot;%1&quot; kon niet afgedrukt worden op &quot;%2&quot;.</source>
        <translation>The draft &quot;%1&quot; could not be printed on &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>LoomCommands</name>
    <message>
        <source>Scheerbrief</source>
        <translation>Warping plan</translation>
    </message>
    <message>
        <source>Rietplan</source>
        <translation>Sleying plan</translation>
    </message>
    <message>
        <source>+Zelk   Trapkaart</source>
        <translation>+Zelk   Treadling card</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bewaren</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Niet bewaren</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Bewaar als…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>één herhaling</source>
        <translation>one repeat</translation>
    </message>
    <message>
        <source>hele patroon</source>
        <translation>whole draft</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>+Zelk: ontwerp patronen voor een schaftgetouw met trappers.</source>
        <translation>+Zelk: design drafts for a shaft loom with treadles.</translation>
    </message>
    <message>
        <source> of </source>
        <translation> or </translation>
    </message>
    <message>
        <source>bestand</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Een %1 om te openen.</source>
        <translation>A %1 to open.</translation>
    </message>
    <message>
        <source>[bestand]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>Zet het bestand (%1) zonder venster om naar &lt;uit&gt;; de extensie van &lt;uit&gt; zegt wat er geschreven wordt: %2.</source>
        <translation>Converts the file (%1) without a window to &lt;out&gt;; the extension of &lt;out&gt; says what is written: %2.</translation>
    </message>
    <message>
        <source>uit</source>
        <translation>out</translation>
    </message>
    <message>
        <source>zelk: %1
Zie: zelk --help
</source>
        <translation>zelk: %1
See: zelk --help
</translation>
    </message>
    <message>
        <source>geef --export één keer: er wordt naar één bestand geschreven.</source>
        <translation>give --export once: one file is written.</translation>
    </message>
    <message>
        <source>geef bij --export één bestand om om te zetten.</source>
        <translation>give one file to convert with --export.</translation>
    </message>
    <message>
        <source>geef hoogstens één bestand om te openen.</source>
        <translation>give at most one file to open.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is niet geschreven.</source>
        <translation>&quot;%1&quot; has not been written.</translation>
    </message>
    <message>
        <source>zelk: &quot;%1&quot; is geen naam in de tekenset van het systeem; +Zelk kan een bestand met die naam niet openen of schrijven.
</source>
        <translation>zelk: &quot;%1&quot; is not a name in the system&apos;s character set; +Zelk cannot open or write a file of that name.
</translation>
    </message>
</context>
<context>
    <name>zelk::BlocksDialog</name>
    <message>
        <source>Blokken vervangen</source>
        <translation>Substitute blocks</translation>
    </message>
    <message>
        <source>Tabby na elke patrooninslag</source>
        <translation>Tabby after each pattern pick</translation>
    </message>
    <message>
        <source>Eenheid trappen:</source>
        <translation>Treadle the unit:</translation>
    </message>
    <message>
        <source>Patrooninslag, draad:</source>
        <translation>Pattern pick, thread:</translation>
    </message>
    <message>
        <source>Tabby-inslag, draad:</source>
        <translation>Tabby pick, thread:</translation>
    </message>
    <message>
        <source>Structuur:</source>
        <translation>Structure:</translation>
    </message>
    <message>
        <source>Eenheden per profieldraad:</source>
        <translation>Units per profile end:</translation>
    </message>
    <message>
        <source>Draden per profieldraad:</source>
        <translation>Ends per profile end:</translation>
    </message>
</context>
<context>
    <name>zelk::GarenberekeningWindow</name>
    <message>
        <source>Kettinglengte, te weven</source>
        <translation>Warp length, to weave</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Verlies, aanknopen en afval</source>
        <translation>Loom waste, tying on and waste</translation>
    </message>
    <message>
        <source>Inweving ketting</source>
        <translation>Take-up of the warp</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Krimp in de lengte</source>
        <translation>Shrinkage in length</translation>
    </message>
    <message>
        <source>Kettingdichtheid</source>
        <translation>Sett</translation>
    </message>
    <message>
        <source> draden per cm</source>
        <translation> ends per cm</translation>
    </message>
    <message>
        <source>Inslagdichtheid</source>
        <translation>Picks per cm</translation>
    </message>
    <message>
        <source> inslagen per cm</source>
        <translation> picks per cm</translation>
    </message>
    <message>
        <source>Inweving inslag</source>
        <translation>Take-up of the weft</translation>
    </message>
    <message>
        <source>Krimp in de breedte</source>
        <translation>Shrinkage in width</translation>
    </message>
    <message>
        <source>Inweving in de breedte</source>
        <translation>Draw-in</translation>
    </message>
    <message>
        <source>Inslagafval</source>
        <translation>Weft waste</translation>
    </message>
    <message>
        <source>Afgewerkte lengte</source>
        <translation>Finished length</translation>
    </message>
    <message>
        <source>Afgewerkte breedte</source>
        <translation>Finished width</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Garenberekening</source>
        <translation>Yarn calculation</translation>
    </message>
    <message>
        <source>Kopieer</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Zet de berekening als tekst op het klembord</source>
        <translation>Puts the calculation on the clipboard as text</translation>
    </message>
    <message>
        <source>Typ het garennummer per draad in de tabel.</source>
        <translation>Type the yarn count of each thread in the table.</translation>
    </message>
    <message>
        <source>Uitgaan van:</source>
        <translation>Start from:</translation>
    </message>
    <message>
        <source>kettinglengte</source>
        <translation>warp length</translation>
    </message>
    <message>
        <source>afgewerkte maat</source>
        <translation>finished size</translation>
    </message>
    <message>
        <source>De kettinglengte die u intypt</source>
        <translation>The warp length you type</translation>
    </message>
    <message>
        <source>De maat na het wassen; kettinglengte en aantal draden volgen eruit</source>
        <translation>The size after washing; warp length and number of ends follow from it</translation>
    </message>
    <message>
        <source>Zet het aantal draden van het patroon op dit aantal (ongedaan te maken)</source>
        <translation>Sets the draft&apos;s number of ends to this number (can be undone)</translation>
    </message>
    <message>
        <source>Garennummer in:</source>
        <translation>Yarn count in:</translation>
    </message>
    <message>
        <source>Nm (km per kg)</source>
        <translation>Nm (km per kg)</translation>
    </message>
    <message>
        <source>m per kg</source>
        <translation>m per kg</translation>
    </message>
    <message>
        <source>„%1” is geen garennummer; draad %2 houdt wat hij had.</source>
        <translation>&quot;%1&quot; is not a yarn count; thread %2 keeps what it had.</translation>
    </message>
    <message>
        <source>Breedte in het riet %1 cm (%2 kettingdraden), %3 inslagen over de kettinglengte: de %4 getekende inslagen steeds herhaald. Per kettingdraad %5 m, per inslag %6 m. Na krimp ongeveer %7 m × %8 cm.</source>
        <translation>Width in the reed %1 cm (%2 warp ends), %3 picks over the warp length: the %4 picks drawn, repeated. Each warp end %5 m, each pick %6 m. After shrinkage about %7 m × %8 cm.</translation>
    </message>
    <message>
        <source>Totaal</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Met deze krimp blijft er geen doek over.</source>
        <translation>With this shrinkage no cloth is left.</translation>
    </message>
    <message>
        <source>Voor %1 m × %2 cm na het wassen: kettinglengte %3 m en %4 kettingdraden (%5, afgerond op hele draden; afgewerkt dus %6 cm breed). Per kettingdraad %7 m met inweving en verlies.</source>
        <translation>For %1 m × %2 cm after washing: warp length %3 m and %4 warp ends (%5, rounded to whole ends; so %6 cm wide when finished). Each warp end %7 m with take-up and loom waste.</translation>
    </message>
    <message>
        <source> Dat is meer dan de %1 draden die een patroon kan hebben.</source>
        <translation> That is more than the %1 ends a draft can have.</translation>
    </message>
    <message>
        <source> Een patroon heeft minstens %1 draden.</source>
        <translation> A draft has at least %1 ends.</translation>
    </message>
    <message>
        <source> Het patroon heeft nu %1 draden</source>
        <translation> The draft now has %1 ends</translation>
    </message>
    <message>
        <source>, waarvan %1 leeg: lege draden tellen niet mee in de breedte, dus vul de inrijging aan.</source>
        <translation>, %1 of them empty: empty ends do not count in the width, so fill in the threading.</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Aantal draden op %1 zetten</source>
        <translation>Set the number of ends to %1</translation>
    </message>
</context>
<context>
    <name>zelk::KleurkiezerWindow</name>
    <message>
        <source>kleur voor draad %1</source>
        <translation>colour for thread %1</translation>
    </message>
    <message>
        <source>Kleur:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>   Bevestig Helderheid    </source>
        <translation>   Confirm brightness    </translation>
    </message>
    <message>
        <source>     Sluit Draadkeuze     </source>
        <translation>     Close thread chooser     </translation>
    </message>
    <message>
        <source>Typ een kleur als #RRGGBB en druk op Enter: die kleur wordt bewaard, en de draad die ernaast staat, de draad die u het laatst op het palet koos, krijgt hem meteen</source>
        <translation>Type a colour as #RRGGBB and press Enter: that colour is kept, and the thread beside it, the one you last chose on the palette, takes it at once</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Houdt de gekozen kleuren en dikten, als één stap die ongedaan te maken is</source>
        <translation>Keeps the colours and thicknesses chosen, as one step that can be undone</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zet de kleuren en dikten terug zoals ze waren bij het openen of de laatste &quot;Ok&quot;</source>
        <translation>Puts the colours and thicknesses back as they were at opening or at the last &quot;Ok&quot;</translation>
    </message>
</context>
<context>
    <name>zelk::LoomSheetWindow</name>
    <message>
        <source>opgemaakte tekst</source>
        <translation>formatted text</translation>
    </message>
    <message>
        <source>onopgemaakte tekst</source>
        <translation>plain text</translation>
    </message>
    <message>
        <source>+Zelk   %1</source>
        <extracomment>A loom sheet&apos;s window: &quot;+Zelk Scheerbrief&quot;.</extracomment>
        <translation>+Zelk   %1</translation>
    </message>
    <message>
        <source> tanden per 10 cm</source>
        <translation> dents per 10 cm</translation>
    </message>
    <message>
        <source>Riet</source>
        <translation>Reed</translation>
    </message>
    <message>
        <source>Bewaar als…</source>
        <translation>Save as…</translation>
    </message>
</context>
<context>
    <name>zelk::PatroonvormerWindow</name>
    <message>
        <source>%1: %2</source>
        <extracomment>An undo or redo entry with the step it takes: &quot;Ongedaan maken: Inslagen kleuren&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>vakgrootte</source>
        <translation>cell size</translation>
    </message>
    <message>
        <source>Grootte van de vakjes; geldt na &quot;Ok&quot;. Ctrl met het muiswiel, Ctrl++ en Ctrl+- veranderen de vakgrootte meteen</source>
        <translation>Size of the cells; applies after &quot;Ok&quot;. Ctrl with the mouse wheel, Ctrl++ and Ctrl+- change the cell size at once</translation>
    </message>
    <message>
        <source>aantal schachten</source>
        <translation>shafts</translation>
    </message>
    <message>
        <source>Aantal schachten, te schuiven of te typen; geldt na &quot;Ok&quot;</source>
        <translation>Number of shafts, to slide or to type; applies after &quot;Ok&quot;</translation>
    </message>
    <message>
        <source>aantal trappers</source>
        <translation>treadles</translation>
    </message>
    <message>
        <source>Aantal trappers, te schuiven of te typen; geldt na &quot;Ok&quot;</source>
        <translation>Number of treadles, to slide or to type; applies after &quot;Ok&quot;</translation>
    </message>
    <message>
        <source>aantal draden</source>
        <translation>ends</translation>
    </message>
    <message>
        <source>Aantal kettingdraden, te schuiven of te typen; geldt na &quot;Ok&quot;</source>
        <translation>Number of warp ends, to slide or to type; applies after &quot;Ok&quot;</translation>
    </message>
    <message>
        <source>aantal inslagen</source>
        <translation>picks</translation>
    </message>
    <message>
        <source>Aantal inslagen, te schuiven of te typen; geldt na &quot;Ok&quot;</source>
        <translation>Number of picks, to slide or to type; applies after &quot;Ok&quot;</translation>
    </message>
</context>
<context>
    <name>zelk::WeefhulpWindow</name>
    <message>
        <source>Weefhulp</source>
        <translation>Weaving assistant</translation>
    </message>
    <message>
        <source>Ga naar inslag…</source>
        <translation>Go to pick…</translation>
    </message>
    <message>
        <source>eigen garen</source>
        <translation>own yarn</translation>
    </message>
    <message>
        <source>draad %1</source>
        <translation>thread %1</translation>
    </message>
    <message>
        <source>+Zelk   %1</source>
        <extracomment>The weaving assistant&apos;s window: &quot;+Zelk Weefhulp&quot;.</extracomment>
        <translation>+Zelk   %1</translation>
    </message>
    <message>
        <source>inslag 1</source>
        <translation>pick 1</translation>
    </message>
    <message>
        <source>Het patroon is veranderd sinds u hier het laatst weefde (%1). Verder weven bij die inslag?
Bij &quot;Nee&quot; begint u opnieuw bij de eerste inslag.</source>
        <translation>The draft has changed since you last wove here (%1). Go on weaving at that pick?
With &quot;No&quot; you start again at the first pick.</translation>
    </message>
    <message>
        <source> keer</source>
        <translation> times</translation>
    </message>
    <message>
        <source>heen en terug</source>
        <translation>back and forth</translation>
    </message>
    <message>
        <source>binding tussen de inslagen</source>
        <translation>tabby between the picks</translation>
    </message>
    <message>
        <source>Trapping weven</source>
        <translation>Weave the treadling</translation>
    </message>
    <message>
        <source>eerste</source>
        <translation>first</translation>
    </message>
    <message>
        <source>tweede</source>
        <translation>second</translation>
    </message>
    <message>
        <source>draad</source>
        <translation>thread</translation>
    </message>
    <message>
        <source>◀ Vorige</source>
        <translation>◀ Previous</translation>
    </message>
    <message>
        <source>Volgende ▶</source>
        <translation>Next ▶</translation>
    </message>
    <message>
        <source>Het patroon heeft geen inslagen met een draad.</source>
        <translation>The draft has no picks with a thread.</translation>
    </message>
    <message>
        <source>binding</source>
        <translation>tabby</translation>
    </message>
    <message>
        <source>rij %1 van het patroon</source>
        <translation>row %1 of the draft</translation>
    </message>
    <message>
        <source>laatste inslag</source>
        <translation>last pick</translation>
    </message>
    <message>
        <source>Daarna:
%1</source>
        <translation>Then:
%1</translation>
    </message>
    <message>
        <source>Let op: hierna wisselt de inslag naar %1</source>
        <translation>Note: after this the weft changes to %1</translation>
    </message>
    <message>
        <source>Naar inslag:</source>
        <translation>To pick:</translation>
    </message>
</context>
</TS>
