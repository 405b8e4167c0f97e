<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DocumentState</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to file %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileNameRules</name>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name &quot;%1&quot; has a &quot;\&quot;: folders are separated by &quot;/&quot; here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file name cannot hold a NUL character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; names a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; is longer than the %2 bytes this system allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name &quot;%1&quot; is longer than the %2 bytes its folder allows.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HintTexts</name>
    <message>
        <source>To move an existing HotSpot, click on the 
inside of the HotSpot and drag it the desired 
position.

To move an individual point on a polygon, 
click on the vertex that you desire to move 
and drag it to the desired position. 
To change the size of a rectangle, click on 
anyone of the corners and drag it to the 
desired position.
To change the size of a circle, click on 
circumference of the circle and drag it to the 
desired position.

Press Escape during a drag to put the HotSpot 
back as it was. With a HotSpot selected, the 
arrow keys move it by one pixel (with Shift by 
ten), Tab selects the next one and Delete 
deletes it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To create a polygon shaped HotSpot click the 
left mouse button at some  point on the edge 
of an area of interest in the image. Move the 
mouse pointer to another point on the edge of 
the area of interest, tracing its outline. Click 
again at this second point. Continue clicking 
points until you have outlined all but the final 
connection back to the first point. To 
complete the polygon, click the right mouse 
button. The Quorvel will finish the last 
edge of polygon automaticly.

Enter completes the polygon too. Backspace 
takes back the last point, and Escape 
abandons the polygon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To create a rectangular shape HotSpot, click 
on the image where you desire the upper left 
corner of the rectangle to apear. Then drag 
the mouse to the position where you desire 
the lower right corner of the rectangle to 
apear, and release the mouse button.

Hold Shift while dragging to draw a square. 
Press Escape before releasing the button to 
draw nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To create a circle shaped HotSpot, click on 
the image where you desire the center of the 
circle to apear. Then drag the mouse to the 
position where you desire the edge of the 
circle to apear, and release the mouse button.

Press Escape before releasing the button to 
draw nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To add point to the polygon click on the 
inside of the polygon you desire to add points 
to. Then proceed as if you were creating a 
new polygon shaped HotSpot. To complete 
the polygon, click the right mouse button. The 
Quorvel will finish the last edge of 
polygon automaticly.

Backspace takes back the last new point, and 
Escape puts the polygon back as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To remove a point from the polygon click on 
the vertex you desire to remove. Once the 
polygon is left with less than three vertexes it 
will be removed from the map.

Edit &gt; Undo (Ctrl+Z) brings a removed point 
back. Escape does nothing here: every click 
is finished at once.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotSpotListModel</name>
    <message>
        <source>Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotSpot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Map...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Map &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale &amp;Map...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit in Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotSpot &amp;List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move/Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;emove Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowControls</name>
    <message>
        <source>Open Image File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move/Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move/Edit tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygon tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Points to Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Points tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Points from Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Points tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL List for the Default URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot&amp;Spot URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL List for the HotSpot URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alt Text:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapFileCommands</name>
    <message>
        <source>Error Opening File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to open the map %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapFileNotices</name>
    <message>
        <source>The map in %1 holds more than the editor can keep: %3 polygon value was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map in %1 holds more than the editor can keep: %3 polygon values were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map in %1 holds more than the editor can keep: %2 HotSpot was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map in %1 holds more than the editor can keep: %2 HotSpot and %3 polygon value were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map in %1 holds more than the editor can keep: %2 HotSpot and %3 polygon values were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map in %1 holds more than the editor can keep: %2 HotSpots were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map in %1 holds more than the editor can keep: %2 HotSpots and %3 polygon value were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map in %1 holds more than the editor can keep: %2 HotSpots and %3 polygon values were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map in %1 holds coordinates the editor cannot keep as they are: %3 coordinate was beyond %4 to %5 and held at the nearer end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map in %1 holds coordinates the editor cannot keep as they are: %3 coordinates were beyond %4 to %5 and held at the nearer end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map in %1 holds coordinates the editor cannot keep as they are: %2 coordinate was not whole pixels and rounded to the nearest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map in %1 holds coordinates the editor cannot keep as they are: %2 coordinate was not whole pixels and rounded to the nearest, and %3 coordinate was beyond %4 to %5 and held at the nearer end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map in %1 holds coordinates the editor cannot keep as they are: %2 coordinate was not whole pixels and rounded to the nearest, and %3 coordinates were beyond %4 to %5 and held at the nearer end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map in %1 holds coordinates the editor cannot keep as they are: %2 coordinates were not whole pixels and rounded to the nearest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map in %1 holds coordinates the editor cannot keep as they are: %2 coordinates were not whole pixels and rounded to the nearest, and %3 coordinate was beyond %4 to %5 and held at the nearer end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map in %1 holds coordinates the editor cannot keep as they are: %2 coordinates were not whole pixels and rounded to the nearest, and %3 coordinates were beyond %4 to %5 and held at the nearer end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This map holds a polygon of more than %1 points. Common NCSA servers ignore its points after the %1th; the map is saved in full all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This map holds HotSpots with points left of or above the picture (negative coordinates). Common NCSA servers misread negative coordinates, so those HotSpots do not work there as they do here; the map is saved in full all the same.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>Polygon of %1 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygon of %1 point %2 - %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygon of %1 points %2 - %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x %1, y %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle %1 radius %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>%1 - Untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <source>Draw Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reshape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotSpot URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default URL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UrlListFile</name>
    <message>
        <source>The URL list %1 cannot be read: %2. The list starts empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The URL list %1 cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder was never fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UrlListPrompts</name>
    <message>
        <source>Close Quorvel anyway? The changes to the URL list will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::AboutDialog</name>
    <message>
        <source>About Quorvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quorvel Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the MIT License</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::HelpWindow</name>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel Help - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::HintWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No more hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HINTS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::HotSpotListDock</name>
    <message>
        <source>HotSpot List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::HotSpotListModel</name>
    <message>
        <source>%1, URL %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, URL %2, alt text %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::MainWindow</name>
    <message>
        <source>%1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotSpot %1 %2 &quot;%3&quot;: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No map is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new picture is %1 pixels, the map&apos;s picture %2. Keep the map and scale it to the new picture? (No closes the map and starts a new one.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a picture before its map: %1 is a map file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::MapListDialog</name>
    <message>
        <source>Edit Existing &amp;Map:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert New Map at the Begining of the File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map &amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Client Side Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Existing Map:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Client Side Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save to Existing Map:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Map Name Selected!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::OpenFileDialog</name>
    <message>
        <source>File %1 is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::OpenImageDialog</name>
    <message>
        <source>Open Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::OpenMapDialog</name>
    <message>
        <source>Open Map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::SaveMapDialog</name>
    <message>
        <source>Server Side Maps (*.map)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Client Side (*.htm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scalable SVG map (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Map As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Folders:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dri&amp;ves:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List files of &amp;type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Map Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;SCA Server Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CERN Server Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTM&amp;L Client Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala&amp;ble SVG Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 already exists! Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::ScaleMapDialog</name>
    <message>
        <source> px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By &amp;percentage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To a picture &amp;size of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep the aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::SourceDialog</name>
    <message>
        <source>Map Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::UrlListDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
