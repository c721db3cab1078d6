<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>About</name>
    <message>
        <source>About Vakmar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoreDoc</name>
    <message>
        <source>Bore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open communications device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orv Display Initialized!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vakmar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded jobs could not be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Bore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoreEdit</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walkover Locate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipe Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Locate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoreProps</name>
    <message>
        <source>Bore Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Bore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Port# </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OrvD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuenD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TevD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipe Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Bend Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source>Choose Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt; Create a new job&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Click New File button. &lt;/li&gt;
&lt;li&gt;In the File Name box, enter a filename. &lt;/li&gt;
&lt;li&gt;Click OK.&lt;/li&gt;
&lt;li&gt;In the Job Name box, enter a job or location name.&lt;/li&gt;
&lt;li&gt;Click OK.&lt;/li&gt; 
&lt;/ol&gt;
&lt;hr&gt;
&lt;h3&gt; Open an existing job&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Click Existing File button.&lt;/li&gt;
&lt;li&gt;In the Open menu, select file.&lt;/li&gt;
&lt;li&gt;Click OK.&lt;/li&gt;
&lt;/ol&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User&apos;s Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.4.0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataView</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeatLayerItem</name>
    <message>
        <source>Line Feature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeatProps</name>
    <message>
        <source>Feature Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GUI</name>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruler</source>
        <extracomment>Measuring tool</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+/- 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+Key_N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+Key_O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+Key_S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALT+Key_S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+Key_E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;ge Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+Key_G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+Key_P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+Key_X</source>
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
        <source>CTRL+Key_Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key_Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key_Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key_F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key_Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key_Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Job Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key_F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grid Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+Key_F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+Key_U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+Key_Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+Key_Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+Key_F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+Key_Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key_Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key_Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key_F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+Key_F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wizards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bore Planning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+Key_B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry &amp;Reversing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+Key_R</source>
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
        <source>Key_F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key_F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key_F7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALT+F7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go To...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key_F8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key_F9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User&apos;s Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key_F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+Key_F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command could not be completed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1:
%2

The job stays open; it is saved again at the next change and every 42 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD drawing (*.dxf);;JPEG image (*.jpg);;PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor @ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+/- %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vak 3.0 Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the undo step %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the undo step %1:
%2

The job stays open; this change cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not undo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not undo the last change:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file exists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GridProps</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDDrill</name>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageData</name>
    <message>
        <source>No image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large to show (%2 x %3 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageDataView</name>
    <message>
        <source>Could not load image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageDoc</name>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileName</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageEdit</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageLayerItem</name>
    <message>
        <source>Image Feature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageProps</name>
    <message>
        <source>Image Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportProps</name>
    <message>
        <source>Choose Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orv Data File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vak 2.1 File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Orv data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Orv Data File button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Job or File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipe information from the Orv Data file will be added to the end of the existing drill string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Vak 2.1 data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Vak 2.1 File button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipe information from the Vak 2.1 file will be added to the end of the existing drill string.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterpOrv</name>
    <message>
        <source>Downloading: %1 of %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1 jobs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobProps</name>
    <message>
        <source>Job Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineDoc</name>
    <message>
        <source>New Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>New Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be made or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not print to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapFrame</name>
    <message>
        <source>Form1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not print to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapWidget</name>
    <message>
        <source>Side View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Screen)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewLayer</name>
    <message>
        <source>New Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a layer type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a layer type to continue...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObstDoc</name>
    <message>
        <source>Obst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Clearance Zone = </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObstEdit</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObstLayerItem</name>
    <message>
        <source>New Obstacle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObstProps</name>
    <message>
        <source>Obstacle Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Clearance Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>Page Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PipeImport</name>
    <message>
        <source>Could not open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a display job file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged and was not imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import stopped at record %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load converter module!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not complete conversion!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PipeOutput</name>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elev.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bend Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted pipes:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanDoc</name>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deflection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanEdit</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanOne</name>
    <message>
        <source>Plan One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical-Point Bore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade Bore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Welcome to the &lt;b&gt;Vakmar Bore Planning Wizard&lt;/b&gt;.  To create a bore plan, you should have already specified the surface topology (in the &lt;b&gt;&lt;i&gt;Topography&lt;/i&gt;&amp;nbsp;&lt;/b&gt; layer) and all obstacles (in the various &lt;b&gt;&lt;i&gt;Obstacle&lt;/i&gt;&amp;nbsp;&lt;/b&gt; layers), and then you will need to know the following:
&lt;ul&gt;
&lt;li&gt;Bend radius of the installation product &lt;/li&gt;
&lt;li&gt;Desired entry pitch&lt;/li&gt; 
&lt;/ul&gt;
If you are planning to use an HDD System not listed (later), then you will have to know:
&lt;ul&gt;
&lt;li&gt;Bend radius of the drill pipe&lt;/li&gt;
&lt;li&gt;Length of the drill pipe&lt;/li&gt;
&lt;/ul&gt;
&lt;/p&gt;

&lt;p&gt;&lt;em&gt;IMPORTANT: &lt;/em&gt; Vakmar cannot predict changes in bore path caused by sudden changes in soil conditions, improper drill head steering, incorrect drill pipe data, or missing drill pipe data. The makers of Vakmar accept no responsibility for plans made from improperly entered variables. Always verify entered data. &lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this method when you are most interested in a single &lt;b&gt;Critical-Point&lt;/b&gt; as well as &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In other words, the grade is irrelevant.&lt;br&gt;&lt;br&gt;The wizard will prompt you for information on these three points, and calculate a zero-pitch path through the center point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this method when you are most interested in drilling &amp;quot;on grade&amp;quot; between two points below the surface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In other words, the &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points are not crucial.&lt;br&gt;&lt;br&gt;The wizard will prompt you for information about your two &amp;quot;away&amp;quot; points and grade, and then automatically determine the &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan a </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanProps</name>
    <message>
        <source>Plan Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Punch Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanThree</name>
    <message>
        <source>Plan Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipe Length (or Measurement Interval)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Pipe Bend Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt; Equipment Metrics - (Select an HDD System below to use its default metrics.)&lt;/h3&gt;
&lt;UL&gt;
	&lt;li&gt; Definitions:
		&lt;ol&gt;
		&lt;li&gt; Pipe Length (or Measurement Interval) 
			&lt;p&gt; The length of the drill pipe (or the measurement interval.)&lt;/p&gt;
		&lt;/li&gt;
		&lt;li&gt;Minimum Pipe Bend Radius
&lt;p&gt;The calculated bend limit of the specified drill string during the drilling operation.&lt;/p&gt;
&lt;/li&gt;
	&lt;li&gt; Entry Pitch 
	&lt;p&gt; The initial pitch value when the transmitter (beacon) enters the ground.&lt;/p&gt;
	&lt;/li&gt;
	
&lt;/ol&gt;
&lt;/li&gt;
&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanTwo</name>
    <message>
        <source>Plan Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Bore Planning Wizard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Page  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReamDoc</name>
    <message>
        <source>Backream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open communications device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orv Display Initialized!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded jobs could not be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vakmar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pipe from the display was not stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Backream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backream Properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pipe from the display was not stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RevOne</name>
    <message>
        <source>Rev One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Welcome to the &lt;b&gt;Vakmar Entry-Reversing Wizard&lt;/b&gt;.  The purpose of this wizard is to assist you in reversing the direction and perspective of your current planning layers.  In other words, reversing will turn your current &lt;b&gt;Exit&lt;/b&gt; point into the new &lt;b&gt;Entry&lt;/b&gt; point (and vice versa) while also reversing the horizontal (&lt;b&gt;Away&lt;/b&gt;) coordinates (based on a new origin point.)&lt;/p&gt;
 &lt;p&gt;Reversing is often an option if you discover that you cannot setup the HDD System at the original entry point.&lt;/p&gt;
 &lt;p&gt;Note: This wizard is designed to work only with Vak files that have a single &amp;quot;Bore Layer&amp;quot;.&lt;/p&gt;
 &lt;p&gt;&lt;em&gt;IMPORTANT: &lt;/em&gt; Vakmar cannot predict changes in bore path caused by sudden changes in soil conditions, improper drill head steering, incorrect drill pipe data, or missing drill pipe data. The makers of Vakmar accept no responsibility for plans made from improperly entered variables. Always verify entered data. &lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reversing all layers will swap the proposed &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points and reset the map origin.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RevThree</name>
    <message>
        <source>Rev Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Before reversing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save original as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt; Important Notes:&lt;/h3&gt;&lt;br&gt;&lt;p&gt;&lt;ol&gt;&lt;li&gt;Reversing does not always create an exact &amp;quot;mirror image&amp;quot; of the original planned bore path. As a result, if you reverse a plan that has already been reversed once, the resulting bore path may NOT be identical to the original. Therefore, it is recommended that you save the original plan (as a separate file) before reversing it.&lt;/li&gt;&lt;br&gt;&lt;li&gt;If you have added an &amp;quot;Image Feature&amp;quot; layer, and added a clipart &amp;quot;Image Item&amp;quot; representing your &lt;b&gt;HDD System&lt;/b&gt; (at or near the entry point), then after the reversal process, the image will reside at or near the exit point.  You must manually move the image to the new entry point.&lt;/li&gt;&lt;/ol&gt;&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RevTwo</name>
    <message>
        <source>Rev Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Entry Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Exit Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Entry Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Exit Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Entry Point Adjustment&lt;/h3&gt;&lt;br&gt;&lt;p&gt;By default, your original &lt;b&gt;Exit Pitch&lt;/b&gt; will be reversed into the new &lt;b&gt;Entry Pitch&lt;/b&gt;.  However, in some cases, this pitch may not be realistic as an Entry Pitch.&lt;/p&gt;
&lt;br&gt;&lt;p&gt;Adjust the &lt;b&gt;Entry Pitch&lt;/b&gt; as needed to accomodate your HDD System and topography.&lt;/p&gt;&lt;br&gt;&lt;p&gt;NOTE: Adjusting the Entry Pitch may affect the location of the new Entry point.  If necessary, the wizard will automatically make that adjustment.  After the wizard has completed the reversal, you may readjust the Entry and Exit points as desired.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(automatic)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reverser</name>
    <message>
        <source>Entry Reversing Wizard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Language here!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Foot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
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
    <name>SpinAngle</name>
    <message>
        <source>.</source>
        <comment>decimal separator, 3.14</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpinLength</name>
    <message>
        <source>&apos;</source>
        <comment>example: 3&apos;6&quot; </comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <comment>example: 2.400 m</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <comment>example: 2.3 in</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <comment>example: 12.4 mm</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;</source>
        <comment>example: 3&apos;6&quot; </comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> m</source>
        <comment>example: 2.400 m</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> in</source>
        <comment>example: 2.3 in</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <comment>example: 12.4 mm</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLessDataView</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextDoc</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextLayerItem</name>
    <message>
        <source>Text Feature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextProps</name>
    <message>
        <source>Text Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Toolbox</name>
    <message>
        <source>Toolbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopoDoc</name>
    <message>
        <source>Topography</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopoEdit</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopoProps</name>
    <message>
        <source>Survey Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnitsSettings</name>
    <message>
        <source>Length Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vak</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening the job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User&apos;s Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be completed:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command could not be completed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakBoreProps</name>
    <message>
        <source>Away</source>
        <comment>attributes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral</source>
        <comment>attributes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <comment>attributes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <comment>attributes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deflection</source>
        <comment>attributes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll</source>
        <comment>attributes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BendRadius</source>
        <comment>attributes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <comment>attributes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>attributes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <comment>attributes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <comment>attributes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <comment>attributes</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakChooser</name>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakDownload</name>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open communications device!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakImportProps</name>
    <message>
        <source>file.orv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file.trk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakLayerItem</name>
    <message>
        <source>Add Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakMapFrame</name>
    <message>
        <source>Side View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakNewLayer</name>
    <message>
        <source>Pilot Bore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backream (As-Installed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communications Obst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Obst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas Obst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sewer Obst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Obst.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakPlanTwo</name>
    <message>
        <source>&lt;h3&gt; Set Grade Bore Parameters &lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt; Product Bend Radius 
&lt;p&gt;
	The calculated bend limit of the installed product during the drilling operation.
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Near Away 
&lt;p&gt; 
	The location below the surface where the grade begins. (&quot;pay point&quot;, or first specified plan point) 
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Plan Length 
&lt;p&gt;
	The distance along the reference line from the first specified plan point (Near Away) to the last crucial plan point (Far Away).
&lt;/p&gt;&lt;/li&gt;
&lt;li&gt; Base Depth 
&lt;p&gt;
       The desired vertical distance from the surface to the transmitter at the near away point. &lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Plan Grade 
&lt;p&gt; 
	Desired inclination measurement, expressed as a percent, between the Near Away and Far Away points.
&lt;/p&gt;&lt;/li&gt; 
&lt;/ul&gt;
&lt;p&gt;Note: The entry and exit points will be automatically calculated based on a safe bend radius.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Bend Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan Grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt; Set Critical-Point Bore Parameters &lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt; Product Bend Radius 
&lt;p&gt;
	The calculated bend limit of the installed product during the drilling operation.
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Entry Away 
&lt;p&gt; 
	The entry point (away distance) on the planning grid where the drill string should penetrate the surface. 
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Plan Length 
&lt;p&gt;
	The distance along the reference line from the Entry point to the Exit point. 
&lt;/p&gt;&lt;/li&gt;
&lt;li&gt; Critical Depth 
&lt;p&gt;
       The desired vertical distance from the lowest surface elevation or deepest obstacle to the transmitter (drill string.) &lt;/p&gt;
&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Note: The Critical Point location is automatically determined by the lowest surface elevation or the deepest obstacle between the Entry and Exit points. To exclude items from being considered as the potential critical point, you should temporaily make its layer invisble (choose &amp;quot;Edit Layer&amp;quot; and uncheck the &amp;quot;Visible&amp;quot; property.)  If you require multiple critical points, you may manually add &amp;quot;Plan&amp;quot; points to the Plan Layer after the wizard has determined the proposed bore path.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Depth</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakPointExport</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakPreferences</name>
    <message>
        <source>.</source>
        <comment>decimal separator</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved in &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.%2 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>3.14 %</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.%2 %</source>
        <comment>3.14 %</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <comment>2/4/2001</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:%2:%3</source>
        <comment>23:59:59</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakPrinting</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Files (*.htm *.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakReportView</name>
    <message>
        <source>HTML Files (*.htm *.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the report to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakRevOne</name>
    <message>
        <source>All layers are reversible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more layers are NOT reversible</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakRevThree</name>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakRevTwo</name>
    <message>
        <source>&lt;h3&gt;Entry Point Adjustment&lt;/h3&gt;&lt;br&gt;&lt;p&gt;By default, your original &lt;b&gt;Exit Pitch&lt;/b&gt; will be reversed into the new &lt;b&gt;Entry Pitch&lt;/b&gt; (and vice versa).  If your original Exit Pitch is not realistic as the new Entry Pitch, please &apos;Cancel&apos; and make adjustments before attempting to use this wizard.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;p&gt;Note: Since the original Entry Point is &amp;quot;automatic&amp;quot;, the new Exit Point will be &amp;quot;automatic&amp;quot; as well.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakSettings</name>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakTLessData</name>
    <message>
        <source>Pipe Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipe length = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deflection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakToolbox</name>
    <message>
        <source>Do you wish to remove all data points?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to remove this layer and delete it&apos;s data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to remove this item and delete it&apos;s data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bore Planning Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bore plan could not be built.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reversing Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original could not be saved as &quot;%1&quot;.
The job has not been reversed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred while reversing a layer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VakWidgetFour</name>
    <message>
        <source>Vakmar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgPrint</name>
    <message>
        <source>Click pages to print:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map (at zoom level)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen (visible map)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report (selected layer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wdgtFour</name>
    <message>
        <source>Form1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change a Job&apos;s name, click on the corresponding Job button, type in a new job name and press Enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Done to save the downloaded jobs onto your computer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wdgtOne</name>
    <message>
        <source>Form1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plug Orv/Quen Display cable into the download connection port located on or near the Velmo unit&apos;s operator station.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plug Orv/Quen Display cable into serial or USB port of your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the &apos;Found New Hardware&apos; wizard starts, install the Quen Display USB driver and check for the new communications port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Continue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wdgtThree</name>
    <message>
        <source>Form1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If necessary, press On/Off button to start Orv Display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press and hold Recall button on Orv Display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press and release Store button on Orv Display to start downloading jobs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After jobs have been downloaded, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> will appear on the Orv Display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If an error appears on the Orv Display, or download status bar stops short of 100%, press Cancel, check all connections, and try to download again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wdgtTwo</name>
    <message>
        <source>Form1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a communications port from the list below. Click on the up and down arrows to scroll through available communication ports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To determine which communications ports are available, you must first open the Device Manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To open the Device Manager:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the Start menu, select Settings, and then point to Control Panel and click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the Control Panel, select System, and then point to the Device Manager tab and click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the Device Manager, point to Ports and double-click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for ports described as Communications Port or COM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ports with this description are available for your use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Continue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
