<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl_NL">
<context>
    <name>BlockCommand</name>
    <message>
        <source>profiel tonen</source>
        <translation>show profile</translation>
    </message>
    <message>
        <source>profiel verbergen</source>
        <translation>hide profile</translation>
    </message>
</context>
<context>
    <name>BlockOrder</name>
    <message>
        <source>Er is geen blokvolgorde getypt. Schrijf groepen als A4 B2 C: vier draden van blok A, twee van blok B, één van blok C.</source>
        <translation>No block order has been typed. Write groups such as A4 B2 C: four ends of block A, two of block B, one of block C.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is geen groep van een blokvolgorde: schrijf de letter van een blok en een aantal, zoals A4.</source>
        <translation>&quot;%1&quot; is not a group of a block order: write the letter of a block and a count, such as A4.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot; staat blok %2; het getouw heeft blokken A tot %3.</source>
        <translation>&quot;%1&quot; names block %2; the loom has blocks A to %3.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot; is het aantal 0; een groep telt minstens één draad.</source>
        <translation>In &quot;%1&quot; the count is 0; a group has at least one end.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot; is het aantal groter dan %2.</source>
        <translation>In &quot;%1&quot; the count is larger than %2.</translation>
    </message>
</context>
<context>
    <name>BlockOrderCommand</name>
    <message>
        <source>Blokvolgorde voor %1, als blok en aantal (bijvoorbeeld A4 B2 C D C B2 A4):</source>
        <translation>Block order for %1, as block and count (for example A4 B2 C D C B2 A4):</translation>
    </message>
    <message>
        <source>de draden vanaf de eerste</source>
        <translation>the ends from the first one</translation>
    </message>
    <message>
        <source>de gekozen draden</source>
        <translation>the chosen ends</translation>
    </message>
    <message>
        <source>de gekozen inslagen</source>
        <translation>the chosen picks</translation>
    </message>
    <message>
        <source>blokvolgorde %1</source>
        <translation>block order %1</translation>
    </message>
    <message>
        <source>Blokvolgorde</source>
        <translation>Block order</translation>
    </message>
</context>
<context>
    <name>BlockProfile</name>
    <message>
        <source>Het profiel heeft geen ingeregen draden: rijg elk blok in op zijn schacht (A op schacht 1, B op schacht 2, …).</source>
        <translation>The profile has no threaded ends: thread each block on its shaft (A on shaft 1, B on shaft 2, …).</translation>
    </message>
    <message>
        <source>Het profiel heeft geen inslagen: trap de bloktrappers in de volgorde waarin de blokken patroon weven.</source>
        <translation>The profile has no picks: treadle the block treadles in the order in which the blocks weave pattern.</translation>
    </message>
    <message>
        <source>Inslag %1 van het profiel trapt %2 trappers tegelijk; bij het vervangen weeft een inslag de blokken van één bloktrapper.</source>
        <translation>Pick %1 of the profile presses %2 treadles at once; in the substitution a pick weaves the blocks of one block treadle.</translation>
    </message>
</context>
<context>
    <name>BlockSubstitution</name>
    <message>
        <source>%1 met %2 blokken vraagt %3 schachten; het getouw heeft er ten hoogste %4.</source>
        <translation>%1 with %2 blocks needs %3 shafts; the loom has at most %4.</translation>
    </message>
    <message>
        <source>%1 met %2 bloktrappers vraagt %3 trappers; het getouw heeft er ten hoogste %4.</source>
        <translation>%1 with %2 block treadles needs %3 treadles; the loom has at most %4.</translation>
    </message>
    <message>
        <source>%1 maakt van dit profiel %2 draden; een patroon telt er ten hoogste %3.</source>
        <translation>%1 makes %2 ends of this profile; a draft has at most %3.</translation>
    </message>
    <message>
        <source>%1 maakt van dit profiel %2 inslagen; een patroon telt er ten hoogste %3.</source>
        <translation>%1 makes %2 picks of this profile; a draft has at most %3.</translation>
    </message>
    <message>
        <source>%1, %2 %3: %4 schachten, %5 trappers, %6 draden, %7 inslagen</source>
        <translation>%1, %2 %3: %4 shafts, %5 treadles, %6 ends, %7 picks</translation>
    </message>
    <message>
        <source>blok</source>
        <translation>block</translation>
    </message>
    <message>
        <source>blokken</source>
        <translation>blocks</translation>
    </message>
    <message>
        <source>%1 schachten</source>
        <translation>%1 shafts</translation>
    </message>
    <message>
        <source>%1 trappers</source>
        <translation>%1 treadles</translation>
    </message>
    <message>
        <source>; het getouw krijgt %1</source>
        <translation>; the loom gets %1</translation>
    </message>
    <message>
        <source> en </source>
        <translation> and </translation>
    </message>
    <message>
        <source>blokken vervangen: %1</source>
        <translation>substitute blocks: %1</translation>
    </message>
</context>
<context>
    <name>BlockWeave</name>
    <message>
        <source>Zomer en winter</source>
        <translation>Summer and winter</translation>
    </message>
    <message>
        <source>M&apos;s en O&apos;s</source>
        <translation>M&apos;s and O&apos;s</translation>
    </message>
    <message>
        <source>Huck</source>
        <translation>Huck</translation>
    </message>
    <message>
        <source>Bronson</source>
        <translation>Bronson</translation>
    </message>
    <message>
        <source>Gekeerde keper</source>
        <translation>Turned twill</translation>
    </message>
    <message>
        <source>Dubbelweefsel</source>
        <translation>Double weave</translation>
    </message>
    <message>
        <source>Overshot</source>
        <translation>Overshot</translation>
    </message>
    <message>
        <source>Crackle</source>
        <translation>Crackle</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Kies eerst draden in de strook boven de inrijging, of inslagen in de strook rechts van de trapping.</source>
        <translation>First choose ends in the strip above the threading, or picks in the strip to the right of the treadling.</translation>
    </message>
    <message>
        <source>Op het klembord staan draden. Kies eerst in de strook boven de inrijging de draad waar het plakken begint.</source>
        <translation>The clipboard holds ends. First choose, in the strip above the threading, the end where pasting starts.</translation>
    </message>
    <message>
        <source>Op het klembord staan inslagen. Kies eerst in de strook rechts van de trapping de inslag waar het plakken begint.</source>
        <translation>The clipboard holds picks. First choose, in the strip to the right of the treadling, the pick where pasting starts.</translation>
    </message>
    <message>
        <source>Op het klembord staan inslagen van een liftplan, die schachten heffen; dit patroon trapt met trappers. Er is niets geplakt.</source>
        <translation>The clipboard holds picks of a liftplan, which lift shafts; this draft uses treadles. Nothing has been pasted.</translation>
    </message>
    <message>
        <source>Op het klembord staan inslagen met trappers; dit patroon is een liftplan, dat schachten heft. Er is niets geplakt.</source>
        <translation>The clipboard holds picks with treadles; this draft is a liftplan, which lifts shafts. Nothing has been pasted.</translation>
    </message>
    <message>
        <source>De %1 op het klembord hebben %2 %3 nodig; het getouw heeft er %4. Er is niets geplakt.</source>
        <translation>The %1 on the clipboard need %2 %3; the loom has %4. Nothing has been pasted.</translation>
    </message>
    <message>
        <source>Draad %1 ligt voorbij de %2 draden van het patroon. Er is niets geplakt.</source>
        <translation>End %1 lies beyond the %2 ends of the draft. Nothing has been pasted.</translation>
    </message>
    <message>
        <source>Inslag %1 ligt voorbij de %2 inslagen van het patroon. Er is niets geplakt.</source>
        <translation>Pick %1 lies beyond the %2 picks of the draft. Nothing has been pasted.</translation>
    </message>
    <message>
        <source>Kleurvolgorde voor %1, als aantal × draad (bijvoorbeeld 4×3 2×7):</source>
        <translation>Colour order for %1, as count × thread (for example 4×3 2×7):</translation>
    </message>
    <message>
        <source>knippen</source>
        <translation>cut</translation>
    </message>
    <message>
        <source>draden</source>
        <translation>ends</translation>
    </message>
    <message>
        <source>inslagen</source>
        <translation>picks</translation>
    </message>
    <message>
        <source>schachten</source>
        <translation>shafts</translation>
    </message>
    <message>
        <source>plakken</source>
        <translation>paste</translation>
    </message>
    <message>
        <source>alle draden</source>
        <translation>all ends</translation>
    </message>
    <message>
        <source>de gekozen draden</source>
        <translation>the chosen ends</translation>
    </message>
    <message>
        <source>de gekozen inslagen</source>
        <translation>the chosen picks</translation>
    </message>
    <message>
        <source>kleurvolgorde %1</source>
        <translation>colour order %1</translation>
    </message>
    <message>
        <source>Kleurvolgorde</source>
        <translation>Colour order</translation>
    </message>
</context>
<context>
    <name>ClothDrawer</name>
    <message>
        <source> Er verandert niets.</source>
        <translation> Nothing changes.</translation>
    </message>
    <message>
        <source>draad %1 en nog %2 andere</source>
        <translation>end %1 and %2 others</translation>
    </message>
    <message>
        <source>draad %1 en %2</source>
        <translation>ends %1 and %2</translation>
    </message>
    <message>
        <source>draad %1</source>
        <translation>end %1</translation>
    </message>
    <message>
        <source>Dit weefsel vraagt %1 schachten en %2 trappers; het getouw heeft er %3 en %4.</source>
        <translation>This cloth needs %1 shafts and %2 treadles; the loom has %3 and %4.</translation>
    </message>
    <message>
        <source>Dit weefsel vraagt %1 schachten; het getouw heeft er %2.</source>
        <translation>This cloth needs %1 shafts; the loom has %2.</translation>
    </message>
    <message>
        <source>Dit weefsel vraagt %1 trappers; het getouw heeft er %2.</source>
        <translation>This cloth needs %1 treadles; the loom has %2.</translation>
    </message>
    <message>
        <source>Draad %1 hangt op geen schacht van het getouw; met Inrijging vast kan hij niet meeweven.</source>
        <translation>End %1 is on no shaft of the loom; with the threading fixed it cannot weave along.</translation>
    </message>
    <message>
        <source>Met Inrijging vast kan draad %1 in inslag %2 niet alleen omslaan: hij hangt op schacht %3 met %4, en %5 liggen.</source>
        <translation>With the threading fixed, end %1 cannot change alone in pick %2: it is on shaft %3 with %4, and %5 stay.</translation>
    </message>
    <message>
        <source>die blijft</source>
        <translation>which stays</translation>
    </message>
    <message>
        <source>die blijven</source>
        <translation>which stay</translation>
    </message>
    <message>
        <source>%1 schacht</source>
        <translation>%1 shaft</translation>
    </message>
    <message>
        <source>%1 schachten</source>
        <translation>%1 shafts</translation>
    </message>
    <message>
        <source>%1 schachten in plaats van %2</source>
        <translation>%1 shafts instead of %2</translation>
    </message>
    <message>
        <source>%1 trapper</source>
        <translation>%1 treadle</translation>
    </message>
    <message>
        <source>%1 trappers</source>
        <translation>%1 treadles</translation>
    </message>
    <message>
        <source>%1 trappers in plaats van %2</source>
        <translation>%1 treadles instead of %2</translation>
    </message>
    <message>
        <source>Dit weefsel vraagt %1 meer dan het getouw heeft: %2. Het getouw %1 erbij geven en tekenen? Dat is één stap, die Ongedaan maken terugneemt.</source>
        <translation>This cloth needs %1 more than the loom has: %2. Give the loom %1 more and draw? That is one step, which Undo takes back.</translation>
    </message>
    <message>
        <source> en </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Weefsel tekenen</source>
        <translation>Draw cloth</translation>
    </message>
    <message>
        <source>weefsel tekenen</source>
        <translation>draw cloth</translation>
    </message>
    <message>
        <source>Op deze kruising ligt geen draad, en de actieve draad is leeg: kies eerst een draad.</source>
        <translation>No end lies at this crossing, and the active thread is empty: choose a thread first.</translation>
    </message>
    <message>
        <source>Draad %1 is niet ingeregen; met Inrijging vast kan hij niet meeweven.</source>
        <translation>End %1 is not threaded; with the threading fixed it cannot weave along.</translation>
    </message>
    <message>
        <source>opnieuw afleiden</source>
        <translation>derive again</translation>
    </message>
</context>
<context>
    <name>ColourOrder</name>
    <message>
        <source>Er is geen kleurvolgorde getypt. Schrijf groepen als 4×3 2×7: vier draden van draad 3, dan twee van draad 7.</source>
        <translation>No colour order has been typed. Write groups such as 4×3 2×7: four ends of thread 3, then two of thread 7.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot; ontbreekt het aantal vóór ×.</source>
        <translation>In &quot;%1&quot; the count before × is missing.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot; ontbreekt het draadnummer na ×.</source>
        <translation>In &quot;%1&quot; the thread number after × is missing.</translation>
    </message>
    <message>
        <source>Na het aantal in &quot;%1&quot; horen × en een draadnummer, zoals in 4×3.</source>
        <translation>After the count in &quot;%1&quot; come × and a thread number, as in 4×3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is geen groep van een kleurvolgorde: schrijf aantal × draad, zoals 4×3.</source>
        <translation>&quot;%1&quot; is not a group of a colour order: write count × thread, such as 4×3.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot; is het aantal 0; een groep telt minstens één draad.</source>
        <translation>In &quot;%1&quot; the count is 0; a group has at least one end.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot; is het aantal groter dan %2.</source>
        <translation>In &quot;%1&quot; the count is larger than %2.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot; staat draad %2; de draden zijn genummerd van 1 tot %3.</source>
        <translation>&quot;%1&quot; names thread %2; the threads are numbered from 1 to %3.</translation>
    </message>
</context>
<context>
    <name>DraftClipboard</name>
    <message>
        <source>Op het klembord staan geen draden of inslagen van +Zelk.</source>
        <translation>The clipboard holds no ends or picks from +Zelk.</translation>
    </message>
    <message>
        <source>Regel %1 op het klembord is geen %2 van +Zelk: &quot;%3&quot;. Er is niets geplakt.</source>
        <translation>Line %1 on the clipboard is no %2 from +Zelk: &quot;%3&quot;. Nothing has been pasted.</translation>
    </message>
    <message>
        <source>Regel %1 op het klembord noemt draad %2; de draden zijn genummerd van 1 tot %3. Er is niets geplakt.</source>
        <translation>Line %1 on the clipboard names thread %2; the threads are numbered from 1 to %3. Nothing has been pasted.</translation>
    </message>
    <message>
        <source>Regel %1 op het klembord noemt %2 %3; een getouw heeft er hoogstens %4. Er is niets geplakt.</source>
        <translation>Line %1 on the clipboard names %2 %3; a loom has at most %4. Nothing has been pasted.</translation>
    </message>
    <message>
        <source>Op het klembord staan meer dan %1 draden of inslagen. Er is niets geplakt.</source>
        <translation>The clipboard holds more than %1 ends or picks. Nothing has been pasted.</translation>
    </message>
    <message>
        <source>draad</source>
        <translation>end</translation>
    </message>
    <message>
        <source>inslag</source>
        <translation>pick</translation>
    </message>
    <message>
        <source>schacht</source>
        <translation>shaft</translation>
    </message>
</context>
<context>
    <name>DraftExport</name>
    <message>
        <source>Het bestand &quot;%1&quot; is niet omgezet: +Zelk zet %2 om.</source>
        <translation>The file &quot;%1&quot; has not been converted: +Zelk converts %2.</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; is niet omgezet: %2 (%3) is geen heel ontwerp. Open het in +Zelk bij een patroon.</source>
        <translation>The file &quot;%1&quot; has not been converted: %2 (%3) is not a whole design. Open it in +Zelk with a draft.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is niet geschreven: het is het bestand dat wordt omgezet (&quot;%2&quot;). Kies een andere naam om naar te schrijven.</source>
        <translation>&quot;%1&quot; has not been written: it is the file being converted (&quot;%2&quot;). Choose another name to write to.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is niet geschreven: +Zelk schrijft %2.</source>
        <translation>&quot;%1&quot; has not been written: +Zelk writes %2.</translation>
    </message>
    <message>
        <source> en </source>
        <translation> and </translation>
    </message>
    <message>
        <source> of </source>
        <translation> or </translation>
    </message>
</context>
<context>
    <name>DraftFileReader</name>
    <message>
        <source>Het bestand &quot;%1&quot; is niet geopend: %2</source>
        <translation>The file &quot;%1&quot; has not been opened: %2</translation>
    </message>
    <message>
        <source>regel %1 ontbreekt; het bestand is te kort.</source>
        <translation>line %1 is missing; the file is too short.</translation>
    </message>
    <message>
        <source>regel %1 (&quot;%2&quot;) is geen geheel getal.</source>
        <translation>line %1 (&quot;%2&quot;) is not a whole number.</translation>
    </message>
    <message>
        <source>regel %1: %2 %3 ligt niet tussen %4 en %5.</source>
        <translation>line %1: %2 %3 is not between %4 and %5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; en een getal</source>
        <translation>&quot;%1&quot; and a number</translation>
    </message>
    <message>
        <source>regel %1 (&quot;%2&quot;) begint niet met &quot;%3&quot;.</source>
        <translation>line %1 (&quot;%2&quot;) does not begin with &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>regel %1 (&quot;%2&quot;): trappers horen als &quot;2+5&quot; of als &quot;-&quot; geschreven te zijn.</source>
        <translation>line %1 (&quot;%2&quot;): treadles must be written as &quot;2+5&quot; or as &quot;-&quot;.</translation>
    </message>
    <message>
        <source>trapper</source>
        <translation>treadle</translation>
    </message>
    <message>
        <source>regel %1 (&quot;%2&quot;) is geen kleur: &quot;#&quot; en zes hexadecimale cijfers.</source>
        <translation>line %1 (&quot;%2&quot;) is not a colour: &quot;#&quot; and six hexadecimal digits.</translation>
    </message>
    <message>
        <source>regel %1 (&quot;%2&quot;) hoort %3 te bevatten.</source>
        <translation>line %1 (&quot;%2&quot;) should hold %3.</translation>
    </message>
    <message>
        <source>draaddikte</source>
        <translation>thread thickness</translation>
    </message>
    <message>
        <source>aantal schachten</source>
        <translation>number of shafts</translation>
    </message>
    <message>
        <source>aantal trappers</source>
        <translation>number of treadles</translation>
    </message>
    <message>
        <source>aantal draden</source>
        <translation>number of ends</translation>
    </message>
    <message>
        <source>vakgrootte</source>
        <translation>cell size</translation>
    </message>
    <message>
        <source>draadnummer</source>
        <translation>thread number</translation>
    </message>
    <message>
        <source>schacht</source>
        <translation>shaft</translation>
    </message>
    <message>
        <source>aantal posities</source>
        <translation>number of positions</translation>
    </message>
    <message>
        <source>een draadnummer en een schacht</source>
        <translation>a thread number and a shaft</translation>
    </message>
    <message>
        <source>aantal plaatsen</source>
        <translation>number of places</translation>
    </message>
    <message>
        <source>een draadnummer en trappers</source>
        <translation>a thread number and treadles</translation>
    </message>
    <message>
        <source>aantal rijen</source>
        <translation>number of rows</translation>
    </message>
    <message>
        <source>trappers als &quot;2+5&quot; of &quot;-&quot;</source>
        <translation>treadles as &quot;2+5&quot; or &quot;-&quot;</translation>
    </message>
    <message>
        <source>regel %1 (&quot;%2&quot;) noemt geen structuur om blokken mee te vervangen.</source>
        <translation>line %1 (&quot;%2&quot;) names no structure to substitute blocks with.</translation>
    </message>
    <message>
        <source>&quot;eenheid&quot; en xyyx of xyxy</source>
        <translation>&quot;eenheid&quot; and xyyx or xyxy</translation>
    </message>
    <message>
        <source>regel %1 (&quot;%2&quot;) hoort &quot;eenheid xyyx&quot; of &quot;eenheid xyxy&quot; te zijn.</source>
        <translation>line %1 (&quot;%2&quot;) should be &quot;eenheid xyyx&quot; or &quot;eenheid xyxy&quot;.</translation>
    </message>
    <message>
        <source>tabby</source>
        <translation>tabby</translation>
    </message>
    <message>
        <source>loop</source>
        <translation>run</translation>
    </message>
    <message>
        <source>aantal inslagen</source>
        <translation>number of picks</translation>
    </message>
    <message>
        <source>aantal regels</source>
        <translation>number of lines</translation>
    </message>
    <message>
        <source>regel %1 (&quot;%2&quot;) hoort &quot;%3&quot; te zijn, de laatste regel.</source>
        <translation>line %1 (&quot;%2&quot;) should be &quot;%3&quot;, the last line.</translation>
    </message>
    <message>
        <source>regel 4: het bestand zou %1 regels tellen, maar &quot;%2&quot; staat op regel %3.</source>
        <translation>line 4: the file would count %1 lines, but &quot;%2&quot; is on line %3.</translation>
    </message>
    <message>
        <source>regel %1 (&quot;%2&quot;) staat na &quot;%3&quot;, de laatste regel.</source>
        <translation>line %1 (&quot;%2&quot;) comes after &quot;%3&quot;, the last line.</translation>
    </message>
    <message>
        <source>het is te groot voor een patroonfile of kleurpalet.</source>
        <translation>it is too large for a pattern file or colour palette.</translation>
    </message>
    <message>
        <source>het is leeg.</source>
        <translation>it is empty.</translation>
    </message>
    <message>
        <source>regel 3 (&quot;%1&quot;) is geen &quot;KZPP&quot; of &quot;KZPK&quot;; dit is geen patroonfile of kleurpalet.</source>
        <translation>line 3 (&quot;%1&quot;) is not &quot;KZPP&quot; or &quot;KZPK&quot;; this is not a pattern file or colour palette.</translation>
    </message>
    <message>
        <source>regel 2: een kleurpalet heeft altijd &quot;versie 1.0&quot;, niet &quot;versie 2.0&quot;.</source>
        <translation>line 2: a colour palette always has &quot;versie 1.0&quot;, not &quot;versie 2.0&quot;.</translation>
    </message>
    <message>
        <source>regel 2 (&quot;%1&quot;) is geen &quot;versie 1.0&quot; of &quot;versie 2.0&quot;; deze versie van het bestand kan +Zelk niet lezen.</source>
        <translation>line 2 (&quot;%1&quot;) is not &quot;versie 1.0&quot; or &quot;versie 2.0&quot;; +Zelk cannot read this version of the file.</translation>
    </message>
</context>
<context>
    <name>DraftFileWriter</name>
    <message>
        <source>Het patroon</source>
        <translation>The draft</translation>
    </message>
    <message>
        <source>Het kleurpalet</source>
        <translation>The colour palette</translation>
    </message>
</context>
<context>
    <name>DraftFiles</name>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>programma sluiten?</source>
        <translation>quit the program?</translation>
    </message>
    <message>
        <source>+Zelk   kies file</source>
        <translation>+Zelk   choose file</translation>
    </message>
    <message>
        <source>+Zelk   filekeuze</source>
        <translation>+Zelk   file choice</translation>
    </message>
    <message>
        <source>+Zelk kies file</source>
        <translation>+Zelk choose file</translation>
    </message>
    <message>
        <source>+Zelk   print binding naar rtf file</source>
        <translation>+Zelk   print binding to rtf file</translation>
    </message>
    <message>
        <source>+Zelk   liftplan als tekst</source>
        <translation>+Zelk   liftplan as text</translation>
    </message>
    <message>
        <source>Wijzigingen in %1 bewaren?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>Het bestand %1 is intussen buiten +Zelk veranderd. Toch bewaren?</source>
        <translation>The file %1 has been changed outside +Zelk in the meantime. Save anyway?</translation>
    </message>
    <message>
        <source>Het bestand %1 is intussen buiten +Zelk verwijderd. Toch bewaren?</source>
        <translation>The file %1 has been deleted outside +Zelk in the meantime. Save anyway?</translation>
    </message>
    <message>
        <source>%1 wordt een kleurpalet, zonder inrijging, trapping en opbinding. Doorgaan?</source>
        <translation>%1 becomes a colour palette, without threading, treadling and tie-up. Continue?</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; is niet geopend: +Zelk leest alleen namen die precies op %2 of %3 eindigen, in kleine letters. Het ontwerp is niet veranderd.</source>
        <translation>The file &quot;%1&quot; has not been opened: +Zelk only reads names that end exactly in %2 or %3, in lower case. The design has not changed.</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; is niet geopend: +Zelk opent %2. Het ontwerp is niet veranderd.</source>
        <translation>The file &quot;%1&quot; has not been opened: +Zelk opens %2. The design has not changed.</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; bestaat niet meer. Het is uit de lijst van recent geopende bestanden gehaald.</source>
        <translation>The file &quot;%1&quot; no longer exists. It has been taken off the list of recently opened files.</translation>
    </message>
    <message>
        <source>+Zelk   vakgrootte voor het plaatje</source>
        <translation>+Zelk   cell size for the picture</translation>
    </message>
    <message>
        <source>Het plaatje &quot;%1&quot; is te groot: %2, %3. Met een kleinere vakgrootte voor het plaatje (hoogstens %4) past het; de vakgrootte van het patroon blijft %5. Een PDF (.pdf) bevat het hele patroon.</source>
        <translation>The picture &quot;%1&quot; is too large: %2, %3. With a smaller cell size for the picture (at most %4) it fits; the draft&apos;s cell size stays %5. A PDF (.pdf) holds the whole draft.</translation>
    </message>
    <message>
        <source>+Zelk   WIF importeren</source>
        <translation>+Zelk   import WIF</translation>
    </message>
    <message>
        <source>+Zelk   WIF exporteren</source>
        <translation>+Zelk   export WIF</translation>
    </message>
    <message>
        <source>Het %1 %2 is ingelezen, met deze aanpassingen:</source>
        <translation>The %1 %2 has been read, with these adjustments:</translation>
    </message>
    <message>
        <source>Het plaatje &quot;%1&quot; wordt gemaakt…</source>
        <translation>The picture &quot;%1&quot; is being made…</translation>
    </message>
    <message>
        <source>Het %1 &quot;%2&quot; wordt ingelezen…</source>
        <translation>The %1 &quot;%2&quot; is being read…</translation>
    </message>
    <message>
        <source> en </source>
        <translation> and </translation>
    </message>
    <message>
        <source>kleurpalet openen</source>
        <translation>open colour palette</translation>
    </message>
</context>
<context>
    <name>DraftPages</name>
    <message>
        <source>Draad</source>
        <translation>Thread</translation>
    </message>
    <message>
        <source>Kleur</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Dikte</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Kettingdraden</source>
        <translation>Ends</translation>
    </message>
    <message>
        <source>Inslagen</source>
        <translation>Picks</translation>
    </message>
    <message>
        <source>Nog geen draden ingevoerd.</source>
        <translation>No threads entered yet.</translation>
    </message>
    <message>
        <source>Bestand: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>nl_NL</source>
        <extracomment>The language the date is written in, as a locale name.</extracomment>
        <translation>en_GB</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>%1 kettingdraden, %2 schachten, %3, %4 inslagen</source>
        <translation>%1 ends, %2 shafts, %3, %4 picks</translation>
    </message>
    <message>
        <source>Eén herhaling: kettingdraden 1–%1, inslagen 1–%2</source>
        <translation>One repeat: ends 1–%1, picks 1–%2</translation>
    </message>
    <message>
        <source>Herhaling: %1 kettingdraden, %2 inslagen</source>
        <translation>Repeat: %1 ends, %2 picks</translation>
    </message>
    <message>
        <source>Draden</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Hevels per schacht</source>
        <translation>Heddles per shaft</translation>
    </message>
    <message>
        <source>Schacht</source>
        <translation>Shaft</translation>
    </message>
    <message>
        <source>Totaal</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Hevels</source>
        <translation>Heddles</translation>
    </message>
    <message>
        <source>blad %1 van %2</source>
        <translation>page %1 of %2</translation>
    </message>
    <message>
        <source>kettingdraden %1–%2 van %3</source>
        <translation>ends %1–%2 of %3</translation>
    </message>
    <message>
        <source>, inslagen %1–%2 van %3</source>
        <translation>, picks %1–%2 of %3</translation>
    </message>
    <message>
        <source>, nog geen inslagen</source>
        <translation>, no picks yet</translation>
    </message>
</context>
<context>
    <name>DraftPdf</name>
    <message>
        <source>De PDF voor &quot;%1&quot; kon niet gemaakt worden. Een bestaand bestand met die naam is niet veranderd.</source>
        <translation>The PDF for &quot;%1&quot; could not be made. An existing file with that name has not been changed.</translation>
    </message>
    <message>
        <source>De PDF</source>
        <translation>The PDF</translation>
    </message>
</context>
<context>
    <name>DraftPdfCommand</name>
    <message>
        <source>+Zelk   PDF maken</source>
        <translation>+Zelk   make PDF</translation>
    </message>
    <message>
        <source>De PDF van %1 wordt gemaakt…</source>
        <translation>The PDF of %1 is being made…</translation>
    </message>
    <message>
        <source>Het patroon beslaat %1 bladzijden. Eén herhaling van inrijging en trapping (%2 kettingdraden, %3 inslagen) past op %4.</source>
        <translation>The draft takes %1 pages. One repeat of threading and treadling (%2 ends, %3 picks) fits on %4.</translation>
    </message>
    <message>
        <source>Het patroon beslaat %1 bladzijden en herhaalt zich niet. Toch het hele patroon maken?</source>
        <translation>The draft takes %1 pages and does not repeat. Make the whole draft anyway?</translation>
    </message>
    <message>
        <source>één bladzijde</source>
        <translation>one page</translation>
    </message>
    <message>
        <source>%1 bladzijden</source>
        <translation>%1 pages</translation>
    </message>
</context>
<context>
    <name>DraftPrintout</name>
    <message>
        <source>patroonnaam:  </source>
        <translation>draft name:  </translation>
    </message>
    <message>
        <source>Kleurcodering van de draden</source>
        <translation>Colour coding of the threads</translation>
    </message>
    <message>
        <source>Draadletter,  dikte, kleur,  RGB waarde </source>
        <translation>Thread letter, thickness, colour, RGB value </translation>
    </message>
    <message>
        <source>Schering:</source>
        <translation>Warp:</translation>
    </message>
    <message>
        <source>onder elkaar: telling, schachtnummers en draadkleuren</source>
        <translation>top to bottom: count, shaft numbers and thread colours</translation>
    </message>
    <message>
        <source>onderelkaar: telling, schachtnummers en draadkleuren</source>
        <translation>top to bottom: count, shaft numbers and thread colours</translation>
    </message>
    <message>
        <source>Trapper binding:</source>
        <translation>Tie-up:</translation>
    </message>
    <message>
        <source>aantal trappers : </source>
        <translation>number of treadles: </translation>
    </message>
    <message>
        <source>aantal schachten:</source>
        <translation>number of shafts:  </translation>
    </message>
    <message>
        <source>aantaltrappers : </source>
        <translation>number of treadles: </translation>
    </message>
    <message>
        <source>aantalschachten:</source>
        <translation>number of shafts:  </translation>
    </message>
    <message>
        <source>trappers %1 t/m %2</source>
        <translation>treadles %1 to %2</translation>
    </message>
    <message>
        <source>schacht   </source>
        <translation>shaft     </translation>
    </message>
    <message>
        <source>Inslag met gebruik trappers </source>
        <translation>Picks with the treadles used </translation>
    </message>
    <message>
        <source>onder elkaar: telling, trappers en draadkleuren</source>
        <translation>top to bottom: count, treadles and thread colours</translation>
    </message>
    <message>
        <source>onderelkaar: telling, trappers en draadkleuren</source>
        <translation>top to bottom: count, treadles and thread colours</translation>
    </message>
    <message>
        <source>inslag %1: </source>
        <translation>pick %1: </translation>
    </message>
    <message>
        <source>geen trapper</source>
        <translation>no treadle</translation>
    </message>
    <message>
        <source>trappers %1</source>
        <translation>treadles %1</translation>
    </message>
    <message>
        <source>Inslagen met meer trappers tegelijk (+) of zonder trapper (-):</source>
        <translation>Picks with several treadles at once (+) or without a treadle (-):</translation>
    </message>
    <message>
        <source>Liftplan:</source>
        <translation>Liftplan:</translation>
    </message>
    <message>
        <source>onder elkaar: inslag, draad en de schachten die omhoog gaan</source>
        <translation>top to bottom: pick, thread and the shafts that rise</translation>
    </message>
    <message>
        <source>onderelkaar: inslag, draad en de schachten die omhoog gaan</source>
        <translation>top to bottom: pick, thread and the shafts that rise</translation>
    </message>
    <message>
        <source>inslag %1</source>
        <translation>pick %1</translation>
    </message>
    <message>
        <source>  geen schacht</source>
        <translation>  no shaft</translation>
    </message>
    <message>
        <source>  schachten %1</source>
        <translation>  shafts %1</translation>
    </message>
    <message>
        <source>Inslag met optillen schachten </source>
        <translation>Picks with the shafts to lift </translation>
    </message>
    <message>
        <source>Inslagnummer, draad, op te tillen schachten</source>
        <translation>Pick number, thread, shafts to lift</translation>
    </message>
    <message>
        <source> inslagnummer, draad, op te tillen schachten</source>
        <translation> pick number, thread, shafts to lift</translation>
    </message>
    <message>
        <source>De binding</source>
        <translation>The printout</translation>
    </message>
</context>
<context>
    <name>DtxReader</name>
    <message>
        <source>regel %1 %2</source>
        <translation>line %1 %2</translation>
    </message>
    <message>
        <source>(&quot;%1&quot;) noemt &quot;%2&quot;, geen getal.</source>
        <translation>(&quot;%1&quot;) names &quot;%2&quot;, not a number.</translation>
    </message>
    <message>
        <source>is geen &quot;@@StartDTX&quot;: dit is geen Fiberworks bestand.</source>
        <translation>is not &quot;@@StartDTX&quot;: this is not a Fiberworks file.</translation>
    </message>
    <message>
        <source>ontbreekt: het bestand houdt op voor &quot;@@EndDTX&quot; en is afgebroken.</source>
        <translation>is missing: the file stops before &quot;@@EndDTX&quot; and has been cut off.</translation>
    </message>
    <message>
        <source>noemt %1 %2; +Zelk heeft er hoogstens %3.</source>
        <translation>names %1 %2; +Zelk has at most %3.</translation>
    </message>
    <message>
        <source>de sectie &quot;@@Info&quot; met de aantallen ontbreekt.</source>
        <translation>the section &quot;@@Info&quot; with the counts is missing.</translation>
    </message>
    <message>
        <source>schachten</source>
        <translation>shafts</translation>
    </message>
    <message>
        <source>trappers</source>
        <translation>treadles</translation>
    </message>
    <message>
        <source>draden</source>
        <translation>ends</translation>
    </message>
    <message>
        <source>inslagen</source>
        <translation>picks</translation>
    </message>
    <message>
        <source>noemt %1 %2; het bestand gaat tot %3.</source>
        <translation>names %1 %2; the file goes up to %3.</translation>
    </message>
    <message>
        <source>als schacht</source>
        <translation>as shaft</translation>
    </message>
    <message>
        <source>rijgt meer draden in dan een weefgetouw heeft.</source>
        <translation>threads more ends than a loom has.</translation>
    </message>
    <message>
        <source>(&quot;%1&quot;) heeft &quot;%2&quot; waar een 0 of 1 hoort.</source>
        <translation>(&quot;%1&quot;) has &quot;%2&quot; where a 0 or 1 belongs.</translation>
    </message>
    <message>
        <source>heeft %1 %2; het bestand heeft er %3.</source>
        <translation>has %1 %2; the file has %3.</translation>
    </message>
    <message>
        <source>is een schacht meer dan de %1 van het bestand.</source>
        <translation>is a shaft beyond the %1 of the file.</translation>
    </message>
    <message>
        <source>trapt trapper %1; het bestand heeft er %2.</source>
        <translation>presses treadle %1; the file has %2.</translation>
    </message>
    <message>
        <source>(&quot;%1&quot;) is geen kleur: drie getallen van 0 tot 255.</source>
        <translation>(&quot;%1&quot;) is not a colour: three numbers from 0 to 255.</translation>
    </message>
    <message>
        <source>als kleur (van 0 af geteld)</source>
        <translation>as colour (counted from 0)</translation>
    </message>
    <message>
        <source>een dikte die geen getal is</source>
        <translation>a thickness that is not a number</translation>
    </message>
    <message>
        <source>de afstand tussen de draden</source>
        <translation>the spacing of the threads</translation>
    </message>
    <message>
        <source>notities</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>het heeft geen opbinding en geen liftplan.</source>
        <translation>it has no tie-up and no liftplan.</translation>
    </message>
    <message>
        <source>dit is geen Fiberworks bestand maar een binair bestand.</source>
        <translation>this is not a Fiberworks file but a binary file.</translation>
    </message>
    <message>
        <source>het is groter dan een Fiberworks bestand ooit wordt.</source>
        <translation>it is larger than a Fiberworks file ever gets.</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source> Het ontwerp is niet veranderd.</source>
        <translation> The design has not changed.</translation>
    </message>
</context>
<context>
    <name>FileKinds</name>
    <message>
        <source>%1 bestand</source>
        <translation>%1 file</translation>
    </message>
    <message>
        <source>een %1 bestand</source>
        <translation>a %1 file</translation>
    </message>
    <message>
        <source>%1 bestanden</source>
        <translation>%1 files</translation>
    </message>
    <message>
        <source>plaatje</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>een plaatje</source>
        <translation>a picture</translation>
    </message>
    <message>
        <source>patroon plaatje bewaren als jpeg file</source>
        <translation>save draft picture as jpeg file</translation>
    </message>
    <message>
        <source>patroon plaatje bewaren als png file</source>
        <translation>save draft picture as png file</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>een PDF</source>
        <translation>a PDF</translation>
    </message>
    <message>
        <source>patroon als PDF</source>
        <translation>draft as PDF</translation>
    </message>
    <message>
        <source>de binding als tekst</source>
        <translation>the binding as text</translation>
    </message>
    <message>
        <source>patroon binding bewaren als tekst file</source>
        <translation>save draft binding as text file</translation>
    </message>
    <message>
        <source>onopgemaakte tekst</source>
        <translation>plain text</translation>
    </message>
    <message>
        <source>liftplan als tekst</source>
        <translation>liftplan as text</translation>
    </message>
    <message>
        <source>het liftplan als tekst</source>
        <translation>the liftplan as text</translation>
    </message>
    <message>
        <source>WIF bestand</source>
        <translation>WIF file</translation>
    </message>
    <message>
        <source>patroonfile</source>
        <translation>pattern file</translation>
    </message>
    <message>
        <source>een patroonfile</source>
        <translation>a pattern file</translation>
    </message>
    <message>
        <source>patroonfiles</source>
        <translation>pattern files</translation>
    </message>
    <message>
        <source>patroon file</source>
        <translation>pattern file</translation>
    </message>
    <message>
        <source>kleurpalet</source>
        <translation>colour palette</translation>
    </message>
    <message>
        <source>een kleurpalet</source>
        <translation>a colour palette</translation>
    </message>
    <message>
        <source>kleurpaletten</source>
        <translation>colour palettes</translation>
    </message>
    <message>
        <source>draden keuze</source>
        <translation>thread choice</translation>
    </message>
    <message>
        <source>kleurpalet bewaren</source>
        <translation>save colour palette</translation>
    </message>
    <message>
        <source>een WIF bestand</source>
        <translation>a WIF file</translation>
    </message>
    <message>
        <source>WIF bestanden</source>
        <translation>WIF files</translation>
    </message>
</context>
<context>
    <name>FillRules</name>
    <message>
        <source>Het gekozen blok ligt voorbij de laatste draad van het patroon.</source>
        <translation>The chosen block lies beyond the last end of the draft.</translation>
    </message>
    <message>
        <source>Het gekozen blok ligt voorbij de laatste inslag van het patroon.</source>
        <translation>The chosen block lies beyond the last pick of the draft.</translation>
    </message>
    <message>
        <source>Rechte inrijging</source>
        <translation>Straight draw</translation>
    </message>
    <message>
        <source>Puntinrijging</source>
        <translation>Point draw</translation>
    </message>
    <message>
        <source>Trappen zoals ingeregen</source>
        <translation>Tromp as writ</translation>
    </message>
    <message>
        <source>Herhalen tot het einde</source>
        <translation>Repeat to the end</translation>
    </message>
    <message>
        <source>Linnen</source>
        <translation>Tabby</translation>
    </message>
    <message>
        <source>Keper 2/2</source>
        <translation>Twill 2/2</translation>
    </message>
    <message>
        <source>Keper 1/3</source>
        <translation>Twill 1/3</translation>
    </message>
    <message>
        <source>Keper 3/1</source>
        <translation>Twill 3/1</translation>
    </message>
    <message>
        <source>Satijn</source>
        <translation>Satin</translation>
    </message>
    <message>
        <source>Spiegelen</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Omkeren</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Verschuiven</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Voortschrijdende inrijging</source>
        <translation>Advancing draw</translation>
    </message>
    <message>
        <source>Gebroken inrijging</source>
        <translation>Broken draw</translation>
    </message>
    <message>
        <source>Rozenpad</source>
        <translation>Rosepath</translation>
    </message>
    <message>
        <source>Keper</source>
        <translation>Twill</translation>
    </message>
    <message>
        <source>Wis opbinding</source>
        <translation>Clear tie-up</translation>
    </message>
    <message>
        <source>%1 vraagt 4 schachten of meer; het getouw heeft er %2.</source>
        <translation>%1 needs 4 shafts or more; the loom has %2.</translation>
    </message>
    <message>
        <source>Een voortschrijdende inrijging op %1 schachten loopt over 2 tot %1 schachten en schuift 1 tot %2 schachten op.</source>
        <translation>An advancing threading on %1 shafts runs over 2 to %1 shafts and moves on by 1 to %2 shafts.</translation>
    </message>
    <message>
        <source>%1 vult kettingdraden: kies de draden in de strook boven de inrijging, of kies niets voor de hele inrijging.</source>
        <translation>%1 fills warp ends: choose the ends in the strip above the threading, or choose nothing for the whole threading.</translation>
    </message>
    <message>
        <source>In het gekozen blok is geen draad ingeregen om te volgen.</source>
        <translation>In the chosen block no end is threaded to follow.</translation>
    </message>
    <message>
        <source>Er is nog geen draad ingeregen om te volgen.</source>
        <translation>No end has been threaded yet to follow.</translation>
    </message>
    <message>
        <source>Draad %1 is ingeregen op schacht %2: daarvoor zijn %2 schachten nodig, en het getouw heeft er %3.</source>
        <translation>End %1 is threaded on shaft %2: that needs %2 shafts, and the loom has %3.</translation>
    </message>
    <message>
        <source>Draad %1 is ingeregen op schacht %2: trappen zoals ingeregen vraagt dan %2 trappers, en het getouw heeft er %3.</source>
        <translation>End %1 is threaded on shaft %2: treadling as threaded then needs %2 treadles, and the loom has %3.</translation>
    </message>
    <message>
        <source>Kies eerst in de strook de draden of inslagen die herhaald worden.</source>
        <translation>First choose, in the strip, the ends or picks to be repeated.</translation>
    </message>
    <message>
        <source>Het gekozen blok loopt tot de laatste draad: er is niets om te herhalen.</source>
        <translation>The chosen block runs up to the last end: there is nothing to repeat.</translation>
    </message>
    <message>
        <source>Het gekozen blok loopt tot de laatste inslag: er is niets om te herhalen.</source>
        <translation>The chosen block runs up to the last pick: there is nothing to repeat.</translation>
    </message>
    <message>
        <source>In een liftplan heft elke inslag zelf zijn schachten, en de opbinding blijft de directe. Zet eerst het liftplan terug (Weergave, Liftplan).</source>
        <translation>In a liftplan each pick lifts its own shafts, and the tie-up stays the direct one. First turn the liftplan back (View, Liftplan).</translation>
    </message>
    <message>
        <source>Linnen vraagt een even aantal schachten; het getouw heeft er %1.</source>
        <translation>Plain weave needs an even number of shafts; the loom has %1.</translation>
    </message>
    <message>
        <source>%1 vraagt een aantal schachten dat een veelvoud van 4 is; het getouw heeft er %2.</source>
        <translation>%1 needs a number of shafts that is a multiple of 4; the loom has %2.</translation>
    </message>
    <message>
        <source>Satijn vraagt 5 schachten of meer, en niet 6; het getouw heeft er %1.</source>
        <translation>Satin needs 5 shafts or more, and not 6; the loom has %1.</translation>
    </message>
    <message>
        <source>%1 op %2 schachten vraagt %3 trappers; het getouw heeft er %4.</source>
        <translation>%1 on %2 shafts needs %3 treadles; the loom has %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is geen keper: schrijf de schachten omhoog en omlaag om en om, zoals 2/1, 3/3 of 2/2/1/3, met Z of S erachter voor de richting.</source>
        <translation>&quot;%1&quot; is not a twill: write the shafts up and down in turn, such as 2/1, 3/3 or 2/2/1/3, with Z or S after it for the direction.</translation>
    </message>
    <message>
        <source>Keper %1 herhaalt zich over %2 schachten; het getouw heeft er %3, geen veelvoud van %2.</source>
        <translation>Twill %1 repeats over %2 shafts; the loom has %3, not a multiple of %2.</translation>
    </message>
    <message>
        <source>Keper %1 vraagt %2 trappers; het getouw heeft er %3.</source>
        <translation>Twill %1 needs %2 treadles; the loom has %3.</translation>
    </message>
    <message>
        <source>%1: de opbinding is leeg en geen inslag trapt een trapper; er is niets te veranderen.</source>
        <translation>%1: the tie-up is empty and no pick presses a treadle; there is nothing to change.</translation>
    </message>
    <message>
        <source>opbinding wissen</source>
        <translation>clear tie-up</translation>
    </message>
    <message>
        <source>opbinding %1</source>
        <translation>tie-up %1</translation>
    </message>
</context>
<context>
    <name>FloatCheck</name>
    <message>
        <source>%1 %2 tot en met %3</source>
        <translation>%1 %2 to %3</translation>
    </message>
    <message>
        <source>Langer dan %1: %2 in de ketting (rood), %3 in de inslag (blauw).</source>
        <translation>Longer than %1: %2 in the warp (red), %3 in the weft (blue).</translation>
    </message>
    <message>
        <source>Langste kettingflottering: over %1, %2, %3.</source>
        <translation>Longest warp float: over %1, %2, %3.</translation>
    </message>
    <message>
        <source>inslag</source>
        <translation>pick</translation>
    </message>
    <message>
        <source>inslagen</source>
        <translation>picks</translation>
    </message>
    <message>
        <source>kettingdraad</source>
        <translation>warp end</translation>
    </message>
    <message>
        <source>Langste kettingflottering: geen.</source>
        <translation>Longest warp float: none.</translation>
    </message>
    <message>
        <source>Langste inslagflottering: over %1, %2, %3.</source>
        <translation>Longest weft float: over %1, %2, %3.</translation>
    </message>
    <message>
        <source>kettingdraden</source>
        <translation>warp ends</translation>
    </message>
    <message>
        <source>Langste inslagflottering: geen.</source>
        <translation>Longest weft float: none.</translation>
    </message>
</context>
<context>
    <name>FloatCommand</name>
    <message>
        <source>Markeer flotteringen langer dan (aantal draden):</source>
        <translation>Mark floats longer than (number of threads):</translation>
    </message>
</context>
<context>
    <name>ForeignDraft</name>
    <message>
        <source>Het Fiberworks bestand</source>
        <translation>The Fiberworks file</translation>
    </message>
    <message>
        <source>%1 %2 is niet ingelezen: %3</source>
        <translation>%1 %2 has not been read: %3</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Het bestand bevat ook %1, die +Zelk niet kan bewaren; ze zijn weggelaten.</source>
        <translation>The file also holds %1, which +Zelk cannot keep; they have been left out.</translation>
    </message>
    <message>
        <source>Het WeavePoint bestand</source>
        <translation>The WeavePoint file</translation>
    </message>
</context>
<context>
    <name>Kleurkiezer</name>
    <message>
        <source>+Zelk       Draad keuze                                                       </source>
        <translation>+Zelk       Thread choice                                                     </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>draadkeuze sluiten?</source>
        <translation>close thread choice?</translation>
    </message>
    <message>
        <source>„%1” is geen kleur. Typ # en zes tekens 0 tot 9 of A tot F, zoals #1A2B3C.</source>
        <translation>“%1” is not a colour. Type # and six characters 0 to 9 or A to F, such as #1A2B3C.</translation>
    </message>
    <message>
        <source>draadkeuze terug</source>
        <translation>thread choice back</translation>
    </message>
    <message>
        <source>kleur draad %1</source>
        <translation>colour of thread %1</translation>
    </message>
    <message>
        <source>dikte draad %1</source>
        <translation>thickness of thread %1</translation>
    </message>
</context>
<context>
    <name>LiftplanText</name>
    <message>
        <source>Het liftplan</source>
        <translation>The liftplan</translation>
    </message>
</context>
<context>
    <name>LoomPlanPart</name>
    <message>
        <source>%1 draden, %2 m</source>
        <translation>%1 ends, %2 m</translation>
    </message>
    <message>
        <source>%1 draden</source>
        <translation>%1 ends</translation>
    </message>
    <message>
        <source>Scheerbrief:</source>
        <translation>Warping plan:</translation>
    </message>
    <message>
        <source>draad %1: %2</source>
        <translation>thread %1: %2</translation>
    </message>
    <message>
        <source>totaal: %1</source>
        <translation>total: %1</translation>
    </message>
</context>
<context>
    <name>LoomSheet</name>
    <message>
        <source>&quot;%1&quot; kon niet gemaakt worden. Een bestaand bestand met die naam is niet veranderd.</source>
        <translation>&quot;%1&quot; could not be made. An existing file with that name has not been changed.</translation>
    </message>
    <message>
        <source>Het blad</source>
        <translation>The sheet</translation>
    </message>
</context>
<context>
    <name>Patroonvormer</name>
    <message>
        <source>+Zelk                 patroonontwerpen                                       </source>
        <translation>+Zelk                 draft design                                           </translation>
    </message>
    <message>
        <source>liftplan maken</source>
        <translation>make liftplan</translation>
    </message>
    <message>
        <source>Dit liftplan heft %1 verschillende combinaties van schachten; het getouw heeft %2 trappers.</source>
        <translation>This liftplan lifts %1 different combinations of shafts; the loom has %2 treadles.</translation>
    </message>
    <message>
        <source> Ook met twee voeten op een inslag zijn er %1 nodig.</source>
        <translation> Even with two feet on a pick %1 are needed.</translation>
    </message>
    <message>
        <source> Ook met twee voeten op een inslag zijn er meer dan %1 nodig.</source>
        <translation> Even with two feet on a pick more than %1 are needed.</translation>
    </message>
    <message>
        <source> Het liftplan blijft.</source>
        <translation> The liftplan stays.</translation>
    </message>
    <message>
        <source>Liftplan</source>
        <translation>Liftplan</translation>
    </message>
    <message>
        <source> Met twee voeten op een inslag zijn %1 trappers genoeg: een inslag trapt dan twee trappers die samen de schachten heffen. Zo omzetten?</source>
        <translation> With two feet on a pick %1 treadles are enough: a pick then presses two treadles that lift the shafts together. Convert like that?</translation>
    </message>
    <message>
        <source>liftplan omzetten naar opbinding en trapping</source>
        <translation>convert liftplan to tie-up and treadling</translation>
    </message>
    <message>
        <source>vakgrootte %1</source>
        <translation>cell size %1</translation>
    </message>
    <message>
        <source>Er is nog geen inrijging om te herhalen: de nieuwe draden %1 tot %2 blijven leeg.</source>
        <translation>There is no threading yet to repeat: the new ends %1 to %2 stay empty.</translation>
    </message>
    <message>
        <source>Een patroon heeft %1 tot %2 draden, geen %3. Het aantal draden blijft %4.</source>
        <translation>A draft has %1 to %2 ends, not %3. The number of ends stays %4.</translation>
    </message>
    <message>
        <source>aantal draden %1</source>
        <translation>number of ends %1</translation>
    </message>
    <message>
        <source>draad %1 inrijgen</source>
        <translation>thread end %1</translation>
    </message>
    <message>
        <source>opbinding schacht %1 trapper %2</source>
        <translation>tie-up shaft %1 treadle %2</translation>
    </message>
    <message>
        <source>inslag %1 intrappen</source>
        <translation>treadle pick %1</translation>
    </message>
    <message>
        <source>draden vervangen</source>
        <translation>replace ends</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Ins, Spiegel</source>
        <translation>Ins, Mirror</translation>
    </message>
    <message>
        <source>Vervang</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Verv, Spiegel</source>
        <translation>Repl, Mirror</translation>
    </message>
    <message>
        <source>WIS</source>
        <translation>DEL</translation>
    </message>
    <message>
        <source>Herstel</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Voortschrijdende inrijging</source>
        <translation>Advancing draw</translation>
    </message>
    <message>
        <source>Over hoeveel schachten loopt elke loop omhoog?</source>
        <translation>Over how many shafts does each run go up?</translation>
    </message>
    <message>
        <source>Hoeveel schachten verder begint de volgende loop?</source>
        <translation>How many shafts further on does the next run begin?</translation>
    </message>
    <message>
        <source>Keper</source>
        <translation>Twill</translation>
    </message>
    <message>
        <source>Schachten omhoog en omlaag, om en om, zoals 2/1, 3/3 of 2/2/1/3; met Z of S erachter voor de richting:</source>
        <translation>Shafts up and down, in turn, such as 2/1, 3/3 or 2/2/1/3; with Z or S after it for the direction:</translation>
    </message>
    <message>
        <source>Alleen draad %1 is gekozen. Alleen die draad vullen?

&quot;Nee&quot; vult alle draden.</source>
        <translation>Only end %1 is chosen. Fill only that end?

&quot;No&quot; fills all ends.</translation>
    </message>
    <message>
        <source>Alleen inslag %1 is gekozen. Alleen die inslag vullen?

&quot;Nee&quot; vult alle inslagen.</source>
        <translation>Only pick %1 is chosen. Fill only that pick?

&quot;No&quot; fills all picks.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Standaard</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>PictureWriter</name>
    <message>
        <source>&quot;%1&quot; is geen naam voor een plaatje: de naam moet eindigen op &quot;.jpg&quot; of &quot;.png&quot;.</source>
        <translation>&quot;%1&quot; is no name for a picture: the name must end in &quot;.jpg&quot; or &quot;.png&quot;.</translation>
    </message>
    <message>
        <source>Het plaatje &quot;%1&quot; is niet bewaard: %2, %3. Een kleinere vakgrootte voor het plaatje maakt het kleiner; een PDF (.pdf) bevat het hele patroon. Een bestaand bestand met die naam is niet veranderd.</source>
        <translation>The picture &quot;%1&quot; has not been saved: %2, %3. A smaller cell size for the picture makes it smaller; a PDF (.pdf) holds the whole draft. An existing file with that name has not been changed.</translation>
    </message>
    <message>
        <source>meer dan er nu geheugen voor is</source>
        <translation>more than there is memory for now</translation>
    </message>
    <message>
        <source>%1 × %2 beeldpunten</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>breder of hoger dan de %1 beeldpunten van een JPEG</source>
        <translation>wider or higher than the %1 pixels of a JPEG</translation>
    </message>
    <message>
        <source>meer dan de %1 beeldpunten die +Zelk in een plaatje zet</source>
        <translation>more than the %1 pixels +Zelk puts in a picture</translation>
    </message>
    <message>
        <source>Het plaatje</source>
        <translation>The picture</translation>
    </message>
    <message>
        <source>het kon niet als %1 worden gemaakt</source>
        <translation>it could not be made as %1</translation>
    </message>
</context>
<context>
    <name>PointerText</name>
    <message>
        <source> · kleur draad %1</source>
        <translation> · colour thread %1</translation>
    </message>
    <message>
        <source>draad %1 × inslag %2 · kleur draad %3 · %4 boven, over kleur draad %5</source>
        <translation>end %1 × pick %2 · colour thread %3 · %4 on top, over colour thread %5</translation>
    </message>
    <message>
        <source>schering</source>
        <translation>warp</translation>
    </message>
    <message>
        <source>inslag</source>
        <translation>weft</translation>
    </message>
    <message>
        <source>draad %1 · schacht %2</source>
        <translation>end %1 · shaft %2</translation>
    </message>
    <message>
        <source>schacht %1 · trapper %2</source>
        <translation>shaft %1 · treadle %2</translation>
    </message>
    <message>
        <source>inslag %1 · %2 %3</source>
        <translation>pick %1 · %2 %3</translation>
    </message>
    <message>
        <source>draad %1 · kleur %2 · dikte %3</source>
        <translation>thread %1 · colour %2 · thickness %3</translation>
    </message>
    <message>
        <source>Impressie: een klik in het weefsel tekent niet; teken in Standaard of Zwart-Wit.</source>
        <translation>Impression: a click in the cloth does not draw; draw in Standard or Black and white.</translation>
    </message>
    <message>
        <source>Achterzijde: een klik in het weefsel tekent niet; teken in Standaard of Zwart-Wit.</source>
        <translation>Back side: a click in the cloth does not draw; draw in Standard or Black and white.</translation>
    </message>
</context>
<context>
    <name>ProfilePart</name>
    <message>
        <source>structuur: %1</source>
        <translation>structure: %1</translation>
    </message>
    <message>
        <source>eenheid trappen: %1</source>
        <translation>unit treadling: %1</translation>
    </message>
    <message>
        <source>tabby na elke patrooninslag</source>
        <translation>tabby after every pattern pick</translation>
    </message>
    <message>
        <source>geen tabby</source>
        <translation>no tabby</translation>
    </message>
    <message>
        <source>patrooninslag: draad %1, tabby-inslag: draad %2</source>
        <translation>pattern pick: thread %1, tabby pick: thread %2</translation>
    </message>
    <message>
        <source>eenheden per profieldraad: %1</source>
        <translation>units per profile end: %1</translation>
    </message>
    <message>
        <source>draden per profieldraad: %1</source>
        <translation>ends per profile end: %1</translation>
    </message>
    <message>
        <source>opbinding (x: het blok weeft patroon, .: achtergrond):</source>
        <translation>tie-up (x: the block weaves pattern, .: background):</translation>
    </message>
    <message>
        <source>bloktrapper</source>
        <translation>block treadle</translation>
    </message>
    <message>
        <source>blok %1</source>
        <translation>block %1</translation>
    </message>
    <message>
        <source>Profiel:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>%1 draden en %2 inslagen in het profiel</source>
        <translation>%1 ends and %2 picks in the profile</translation>
    </message>
    <message>
        <source>blokvolgorde van de inrijging:</source>
        <translation>block order of the threading:</translation>
    </message>
    <message>
        <source>trapvolgorde (A is bloktrapper 1):</source>
        <translation>treadling order (A is block treadle 1):</translation>
    </message>
    <message>
        <source>Profiel van %1</source>
        <translation>Profile of %1</translation>
    </message>
    <message>
        <source>profiel, blad %1 van %2</source>
        <translation>profile, page %1 of %2</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>+Zelk   herstel</source>
        <translation>+Zelk   recovery</translation>
    </message>
    <message>
        <source>Er is een niet-bewaard ontwerp van %1 gevonden. Terughalen?</source>
        <translation>An unsaved design of %1 has been found. Bring it back?</translation>
    </message>
    <message>
        <source>Er kan geen herstelkopie bewaard worden in %1 (%2); bewaar zelf geregeld.</source>
        <translation>No recovery copy can be saved in %1 (%2); save regularly yourself.</translation>
    </message>
    <message>
        <source>nl_NL</source>
        <extracomment>The language the date is written in, as a locale name.</extracomment>
        <translation>en_GB</translation>
    </message>
    <message>
        <source>nog niet bewaard</source>
        <translation>not saved yet</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>het is een map, geen bestand.</source>
        <translation>it is a folder, not a file.</translation>
    </message>
    <message>
        <source>het is geen gewoon bestand maar bijvoorbeeld een pijp (FIFO) of een apparaat.</source>
        <translation>it is not a regular file but, for example, a pipe (FIFO) or a device.</translation>
    </message>
    <message>
        <source>het kan niet worden geopend (%1).</source>
        <translation>it cannot be opened (%1).</translation>
    </message>
    <message>
        <source>het kan niet worden gelezen (%1).</source>
        <translation>it cannot be read (%1).</translation>
    </message>
    <message>
        <source>het is te groot.</source>
        <translation>it is too large.</translation>
    </message>
</context>
<context>
    <name>RunWeaves</name>
    <message>
        <source>%1 legt zijn blokken op vier schachten, A tot D; het profiel rijgt blok %2 in.</source>
        <translation>%1 lays its blocks on four shafts, A to D; the profile threads block %2.</translation>
    </message>
    <message>
        <source>De loop van blok %1 is %2; een loop telt 1 tot %3 draden of eenheden.</source>
        <translation>The run of block %1 is %2; a run has 1 to %3 ends or units.</translation>
    </message>
    <message>
        <source>Bloktrapper %1 laat %2 patroon weven; %3 kan dat niet in één inslag: kies per bloktrapper één blok, of twee blokken naast elkaar.</source>
        <translation>Block treadle %1 weaves %2 as pattern; %3 cannot do that in one pick: choose one block per block treadle, or two neighbouring blocks.</translation>
    </message>
    <message>
        <source>geen blok</source>
        <translation>no block</translation>
    </message>
    <message>
        <source>blok %1</source>
        <translation>block %1</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>er staat een map met die naam</source>
        <translation>there is a folder with that name</translation>
    </message>
    <message>
        <source>er staat iets anders dan een gewoon bestand met die naam</source>
        <translation>there is something other than a regular file with that name</translation>
    </message>
    <message>
        <source>de map bestaat niet</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>in die map mag niet geschreven worden</source>
        <translation>writing in that folder is not allowed</translation>
    </message>
    <message>
        <source>het bestaande bestand mag niet overschreven worden</source>
        <translation>the existing file may not be overwritten</translation>
    </message>
    <message>
        <source>de schijf is vol of het bestand wordt te groot</source>
        <translation>the disk is full or the file gets too large</translation>
    </message>
    <message>
        <source>het bestand is intussen buiten +Zelk veranderd</source>
        <translation>the file has been changed outside +Zelk in the meantime</translation>
    </message>
    <message>
        <source>%1 kon niet bewaard worden in &quot;%2&quot; (%3). Een bestaand bestand met die naam is niet veranderd.</source>
        <translation>%1 could not be saved in &quot;%2&quot; (%3). An existing file with that name has not been changed.</translation>
    </message>
    <message>
        <source>Het bestand</source>
        <translation>The file</translation>
    </message>
</context>
<context>
    <name>ShedSequence</name>
    <message>
        <source>binding %1 van %2</source>
        <translation>tabby %1 of %2</translation>
    </message>
    <message>
        <source>inslag %1 van %2</source>
        <translation>pick %1 of %2</translation>
    </message>
    <message>
        <source>geen</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>SleyingPlan</name>
    <message>
        <source>Rietplan</source>
        <translation>Sleying plan</translation>
    </message>
    <message>
        <source>Kettingdichtheid %1 draden per cm, riet %2 tanden per 10 cm</source>
        <translation>Sett %1 ends per cm, reed %2 dents per 10 cm</translation>
    </message>
    <message>
        <source>Per tand: %1 (%2 draden in %3 tanden, steeds herhaald)</source>
        <translation>Per dent: %1 (%2 ends in %3 dents, repeated throughout)</translation>
    </message>
    <message>
        <source>Gemiddeld %1 draden per tand: dat komt niet gelijk uit. %2 van de %3 tanden krijgen %4 draden, de andere %5, zo gelijk mogelijk verdeeld.</source>
        <translation>On average %1 ends per dent: that does not come out even. %2 of the %3 dents get %4 ends, the others %5, spread as evenly as possible.</translation>
    </message>
    <message>
        <source>Breedte in het riet: %1 cm, %2 tanden voor %3 draden</source>
        <translation>Width in the reed: %1 cm, %2 dents for %3 ends</translation>
    </message>
    <message>
        <source>De laatste herhaling is niet vol: de laatste tanden krijgen %1</source>
        <translation>The last repeat is not full: the last dents get %1</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>de schijf is vol</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>de schijfruimte die u mag gebruiken is op</source>
        <translation>the disk space you may use is used up</translation>
    </message>
    <message>
        <source>het bestand wordt te groot</source>
        <translation>the file gets too large</translation>
    </message>
    <message>
        <source>geen toestemming</source>
        <translation>no permission</translation>
    </message>
    <message>
        <source>het bestand of de map bestaat niet</source>
        <translation>the file or folder does not exist</translation>
    </message>
    <message>
        <source>een deel van de weg naar het bestand is geen map</source>
        <translation>part of the path to the file is not a folder</translation>
    </message>
    <message>
        <source>de schijf mag alleen gelezen worden</source>
        <translation>the disk may only be read</translation>
    </message>
    <message>
        <source>het is een map</source>
        <translation>it is a folder</translation>
    </message>
</context>
<context>
    <name>TreadlingCard</name>
    <message>
        <source>draad %1</source>
        <translation>thread %1</translation>
    </message>
    <message>
        <source>     binding  %1  %2</source>
        <translation>     tabby    %1  %2</translation>
    </message>
    <message>
        <source>Trapkaart  %1</source>
        <translation>Treadling card  %1</translation>
    </message>
    <message>
        <source>%1 inslagen, herhaling van %2</source>
        <translation>%1 picks, repeat of %2</translation>
    </message>
</context>
<context>
    <name>TreadlingMode</name>
    <message>
        <source>trapper</source>
        <translation>treadle</translation>
    </message>
    <message>
        <source>trappers</source>
        <translation>treadles</translation>
    </message>
    <message>
        <source>inslag %1 trapper %2 erbij</source>
        <translation>pick %1 treadle %2 on</translation>
    </message>
    <message>
        <source>inslag %1 trapper %2 eraf</source>
        <translation>pick %1 treadle %2 off</translation>
    </message>
    <message>
        <source>%1 trappers</source>
        <translation>%1 treadles</translation>
    </message>
    <message>
        <source>schacht</source>
        <translation>shaft</translation>
    </message>
    <message>
        <source>schachten</source>
        <translation>shafts</translation>
    </message>
    <message>
        <source>inslag %1 schacht %2 omhoog</source>
        <translation>pick %1 shaft %2 up</translation>
    </message>
    <message>
        <source>inslag %1 schacht %2 omlaag</source>
        <translation>pick %1 shaft %2 down</translation>
    </message>
    <message>
        <source>liftplan</source>
        <translation>liftplan</translation>
    </message>
</context>
<context>
    <name>WarpingPlan</name>
    <message>
        <source>%1 × draad %2</source>
        <translation>%1 × thread %2</translation>
    </message>
    <message>
        <source>Scheerbrief</source>
        <translation>Warping plan</translation>
    </message>
    <message>
        <source>Kleurvolgorde:</source>
        <translation>Colour order:</translation>
    </message>
    <message>
        <source>geen kettingdraden</source>
        <translation>no warp ends</translation>
    </message>
    <message>
        <source>Per kettingdraad %1</source>
        <translation>Per warp end %1</translation>
    </message>
    <message>
        <source>draad %1: %2 draden, %3</source>
        <translation>thread %1: %2 ends, %3</translation>
    </message>
    <message>
        <source>totaal: %1 draden, %2</source>
        <translation>total: %1 ends, %2</translation>
    </message>
</context>
<context>
    <name>WeavingAssistant</name>
    <message>
        <source>De plaats in de weefhulp</source>
        <translation>The place in the weaving assistant</translation>
    </message>
</context>
<context>
    <name>WifReader</name>
    <message>
        <source>Het WIF bestand %1 is niet ingelezen: %2</source>
        <translation>The WIF file %1 has not been read: %2</translation>
    </message>
    <message>
        <source>draden in de schering</source>
        <translation>ends in the warp</translation>
    </message>
    <message>
        <source>inslagen</source>
        <translation>picks</translation>
    </message>
    <message>
        <source>regel %1 noemt %2 %3; zo veel kan geen weefgetouw aan.</source>
        <translation>line %1 names %2 %3; no loom can take that many.</translation>
    </message>
    <message>
        <source>De schering heeft %1 draden; alleen de eerste %2 zijn ingelezen.</source>
        <translation>The warp has %1 ends; only the first %2 have been read.</translation>
    </message>
    <message>
        <source>Het patroon heeft %1 inslagen; alleen de eerste %2 zijn ingelezen.</source>
        <translation>The draft has %1 picks; only the first %2 have been read.</translation>
    </message>
    <message>
        <source>iets dat geen schacht, trapper, kleur of aantal is; dat is overgeslagen.</source>
        <translation>something that is no shaft, treadle, colour or count; it has been skipped.</translation>
    </message>
    <message>
        <source>Regel %1 (&quot;%2&quot;) noemt %3</source>
        <translation>Line %1 (&quot;%2&quot;) names %3</translation>
    </message>
    <message>
        <source>Regel %1 (&quot;%2&quot;) en %3 andere regels noemen %4</source>
        <translation>Line %1 (&quot;%2&quot;) and %3 other lines name %4</translation>
    </message>
    <message>
        <source>Het bestand heeft geen opbinding, trapping of liftplan die een schacht heft: geen enkele inslag heft een kettingdraad, en het weefsel toont alleen de inslag.</source>
        <translation>The file has no tie-up, treadling or liftplan that lifts a shaft: no pick lifts a warp end, and the cloth shows only the weft.</translation>
    </message>
    <message>
        <source>dit is geen WIF bestand maar een binair bestand.</source>
        <translation>this is not a WIF file but a binary file.</translation>
    </message>
    <message>
        <source>dit is geen WIF bestand: de sectie [WIF] ontbreekt.</source>
        <translation>this is not a WIF file: the section [WIF] is missing.</translation>
    </message>
    <message>
        <source>Het bestand heeft geen sectie [WIF], maar wel de secties van een WIF bestand; het is als WIF bestand gelezen.</source>
        <translation>The file has no section [WIF], but it does have the sections of a WIF file; it has been read as a WIF file.</translation>
    </message>
    <message>
        <source>het is groter dan een WIF bestand ooit wordt.</source>
        <translation>it is larger than a WIF file ever gets.</translation>
    </message>
    <message>
        <source>regel %1 rijgt een draad op schacht %2 in; +Zelk heeft hoogstens %3 schachten.</source>
        <translation>line %1 threads an end on shaft %2; +Zelk has at most %3 shafts.</translation>
    </message>
    <message>
        <source>Sommige draden lopen door meer dan één schacht; van elk is alleen de eerste schacht genomen.</source>
        <translation>Some ends run through more than one shaft; of each only the first shaft has been taken.</translation>
    </message>
    <message>
        <source>regel %1 heft schacht %2; +Zelk heeft hoogstens %3 schachten.</source>
        <translation>line %1 lifts shaft %2; +Zelk has at most %3 shafts.</translation>
    </message>
    <message>
        <source>Het bestand noemt %1 schachten, maar het patroon gebruikt er niet meer dan %2; de overige zijn weggelaten.</source>
        <translation>The file names %1 shafts, but the draft uses no more than %2; the others have been left out.</translation>
    </message>
    <message>
        <source>Het bestand noemt %1 trappers, maar het patroon gebruikt er niet meer dan %2; de overige zijn weggelaten.</source>
        <translation>The file names %1 treadles, but the draft uses no more than %2; the others have been left out.</translation>
    </message>
    <message>
        <source>Het patroon heft %1 verschillende combinaties van schachten; +Zelk heeft hoogstens %2 trappers, dus het is ingelezen als liftplan.</source>
        <translation>The draft lifts %1 different combinations of shafts; +Zelk has at most %2 treadles, so it has been read as a liftplan.</translation>
    </message>
    <message>
        <source>De trapping is omgezet in één trapper per combinatie van schachten: %1 trappers.</source>
        <translation>The treadling has been turned into one treadle per combination of shafts: %1 treadles.</translation>
    </message>
    <message>
        <source>Draden zonder bruikbare kleur in het bestand zijn wit (schering) of zwart (inslag) gemaakt.</source>
        <translation>Threads without a usable colour in the file have been made white (warp) or black (weft).</translation>
    </message>
    <message>
        <source>Het patroon gebruikt %1 verschillende draden (kleur en dikte); +Zelk heeft er %2, dus de overige zijn samengevoegd met de draad die er het meest op lijkt.</source>
        <translation>The draft uses %1 different threads (colour and thickness); +Zelk has %2, so the others have been merged with the thread most like them.</translation>
    </message>
</context>
<context>
    <name>WpoReader</name>
    <message>
        <source>byte %1 %2</source>
        <translation>byte %1 %2</translation>
    </message>
    <message>
        <source>het houdt op bij byte %1 en is afgebroken.</source>
        <translation>it stops at byte %1 and has been cut off.</translation>
    </message>
    <message>
        <source>is %1, geen %2: dit is geen WeavePoint bestand.</source>
        <translation>is %1, not %2: this is not a WeavePoint file.</translation>
    </message>
    <message>
        <source>noemt soort %1; WeavePoint kent 100, 101 en 102.</source>
        <translation>names kind %1; WeavePoint knows 100, 101 and 102.</translation>
    </message>
    <message>
        <source>noemt %1 schachten; het moeten er 1 tot %2 zijn.</source>
        <translation>names %1 shafts; there must be 1 to %2.</translation>
    </message>
    <message>
        <source>noemt 0 trappers bij een opbinding.</source>
        <translation>names 0 treadles with a tie-up.</translation>
    </message>
    <message>
        <source>de dichtheid van schering en inslag</source>
        <translation>the sett of warp and weft</translation>
    </message>
    <message>
        <source>noemt %1 %2; het bestand heeft er %3.</source>
        <translation>names %1 %2; the file has %3.</translation>
    </message>
    <message>
        <source>als schacht</source>
        <translation>as shaft</translation>
    </message>
    <message>
        <source>als trapper</source>
        <translation>as treadle</translation>
    </message>
    <message>
        <source>noemt kleur %1; het kleurpalet heeft er %2.</source>
        <translation>names colour %1; the colour palette has %2.</translation>
    </message>
    <message>
        <source>als kleur</source>
        <translation>as colour</translation>
    </message>
    <message>
        <source>het is groter dan een WeavePoint bestand ooit wordt.</source>
        <translation>it is larger than a WeavePoint file ever gets.</translation>
    </message>
</context>
<context>
    <name>YarnCalculation</name>
    <message>
        <source>Breedte in het riet = kettingdraden ÷ kettingdichtheid.</source>
        <translation>Width in the reed = ends ÷ sett.</translation>
    </message>
    <message>
        <source>Per kettingdraad: kettinglengte × (1 + inweving) + verlies.</source>
        <translation>Per warp end: warp length × (1 + take-up) + loom waste.</translation>
    </message>
    <message>
        <source>Inslagen: inslagdichtheid × kettinglengte; de getekende inslagen worden in volgorde herhaald.</source>
        <translation>Picks: picks per cm × warp length; the drawn picks are repeated in order.</translation>
    </message>
    <message>
        <source>Per inslag: breedte in het riet × (1 + inweving inslag) × (1 + inslagafval).</source>
        <translation>Per pick: width in the reed × (1 + weft take-up) × (1 + weft waste).</translation>
    </message>
    <message>
        <source>Lege draden en inslagen tellen niet mee. Krimp verandert het garenverbruik niet, alleen de maten na het wassen: lengte × (1 − krimp), breedte × (1 − inweving in de breedte) × (1 − krimp in de breedte).</source>
        <translation>Empty ends and picks do not count. Shrinkage does not change the yarn needed, only the sizes after washing: length × (1 − shrinkage), width × (1 − draw-in) × (1 − shrinkage in the width).</translation>
    </message>
    <message>
        <source>Draad</source>
        <translation>Thread</translation>
    </message>
    <message>
        <source>Kleur</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Kettingdraden</source>
        <translation>Ends</translation>
    </message>
    <message>
        <source>Inslagen</source>
        <translation>Picks</translation>
    </message>
    <message>
        <source>Ketting (m)</source>
        <translation>Warp (m)</translation>
    </message>
    <message>
        <source>Inslag (m)</source>
        <translation>Weft (m)</translation>
    </message>
    <message>
        <source>Totaal (m)</source>
        <translation>Total (m)</translation>
    </message>
    <message>
        <source>Garennummer (Nm)</source>
        <translation>Yarn count (Nm)</translation>
    </message>
    <message>
        <source>Garennummer (m per kg)</source>
        <translation>Yarn count (m per kg)</translation>
    </message>
    <message>
        <source>Gewicht (g)</source>
        <translation>Weight (g)</translation>
    </message>
    <message>
        <source> (onvolledig)</source>
        <translation> (incomplete)</translation>
    </message>
    <message>
        <source>Garenverbruik voor %1</source>
        <translation>Yarn needed for %1</translation>
    </message>
    <message>
        <source>Kettinglengte	%1 m</source>
        <translation>Warp length	%1 m</translation>
    </message>
    <message>
        <source>Verlies	%1 m</source>
        <translation>Loom waste	%1 m</translation>
    </message>
    <message>
        <source>Inweving	%1 %</source>
        <translation>Take-up	%1 %</translation>
    </message>
    <message>
        <source>Krimp	%1 %</source>
        <translation>Shrinkage	%1 %</translation>
    </message>
    <message>
        <source>Inweving inslag	%1 %</source>
        <translation>Weft take-up	%1 %</translation>
    </message>
    <message>
        <source>Krimp in de breedte	%1 %</source>
        <translation>Shrinkage in the width	%1 %</translation>
    </message>
    <message>
        <source>Inweving in de breedte	%1 %</source>
        <translation>Draw-in	%1 %</translation>
    </message>
    <message>
        <source>Inslagafval	%1 %</source>
        <translation>Weft waste	%1 %</translation>
    </message>
    <message>
        <source>Kettingdichtheid	%1 draden per cm</source>
        <translation>Sett	%1 ends per cm</translation>
    </message>
    <message>
        <source>Inslagdichtheid	%1 inslagen per cm</source>
        <translation>Picks per cm	%1 picks per cm</translation>
    </message>
    <message>
        <source>Breedte in het riet	%1 cm</source>
        <translation>Width in the reed	%1 cm</translation>
    </message>
    <message>
        <source>Na krimp	%1 m × %2 cm</source>
        <translation>After shrinkage	%1 m × %2 cm</translation>
    </message>
    <message>
        <source>Totaal</source>
        <translation>Total</translation>
    </message>
</context>
</TS>
