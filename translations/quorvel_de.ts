<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AreaForm</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Centre X</source>
        <translation>Mittelpunkt X</translation>
    </message>
    <message>
        <source>Centre Y</source>
        <translation>Mittelpunkt Y</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>x of vertex %1</source>
        <translation>x des Eckpunkts %1</translation>
    </message>
    <message>
        <source>y of vertex %1</source>
        <translation>y des Eckpunkts %1</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -32768 to 32767, not &quot;%2&quot;.</source>
        <translation>%1 muss eine ganze Zahl von -32768 bis 32767 sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>Each vertex needs an x and a y.</source>
        <translation>Jeder Eckpunkt braucht ein x und ein y.</translation>
    </message>
    <message>
        <source>The coordinates do not fit the shape.</source>
        <translation>Die Koordinaten passen nicht zur Form.</translation>
    </message>
    <message>
        <source>The left edge lies right of the right edge.</source>
        <translation>Der linke Rand liegt rechts vom rechten Rand.</translation>
    </message>
    <message>
        <source>The top edge lies below the bottom edge.</source>
        <translation>Der obere Rand liegt unter dem unteren Rand.</translation>
    </message>
    <message>
        <source>The radius cannot be negative.</source>
        <translation>Der Radius kann nicht negativ sein.</translation>
    </message>
    <message>
        <source>A polygon needs at least 3 vertices.</source>
        <translation>Ein Polygon braucht mindestens 3 Eckpunkte.</translation>
    </message>
    <message>
        <source>A polygon holds at most %1 vertices.</source>
        <translation>Ein Polygon hat höchstens %1 Eckpunkte.</translation>
    </message>
    <message>
        <source>An attribute needs a name.</source>
        <translation>Ein Attribut braucht einen Namen.</translation>
    </message>
    <message>
        <source>The attribute name &quot;%1&quot; must be in lower case.</source>
        <translation>Der Attributname „%1“ muss kleingeschrieben sein.</translation>
    </message>
    <message>
        <source>The attribute name &quot;%1&quot; holds a blank or one of &quot; &apos; &lt; &gt; / =, which end a name in a tag.</source>
        <translation>Der Attributname „%1“ enthält ein Leerzeichen oder eines von &quot; &apos; &lt; &gt; / =, die in einem Tag einen Namen beenden.</translation>
    </message>
    <message>
        <source>The attribute &quot;%1&quot; is the HotSpot itself: its shape, coordinates and URL are set above.</source>
        <translation>Das Attribut „%1“ ist der HotSpot selbst: Seine Form, Koordinaten und URL werden oben festgelegt.</translation>
    </message>
    <message>
        <source>The alt text has its own field.</source>
        <translation>Der Alternativtext hat ein eigenes Feld.</translation>
    </message>
    <message>
        <source>The attribute &quot;%1&quot; has its own field.</source>
        <translation>Das Attribut „%1“ hat ein eigenes Feld.</translation>
    </message>
    <message>
        <source>The attribute &quot;%1&quot; is named twice.</source>
        <translation>Das Attribut „%1“ ist zweimal genannt.</translation>
    </message>
    <message>
        <source>The value of the attribute &quot;%1&quot; holds a NUL character, which no map file can hold.</source>
        <translation>Der Wert des Attributs „%1“ enthält ein NUL-Zeichen, das keine Map-Datei aufnehmen kann.</translation>
    </message>
</context>
<context>
    <name>AreaTexts</name>
    <message>
        <source>A CERN map file cannot keep the alt texts and the other attributes of the areas; the file is written without them.</source>
        <translation>Eine CERN-Map-Datei kann die Alternativtexte und die übrigen Attribute der Bereiche nicht aufnehmen; die Datei wird ohne sie geschrieben.</translation>
    </message>
    <message>
        <source>An NCSA map file cannot keep the alt texts and the other attributes of the areas; the file is written without them.</source>
        <translation>Eine NCSA-Map-Datei kann die Alternativtexte und die übrigen Attribute der Bereiche nicht aufnehmen; die Datei wird ohne sie geschrieben.</translation>
    </message>
</context>
<context>
    <name>DocumentState</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Save changes to file %1?</source>
        <translation>Änderungen an der Datei %1 speichern?</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>GIF files (*.gif)</source>
        <translation>GIF-Dateien (*.gif)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg)</source>
        <translation>JPEG-Dateien (*.jpg)</translation>
    </message>
    <message>
        <source>PCX files (*.pcx)</source>
        <translation>PCX-Dateien (*.pcx)</translation>
    </message>
    <message>
        <source>BMP files (*.bmp)</source>
        <translation>BMP-Dateien (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Server Side Maps (*.map)</source>
        <translation>Serverseitige Maps (*.map)</translation>
    </message>
    <message>
        <source>HTML Client Side (*.htm *.html)</source>
        <translation>HTML clientseitig (*.htm *.html)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpeg)</source>
        <translation>JPEG-Dateien (*.jpeg)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>WebP files (*.webp)</source>
        <translation>WebP-Dateien (*.webp)</translation>
    </message>
    <message>
        <source>TIFF files (*.tif *.tiff)</source>
        <translation>TIFF-Dateien (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Other pictures</source>
        <translation>Andere Bilder</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
</context>
<context>
    <name>FileNameRules</name>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Please type a file name.</source>
        <translation>Bitte geben Sie einen Dateinamen ein.</translation>
    </message>
    <message>
        <source>File name &quot;%1&quot; has a &quot;\&quot;: folders are separated by &quot;/&quot; here.</source>
        <translation>Der Dateiname „%1“ enthält ein „\“: Ordner werden hier durch „/“ getrennt.</translation>
    </message>
    <message>
        <source>A file name cannot hold a NUL character.</source>
        <translation>Ein Dateiname darf kein NUL-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names a folder, not a file.</source>
        <translation>„%1“ bezeichnet einen Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; is longer than the %2 bytes this system allows.</source>
        <translation>Der Pfad „%1“ ist länger als die %2 Byte, die dieses System zulässt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>„%1“ ist ein Ordner.</translation>
    </message>
    <message>
        <source>File name &quot;%1&quot; is longer than the %2 bytes its folder allows.</source>
        <translation>Der Dateiname „%1“ ist länger als die %2 Byte, die sein Ordner zulässt.</translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <source>Quorvel Help</source>
        <translation>Quorvel-Hilfe</translation>
    </message>
    <message>
        <source>Opening a picture</source>
        <translation>Ein Bild öffnen</translation>
    </message>
    <message>
        <source>Opening a map</source>
        <translation>Eine Map öffnen</translation>
    </message>
    <message>
        <source>Saving a map</source>
        <translation>Eine Map speichern</translation>
    </message>
    <message>
        <source>Showing and copying the map&apos;s text</source>
        <translation>Den Text der Map anzeigen und kopieren</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>URLs and the URL list</source>
        <translation>URLs und die URL-Liste</translation>
    </message>
</context>
<context>
    <name>HintTexts</name>
    <message>
        <source>To move an existing HotSpot, click on the 
inside of the HotSpot and drag it to the desired 
position.

To move an individual point on a polygon, 
click on the vertex that you desire to move 
and drag it to the desired position. 
To change the size of a rectangle, click on 
any one of the corners and drag it to the 
desired position.
To change the size of a circle, click on 
the circumference of the circle and drag it to the 
desired position.

Press Escape during a drag to put the HotSpot 
back as it was. With a HotSpot selected, the 
arrow keys move it by one pixel (with Shift by 
ten), Tab selects the next one and Delete 
deletes it.</source>
        <translation>Um einen vorhandenen HotSpot zu verschieben,
klicken Sie in sein Inneres und ziehen Sie
ihn an die gewünschte Stelle.

Um einen einzelnen Punkt eines Polygons zu
verschieben, klicken Sie auf die Ecke, die Sie
verschieben möchten, und ziehen Sie sie an
die gewünschte Stelle.
Um die Größe eines Rechtecks zu ändern,
klicken Sie auf eine seiner Ecken und ziehen
Sie sie an die gewünschte Stelle.
Um die Größe eines Kreises zu ändern, klicken
Sie auf seinen Umfang und ziehen Sie ihn an
die gewünschte Stelle.

Mit Escape während des Ziehens kehrt der
HotSpot an seinen alten Platz zurück. Ist ein
HotSpot ausgewählt, verschieben ihn die
Pfeiltasten um ein Pixel (mit Umschalt um
zehn), Tab wählt den nächsten aus, und Entf
löscht ihn.</translation>
    </message>
    <message>
        <source>To create a polygon shaped HotSpot, click the 
left mouse button at some point on the edge 
of an area of interest in the image. Move the 
mouse pointer to another point on the edge of 
the area of interest, tracing its outline. Click 
again at this second point. Continue clicking 
points until you have outlined all but the final 
connection back to the first point. To 
complete the polygon, click the right mouse 
button. Quorvel will finish the last 
edge of the polygon automatically.

Enter completes the polygon too. Backspace 
takes back the last point, and Escape 
abandons the polygon.</source>
        <translation>Um einen HotSpot in Form eines Polygons zu
erstellen, klicken Sie mit der linken Maustaste
auf einen Punkt am Rand des gewünschten
Bereichs im Bild. Bewegen Sie den Mauszeiger
zu einem weiteren Punkt am Rand und folgen
Sie so dem Umriss. Klicken Sie auch an diesem
zweiten Punkt. Setzen Sie so Punkt für Punkt,
bis der Umriss bis auf die letzte Verbindung
zurück zum ersten Punkt steht. Um das
Polygon abzuschließen, klicken Sie mit der
rechten Maustaste. Quorvel ergänzt die letzte
Kante des Polygons selbst.

Auch die Eingabetaste schließt das Polygon
ab. Die Rücktaste nimmt den letzten Punkt
zurück, und Escape verwirft das Polygon.</translation>
    </message>
    <message>
        <source>To create a rectangular shape HotSpot, click 
on the image where you desire the upper left 
corner of the rectangle to appear. Then drag 
the mouse to the position where you desire 
the lower right corner of the rectangle to 
appear, and release the mouse button.

Hold Shift while dragging to draw a square. 
Press Escape before releasing the button to 
draw nothing.</source>
        <translation>Um einen rechteckigen HotSpot zu erstellen,
klicken Sie im Bild auf die Stelle, an der die
linke obere Ecke des Rechtecks liegen soll.
Ziehen Sie die Maus dann an die Stelle, an der
die rechte untere Ecke liegen soll, und lassen
Sie die Maustaste los.

Halten Sie beim Ziehen die Umschalttaste
gedrückt, um ein Quadrat zu zeichnen. Mit
Escape vor dem Loslassen der Maustaste
wird nichts gezeichnet.</translation>
    </message>
    <message>
        <source>To create a circle shaped HotSpot, click on 
the image where you desire the center of the 
circle to appear. Then drag the mouse to the 
position where you desire the edge of the 
circle to appear, and release the mouse button.

Press Escape before releasing the button to 
draw nothing.</source>
        <translation>Um einen kreisförmigen HotSpot zu erstellen,
klicken Sie im Bild auf die Stelle, an der der
Mittelpunkt des Kreises liegen soll. Ziehen
Sie die Maus dann an die Stelle, an der sein
Rand liegen soll, und lassen Sie die
Maustaste los.

Mit Escape vor dem Loslassen der Maustaste
wird nichts gezeichnet.</translation>
    </message>
    <message>
        <source>To add points to a polygon, click on the 
inside of the polygon you desire to add points 
to. Then proceed as if you were creating a 
new polygon shaped HotSpot. To complete 
the polygon, click the right mouse button. 
Quorvel will finish the last edge of the 
polygon automatically.

Backspace takes back the last new point, and 
Escape puts the polygon back as it was.</source>
        <translation>Um einem Polygon Punkte hinzuzufügen,
klicken Sie in das Innere des Polygons. Gehen
Sie dann vor, als würden Sie einen neuen
HotSpot in Form eines Polygons erstellen. Um
das Polygon abzuschließen, klicken Sie mit der
rechten Maustaste. Quorvel ergänzt die letzte
Kante des Polygons selbst.

Die Rücktaste nimmt den letzten neuen Punkt
zurück, und Escape stellt das Polygon wieder
her, wie es war.</translation>
    </message>
    <message>
        <source>To remove a point from a polygon, click on 
the vertex you desire to remove. Once the 
polygon is left with fewer than three vertices, it 
will be removed from the map.

Edit &gt; Undo (Ctrl+Z) brings a removed point 
back. Escape does nothing here: every click 
is finished at once.</source>
        <translation>Um einen Punkt aus einem Polygon zu
entfernen, klicken Sie auf die Ecke, die Sie
entfernen möchten. Bleiben dem Polygon
weniger als drei Ecken, wird es aus der Map
entfernt.

Bearbeiten &gt; Rückgängig (Strg+Z) holt einen
entfernten Punkt zurück. Escape hat hier
keine Wirkung: Jeder Klick ist sofort
abgeschlossen.</translation>
    </message>
    <message>
        <source>To trace a region of the picture, point at it: 
its outline shows as the pointer moves. Click 
to make the outline a polygon shaped HotSpot. 
The region is every pixel joined to the one 
clicked whose colour is near its colour.

Hold Shift and click to add another region to 
the selected polygon. The Tolerance and 
Simplify boxes in the status bar set how near 
a colour must be and how closely the outline 
is followed, in pixels.</source>
        <translation>Um einen Bereich des Bildes nachzuzeichnen, 
zeigen Sie auf ihn: sein Umriss erscheint, 
während sich der Mauszeiger bewegt. Ein Klick 
macht aus dem Umriss einen polygonförmigen 
HotSpot. Zum Bereich gehört jedes Pixel, das 
mit dem angeklickten verbunden ist und dessen 
Farbe der seinen nahe kommt.

Mit gedrückter Umschalttaste fügt ein Klick 
einen weiteren Bereich zum ausgewählten 
Polygon hinzu. Die Felder Toleranz und 
Vereinfachen in der Statusleiste legen fest, 
wie nah eine Farbe sein muss und wie genau 
der Umriss verfolgt wird, in Pixeln.</translation>
    </message>
</context>
<context>
    <name>HotSpotRules</name>
    <message>
        <source>the map name holds a NUL character, which no map file can hold</source>
        <translation>der Map-Name enthält ein NUL-Zeichen, das keine Map-Datei aufnehmen kann</translation>
    </message>
    <message>
        <source>the Default URL holds a NUL character, which no map file can hold</source>
        <translation>die Standard-URL enthält ein NUL-Zeichen, das keine Map-Datei aufnehmen kann</translation>
    </message>
    <message>
        <source>HotSpot %1&apos;s URL holds a NUL character, which no map file can hold</source>
        <translation>die URL von HotSpot %1 enthält ein NUL-Zeichen, das keine Map-Datei aufnehmen kann</translation>
    </message>
    <message>
        <source>HotSpot %1&apos;s alt text holds a NUL character, which no map file can hold</source>
        <translation>der Alternativtext von HotSpot %1 enthält ein NUL-Zeichen, das keine Map-Datei aufnehmen kann</translation>
    </message>
    <message>
        <source>HotSpot %1&apos;s attribute &quot;%2&quot; holds a NUL character, which no map file can hold</source>
        <translation>das Attribut „%2“ von HotSpot %1 enthält ein NUL-Zeichen, das keine Map-Datei aufnehmen kann</translation>
    </message>
</context>
<context>
    <name>IntegerConversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Image...</source>
        <translation>&amp;Bild öffnen...</translation>
    </message>
    <message>
        <source>&amp;New Map</source>
        <translation>&amp;Neue Map</translation>
    </message>
    <message>
        <source>&amp;Open Map...</source>
        <translation>Map ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save Map</source>
        <translation>Map &amp;speichern</translation>
    </message>
    <message>
        <source>Save Map &amp;As...</source>
        <translation>Map speichern &amp;unter...</translation>
    </message>
    <message>
        <source>C&amp;lose Map</source>
        <translation>Map schl&amp;ießen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>In den &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>In den &amp;Hintergrund</translation>
    </message>
    <message>
        <source>Scale &amp;Map...</source>
        <translation>Map &amp;skalieren...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Fit in Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>HotSpot &amp;List</source>
        <translation>HotSpot-&amp;Liste</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Move/Edit</source>
        <translation>&amp;Verschieben/Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Polygon</source>
        <translation>&amp;Polygon</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <source>&amp;Circle</source>
        <translation>&amp;Kreis</translation>
    </message>
    <message>
        <source>&amp;Add Points</source>
        <translation>Punkte &amp;hinzufügen</translation>
    </message>
    <message>
        <source>R&amp;emove Points</source>
        <translation>Punkte &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Show Hints</source>
        <translation>&amp;Tipps anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;License Agreement</source>
        <translation>&amp;Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Quorvel</translation>
    </message>
    <message>
        <source>S&amp;ource</source>
        <translation>&amp;Quelltext</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;Trace Region</source>
        <translation>Bereich &amp;nachzeichnen</translation>
    </message>
    <message>
        <source>Check &amp;Findings</source>
        <translation>Prüf&amp;befunde</translation>
    </message>
    <message>
        <source>Check &amp;Map</source>
        <translation>&amp;Map prüfen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>&amp;Test Map</source>
        <translation>Map &amp;testen</translation>
    </message>
    <message>
        <source>&amp;Grid...</source>
        <translation>&amp;Raster...</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>Am Raster &amp;ausrichten</translation>
    </message>
    <message>
        <source>Snap to &amp;HotSpots</source>
        <translation>An &amp;HotSpots ausrichten</translation>
    </message>
    <message>
        <source>Dese&amp;lect</source>
        <translation>Auswahl au&amp;fheben</translation>
    </message>
    <message>
        <source>Ar&amp;ea Properties...</source>
        <translation>&amp;Bereichseigenschaften...</translation>
    </message>
    <message>
        <source>Map Pr&amp;operties...</source>
        <translation>Map-Eigenschaf&amp;ten...</translation>
    </message>
    <message>
        <source>Send Bac&amp;kward One</source>
        <translation>Eine Ebene nach hinte&amp;n</translation>
    </message>
    <message>
        <source>Br&amp;ing Forward One</source>
        <translation>Eine Ebene nach v&amp;orne</translation>
    </message>
</context>
<context>
    <name>MainWindowControls</name>
    <message>
        <source>Open Image File</source>
        <translation>Bilddatei öffnen</translation>
    </message>
    <message>
        <source>New Image Map</source>
        <translation>Neue Imagemap</translation>
    </message>
    <message>
        <source>Open Image Map</source>
        <translation>Imagemap öffnen</translation>
    </message>
    <message>
        <source>Save Image Map</source>
        <translation>Imagemap speichern</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Move/Edit</source>
        <translation>Verschieben/Bearbeiten</translation>
    </message>
    <message>
        <source>Move/Edit tool</source>
        <translation>Werkzeug Verschieben/Bearbeiten</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Polygon tool</source>
        <translation>Werkzeug Polygon</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rectangle tool</source>
        <translation>Werkzeug Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Circle tool</source>
        <translation>Werkzeug Kreis</translation>
    </message>
    <message>
        <source>Add Points to Polygon</source>
        <translation>Punkte zum Polygon hinzufügen</translation>
    </message>
    <message>
        <source>Add Points tool</source>
        <translation>Werkzeug Punkte hinzufügen</translation>
    </message>
    <message>
        <source>Remove Points from Polygon</source>
        <translation>Punkte aus dem Polygon entfernen</translation>
    </message>
    <message>
        <source>Remove Points tool</source>
        <translation>Werkzeug Punkte entfernen</translation>
    </message>
    <message>
        <source>&amp;Default URL:</source>
        <translation>Standard-&amp;URL:</translation>
    </message>
    <message>
        <source>URL List</source>
        <translation>URL-Liste</translation>
    </message>
    <message>
        <source>URL List for the Default URL</source>
        <translation>URL-Liste für die Standard-URL</translation>
    </message>
    <message>
        <source>Hot&amp;Spot URL:</source>
        <translation>Hot&amp;Spot-URL:</translation>
    </message>
    <message>
        <source>URL List for the HotSpot URL</source>
        <translation>URL-Liste für die HotSpot-URL</translation>
    </message>
    <message>
        <source>&amp;Alt Text:</source>
        <translation>Al&amp;ternativtext:</translation>
    </message>
    <message>
        <source>Trace Region</source>
        <translation>Bereich nachzeichnen</translation>
    </message>
    <message>
        <source>Trace Region tool</source>
        <translation>Werkzeug Bereich nachzeichnen</translation>
    </message>
</context>
<context>
    <name>MapCheck</name>
    <message>
        <source>has a URL and no alt text, which screen readers read out (alt=&quot;&quot; marks an area they may skip)</source>
        <translation>hat eine URL, aber keinen Alternativtext, den Bildschirmleser vorlesen (alt=&quot;&quot; kennzeichnet einen Bereich, den sie übergehen dürfen)</translation>
    </message>
    <message>
        <source>has an empty URL</source>
        <translation>hat eine leere URL</translation>
    </message>
    <message>
        <source>is a rectangle of no width</source>
        <translation>ist ein Rechteck ohne Breite</translation>
    </message>
    <message>
        <source>is a rectangle of no height</source>
        <translation>ist ein Rechteck ohne Höhe</translation>
    </message>
    <message>
        <source>is a circle of radius 0</source>
        <translation>ist ein Kreis mit Radius 0</translation>
    </message>
    <message>
        <source>is a polygon of %1 distinct point; it needs three</source>
        <translation>ist ein Polygon aus %1 Punkt; es braucht drei verschiedene</translation>
    </message>
    <message>
        <source>is a polygon of %1 distinct points; it needs three</source>
        <translation>ist ein Polygon aus %1 verschiedenen Punkten; es braucht drei</translation>
    </message>
    <message>
        <source>lies wholly outside the picture (%1)</source>
        <translation>liegt ganz außerhalb des Bildes (%1)</translation>
    </message>
    <message>
        <source>lies partly outside the picture (%1)</source>
        <translation>liegt teilweise außerhalb des Bildes (%1)</translation>
    </message>
    <message>
        <source>can never be clicked: HotSpots in front of it cover every pixel of it</source>
        <translation>kann nie angeklickt werden: HotSpots vor ihm verdecken jedes seiner Pixel</translation>
    </message>
    <message>
        <source>is a polygon of %1 points; Apache&apos;s server maps read only the first %2</source>
        <translation>ist ein Polygon aus %1 Punkten; die Server-Maps von Apache lesen nur die ersten %2</translation>
    </message>
    <message>
        <source>holds a negative value, which Apache&apos;s server maps misread</source>
        <translation>enthält einen negativen Wert, den die Server-Maps von Apache falsch lesen</translation>
    </message>
    <message>
        <source>the page holds %1 maps named &quot;%2&quot;; browsers use the first</source>
        <translation>die Seite enthält %1 Maps namens „%2“; Browser verwenden die erste</translation>
    </message>
    <message>
        <source>is written as a line of %1 bytes; Apache reads map lines of at most %2 bytes (its 8 KiB line buffer) and stops reading the map at a longer one, so this entry and all after it, the Default URL included, are lost there</source>
        <translation>wird als Zeile von %1 Bytes geschrieben; Apache liest Map-Zeilen von höchstens %2 Bytes (sein Zeilenpuffer von 8 KiB) und hört bei einer längeren auf, die Map zu lesen, sodass dieser Eintrag und alle folgenden, die Standard-URL eingeschlossen, dort verloren gehen</translation>
    </message>
    <message>
        <source>has a URL that runs a script where it is followed</source>
        <translation>hat eine URL, die ein Skript ausführt, wo ihr gefolgt wird</translation>
    </message>
    <message>
        <source>the Default URL runs a script where it is followed</source>
        <translation>die Standard-URL führt ein Skript aus, wo ihr gefolgt wird</translation>
    </message>
    <message>
        <source>the Default URL %1</source>
        <translation>die Standard-URL %1</translation>
    </message>
</context>
<context>
    <name>MapFileCommands</name>
    <message>
        <source>Error Opening File</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>There is not enough memory to open the map %1.</source>
        <translation>Der Arbeitsspeicher reicht nicht aus, um die Map %1 zu öffnen.</translation>
    </message>
</context>
<context>
    <name>MapFileNotices</name>
    <message>
        <source>The map in %1 holds more than the editor can keep: %3 polygon value was left out.</source>
        <translation>Die Map in %1 enthält mehr, als der Editor aufnehmen kann: %3 Polygonwert wurde ausgelassen.</translation>
    </message>
    <message>
        <source>The map in %1 holds more than the editor can keep: %3 polygon values were left out.</source>
        <translation>Die Map in %1 enthält mehr, als der Editor aufnehmen kann: %3 Polygonwerte wurden ausgelassen.</translation>
    </message>
    <message>
        <source>The map in %1 holds more than the editor can keep: %2 HotSpot was left out.</source>
        <translation>Die Map in %1 enthält mehr, als der Editor aufnehmen kann: %2 HotSpot wurde ausgelassen.</translation>
    </message>
    <message>
        <source>The map in %1 holds more than the editor can keep: %2 HotSpot and %3 polygon value were left out.</source>
        <translation>Die Map in %1 enthält mehr, als der Editor aufnehmen kann: %2 HotSpot und %3 Polygonwert wurden ausgelassen.</translation>
    </message>
    <message>
        <source>The map in %1 holds more than the editor can keep: %2 HotSpot and %3 polygon values were left out.</source>
        <translation>Die Map in %1 enthält mehr, als der Editor aufnehmen kann: %2 HotSpot und %3 Polygonwerte wurden ausgelassen.</translation>
    </message>
    <message>
        <source>The map in %1 holds more than the editor can keep: %2 HotSpots were left out.</source>
        <translation>Die Map in %1 enthält mehr, als der Editor aufnehmen kann: %2 HotSpots wurden ausgelassen.</translation>
    </message>
    <message>
        <source>The map in %1 holds more than the editor can keep: %2 HotSpots and %3 polygon value were left out.</source>
        <translation>Die Map in %1 enthält mehr, als der Editor aufnehmen kann: %2 HotSpots und %3 Polygonwert wurden ausgelassen.</translation>
    </message>
    <message>
        <source>The map in %1 holds more than the editor can keep: %2 HotSpots and %3 polygon values were left out.</source>
        <translation>Die Map in %1 enthält mehr, als der Editor aufnehmen kann: %2 HotSpots und %3 Polygonwerte wurden ausgelassen.</translation>
    </message>
    <message>
        <source>The map in %1 holds coordinates the editor cannot keep as they are: %3 coordinate was beyond %4 to %5 and held at the nearer end.</source>
        <translation>Die Map in %1 enthält Koordinaten, die der Editor nicht unverändert übernehmen kann: %3 Koordinate lag außerhalb von %4 bis %5 und wurde auf das nähere Ende gesetzt.</translation>
    </message>
    <message>
        <source>The map in %1 holds coordinates the editor cannot keep as they are: %3 coordinates were beyond %4 to %5 and held at the nearer end.</source>
        <translation>Die Map in %1 enthält Koordinaten, die der Editor nicht unverändert übernehmen kann: %3 Koordinaten lagen außerhalb von %4 bis %5 und wurden auf das nähere Ende gesetzt.</translation>
    </message>
    <message>
        <source>The map in %1 holds coordinates the editor cannot keep as they are: %2 coordinate was not whole pixels and rounded to the nearest.</source>
        <translation>Die Map in %1 enthält Koordinaten, die der Editor nicht unverändert übernehmen kann: %2 Koordinate war kein ganzer Pixelwert und wurde auf den nächsten gerundet.</translation>
    </message>
    <message>
        <source>The map in %1 holds coordinates the editor cannot keep as they are: %2 coordinate was not whole pixels and rounded to the nearest, and %3 coordinate was beyond %4 to %5 and held at the nearer end.</source>
        <translation>Die Map in %1 enthält Koordinaten, die der Editor nicht unverändert übernehmen kann: %2 Koordinate war kein ganzer Pixelwert und wurde auf den nächsten gerundet, und %3 Koordinate lag außerhalb von %4 bis %5 und wurde auf das nähere Ende gesetzt.</translation>
    </message>
    <message>
        <source>The map in %1 holds coordinates the editor cannot keep as they are: %2 coordinate was not whole pixels and rounded to the nearest, and %3 coordinates were beyond %4 to %5 and held at the nearer end.</source>
        <translation>Die Map in %1 enthält Koordinaten, die der Editor nicht unverändert übernehmen kann: %2 Koordinate war kein ganzer Pixelwert und wurde auf den nächsten gerundet, und %3 Koordinaten lagen außerhalb von %4 bis %5 und wurden auf das nähere Ende gesetzt.</translation>
    </message>
    <message>
        <source>The map in %1 holds coordinates the editor cannot keep as they are: %2 coordinates were not whole pixels and rounded to the nearest.</source>
        <translation>Die Map in %1 enthält Koordinaten, die der Editor nicht unverändert übernehmen kann: %2 Koordinaten waren keine ganzen Pixelwerte und wurden auf den nächsten gerundet.</translation>
    </message>
    <message>
        <source>The map in %1 holds coordinates the editor cannot keep as they are: %2 coordinates were not whole pixels and rounded to the nearest, and %3 coordinate was beyond %4 to %5 and held at the nearer end.</source>
        <translation>Die Map in %1 enthält Koordinaten, die der Editor nicht unverändert übernehmen kann: %2 Koordinaten waren keine ganzen Pixelwerte und wurden auf den nächsten gerundet, und %3 Koordinate lag außerhalb von %4 bis %5 und wurde auf das nähere Ende gesetzt.</translation>
    </message>
    <message>
        <source>The map in %1 holds coordinates the editor cannot keep as they are: %2 coordinates were not whole pixels and rounded to the nearest, and %3 coordinates were beyond %4 to %5 and held at the nearer end.</source>
        <translation>Die Map in %1 enthält Koordinaten, die der Editor nicht unverändert übernehmen kann: %2 Koordinaten waren keine ganzen Pixelwerte und wurden auf den nächsten gerundet, und %3 Koordinaten lagen außerhalb von %4 bis %5 und wurden auf das nähere Ende gesetzt.</translation>
    </message>
    <message>
        <source>This map holds a polygon of more than %1 points. Common NCSA servers ignore its points after the %1th; the map is saved in full all the same.</source>
        <translation>Diese Map enthält ein Polygon mit mehr als %1 Punkten. Verbreitete NCSA-Server lesen nur seine ersten %1 Punkte; die Map wird trotzdem vollständig gespeichert.</translation>
    </message>
    <message>
        <source>This map holds HotSpots with points left of or above the picture (negative coordinates). Common NCSA servers misread negative coordinates, so those HotSpots do not work there as they do here; the map is saved in full all the same.</source>
        <translation>Diese Map enthält HotSpots mit Punkten links oder oberhalb des Bildes (negative Koordinaten). Verbreitete NCSA-Server lesen negative Koordinaten falsch, daher funktionieren diese HotSpots dort nicht so wie hier; die Map wird trotzdem vollständig gespeichert.</translation>
    </message>
</context>
<context>
    <name>MapForm</name>
    <message>
        <source>A map needs a name.</source>
        <translation>Eine Map braucht einen Namen.</translation>
    </message>
    <message>
        <source>A map name cannot hold blanks.</source>
        <translation>Ein Map-Name kann keine Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A map name cannot hold a NUL character.</source>
        <translation>Ein Map-Name kann kein NUL-Zeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>MapScaling</name>
    <message>
        <source>&quot;%1&quot; is not a scale factor</source>
        <translation>„%1“ ist kein Skalierungsfaktor</translation>
    </message>
    <message>
        <source>the scale factor must be above 0</source>
        <translation>der Skalierungsfaktor muss größer als 0 sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a percentage</source>
        <translation>„%1“ ist kein Prozentsatz</translation>
    </message>
    <message>
        <source>the percentage must be above 0</source>
        <translation>der Prozentsatz muss größer als 0 sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has too many digits</source>
        <translation>„%1“ hat zu viele Ziffern</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large</source>
        <translation>„%1“ ist zu groß</translation>
    </message>
    <message>
        <source>HotSpot %1: its %2 value %3 would become %4, outside the range of map values (-32768 to 32767)</source>
        <translation>HotSpot %1: Sein %2-Wert %3 würde zu %4, außerhalb des Wertebereichs einer Map (-32768 bis 32767)</translation>
    </message>
</context>
<context>
    <name>MapSource</name>
    <message>
        <source>the URL of HotSpot %1 (%2) holds a line break, which an NCSA map file cannot hold: the server would read the rest as further lines of the map</source>
        <translation>die URL von HotSpot %1 (%2) enthält einen Zeilenumbruch, den eine NCSA-Map-Datei nicht aufnehmen kann: Der Server läse den Rest als weitere Zeilen der Map</translation>
    </message>
    <message>
        <source>the URL of HotSpot %1 (%2) holds a line break, which a CERN map file cannot hold: the server would read the rest as further lines of the map</source>
        <translation>die URL von HotSpot %1 (%2) enthält einen Zeilenumbruch, den eine CERN-Map-Datei nicht aufnehmen kann: Der Server läse den Rest als weitere Zeilen der Map</translation>
    </message>
    <message>
        <source>the Default URL holds a line break, which an NCSA map file cannot hold: the server would read the rest as further lines of the map</source>
        <translation>die Standard-URL enthält einen Zeilenumbruch, den eine NCSA-Map-Datei nicht aufnehmen kann: Der Server läse den Rest als weitere Zeilen der Map</translation>
    </message>
    <message>
        <source>the Default URL holds a line break, which a CERN map file cannot hold: the server would read the rest as further lines of the map</source>
        <translation>die Standard-URL enthält einen Zeilenumbruch, den eine CERN-Map-Datei nicht aufnehmen kann: Der Server läse den Rest als weitere Zeilen der Map</translation>
    </message>
    <message>
        <source>the Default URL</source>
        <translation>die Standard-URL</translation>
    </message>
    <message>
        <source>Blanks inside URLs (HotSpots %1) are written as %20, %09, %0B or %0C in an NCSA map file, which is the same URL to a web server: a blank would end the URL there.</source>
        <translation>Leerraum in URLs (HotSpots %1) wird in einer NCSA-Map-Datei als %20, %09, %0B oder %0C geschrieben, was für einen Webserver dieselbe URL ist: Ein Leerzeichen würde die URL dort beenden.</translation>
    </message>
    <message>
        <source>Blanks inside URLs (HotSpots %1) are written as %20, %09, %0B or %0C in a CERN map file, which is the same URL to a web server: a blank would end the URL there.</source>
        <translation>Leerraum in URLs (HotSpots %1) wird in einer CERN-Map-Datei als %20, %09, %0B oder %0C geschrieben, was für einen Webserver dieselbe URL ist: Ein Leerzeichen würde die URL dort beenden.</translation>
    </message>
</context>
<context>
    <name>MapWriter</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the map type &apos;%1&apos; is not NCSA, CERN or HTML</source>
        <translation>der Map-Typ „%1“ ist weder NCSA noch CERN noch HTML</translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompts</name>
    <message>
        <source>&amp;Keep As It Is</source>
        <translation>&amp;Unverändert lassen</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>&amp;Skalieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PageAdmission</name>
    <message>
        <source>%1, which would make reading it take very long; real pages stay far below that</source>
        <translation>%1, was das Lesen sehr lange dauern ließe; echte Seiten bleiben weit darunter</translation>
    </message>
    <message>
        <source>reading the page needs about %1 of memory, more than the %2 left to this program</source>
        <translation>das Lesen der Seite braucht etwa %1 Speicher, mehr als die %2, die diesem Programm bleiben</translation>
    </message>
    <message>
        <source>the memory ran out after %1 while the page was read</source>
        <translation>der Speicher ging nach %1 beim Lesen der Seite aus</translation>
    </message>
</context>
<context>
    <name>PageByteEdits</name>
    <message>
        <source>browsers would read the saved page as %1 instead of %2</source>
        <translation>Browser würden die gespeicherte Seite als %1 statt als %2 lesen</translation>
    </message>
</context>
<context>
    <name>PageEncoding</name>
    <message>
        <source>the page declares the encoding &quot;%1&quot;, which Quorvel does not know</source>
        <translation>die Seite gibt die Kodierung „%1“ an, die Quorvel nicht kennt</translation>
    </message>
</context>
<context>
    <name>PageInsertion</name>
    <message>
        <source>Cannot put the map &quot;%1&quot; into &quot;%2&quot;: %3; the page was left unchanged</source>
        <translation>Die Map „%1“ kann nicht in „%2“ eingefügt werden: %3; die Seite blieb unverändert</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>its start tag is not followed by &quot;&lt;/map&gt;&quot;</source>
        <translation>auf ihr Start-Tag folgt kein „&lt;/map&gt;“</translation>
    </message>
    <message>
        <source>the &quot;&lt;/map&gt;&quot; at %1 stands inside the &lt;%2&gt; opened within the map and not closed before it, so browsers ignore it there and the map runs on past it; close the &lt;%2&gt; before &quot;&lt;/map&gt;&quot;</source>
        <translation>das „&lt;/map&gt;“ in %1 steht innerhalb des &lt;%2&gt;, das in der Map geöffnet und vor ihm nicht geschlossen wurde, sodass Browser es dort übergehen und die Map darüber hinaus weiterläuft; schließen Sie das &lt;%2&gt; vor „&lt;/map&gt;“</translation>
    </message>
    <message>
        <source>a page cannot hold that map name as it is (a browser reads it otherwise: a NUL or a byte that is not UTF-8 becomes U+FFFD)</source>
        <translation>eine Seite kann diesen Map-Namen nicht unverändert aufnehmen (ein Browser liest ihn anders: Ein NUL oder ein Byte, das kein UTF-8 ist, wird zu U+FFFD)</translation>
    </message>
    <message>
        <source>a page in ISO-2022-JP cannot be changed in place</source>
        <translation>eine Seite in ISO-2022-JP kann nicht an Ort und Stelle geändert werden</translation>
    </message>
    <message>
        <source>its areas do not stand inside it in their order</source>
        <translation>ihre Bereiche stehen nicht in ihrer Reihenfolge in ihr</translation>
    </message>
    <message>
        <source>it is a frameset page (&lt;frameset&gt;), which has no body to hold a map and a picture</source>
        <translation>sie ist eine Frameset-Seite (&lt;frameset&gt;), die keinen Body hat, der eine Map und ein Bild aufnehmen könnte</translation>
    </message>
    <message>
        <source>the map holds a character that %1 cannot hold where it stands (in a tag or attribute name, or a C1 control character, which no character reference gives back)</source>
        <translation>die Map enthält ein Zeichen, das %1 an seiner Stelle nicht aufnehmen kann (in einem Tag- oder Attributnamen, oder ein C1-Steuerzeichen, das keine Zeichenreferenz wiedergibt)</translation>
    </message>
</context>
<context>
    <name>PageLimits</name>
    <message>
        <source>the page is %1, more than the %2 that a page read as HTML may have</source>
        <translation>die Seite hat %1, mehr als die %2, die eine als HTML gelesene Seite haben darf</translation>
    </message>
</context>
<context>
    <name>PagePicture</name>
    <message>
        <source>%1: the picture of the map &quot;%2&quot; is not a file beside the page: %3</source>
        <translation>%1: das Bild der Map „%2“ ist keine Datei neben der Seite: %3</translation>
    </message>
    <message>
        <source>%1: no &lt;img&gt; of the page shows the map &quot;%2&quot; (an &lt;img src=... usemap=&quot;#%2&quot;&gt;)</source>
        <translation>%1: kein &lt;img&gt; der Seite zeigt die Map „%2“ (ein &lt;img src=... usemap=&quot;#%2&quot;&gt;)</translation>
    </message>
    <message>
        <source>%1: the picture of the map &quot;%2&quot; (%3) cannot be read: %4: %5</source>
        <translation>%1: das Bild der Map „%2“ (%3) kann nicht gelesen werden: %4: %5</translation>
    </message>
</context>
<context>
    <name>PagePrescan</name>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (Zeile %2)</translation>
    </message>
    <message>
        <source>the page has more than %1 tags, comments and doctypes</source>
        <translation>die Seite hat mehr als %1 Tags, Kommentare und Doctypes</translation>
    </message>
    <message>
        <source>the parser would build more than %1 elements from the page</source>
        <translation>der Parser würde aus der Seite mehr als %1 Elemente bauen</translation>
    </message>
    <message>
        <source>the page nests elements more than %1 deep</source>
        <translation>die Seite schachtelt Elemente mehr als %1 Ebenen tief</translation>
    </message>
    <message>
        <source>a tag has more than %1 attributes</source>
        <translation>ein Tag hat mehr als %1 Attribute</translation>
    </message>
</context>
<context>
    <name>PageText</name>
    <message>
        <source>the converter for the encoding %1 is missing (%2)</source>
        <translation>der Konverter für die Kodierung %1 fehlt (%2)</translation>
    </message>
    <message>
        <source>the page cannot be decoded as %1 (%2)</source>
        <translation>die Seite kann nicht als %1 dekodiert werden (%2)</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Cannot read picture %1: %2</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>PictureReference</name>
    <message>
        <source>%1 refers to its picture as %2, which does not find it: %3</source>
        <translation>%1 verweist auf sein Bild als %2, womit es nicht gefunden wird: %3</translation>
    </message>
    <message>
        <source>no picture is known</source>
        <translation>es ist kein Bild bekannt</translation>
    </message>
    <message>
        <source>there is no picture at %1</source>
        <translation>unter %1 liegt kein Bild</translation>
    </message>
    <message>
        <source>no relative path leads from it to %1</source>
        <translation>kein relativer Pfad führt von ihr zu %1</translation>
    </message>
    <message>
        <source>a URL cannot name the picture %1 by its &quot;\&quot; or &quot;:&quot;</source>
        <translation>eine URL kann das Bild %1 nicht mit seinem „\“ oder „:“ benennen</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>it is not a valid settings file</source>
        <translation>sie ist keine gültige Einstellungsdatei</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>an ihrer Stelle steht ein Ordner</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>its folder %1 cannot be created</source>
        <translation>ihr Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>its folder %1 is not writable</source>
        <translation>ihr Ordner %1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: %2.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>RegionTracing</name>
    <message>
        <source>The point lies outside the picture.</source>
        <translation>Der Punkt liegt außerhalb des Bildes.</translation>
    </message>
    <message>
        <source>The region is too thin to trace: its outline has fewer than three corners.</source>
        <translation>Der Bereich ist zu schmal zum Nachzeichnen: sein Umriss hat weniger als drei Ecken.</translation>
    </message>
    <message>
        <source>The region reaches beyond x or y 32767, which no map can hold.</source>
        <translation>Der Bereich reicht über x oder y 32767 hinaus, was keine Map aufnehmen kann.</translation>
    </message>
    <message>
        <source>The region does not touch the selected polygon, so it cannot be added to it.</source>
        <translation>Der Bereich berührt das ausgewählte Polygon nicht und kann ihm daher nicht hinzugefügt werden.</translation>
    </message>
</context>
<context>
    <name>SelectionEdits</name>
    <message>
        <source>The clipboard holds %1 HotSpots, but the map has room for only %2 more (it holds at most %3). Nothing was pasted.</source>
        <translation>Die Zwischenablage enthält %1 HotSpots, in der Map ist aber nur noch Platz für %2 (sie nimmt höchstens %3 auf). Es wurde nichts eingefügt.</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>Polygon of %1 points</source>
        <translation>Polygon aus %1 Punkten</translation>
    </message>
    <message>
        <source>Polygon of %1 point %2 - %3</source>
        <translation>Polygon aus %1 Punkt %2 - %3</translation>
    </message>
    <message>
        <source>Polygon of %1 points %2 - %3</source>
        <translation>Polygon aus %1 Punkten %2 - %3</translation>
    </message>
    <message>
        <source>x %1, y %2</source>
        <translation>x %1, y %2</translation>
    </message>
    <message>
        <source>Rectangle %1 - %2</source>
        <translation>Rechteck %1 - %2</translation>
    </message>
    <message>
        <source>Circle %1 radius %2</source>
        <translation>Kreis %1 Radius %2</translation>
    </message>
    <message>
        <source>Page in %1</source>
        <translation>Seite in %1</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>not a regular file (a folder)</source>
        <translation>keine reguläre Datei (ein Ordner)</translation>
    </message>
    <message>
        <source>not a regular file (a FIFO)</source>
        <translation>keine reguläre Datei (ein FIFO)</translation>
    </message>
    <message>
        <source>not a regular file (a device)</source>
        <translation>keine reguläre Datei (ein Gerät)</translation>
    </message>
    <message>
        <source>not a regular file (a socket)</source>
        <translation>keine reguläre Datei (ein Socket)</translation>
    </message>
    <message>
        <source>not a regular file (not a file of data)</source>
        <translation>keine reguläre Datei (keine Datei mit Daten)</translation>
    </message>
    <message>
        <source>its extended attribute &quot;%1&quot; (%2)</source>
        <translation>ihr erweitertes Attribut „%1“ (%2)</translation>
    </message>
    <message>
        <source>its extended attributes (%1)</source>
        <translation>ihre erweiterten Attribute (%1)</translation>
    </message>
    <message>
        <source>its lack of an ACL (%1)</source>
        <translation>das Fehlen einer ACL (%1)</translation>
    </message>
    <message>
        <source>its owner and mode (%1)</source>
        <translation>ihren Eigentümer und ihre Zugriffsrechte (%1)</translation>
    </message>
    <message>
        <source>its owner (user %1)</source>
        <translation>ihren Eigentümer (Benutzer %1)</translation>
    </message>
    <message>
        <source>its group (group %1)</source>
        <translation>ihre Gruppe (Gruppe %1)</translation>
    </message>
    <message>
        <source>its mode (%1)</source>
        <translation>ihre Zugriffsrechte (%1)</translation>
    </message>
    <message>
        <source>another program changed it while it was being saved; nothing was written, so that program&apos;s change is kept</source>
        <translation>ein anderes Programm hat sie während des Speicherns geändert; es wurde nichts geschrieben, damit die Änderung dieses Programms erhalten bleibt</translation>
    </message>
    <message>
        <source>another program created it while it was being saved; nothing was written, so that program&apos;s file is kept</source>
        <translation>ein anderes Programm hat sie während des Speicherns angelegt; es wurde nichts geschrieben, damit die Datei dieses Programms erhalten bleibt</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>another program has kept it locked for %1 seconds; nothing was written</source>
        <translation>ein anderes Programm hält sie seit %1 Sekunden gesperrt; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>its folder %1 does not accept a new file: %2</source>
        <translation>ihr Ordner %1 nimmt keine neue Datei an: %2</translation>
    </message>
    <message>
        <source>a new file in its place could not keep %1</source>
        <translation>eine neue Datei an ihrer Stelle könnte %1 nicht behalten</translation>
    </message>
    <message>
        <source>%1 is saved, but as a new file that could not keep %2: the file cannot be read, so it could not be written in place, which keeps them</source>
        <translation>%1 ist gespeichert, aber als neue Datei, die %2 nicht behalten konnte: Die Datei kann nicht gelesen werden und konnte daher nicht an Ort und Stelle geschrieben werden, was sie behalten hätte</translation>
    </message>
    <message>
        <source>its folder is sticky, where only the owner may replace it</source>
        <translation>ihr Ordner ist „sticky“, dort darf nur der Eigentümer sie ersetzen</translation>
    </message>
    <message>
        <source>the new content is in place, but its folder %1 could not be written to disk: %2</source>
        <translation>der neue Inhalt ist an seinem Platz, aber ihr Ordner %1 konnte nicht auf die Platte geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1; it was being written in place rather than replaced, since %2</source>
        <translation>%1; sie wurde an Ort und Stelle geschrieben statt ersetzt, da %2</translation>
    </message>
    <message>
        <source>its folder %1 is sticky, so only the file&apos;s owner (or the folder&apos;s) may replace it there, and it cannot be written in place since it cannot be read: %2</source>
        <translation>ihr Ordner %1 ist „sticky“, sodass dort nur der Eigentümer der Datei (oder der des Ordners) sie ersetzen darf, und sie kann nicht an Ort und Stelle geschrieben werden, da sie nicht gelesen werden kann: %2</translation>
    </message>
    <message>
        <source>%1; it was given back its old content</source>
        <translation>%1; sie hat ihren alten Inhalt zurückbekommen</translation>
    </message>
    <message>
        <source>%1; its old content could not be put back and is kept in %2</source>
        <translation>%1; ihr alter Inhalt konnte nicht zurückgeschrieben werden und liegt in %2</translation>
    </message>
    <message>
        <source>its folder %1 does not accept the copy of the old content that is kept while a file with several hard links is written in place: %2</source>
        <translation>ihr Ordner %1 nimmt die Kopie des alten Inhalts nicht an, die aufbewahrt wird, während eine Datei mit mehreren harten Links an Ort und Stelle geschrieben wird: %2</translation>
    </message>
    <message>
        <source>the copy of its old content could not be written beside it: %1</source>
        <translation>die Kopie ihres alten Inhalts konnte nicht neben sie geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>SvgMapWriter</name>
    <message>
        <source>no picture is open to lay the map over</source>
        <translation>es ist kein Bild geöffnet, über das die Map gelegt werden könnte</translation>
    </message>
    <message>
        <source>the picture&apos;s name is not valid UTF-8</source>
        <translation>der Name des Bildes ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>the picture&apos;s name holds a control character, which SVG cannot carry</source>
        <translation>der Name des Bildes enthält ein Steuerzeichen, das SVG nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>the Default URL is not valid UTF-8</source>
        <translation>die Standard-URL ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>the Default URL holds a control character, which SVG cannot carry</source>
        <translation>die Standard-URL enthält ein Steuerzeichen, das SVG nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>the Default URL is a script URL (javascript:), which the SVG map would run in the page that embeds it</source>
        <translation>die Standard-URL ist eine Skript-URL (javascript:), die die SVG-Map in der Seite ausführen würde, die sie einbettet</translation>
    </message>
    <message>
        <source>HotSpot %1&apos;s URL is not valid UTF-8</source>
        <translation>die URL von HotSpot %1 ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>HotSpot %1&apos;s URL holds a control character, which SVG cannot carry</source>
        <translation>die URL von HotSpot %1 enthält ein Steuerzeichen, das SVG nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>HotSpot %1&apos;s URL is a script URL (javascript:), which the SVG map would run in the page that embeds it</source>
        <translation>die URL von HotSpot %1 ist eine Skript-URL (javascript:), die die SVG-Map in der Seite ausführen würde, die sie einbettet</translation>
    </message>
    <message>
        <source>HotSpot %1&apos;s alt text is not valid UTF-8</source>
        <translation>der Alternativtext von HotSpot %1 ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>HotSpot %1&apos;s alt text holds a control character, which SVG cannot carry</source>
        <translation>der Alternativtext von HotSpot %1 enthält ein Steuerzeichen, das SVG nicht aufnehmen kann</translation>
    </message>
</context>
<context>
    <name>TestMode</name>
    <message>
        <source>Default URL: %1</source>
        <translation>Standard-URL: %1</translation>
    </message>
    <message>
        <source>URL: %1</source>
        <translation>URL: %1</translation>
    </message>
    <message>
        <source>No link</source>
        <translation>Kein Link</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Titel: %1</translation>
    </message>
    <message>
        <source>Alt text: %1</source>
        <translation>Alternativtext: %1</translation>
    </message>
    <message>
        <source>HotSpot %1 goes to %2</source>
        <translation>HotSpot %1 führt zu %2</translation>
    </message>
    <message>
        <source>HotSpot %1: no link</source>
        <translation>HotSpot %1: kein Link</translation>
    </message>
    <message>
        <source>Goes to the Default URL %1</source>
        <translation>Führt zur Standard-URL %1</translation>
    </message>
    <message>
        <source>No link here: no HotSpot and no Default URL</source>
        <translation>Hier kein Link: kein HotSpot und keine Standard-URL</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>%1 - Untitled</source>
        <translation>%1 - Unbenannt</translation>
    </message>
</context>
<context>
    <name>ToolContext</name>
    <message>
        <source>The map already holds %1 HotSpots, the most it can hold. Delete a HotSpot before adding another.</source>
        <translation>Die Map enthält bereits %1 HotSpots, mehr kann sie nicht aufnehmen. Löschen Sie einen HotSpot, bevor Sie einen weiteren hinzufügen.</translation>
    </message>
    <message>
        <source>A polygon can have at most %1 points, so no point was added. Click the right mouse button to complete the polygon.</source>
        <translation>Ein Polygon kann höchstens %1 Punkte haben, daher wurde kein Punkt hinzugefügt. Klicken Sie mit der rechten Maustaste, um das Polygon abzuschließen.</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <source>Draw Rectangle</source>
        <translation>Rechteck zeichnen</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>Kreis zeichnen</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>Polygon zeichnen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Reshape</source>
        <translation>Form ändern</translation>
    </message>
    <message>
        <source>Add Points</source>
        <translation>Punkte hinzufügen</translation>
    </message>
    <message>
        <source>Remove Point</source>
        <translation>Punkt entfernen</translation>
    </message>
    <message>
        <source>Remove Polygon</source>
        <translation>Polygon entfernen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>Schrittweise verschieben</translation>
    </message>
    <message>
        <source>HotSpot URL</source>
        <translation>HotSpot-URL</translation>
    </message>
    <message>
        <source>Alt Text</source>
        <translation>Alternativtext</translation>
    </message>
    <message>
        <source>Default URL</source>
        <translation>Standard-URL</translation>
    </message>
    <message>
        <source>Trace Region</source>
        <translation>Bereich nachzeichnen</translation>
    </message>
    <message>
        <source>Add Region</source>
        <translation>Bereich hinzufügen</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Map-Eigenschaften</translation>
    </message>
    <message>
        <source>Bring Forward One</source>
        <translation>Eine Ebene nach vorne</translation>
    </message>
    <message>
        <source>Send Backward One</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>Scale HotSpots</source>
        <translation>HotSpots skalieren</translation>
    </message>
</context>
<context>
    <name>UrlListFile</name>
    <message>
        <source>The URL list %1 cannot be read: %2. The list starts empty.</source>
        <translation>Die URL-Liste %1 kann nicht gelesen werden: %2. Die Liste beginnt leer.</translation>
    </message>
    <message>
        <source>The URL list %1 cannot be written: %2.</source>
        <translation>Die URL-Liste %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>an ihrer Stelle steht ein Ordner</translation>
    </message>
    <message>
        <source>its folder was never fixed</source>
        <translation>ihr Ordner wurde nie festgelegt</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>ihr Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it was too large to read at the start and is left as it is, so the URLs added in this run are not kept</source>
        <translation>sie war beim Start zu groß zum Lesen und bleibt, wie sie ist; die in dieser Sitzung hinzugefügten URLs werden daher nicht gespeichert</translation>
    </message>
    <message>
        <source>%1; the file is left as it is</source>
        <translation>%1; die Datei bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>it is %1 MiB, more than the %2 MiB a URL list may hold</source>
        <translation>sie ist %1 MiB groß, mehr als die %2 MiB, die eine URL-Liste haben darf</translation>
    </message>
</context>
<context>
    <name>UrlListFormat</name>
    <message>
        <source>it holds more than %1 lines, the most a URL list may hold</source>
        <translation>sie hat mehr als %1 Zeilen, die meisten, die eine URL-Liste haben darf</translation>
    </message>
</context>
<context>
    <name>UrlListPrompts</name>
    <message>
        <source>Close Quorvel anyway? The changes to the URL list will be lost.</source>
        <translation>Quorvel trotzdem schließen? Die Änderungen an der URL-Liste gehen verloren.</translation>
    </message>
</context>
<context>
    <name>quorvel::AboutDialog</name>
    <message>
        <source>About Quorvel</source>
        <translation>Über Quorvel</translation>
    </message>
    <message>
        <source>The Quorvel Project</source>
        <translation>Das Quorvel-Projekt</translation>
    </message>
    <message>
        <source>Free software under the MIT License</source>
        <translation>Freie Software unter der MIT-Lizenz</translation>
    </message>
</context>
<context>
    <name>quorvel::AreaPropertiesDialog</name>
    <message>
        <source>Area Properties</source>
        <translation>Bereichseigenschaften</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>&amp;URL:</source>
        <translation>&amp;URL:</translation>
    </message>
    <message>
        <source>Alt text</source>
        <translation>Alternativtext</translation>
    </message>
    <message>
        <source>&amp;No alt attribute</source>
        <translation>&amp;Kein alt-Attribut</translation>
    </message>
    <message>
        <source>No alt attribute</source>
        <translation>Kein alt-Attribut</translation>
    </message>
    <message>
        <source>Without an alt attribute a screen reader has nothing to read out; an empty alt text says the area is only decoration.</source>
        <translation>Ohne alt-Attribut hat ein Bildschirmleser nichts vorzulesen; ein leerer Alternativtext sagt, dass der Bereich nur Schmuck ist.</translation>
    </message>
    <message>
        <source>&amp;Alt text:</source>
        <translation>&amp;Alternativtext:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Tar&amp;get:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Links:</translation>
    </message>
    <message>
        <source>To&amp;p:</source>
        <translation>&amp;Oben:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Rechts:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>U&amp;nten:</translation>
    </message>
    <message>
        <source>Centre X</source>
        <translation>Mittelpunkt X</translation>
    </message>
    <message>
        <source>Centre Y</source>
        <translation>Mittelpunkt Y</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Centre &amp;X:</source>
        <translation>Mittelpunkt &amp;X:</translation>
    </message>
    <message>
        <source>Centre &amp;Y:</source>
        <translation>Mittelpunkt &amp;Y:</translation>
    </message>
    <message>
        <source>&amp;Radius:</source>
        <translation>&amp;Radius:</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Eckpunkte</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Add &amp;Vertex</source>
        <translation>&amp;Eckpunkt hinzufügen</translation>
    </message>
    <message>
        <source>Add vertex</source>
        <translation>Eckpunkt hinzufügen</translation>
    </message>
    <message>
        <source>Remove V&amp;ertex</source>
        <translation>Eckpunkt lö&amp;schen</translation>
    </message>
    <message>
        <source>Remove vertex</source>
        <translation>Eckpunkt löschen</translation>
    </message>
    <message>
        <source>Other attributes</source>
        <translation>Weitere Attribute</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add attribute</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Remove attribute</source>
        <translation>Attribut entfernen</translation>
    </message>
</context>
<context>
    <name>quorvel::CheckFindingsDock</name>
    <message>
        <source>Check Findings</source>
        <translation>Prüfbefunde</translation>
    </message>
    <message>
        <source>Check A&amp;gain</source>
        <translation>&amp;Erneut prüfen</translation>
    </message>
    <message>
        <source>Kind of finding shown</source>
        <translation>Gezeigte Art von Befunden</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Alle Arten</translation>
    </message>
    <message>
        <source>Findings of the map check</source>
        <translation>Befunde der Map-Prüfung</translation>
    </message>
    <message>
        <source>Not checked yet: choose Check Map in the Check menu.</source>
        <translation>Noch nicht geprüft: Wählen Sie Map prüfen im Menü Prüfen.</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Keine Probleme gefunden</translation>
    </message>
    <message>
        <source>Findings: %1</source>
        <translation>Befunde: %1</translation>
    </message>
    <message>
        <source>Findings: %1 of %2 shown</source>
        <translation>Befunde: %1 von %2 gezeigt</translation>
    </message>
</context>
<context>
    <name>quorvel::GridDialog</name>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Show the &amp;grid</source>
        <translation>&amp;Raster anzeigen</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Grid size in picture pixels</source>
        <translation>Rastergröße in Bildpixeln</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Grid shown as</source>
        <translation>Raster angezeigt als</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Grid &amp;size:</source>
        <translation>Raster&amp;größe:</translation>
    </message>
    <message>
        <source>Show &amp;as:</source>
        <translation>Anzeigen &amp;als:</translation>
    </message>
</context>
<context>
    <name>quorvel::HelpWindow</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Quorvel Help</source>
        <translation>Quorvel-Hilfe</translation>
    </message>
    <message>
        <source>Quorvel Help - %1</source>
        <translation>Quorvel-Hilfe - %1</translation>
    </message>
</context>
<context>
    <name>quorvel::HintWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;No more hints</source>
        <translation>&amp;Keine Tipps mehr</translation>
    </message>
    <message>
        <source>HINTS</source>
        <translation>TIPPS</translation>
    </message>
</context>
<context>
    <name>quorvel::HotSpotListCommands</name>
    <message>
        <source>Reorder</source>
        <translation>Reihenfolge ändern</translation>
    </message>
</context>
<context>
    <name>quorvel::HotSpotListDock</name>
    <message>
        <source>HotSpot List</source>
        <translation>HotSpot-Liste</translation>
    </message>
</context>
<context>
    <name>quorvel::HotSpotListModel</name>
    <message>
        <source>%1, URL %2</source>
        <translation>%1, URL %2</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>HotSpot</source>
        <translation>HotSpot</translation>
    </message>
    <message>
        <source>, title %1</source>
        <translation>, Titel %1</translation>
    </message>
    <message>
        <source>, alt text %1</source>
        <translation>, Alternativtext %1</translation>
    </message>
    <message>
        <source>URL: %1</source>
        <translation>URL: %1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Titel: %1</translation>
    </message>
    <message>
        <source>Alt text: %1</source>
        <translation>Alternativtext: %1</translation>
    </message>
</context>
<context>
    <name>quorvel::MainWindow</name>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Page: %1</source>
        <translation>Seite: %1</translation>
    </message>
    <message>
        <source>HotSpot %1 %2 &quot;%3&quot;: %4</source>
        <translation>HotSpot %1 %2 „%3“: %4</translation>
    </message>
    <message>
        <source>Scale Map</source>
        <translation>Map skalieren</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>HotSpot %1 %2 &quot;%3&quot; (%4): %5</source>
        <translation>HotSpot %1 %2 „%3“ (%4): %5</translation>
    </message>
    <message>
        <source>The new picture is %1 pixels, the map&apos;s picture %2. Keep the map as it is over the new picture, or scale it to the new picture?</source>
        <translation>Das neue Bild hat %1 Pixel, das Bild der Map %2. Die Map unverändert über das neue Bild legen oder auf das neue Bild skalieren?</translation>
    </message>
</context>
<context>
    <name>quorvel::MapListDialog</name>
    <message>
        <source>Edit Existing &amp;Map:</source>
        <translation>Vorhandene &amp;Map bearbeiten:</translation>
    </message>
    <message>
        <source>&amp;Insert New Map Where the Body Starts:</source>
        <translation>Neue Map dort &amp;einfügen, wo der Body beginnt:</translation>
    </message>
    <message>
        <source>Map &amp;Name:</source>
        <translation>Map-&amp;Name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Open Client Side Map</source>
        <translation>Clientseitige Map öffnen</translation>
    </message>
    <message>
        <source>&amp;Open Existing Map:</source>
        <translation>Vorhandene Map ö&amp;ffnen:</translation>
    </message>
    <message>
        <source>Save Client Side Map</source>
        <translation>Clientseitige Map speichern</translation>
    </message>
    <message>
        <source>&amp;Save to Existing Map:</source>
        <translation>In vorhandener Map &amp;speichern:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No Map Name Selected!</source>
        <translation>Kein Map-Name ausgewählt!</translation>
    </message>
</context>
<context>
    <name>quorvel::MapOpening</name>
    <message>
        <source>Open a picture before its map: %1 is a map file.</source>
        <translation>Öffnen Sie zuerst das Bild, dann seine Map: %1 ist eine Map-Datei.</translation>
    </message>
    <message>
        <source>%1. Open the picture first, then the map.</source>
        <translation>%1. Öffnen Sie zuerst das Bild, dann die Map.</translation>
    </message>
    <message>
        <source>%1. The map is shown over the open picture.</source>
        <translation>%1. Die Map wird über dem geöffneten Bild gezeigt.</translation>
    </message>
    <message>
        <source>The map &quot;%1&quot; of %2 is drawn for its picture shown at %3 pixels, as the page&apos;s &lt;img&gt; gives; the picture is %4 pixels. Keep the map as it is over the picture, or scale it to the picture?</source>
        <translation>Die Map „%1“ von %2 ist für ihr Bild in der Größe %3 Pixel gezeichnet, wie das &lt;img&gt; der Seite es angibt; das Bild hat %4 Pixel. Die Map unverändert über das Bild legen oder auf das Bild skalieren?</translation>
    </message>
</context>
<context>
    <name>quorvel::MapPropertiesDialog</name>
    <message>
        <source>Map Properties</source>
        <translation>Map-Eigenschaften</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Map-Name</translation>
    </message>
    <message>
        <source>Map &amp;name:</source>
        <translation>Map-&amp;Name:</translation>
    </message>
    <message>
        <source>Default URL</source>
        <translation>Standard-URL</translation>
    </message>
    <message>
        <source>&amp;Default URL:</source>
        <translation>&amp;Standard-URL:</translation>
    </message>
    <message>
        <source>Picture in the page</source>
        <translation>Bild in der Seite</translation>
    </message>
    <message>
        <source>&amp;Picture in the page:</source>
        <translation>&amp;Bild in der Seite:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The name of a map in a page is the page&apos;s own: the picture&apos;s usemap points at it. Save Map As puts the map into a page under another name.</source>
        <translation>Der Name einer Map in einer Seite gehört der Seite: Das usemap des Bildes verweist auf ihn. „Map speichern unter“ legt die Map unter einem anderen Namen in eine Seite.</translation>
    </message>
    <message>
        <source>The name the map gets in a page; the map list offers it when the map is saved as HTML.</source>
        <translation>Der Name, den die Map in einer Seite bekommt; die Map-Liste bietet ihn an, wenn die Map als HTML gespeichert wird.</translation>
    </message>
</context>
<context>
    <name>quorvel::OpenFileDialog</name>
    <message>
        <source>File %1 is read-only.</source>
        <translation>Die Datei %1 ist schreibgeschützt.</translation>
    </message>
</context>
<context>
    <name>quorvel::OpenImageDialog</name>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
</context>
<context>
    <name>quorvel::OpenMapDialog</name>
    <message>
        <source>Open Map</source>
        <translation>Map öffnen</translation>
    </message>
</context>
<context>
    <name>quorvel::OutlinePreferences</name>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
</context>
<context>
    <name>quorvel::PreferencesDialog</name>
    <message>
        <source>Outline Colour</source>
        <translation>Umrissfarbe</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>Umrissfarbe</translation>
    </message>
    <message>
        <source>&amp;Outline colour:</source>
        <translation>&amp;Umrissfarbe:</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Default outline colour</source>
        <translation>Standard-Umrissfarbe</translation>
    </message>
    <message>
        <source>Outlines show this colour merged with the inverted picture. Choose one that the
picture does not have much of, so that the outlines stay visible.</source>
        <translation>Umrisse zeigen diese Farbe, verknüpft mit dem invertierten Bild. Wählen Sie eine, von der
das Bild wenig enthält, damit die Umrisse sichtbar bleiben.</translation>
    </message>
</context>
<context>
    <name>quorvel::PropertiesCommands</name>
    <message>
        <source>Area Properties</source>
        <translation>Bereichseigenschaften</translation>
    </message>
    <message>
        <source>A new map put into a page gets this picture; the page&apos;s own &lt;img&gt; stays as it is.</source>
        <translation>Eine neue Map, die in eine Seite kommt, bekommt dieses Bild; das eigene &lt;img&gt; der Seite bleibt, wie es ist.</translation>
    </message>
</context>
<context>
    <name>quorvel::SaveMapDialog</name>
    <message>
        <source>Server Side Maps (*.map)</source>
        <translation>Serverseitige Maps (*.map)</translation>
    </message>
    <message>
        <source>HTML Client Side (*.htm *.html)</source>
        <translation>HTML clientseitig (*.htm *.html)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Scalable SVG map (*.svg)</source>
        <translation>Skalierbare SVG-Map (*.svg)</translation>
    </message>
    <message>
        <source>Save Map As</source>
        <translation>Map speichern unter</translation>
    </message>
    <message>
        <source>File &amp;Name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>&amp;Folders:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>Dri&amp;ves:</source>
        <translation>Lauf&amp;werke:</translation>
    </message>
    <message>
        <source>List files of &amp;type:</source>
        <translation>Dateien vom &amp;Typ:</translation>
    </message>
    <message>
        <source>&amp;Map Type</source>
        <translation>&amp;Map-Typ</translation>
    </message>
    <message>
        <source>NC&amp;SA Server Side</source>
        <translation>NC&amp;SA serverseitig</translation>
    </message>
    <message>
        <source>&amp;CERN Server Side</source>
        <translation>&amp;CERN serverseitig</translation>
    </message>
    <message>
        <source>HTM&amp;L Client Side</source>
        <translation>HTM&amp;L clientseitig</translation>
    </message>
    <message>
        <source>Scala&amp;ble SVG Map</source>
        <translation>S&amp;kalierbare SVG-Map</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>File %1 already exists! Overwrite?</source>
        <translation>Die Datei %1 existiert bereits! Überschreiben?</translation>
    </message>
</context>
<context>
    <name>quorvel::ScaleMapDialog</name>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Scale Map</source>
        <translation>Map skalieren</translation>
    </message>
    <message>
        <source>By &amp;percentage:</source>
        <translation>&amp;Prozentual:</translation>
    </message>
    <message>
        <source>To a picture &amp;size of:</source>
        <translation>Auf eine Bild&amp;größe von:</translation>
    </message>
    <message>
        <source>&amp;Keep the aspect ratio</source>
        <translation>&amp;Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Scale Selected HotSpots</source>
        <translation>Ausgewählte HotSpots skalieren</translation>
    </message>
    <message>
        <source>To a box &amp;size of:</source>
        <translation>Auf eine Rahmen&amp;größe von:</translation>
    </message>
    <message>
        <source>Scales the %1 selected HotSpots about the top left corner of the box around them (%2, %3). With one HotSpot or none selected, the whole map is scaled.</source>
        <translation>Skaliert die %1 ausgewählten HotSpots um die linke obere Ecke des Rahmens um sie (%2, %3). Ist ein HotSpot oder keiner ausgewählt, wird die ganze Map skaliert.</translation>
    </message>
</context>
<context>
    <name>quorvel::SourceDialog</name>
    <message>
        <source>Map Source</source>
        <translation>Map-Quelltext</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>The page is in %1; its map is saved in that encoding.</source>
        <translation>Die Seite ist in %1 kodiert; ihre Map wird in dieser Kodierung gespeichert.</translation>
    </message>
</context>
<context>
    <name>quorvel::TestMode</name>
    <message>
        <source>Test mode: where the last click went</source>
        <translation>Testmodus: wohin der letzte Klick führte</translation>
    </message>
</context>
<context>
    <name>quorvel::TraceOptionsBar</name>
    <message>
        <source>How far each of red, green and blue may lie from the clicked pixel&apos;s</source>
        <translation>Wie weit Rot, Grün und Blau jeweils von denen des angeklickten Pixels abweichen dürfen</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>How far, in picture pixels, the outline may leave the region&apos;s edge (0 keeps every corner)</source>
        <translation>Wie weit, in Bildpixeln, der Umriss vom Rand des Bereichs abweichen darf (0 behält jede Ecke)</translation>
    </message>
    <message>
        <source>Tolerance:</source>
        <translation>Toleranz:</translation>
    </message>
    <message>
        <source>Simplify:</source>
        <translation>Vereinfachen:</translation>
    </message>
</context>
<context>
    <name>quorvel::UrlListDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hinzu&amp;fügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>URL List</source>
        <translation>URL-Liste</translation>
    </message>
</context>
</TS>
