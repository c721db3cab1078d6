<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About Vakmar</source>
        <translation>Über Vakmar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>the content could not be made</source>
        <translation>der Inhalt konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>The earlier %1 could not be put back (it is in %2): %3</source>
        <translation>Die frühere Datei %1 konnte nicht wiederhergestellt werden (sie liegt in %2): %3</translation>
    </message>
    <message>
        <source>The earlier %1 was not put back: another program has replaced it since.</source>
        <translation>Die frühere Datei %1 wurde nicht wiederhergestellt: ein anderes Programm hat sie inzwischen ersetzt.</translation>
    </message>
</context>
<context>
    <name>BoreDoc</name>
    <message>
        <source>Bore</source>
        <translation>Bohrung</translation>
    </message>
    <message>
        <source>New Bore</source>
        <translation>Neue Bohrung</translation>
    </message>
</context>
<context>
    <name>BoreEdit</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Walkover Locate</source>
        <translation>Ortung mit Empfänger (Walkover)</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Pipe Length</source>
        <translation>Stangenlänge</translation>
    </message>
    <message>
        <source>Manual Locate</source>
        <translation>Manuelle Ortung</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Seitlich</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>BoreProps</name>
    <message>
        <source>Bore Properties</source>
        <translation>Bohrungseigenschaften</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Ebenenname</translation>
    </message>
    <message>
        <source>New Bore</source>
        <translation>Neue Bohrung</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Serial Port# </source>
        <translation>Serielle Schnittstelle Nr. </translation>
    </message>
    <message>
        <source>OrvD</source>
        <translation>OrvD</translation>
    </message>
    <message>
        <source>QuenD</source>
        <translation>QuenD</translation>
    </message>
    <message>
        <source>TevD</source>
        <translation>TevD</translation>
    </message>
    <message>
        <source>HDD Unit</source>
        <translation>HDD-Anlage</translation>
    </message>
    <message>
        <source>Pipe Length</source>
        <translation>Stangenlänge</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Minimum Bend Radius</source>
        <translation>Minimaler Biegeradius</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source>Choose Job</source>
        <translation>Auftrag wählen</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>Existing File</source>
        <translation>Vorhandene Datei</translation>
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
        <translation>&lt;h3&gt; Neuen Auftrag anlegen&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Klicken Sie auf die Schaltfläche „Neue Datei“. &lt;/li&gt;
&lt;li&gt;Geben Sie im Feld „Dateiname“ einen Dateinamen ein. &lt;/li&gt;
&lt;li&gt;Klicken Sie auf „OK“.&lt;/li&gt;
&lt;li&gt;Geben Sie im Feld „Auftragsname“ einen Auftrags- oder Ortsnamen ein.&lt;/li&gt;
&lt;li&gt;Klicken Sie auf „OK“.&lt;/li&gt; 
&lt;/ol&gt;
&lt;hr&gt;
&lt;h3&gt; Vorhandenen Auftrag öffnen&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Klicken Sie auf die Schaltfläche „Vorhandene Datei“.&lt;/li&gt;
&lt;li&gt;Wählen Sie im Dialog „Öffnen“ die Datei aus.&lt;/li&gt;
&lt;li&gt;Klicken Sie auf „OK“.&lt;/li&gt;
&lt;/ol&gt;</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Steuerzentrale</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>User&apos;s Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>3.4.0</source>
        <translation>3.4.0</translation>
    </message>
</context>
<context>
    <name>DataView</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Seitlich</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>DisplayRecordCodec</name>
    <message>
        <source>Checksum failed</source>
        <translation>Prüfsummenfehler</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
</context>
<context>
    <name>DynamicLibrary</name>
    <message>
        <source>not an absolute library path: %1</source>
        <translation>kein absoluter Bibliothekspfad: %1</translation>
    </message>
    <message>
        <source>cannot load %1</source>
        <translation>%1 kann nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>FeatLayerItem</name>
    <message>
        <source>Line Feature</source>
        <translation>Linienobjekt</translation>
    </message>
</context>
<context>
    <name>FeatProps</name>
    <message>
        <source>Feature Properties</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <source>Layer Properties</source>
        <translation>Ebeneneigenschaften</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Ebenenname</translation>
    </message>
    <message>
        <source>New Feature</source>
        <translation>Neues Objekt</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Linienbreite</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>GUI</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Print file</source>
        <translation>Datei drucken</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ruler</source>
        <extracomment>Measuring tool</extracomment>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Ebene hinzufügen</translation>
    </message>
    <message>
        <source>Delete Layer</source>
        <translation>Ebene löschen</translation>
    </message>
    <message>
        <source>View Report</source>
        <translation>Bericht anzeigen</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>Daten importieren</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>Wizards</source>
        <translation>Assistenten</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom Level</source>
        <translation>Zoomstufe</translation>
    </message>
    <message>
        <source>+/- 10</source>
        <translation>+/- 10</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>An Breite anpassen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>CTRL+Key_N</source>
        <translation>CTRL+Key_N</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>CTRL+Key_O</source>
        <translation>CTRL+Key_O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>CTRL+Key_S</source>
        <translation>CTRL+Key_S</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>ALT+Key_S</source>
        <translation>ALT+Key_S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>CTRL+Key_E</source>
        <translation>CTRL+Key_E</translation>
    </message>
    <message>
        <source>Pa&amp;ge Setup</source>
        <translation>Seite ein&amp;richten</translation>
    </message>
    <message>
        <source>CTRL+Key_G</source>
        <translation>CTRL+Key_G</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>CTRL+Key_P</source>
        <translation>CTRL+Key_P</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>CTRL+Key_X</source>
        <translation>CTRL+Key_X</translation>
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
        <source>CTRL+Key_Z</source>
        <translation>CTRL+Key_Z</translation>
    </message>
    <message>
        <source>&amp;Add Item</source>
        <translation>Element &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Key_Insert</source>
        <translation>Key_Insert</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>Element &amp;löschen</translation>
    </message>
    <message>
        <source>Key_Delete</source>
        <translation>Key_Delete</translation>
    </message>
    <message>
        <source>&amp;Edit Item</source>
        <translation>Element &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Key_F3</source>
        <translation>Key_F3</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>&amp;Nächstes Element</translation>
    </message>
    <message>
        <source>Key_Right</source>
        <translation>Key_Right</translation>
    </message>
    <message>
        <source>&amp;Previous Item</source>
        <translation>&amp;Vorheriges Element</translation>
    </message>
    <message>
        <source>Key_Left</source>
        <translation>Key_Left</translation>
    </message>
    <message>
        <source>&amp;Job Properties</source>
        <translation>&amp;Auftragseigenschaften</translation>
    </message>
    <message>
        <source>Key_F2</source>
        <translation>Key_F2</translation>
    </message>
    <message>
        <source>&amp;Grid Properties</source>
        <translation>Ra&amp;stereigenschaften</translation>
    </message>
    <message>
        <source>CTRL+Key_F2</source>
        <translation>CTRL+Key_F2</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Einheiten</translation>
    </message>
    <message>
        <source>CTRL+Key_U</source>
        <translation>CTRL+Key_U</translation>
    </message>
    <message>
        <source>&amp;Layer</source>
        <translation>&amp;Ebene</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>Ebene &amp;hinzufügen</translation>
    </message>
    <message>
        <source>CTRL+Key_Insert</source>
        <translation>CTRL+Key_Insert</translation>
    </message>
    <message>
        <source>&amp;Delete Layer</source>
        <translation>Ebene &amp;löschen</translation>
    </message>
    <message>
        <source>CTRL+Key_Delete</source>
        <translation>CTRL+Key_Delete</translation>
    </message>
    <message>
        <source>&amp;Edit Layer</source>
        <translation>Ebene &amp;bearbeiten</translation>
    </message>
    <message>
        <source>CTRL+Key_F3</source>
        <translation>CTRL+Key_F3</translation>
    </message>
    <message>
        <source>&amp;View Layer</source>
        <translation>Ebene &amp;anzeigen</translation>
    </message>
    <message>
        <source>CTRL+Key_Space</source>
        <translation>CTRL+Key_Space</translation>
    </message>
    <message>
        <source>&amp;Next Layer</source>
        <translation>&amp;Nächste Ebene</translation>
    </message>
    <message>
        <source>Key_Down</source>
        <translation>Key_Down</translation>
    </message>
    <message>
        <source>&amp;Previous Layer</source>
        <translation>&amp;Vorherige Ebene</translation>
    </message>
    <message>
        <source>Key_Up</source>
        <translation>Key_Up</translation>
    </message>
    <message>
        <source>&amp;Import Layer</source>
        <translation>Ebene &amp;importieren</translation>
    </message>
    <message>
        <source>Key_F4</source>
        <translation>Key_F4</translation>
    </message>
    <message>
        <source>E&amp;xport Layer</source>
        <translation>Ebene e&amp;xportieren</translation>
    </message>
    <message>
        <source>CTRL+Key_F4</source>
        <translation>CTRL+Key_F4</translation>
    </message>
    <message>
        <source>&amp;Wizards</source>
        <translation>&amp;Assistenten</translation>
    </message>
    <message>
        <source>&amp;Bore Planning</source>
        <translation>&amp;Bohrplanung</translation>
    </message>
    <message>
        <source>CTRL+Key_B</source>
        <translation>CTRL+Key_B</translation>
    </message>
    <message>
        <source>Entry &amp;Reversing</source>
        <translation>Eintritt &amp;umkehren</translation>
    </message>
    <message>
        <source>CTRL+Key_R</source>
        <translation>CTRL+Key_R</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;nsicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Key_F5</source>
        <translation>Key_F5</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Key_F6</source>
        <translation>Key_F6</translation>
    </message>
    <message>
        <source>Zoom &amp;Layer</source>
        <translation>Auf &amp;Ebene zoomen</translation>
    </message>
    <message>
        <source>Key_F7</source>
        <translation>Key_F7</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>An &amp;Breite anpassen</translation>
    </message>
    <message>
        <source>ALT+F7</source>
        <translation>ALT+F7</translation>
    </message>
    <message>
        <source>&amp;Go To...</source>
        <translation>&amp;Gehe zu...</translation>
    </message>
    <message>
        <source>Key_F8</source>
        <translation>Key_F8</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>Key_F9</source>
        <translation>Key_F9</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;User&apos;s Manual</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Key_F1</source>
        <translation>Key_F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über Vakmar</translation>
    </message>
    <message>
        <source>CTRL+Key_F1</source>
        <translation>CTRL+Key_F1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The command could not be completed:
%1</source>
        <translation>Der Befehl konnte nicht ausgeführt werden:
%1</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Laden:</translation>
    </message>
    <message>
        <source>Could not load %1</source>
        <translation>%1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Saving:</source>
        <translation>Speichern:</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>%1 konnte nicht gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Could not save %1:
%2

The job stays open; it is saved again at the next change and every 42 seconds.</source>
        <translation>%1 konnte nicht gespeichert werden:
%2

Der Auftrag bleibt geöffnet; er wird bei der nächsten Änderung und alle 42 Sekunden erneut gespeichert.</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Vakmar-Warnung</translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?</source>
        <translation>%1
existiert bereits... Überschreiben?</translation>
    </message>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation>Vakmar-Datei (*.vak)</translation>
    </message>
    <message>
        <source>Opening:</source>
        <translation>Öffnen:</translation>
    </message>
    <message>
        <source>Save changes to %1</source>
        <translation>Änderungen an %1 speichern</translation>
    </message>
    <message>
        <source>CAD drawing (*.dxf);;JPEG image (*.jpg);;PNG image (*.png)</source>
        <translation>CAD-Zeichnung (*.dxf);;JPEG-Bild (*.jpg);;PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Cursor @ </source>
        <translation>Cursor @ </translation>
    </message>
    <message>
        <source>+/- %1</source>
        <translation>+/- %1</translation>
    </message>
    <message>
        <source>Vak 3.0 Application</source>
        <translation>Vak-3.0-Anwendung</translation>
    </message>
    <message>
        <source>Could not save the undo step %1: %2</source>
        <translation>Der Rückgängig-Schritt %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not save the undo step %1:
%2

The job stays open; this change cannot be undone.</source>
        <translation>Der Rückgängig-Schritt %1 konnte nicht gespeichert werden:
%2

Der Auftrag bleibt geöffnet; diese Änderung kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Could not undo: %1</source>
        <translation>Rückgängig machen nicht möglich: %1</translation>
    </message>
    <message>
        <source>Could not undo the last change:
%1</source>
        <translation>Die letzte Änderung konnte nicht rückgängig gemacht werden:
%1</translation>
    </message>
    <message>
        <source>the file exists</source>
        <translation>die Datei existiert bereits</translation>
    </message>
    <message>
        <source>file</source>
        <comment>tool bar</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>edit</source>
        <comment>tool bar</comment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>layer</source>
        <comment>tool bar</comment>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>plan</source>
        <comment>tool bar</comment>
        <translation>Plan</translation>
    </message>
    <message>
        <source>view</source>
        <comment>tool bar</comment>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>scale</source>
        <comment>tool bar</comment>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>The undo step&apos;s file has gone</source>
        <translation>Die Datei des Rückgängig-Schritts ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>Could not save %1:
%2

The job stays open with its changes; choose Save As to keep it under another name.</source>
        <translation>%1 konnte nicht gespeichert werden:
%2

Der Auftrag bleibt mit seinen Änderungen geöffnet; wählen Sie „Speichern unter“, um ihn unter einem anderen Namen zu sichern.</translation>
    </message>
    <message>
        <source>the job itself is kept there</source>
        <translation>dort liegt der Auftrag selbst</translation>
    </message>
</context>
<context>
    <name>GridProps</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Rastergröße</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>HDDrill</name>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
</context>
<context>
    <name>ImageData</name>
    <message>
        <source>No image file</source>
        <translation>Keine Bilddatei</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 ist zu groß</translation>
    </message>
    <message>
        <source>%1 is too large to show (%2 x %3 pixels)</source>
        <translation>%1 ist zu groß für die Anzeige (%2 x %3 Pixel)</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>ImageDataView</name>
    <message>
        <source>Could not load image</source>
        <translation>Bild konnte nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>ImageDoc</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Seitlich</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>ImageEdit</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Seitlich</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ImageLayerItem</name>
    <message>
        <source>Image Feature</source>
        <translation>Bildobjekt</translation>
    </message>
</context>
<context>
    <name>ImageProps</name>
    <message>
        <source>Image Properties</source>
        <translation>Bildeigenschaften</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Ebenenname</translation>
    </message>
    <message>
        <source>New Image</source>
        <translation>Neues Bild</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ImportProps</name>
    <message>
        <source>Choose Type</source>
        <translation>Typ wählen</translation>
    </message>
    <message>
        <source>Orv Data File</source>
        <translation>Orv-Datendatei</translation>
    </message>
    <message>
        <source>Vak 2.1 File</source>
        <translation>Vak-2.1-Datei</translation>
    </message>
    <message>
        <source>Import Orv data</source>
        <translation>Orv-Daten importieren</translation>
    </message>
    <message>
        <source>Click Orv Data File button.</source>
        <translation>Klicken Sie auf die Schaltfläche „Orv-Datendatei“.</translation>
    </message>
    <message>
        <source>Select Job or File.</source>
        <translation>Wählen Sie einen Auftrag oder eine Datei.</translation>
    </message>
    <message>
        <source>Click OK.</source>
        <translation>Klicken Sie auf „OK“.</translation>
    </message>
    <message>
        <source>Pipe information from the Orv Data file will be added to the end of the existing drill string.</source>
        <translation>Die Stangendaten aus der Orv-Datendatei werden an das Ende des vorhandenen Bohrstrangs angefügt.</translation>
    </message>
    <message>
        <source>Import Vak 2.1 data</source>
        <translation>Vak-2.1-Daten importieren</translation>
    </message>
    <message>
        <source>Click Vak 2.1 File button.</source>
        <translation>Klicken Sie auf die Schaltfläche „Vak-2.1-Datei“.</translation>
    </message>
    <message>
        <source>Pipe information from the Vak 2.1 file will be added to the end of the existing drill string.</source>
        <translation>Die Stangendaten aus der Vak-2.1-Datei werden an das Ende des vorhandenen Bohrstrangs angefügt.</translation>
    </message>
</context>
<context>
    <name>InterpOrv</name>
    <message>
        <source>Downloading: %1 of %2 bytes</source>
        <translation>Herunterladen: %1 von %2 Bytes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Downloading %1 jobs</source>
        <translation>%1 Aufträge werden heruntergeladen</translation>
    </message>
</context>
<context>
    <name>JobProps</name>
    <message>
        <source>Job Properties</source>
        <translation>Auftragseigenschaften</translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation>Auftragsname</translation>
    </message>
    <message>
        <source>New Location</source>
        <translation>Neuer Standort</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>LineDoc</name>
    <message>
        <source>New Line</source>
        <translation>Neue Linie</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Seitlich</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>New Location</source>
        <translation>Neuer Standort</translation>
    </message>
    <message>
        <source>The picture could not be made or written.</source>
        <translation>Das Bild konnte nicht erstellt oder geschrieben werden.</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker installiert.</translation>
    </message>
    <message>
        <source>Could not print to %1</source>
        <translation>Drucken auf %1 nicht möglich</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Drucken fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Die Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unknown version</source>
        <translation>Unbekannte Version</translation>
    </message>
    <message>
        <source>The job file is cut short</source>
        <translation>Die Auftragsdatei ist unvollständig</translation>
    </message>
    <message>
        <source>The job file holds a view centre that is not a number</source>
        <translation>Die Auftragsdatei enthält einen Ansichtsmittelpunkt, der keine Zahl ist</translation>
    </message>
    <message>
        <source>The layers of the job file could not be read</source>
        <translation>Die Ebenen der Auftragsdatei konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
</context>
<context>
    <name>MapFrame</name>
    <message>
        <source>Form1</source>
        <translation>Form1</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Top</source>
        <translation>Draufsicht</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker installiert.</translation>
    </message>
    <message>
        <source>Could not print to %1</source>
        <translation>Drucken auf %1 nicht möglich</translation>
    </message>
    <message>
        <source>Away: %1, Lateral: %2</source>
        <translation>Entfernung: %1, Seitlich: %2</translation>
    </message>
    <message>
        <source>Away: %1, Elevation: %2</source>
        <translation>Entfernung: %1, Höhe: %2</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the view&apos;s picture.</source>
        <translation>Für das Bild der Ansicht konnte kein temporärer Ordner angelegt werden.</translation>
    </message>
</context>
<context>
    <name>MapWidget</name>
    <message>
        <source>Side View</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Draufsicht</translation>
    </message>
    <message>
        <source> (Screen)</source>
        <translation> (Bildschirm)</translation>
    </message>
</context>
<context>
    <name>NewLayer</name>
    <message>
        <source>New Layer</source>
        <translation>Neue Ebene</translation>
    </message>
    <message>
        <source>Layer Type</source>
        <translation>Ebenentyp</translation>
    </message>
    <message>
        <source>Select a layer type</source>
        <translation>Wählen Sie einen Ebenentyp</translation>
    </message>
    <message>
        <source>Select a layer type to continue...</source>
        <translation>Wählen Sie einen Ebenentyp, um fortzufahren...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ObstDoc</name>
    <message>
        <source>Obst.</source>
        <translation>Hindernis</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Seitlich</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Diameter = </source>
        <translation>Durchmesser = </translation>
    </message>
    <message>
        <source>Minimum Clearance Zone = </source>
        <translation>Mindest-Sicherheitsabstand = </translation>
    </message>
</context>
<context>
    <name>ObstEdit</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Seitlich</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ObstLayerItem</name>
    <message>
        <source>New Obstacle</source>
        <translation>Neues Hindernis</translation>
    </message>
</context>
<context>
    <name>ObstProps</name>
    <message>
        <source>Obstacle Properties</source>
        <translation>Hinderniseigenschaften</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Ebenenname</translation>
    </message>
    <message>
        <source>New Obstacle</source>
        <translation>Neues Hindernis</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Minimum Clearance Zone</source>
        <translation>Mindest-Sicherheitsabstand</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>PipeImport</name>
    <message>
        <source>Could not open %1</source>
        <translation>%1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1 is not a display job file.</source>
        <translation>%1 ist keine Auftragsdatei eines Displays.</translation>
    </message>
    <message>
        <source>%1 is damaged and was not imported.</source>
        <translation>%1 ist beschädigt und wurde nicht importiert.</translation>
    </message>
    <message>
        <source>Import stopped at record %1 of %2: %3</source>
        <translation>Import bei Datensatz %1 von %2 abgebrochen: %3</translation>
    </message>
    <message>
        <source>Could not load converter module!</source>
        <translation>Konvertermodul konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Could not complete conversion!</source>
        <translation>Konvertierung konnte nicht abgeschlossen werden!</translation>
    </message>
</context>
<context>
    <name>PipeLayerDoc</name>
    <message>
        <source>Could not open communications device!</source>
        <translation>Die Schnittstelle konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Orv Display Initialized!</source>
        <translation>Orv-Display initialisiert!</translation>
    </message>
    <message>
        <source>The downloaded jobs could not be shown.</source>
        <translation>Die heruntergeladenen Aufträge konnten nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Vakmar</source>
        <translation>Vakmar</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>A pipe from the display was not stored: %1</source>
        <translation>Eine Stange vom Display wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>%1 line(s) of the converted file were out of range and left out.</source>
        <translation>%1 Zeile(n) der umgewandelten Datei lagen außerhalb des gültigen Bereichs und wurden ausgelassen.</translation>
    </message>
</context>
<context>
    <name>PipeOutput</name>
    <message>
        <source>Away</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Seitlich</translation>
    </message>
    <message>
        <source>Elev.</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Defl.</source>
        <translation>Abw.</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Rollwinkel</translation>
    </message>
    <message>
        <source>Batt.</source>
        <translation>Batt.</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Bend Radius</source>
        <translation>Biegeradius</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Deleted pipes:</source>
        <translation>Gelöschte Stangen:</translation>
    </message>
</context>
<context>
    <name>PlanDoc</name>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Seitlich</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Deflection</source>
        <translation>Abweichung</translation>
    </message>
</context>
<context>
    <name>PlanEdit</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Seitlich</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>PlanOne</name>
    <message>
        <source>Plan One</source>
        <translation>Plan, Schritt 1</translation>
    </message>
    <message>
        <source>Critical-Point Bore</source>
        <translation>Bohrung über kritischen Punkt</translation>
    </message>
    <message>
        <source>Grade Bore</source>
        <translation>Bohrung mit Gefälle</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>&lt;p&gt;Willkommen beim &lt;b&gt;Vakmar-Bohrplanungsassistenten&lt;/b&gt;.  Bevor Sie einen Bohrplan erstellen, sollten Sie die Geländeoberfläche (in der Ebene &lt;b&gt;&lt;i&gt;Topografie&lt;/i&gt;&amp;nbsp;&lt;/b&gt;) und alle Hindernisse (in den einzelnen &lt;b&gt;&lt;i&gt;Hindernis&lt;/i&gt;&amp;nbsp;&lt;/b&gt;-Ebenen) erfasst haben. Außerdem benötigen Sie folgende Angaben:
&lt;ul&gt;
&lt;li&gt;Biegeradius des einzuziehenden Produktrohrs &lt;/li&gt;
&lt;li&gt;Gewünschte Eintrittsneigung&lt;/li&gt; 
&lt;/ul&gt;
Wenn Sie eine HDD-Anlage verwenden wollen, die (später) nicht in der Liste steht, benötigen Sie außerdem:
&lt;ul&gt;
&lt;li&gt;Biegeradius des Bohrgestänges&lt;/li&gt;
&lt;li&gt;Länge der Bohrstangen&lt;/li&gt;
&lt;/ul&gt;
&lt;/p&gt;

&lt;p&gt;&lt;em&gt;WICHTIG: &lt;/em&gt; Vakmar kann keine Änderungen des Bohrverlaufs vorhersagen, die durch plötzlich wechselnde Bodenverhältnisse, falsche Steuerung des Bohrkopfs, fehlerhafte oder fehlende Gestängedaten entstehen. Die Hersteller von Vakmar übernehmen keine Verantwortung für Pläne, die auf falsch eingegebenen Werten beruhen. Prüfen Sie eingegebene Daten immer nach. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select this method when you are most interested in a single &lt;b&gt;Critical-Point&lt;/b&gt; as well as &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points.</source>
        <translation>Wählen Sie dieses Verfahren, wenn es Ihnen vor allem auf einen einzelnen &lt;b&gt;kritischen Punkt&lt;/b&gt; sowie auf den &lt;b&gt;Eintritt&lt;/b&gt; und &lt;b&gt;Austritt&lt;/b&gt; ankommt.</translation>
    </message>
    <message>
        <source>In other words, the grade is irrelevant.&lt;br&gt;&lt;br&gt;The wizard will prompt you for information on these three points, and calculate a zero-pitch path through the center point.</source>
        <translation>Das Gefälle spielt also keine Rolle.&lt;br&gt;&lt;br&gt;Der Assistent fragt Sie nach Angaben zu diesen drei Punkten und berechnet einen Bohrverlauf mit Neigung null durch den mittleren Punkt.</translation>
    </message>
    <message>
        <source>Select this method when you are most interested in drilling &amp;quot;on grade&amp;quot; between two points below the surface.</source>
        <translation>Wählen Sie dieses Verfahren, wenn es Ihnen vor allem darauf ankommt, zwischen zwei Punkten unter der Oberfläche &amp;quot;im Gefälle&amp;quot; zu bohren.</translation>
    </message>
    <message>
        <source>In other words, the &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points are not crucial.&lt;br&gt;&lt;br&gt;The wizard will prompt you for information about your two &amp;quot;away&amp;quot; points and grade, and then automatically determine the &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt;.</source>
        <translation>Die Lage von &lt;b&gt;Eintritt&lt;/b&gt; und &lt;b&gt;Austritt&lt;/b&gt; ist also nicht entscheidend.&lt;br&gt;&lt;br&gt;Der Assistent fragt Sie nach Angaben zu Ihren beiden &amp;quot;Entfernungs&amp;quot;-Punkten und zum Gefälle und bestimmt dann automatisch &lt;b&gt;Eintritt&lt;/b&gt; und &lt;b&gt;Austritt&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Plan a </source>
        <translation>Planen: </translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintritt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Austritt</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Hindernis</translation>
    </message>
    <message>
        <source>Critical depth</source>
        <translation>Kritische Tiefe</translation>
    </message>
    <message>
        <source>Critical point (level)</source>
        <translation>Kritischer Punkt (waagerecht)</translation>
    </message>
    <message>
        <source>Base depth</source>
        <translation>Grundtiefe</translation>
    </message>
    <message>
        <source>Near Away</source>
        <translation>Anfangsentfernung</translation>
    </message>
    <message>
        <source>Far Away</source>
        <translation>Endentfernung</translation>
    </message>
    <message>
        <source>on grade</source>
        <translation>mit Gefälle</translation>
    </message>
</context>
<context>
    <name>PlanProps</name>
    <message>
        <source>Plan Properties</source>
        <translation>Planeigenschaften</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Ebenenname</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Automatic Punch Out</source>
        <translation>Automatischer Austritt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>PlanThree</name>
    <message>
        <source>Plan Three</source>
        <translation>Plan, Schritt 3</translation>
    </message>
    <message>
        <source>HDD System</source>
        <translation>HDD-Anlage</translation>
    </message>
    <message>
        <source>Pipe Length (or Measurement Interval)</source>
        <translation>Stangenlänge (oder Messabstand)</translation>
    </message>
    <message>
        <source>Minimum Pipe Bend Radius</source>
        <translation>Minimaler Biegeradius des Gestänges</translation>
    </message>
    <message>
        <source>Entry Pitch</source>
        <translation>Eintrittsneigung</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>&lt;h3&gt; Gerätewerte - (Wählen Sie unten eine HDD-Anlage, um deren Standardwerte zu verwenden.)&lt;/h3&gt;
&lt;UL&gt;
	&lt;li&gt; Begriffe:
		&lt;ol&gt;
		&lt;li&gt; Stangenlänge (oder Messabstand) 
			&lt;p&gt; Die Länge einer Bohrstange (oder der Abstand zwischen zwei Messungen).&lt;/p&gt;
		&lt;/li&gt;
		&lt;li&gt;Minimaler Biegeradius des Gestänges
&lt;p&gt;Die berechnete Biegegrenze des angegebenen Bohrstrangs während der Bohrung.&lt;/p&gt;
&lt;/li&gt;
	&lt;li&gt; Eintrittsneigung 
	&lt;p&gt; Der Neigungswert zu Beginn, wenn der Sender (die Sonde) in den Boden eintritt.&lt;/p&gt;
	&lt;/li&gt;
	
&lt;/ol&gt;
&lt;/li&gt;
&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>PlanTwo</name>
    <message>
        <source>Plan Two</source>
        <translation>Plan, Schritt 2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Bore Planning Wizard</source>
        <translation>Bohrplanungsassistent</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>  Page  </source>
        <translation>  Seite  </translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Seitenzahl</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>ReamDoc</name>
    <message>
        <source>Backream</source>
        <translation>Aufweitung</translation>
    </message>
    <message>
        <source>New Backream</source>
        <translation>Neue Aufweitung</translation>
    </message>
    <message>
        <source>Backream Properties</source>
        <translation>Aufweitungseigenschaften</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Save As HTML</source>
        <translation>Als HTML speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>RevOne</name>
    <message>
        <source>Rev One</source>
        <translation>Umkehr, Schritt 1</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Welcome to the &lt;b&gt;Vakmar Entry-Reversing Wizard&lt;/b&gt;.  The purpose of this wizard is to assist you in reversing the direction and perspective of your current planning layers.  In other words, reversing will turn your current &lt;b&gt;Exit&lt;/b&gt; point into the new &lt;b&gt;Entry&lt;/b&gt; point (and vice versa) while also reversing the horizontal (&lt;b&gt;Away&lt;/b&gt;) coordinates (based on a new origin point.)&lt;/p&gt;
 &lt;p&gt;Reversing is often an option if you discover that you cannot setup the HDD System at the original entry point.&lt;/p&gt;
 &lt;p&gt;Note: This wizard is designed to work only with Vak files that have a single &amp;quot;Bore Layer&amp;quot;.&lt;/p&gt;
 &lt;p&gt;&lt;em&gt;IMPORTANT: &lt;/em&gt; Vakmar cannot predict changes in bore path caused by sudden changes in soil conditions, improper drill head steering, incorrect drill pipe data, or missing drill pipe data. The makers of Vakmar accept no responsibility for plans made from improperly entered variables. Always verify entered data. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Willkommen beim &lt;b&gt;Vakmar-Assistenten zum Umkehren des Eintritts&lt;/b&gt;.  Dieser Assistent hilft Ihnen, Richtung und Blickwinkel Ihrer aktuellen Planungsebenen umzukehren.  Beim Umkehren wird also Ihr bisheriger &lt;b&gt;Austritt&lt;/b&gt; zum neuen &lt;b&gt;Eintritt&lt;/b&gt; (und umgekehrt), und die horizontalen Koordinaten (&lt;b&gt;Entfernung&lt;/b&gt;) werden ebenfalls umgekehrt (bezogen auf einen neuen Nullpunkt).&lt;/p&gt;
 &lt;p&gt;Das Umkehren ist oft eine Lösung, wenn sich herausstellt, dass die HDD-Anlage am ursprünglichen Eintrittspunkt nicht aufgestellt werden kann.&lt;/p&gt;
 &lt;p&gt;Hinweis: Dieser Assistent funktioniert nur mit Vak-Dateien, die genau eine &amp;quot;Bohrungsebene&amp;quot; enthalten.&lt;/p&gt;
 &lt;p&gt;&lt;em&gt;WICHTIG: &lt;/em&gt; Vakmar kann keine Änderungen des Bohrverlaufs vorhersagen, die durch plötzlich wechselnde Bodenverhältnisse, falsche Steuerung des Bohrkopfs, fehlerhafte oder fehlende Gestängedaten entstehen. Die Hersteller von Vakmar übernehmen keine Verantwortung für Pläne, die auf falsch eingegebenen Werten beruhen. Prüfen Sie eingegebene Daten immer nach. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Reversing all layers will swap the proposed &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points and reset the map origin.</source>
        <translation>Beim Umkehren aller Ebenen werden der geplante &lt;b&gt;Eintritt&lt;/b&gt; und &lt;b&gt;Austritt&lt;/b&gt; vertauscht und der Nullpunkt der Karte neu gesetzt.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Entry A</source>
        <translation>Eintritt A</translation>
    </message>
    <message>
        <source>Exit B</source>
        <translation>Austritt B</translation>
    </message>
    <message>
        <source>reversed: exit B is the new entry</source>
        <translation>umgekehrt: Austritt B ist der neue Eintritt</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Entry B</source>
        <translation>Eintritt B</translation>
    </message>
    <message>
        <source>Exit A</source>
        <translation>Austritt A</translation>
    </message>
</context>
<context>
    <name>RevThree</name>
    <message>
        <source>Rev Three</source>
        <translation>Umkehr, Schritt 3</translation>
    </message>
    <message>
        <source> Before reversing </source>
        <translation> Vor dem Umkehren </translation>
    </message>
    <message>
        <source>Save original as:</source>
        <translation>Original speichern unter:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;h3&gt; Important Notes:&lt;/h3&gt;&lt;br&gt;&lt;p&gt;&lt;ol&gt;&lt;li&gt;Reversing does not always create an exact &amp;quot;mirror image&amp;quot; of the original planned bore path. As a result, if you reverse a plan that has already been reversed once, the resulting bore path may NOT be identical to the original. Therefore, it is recommended that you save the original plan (as a separate file) before reversing it.&lt;/li&gt;&lt;br&gt;&lt;li&gt;If you have added an &amp;quot;Image Feature&amp;quot; layer, and added a clipart &amp;quot;Image Item&amp;quot; representing your &lt;b&gt;HDD System&lt;/b&gt; (at or near the entry point), then after the reversal process, the image will reside at or near the exit point.  You must manually move the image to the new entry point.&lt;/li&gt;&lt;/ol&gt;&lt;/p&gt;
</source>
        <translation>&lt;h3&gt; Wichtige Hinweise:&lt;/h3&gt;&lt;br&gt;&lt;p&gt;&lt;ol&gt;&lt;li&gt;Das Umkehren erzeugt nicht immer ein exaktes &amp;quot;Spiegelbild&amp;quot; des ursprünglich geplanten Bohrverlaufs. Wenn Sie einen bereits einmal umgekehrten Plan erneut umkehren, ist der entstehende Bohrverlauf daher möglicherweise NICHT mit dem ursprünglichen identisch. Es wird deshalb empfohlen, den ursprünglichen Plan vor dem Umkehren (als eigene Datei) zu speichern.&lt;/li&gt;&lt;br&gt;&lt;li&gt;Wenn Sie eine Ebene &amp;quot;Bildobjekt&amp;quot; angelegt und ein Clipart-&amp;quot;Bildelement&amp;quot; für Ihre &lt;b&gt;HDD-Anlage&lt;/b&gt; (am oder nahe dem Eintrittspunkt) eingefügt haben, liegt das Bild nach dem Umkehren am oder nahe dem Austrittspunkt.  Sie müssen das Bild von Hand an den neuen Eintrittspunkt verschieben.&lt;/li&gt;&lt;/ol&gt;&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>RevTwo</name>
    <message>
        <source>Rev Two</source>
        <translation>Umkehr, Schritt 2</translation>
    </message>
    <message>
        <source>Original Entry Pitch</source>
        <translation>Ursprüngliche Eintrittsneigung</translation>
    </message>
    <message>
        <source>Original Exit Pitch</source>
        <translation>Ursprüngliche Austrittsneigung</translation>
    </message>
    <message>
        <source>New Entry Pitch</source>
        <translation>Neue Eintrittsneigung</translation>
    </message>
    <message>
        <source>New Exit Pitch</source>
        <translation>Neue Austrittsneigung</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Entry Point Adjustment&lt;/h3&gt;&lt;br&gt;&lt;p&gt;By default, your original &lt;b&gt;Exit Pitch&lt;/b&gt; will be reversed into the new &lt;b&gt;Entry Pitch&lt;/b&gt;.  However, in some cases, this pitch may not be realistic as an Entry Pitch.&lt;/p&gt;
&lt;br&gt;&lt;p&gt;Adjust the &lt;b&gt;Entry Pitch&lt;/b&gt; as needed to accomodate your HDD System and topography.&lt;/p&gt;&lt;br&gt;&lt;p&gt;NOTE: Adjusting the Entry Pitch may affect the location of the new Entry point.  If necessary, the wizard will automatically make that adjustment.  After the wizard has completed the reversal, you may readjust the Entry and Exit points as desired.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Anpassen des Eintrittspunkts&lt;/h3&gt;&lt;br&gt;&lt;p&gt;Standardmäßig wird Ihre ursprüngliche &lt;b&gt;Austrittsneigung&lt;/b&gt; zur neuen &lt;b&gt;Eintrittsneigung&lt;/b&gt; umgekehrt.  In manchen Fällen ist diese Neigung als Eintrittsneigung jedoch nicht realistisch.&lt;/p&gt;
&lt;br&gt;&lt;p&gt;Passen Sie die &lt;b&gt;Eintrittsneigung&lt;/b&gt; nach Bedarf an Ihre HDD-Anlage und das Gelände an.&lt;/p&gt;&lt;br&gt;&lt;p&gt;HINWEIS: Eine geänderte Eintrittsneigung kann die Lage des neuen Eintrittspunkts verändern.  Falls nötig, passt der Assistent diese automatisch an.  Nachdem der Assistent die Umkehrung abgeschlossen hat, können Sie Eintritts- und Austrittspunkt nach Wunsch neu anpassen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>(automatic)</source>
        <translation>(automatisch)</translation>
    </message>
</context>
<context>
    <name>Reverser</name>
    <message>
        <source>Entry Reversing Wizard</source>
        <translation>Assistent zum Umkehren des Eintritts</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Select a Language here!</source>
        <translation>Wählen Sie hier eine Sprache!</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Length Units</source>
        <translation>Längeneinheiten</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>US Foot</source>
        <translation>US-Fuß</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / Uhrzeit</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SpinAngle</name>
    <message>
        <source>.</source>
        <comment>decimal separator, 3.14</comment>
        <translation>,</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
</context>
<context>
    <name>SpinLength</name>
    <message>
        <source>&apos;</source>
        <comment>example: 3&apos;6&quot; </comment>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>.</source>
        <comment>example: 2.400 m</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>.</source>
        <comment>example: 2.3 in</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>.</source>
        <comment>example: 12.4 mm</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>&quot;</source>
        <comment>example: 3&apos;6&quot; </comment>
        <translation>&quot;</translation>
    </message>
    <message>
        <source> m</source>
        <comment>example: 2.400 m</comment>
        <translation> m</translation>
    </message>
    <message>
        <source> in</source>
        <comment>example: 2.3 in</comment>
        <translation> in</translation>
    </message>
    <message>
        <source> mm</source>
        <comment>example: 12.4 mm</comment>
        <translation> mm</translation>
    </message>
</context>
<context>
    <name>TLessData</name>
    <message>
        <source>Value out of range: %1 &lt; %2 &lt; %3</source>
        <translation>Wert außerhalb des Bereichs: %1 &lt; %2 &lt; %3</translation>
    </message>
</context>
<context>
    <name>TLessDataView</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TextDoc</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Seitlich</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Seitlich</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Schriftart wählen</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TextLayerItem</name>
    <message>
        <source>Text Feature</source>
        <translation>Textobjekt</translation>
    </message>
</context>
<context>
    <name>TextProps</name>
    <message>
        <source>Text Properties</source>
        <translation>Texteigenschaften</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Ebenenname</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Toolbox</name>
    <message>
        <source>Toolbox</source>
        <translation>Werkzeugkasten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
</context>
<context>
    <name>TopoDoc</name>
    <message>
        <source>Topography</source>
        <translation>Topografie</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Seitlich</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
</context>
<context>
    <name>TopoEdit</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Seitlich</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TopoProps</name>
    <message>
        <source>Survey Properties</source>
        <translation>Vermessungseigenschaften</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Ebenenname</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Reference Heading/Bearing (degrees)</source>
        <translation>Bezugsrichtung/Kurs (Grad)</translation>
    </message>
</context>
<context>
    <name>UnitsSettings</name>
    <message>
        <source>Length Units</source>
        <translation>Längeneinheiten</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>US Feet</source>
        <translation>US-Fuß</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>UserManual</name>
    <message>
        <source>The user&apos;s manual could not be found. It should be this file:
%1</source>
        <translation>Das Benutzerhandbuch wurde nicht gefunden. Es sollte diese Datei sein:
%1</translation>
    </message>
    <message>
        <source>The user&apos;s manual could not be opened: no program to show it was found on this system.

Open this file in a web browser:
%1</source>
        <translation>Das Benutzerhandbuch konnte nicht geöffnet werden: Auf diesem System wurde kein Programm gefunden, das es anzeigen kann.

Öffnen Sie diese Datei in einem Webbrowser:
%1</translation>
    </message>
</context>
<context>
    <name>Vak</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Opening the job</source>
        <translation>Öffnen des Auftrags</translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation>Steuerzentrale</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>User&apos;s Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>%1 konnte nicht gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>%1 could not be completed:
%2</source>
        <translation>%1 konnte nicht abgeschlossen werden:
%2</translation>
    </message>
</context>
<context>
    <name>VakApplication</name>
    <message>
        <source>The command could not be completed:
%1</source>
        <translation>Der Befehl konnte nicht ausgeführt werden:
%1</translation>
    </message>
</context>
<context>
    <name>VakBoreProps</name>
    <message>
        <source>Away</source>
        <comment>attributes</comment>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Lateral</source>
        <comment>attributes</comment>
        <translation>Seitlich</translation>
    </message>
    <message>
        <source>Elevation</source>
        <comment>attributes</comment>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Depth</source>
        <comment>attributes</comment>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Deflection</source>
        <comment>attributes</comment>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Roll</source>
        <comment>attributes</comment>
        <translation>Rollwinkel</translation>
    </message>
    <message>
        <source>BendRadius</source>
        <comment>attributes</comment>
        <translation>Biegeradius</translation>
    </message>
    <message>
        <source>Battery</source>
        <comment>attributes</comment>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>attributes</comment>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>attributes</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>attributes</comment>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>attributes</comment>
        <translation>Länge</translation>
    </message>
</context>
<context>
    <name>VakChooser</name>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation>Vakmar-Datei (*.vak)</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Vakmar-Warnung</translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?
</source>
        <translation>%1
existiert bereits... Überschreiben?
</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>%1
and
%2
exist... Overwrite both?
</source>
        <translation>%1
und
%2
existieren bereits... Beide überschreiben?
</translation>
    </message>
</context>
<context>
    <name>VakControlPanel</name>
    <message>
        <source>Horizontal directional drilling</source>
        <translation>Horizontalspülbohren</translation>
    </message>
    <message>
        <source>Plan • Track • Report</source>
        <translation>Planen • Verfolgen • Berichten</translation>
    </message>
</context>
<context>
    <name>VakDownload</name>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Could not open communications device!</source>
        <translation>Die Schnittstelle konnte nicht geöffnet werden!</translation>
    </message>
</context>
<context>
    <name>VakImportProps</name>
    <message>
        <source>file.orv</source>
        <translation>file.orv</translation>
    </message>
    <message>
        <source>file.trk</source>
        <translation>file.trk</translation>
    </message>
</context>
<context>
    <name>VakLayerItem</name>
    <message>
        <source>Add Item</source>
        <translation>Element hinzufügen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>VakMapFrame</name>
    <message>
        <source>Side View</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Draufsicht</translation>
    </message>
</context>
<context>
    <name>VakNewLayer</name>
    <message>
        <source>Pilot Bore</source>
        <translation>Pilotbohrung</translation>
    </message>
    <message>
        <source>Backream (As-Installed)</source>
        <translation>Aufweitung (Ist-Verlauf)</translation>
    </message>
    <message>
        <source>Text Feature</source>
        <translation>Textobjekt</translation>
    </message>
    <message>
        <source>Line Feature</source>
        <translation>Linienobjekt</translation>
    </message>
    <message>
        <source>Image Feature</source>
        <translation>Bildobjekt</translation>
    </message>
    <message>
        <source>Communications Obst.</source>
        <translation>Hind. Telekommunikation</translation>
    </message>
    <message>
        <source>Electric Obst.</source>
        <translation>Hind. Strom</translation>
    </message>
    <message>
        <source>Gas Obst.</source>
        <translation>Hind. Gas</translation>
    </message>
    <message>
        <source>Sewer Obst.</source>
        <translation>Hind. Abwasser</translation>
    </message>
    <message>
        <source>Water Obst.</source>
        <translation>Hind. Wasser</translation>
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
        <translation>&lt;h3&gt; Parameter der Bohrung mit Gefälle &lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt; Biegeradius Produktrohr 
&lt;p&gt;
	Die berechnete Biegegrenze des eingezogenen Produktrohrs während der Bohrung.
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Anfangsentfernung 
&lt;p&gt; 
	Die Stelle unter der Oberfläche, an der das Gefälle beginnt. („Beginn der Gefällestrecke“ bzw. erster angegebener Planpunkt) 
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Planlänge 
&lt;p&gt;
	Der Abstand entlang der Bezugslinie vom ersten angegebenen Planpunkt (Anfangsentfernung) bis zum letzten maßgeblichen Planpunkt (Endentfernung).
&lt;/p&gt;&lt;/li&gt;
&lt;li&gt; Grundtiefe 
&lt;p&gt;
       Der gewünschte senkrechte Abstand von der Oberfläche bis zum Sender am Punkt der Anfangsentfernung. &lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Plangefälle 
&lt;p&gt; 
	Die gewünschte Neigung in Prozent zwischen Anfangsentfernung und Endentfernung.
&lt;/p&gt;&lt;/li&gt; 
&lt;/ul&gt;
&lt;p&gt;Hinweis: Eintritts- und Austrittspunkt werden automatisch anhand eines sicheren Biegeradius berechnet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product Bend Radius</source>
        <translation>Biegeradius Produktrohr</translation>
    </message>
    <message>
        <source>Near Away</source>
        <translation>Anfangsentfernung</translation>
    </message>
    <message>
        <source>Plan Length</source>
        <translation>Planlänge</translation>
    </message>
    <message>
        <source>Base Depth</source>
        <translation>Grundtiefe</translation>
    </message>
    <message>
        <source>Plan Grade</source>
        <translation>Plangefälle</translation>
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
        <translation>&lt;h3&gt; Parameter der Bohrung über kritischen Punkt &lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt; Biegeradius Produktrohr 
&lt;p&gt;
	Die berechnete Biegegrenze des eingezogenen Produktrohrs während der Bohrung.
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Eintrittsentfernung 
&lt;p&gt; 
	Der Eintrittspunkt (Entfernung) im Planungsraster, an dem der Bohrstrang in die Oberfläche eindringen soll. 
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Planlänge 
&lt;p&gt;
	Der Abstand entlang der Bezugslinie vom Eintrittspunkt bis zum Austrittspunkt. 
&lt;/p&gt;&lt;/li&gt;
&lt;li&gt; Kritische Tiefe 
&lt;p&gt;
       Der gewünschte senkrechte Abstand vom tiefsten Geländepunkt bzw. vom tiefsten Hindernis bis zum Sender (Bohrstrang). &lt;/p&gt;
&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Hinweis: Die Lage des kritischen Punkts wird automatisch durch den tiefsten Geländepunkt oder das tiefste Hindernis zwischen Eintritts- und Austrittspunkt bestimmt. Um Elemente als möglichen kritischen Punkt auszuschließen, machen Sie deren Ebene vorübergehend unsichtbar (wählen Sie &amp;quot;Ebene bearbeiten&amp;quot; und deaktivieren Sie die Eigenschaft &amp;quot;Sichtbar&amp;quot;).  Wenn Sie mehrere kritische Punkte benötigen, können Sie der Planebene von Hand &amp;quot;Plan&amp;quot;-Punkte hinzufügen, nachdem der Assistent den geplanten Bohrverlauf bestimmt hat.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Entry Away</source>
        <translation>Eintrittsentfernung</translation>
    </message>
    <message>
        <source>Critical Depth</source>
        <translation>Kritische Tiefe</translation>
    </message>
</context>
<context>
    <name>VakPointExport</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>VakPreferences</name>
    <message>
        <source>.</source>
        <comment>decimal separator</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Vakmar-Warnung</translation>
    </message>
    <message>
        <source>The settings could not be saved in &quot;%1&quot;.</source>
        <translation>Die Einstellungen konnten nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>%1.%2 m</source>
        <translation>%1,%2 m</translation>
    </message>
    <message>
        <source>%1&apos;%2&quot;</source>
        <translation>%1&apos;%2&quot;</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>3.14 %</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1.%2 %</source>
        <comment>3.14 %</comment>
        <translation>%1,%2 %</translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <comment>2/4/2001</comment>
        <translation>%1/%2/%3</translation>
    </message>
    <message>
        <source>%1:%2:%3</source>
        <comment>23:59:59</comment>
        <translation>%1:%2:%3</translation>
    </message>
    <message>
        <source>A4 (210x297 mm, 8.26x11.7 inches)</source>
        <translation>A4 (210x297 mm, 8,26x11,7 Zoll)</translation>
    </message>
    <message>
        <source>B5 (182x257 mm, 7.17x10.13 inches)</source>
        <translation>B5 (182x257 mm, 7,17x10,13 Zoll)</translation>
    </message>
    <message>
        <source>Letter (8.5x11 inches, 216x279 mm)</source>
        <translation>Letter (8,5x11 Zoll, 216x279 mm)</translation>
    </message>
    <message>
        <source>Legal (8.5x14 inches, 216x356 mm)</source>
        <translation>Legal (8,5x14 Zoll, 216x356 mm)</translation>
    </message>
    <message>
        <source>Executive (7.5x10 inches, 191x254 mm)</source>
        <translation>Executive (7,5x10 Zoll, 191x254 mm)</translation>
    </message>
    <message>
        <source>A0 (841 x 1189 mm)</source>
        <translation>A0 (841 x 1189 mm)</translation>
    </message>
    <message>
        <source>A1 (594 x 841 mm)</source>
        <translation>A1 (594 x 841 mm)</translation>
    </message>
    <message>
        <source>A2 (420 x 594 mm)</source>
        <translation>A2 (420 x 594 mm)</translation>
    </message>
    <message>
        <source>A3 (297 x 420 mm)</source>
        <translation>A3 (297 x 420 mm)</translation>
    </message>
    <message>
        <source>A5 (148 x 210 mm)</source>
        <translation>A5 (148 x 210 mm)</translation>
    </message>
    <message>
        <source>A6 (105 x 148 mm)</source>
        <translation>A6 (105 x 148 mm)</translation>
    </message>
    <message>
        <source>A7 (74 x 105 mm)</source>
        <translation>A7 (74 x 105 mm)</translation>
    </message>
    <message>
        <source>A8 (52 x 74 mm)</source>
        <translation>A8 (52 x 74 mm)</translation>
    </message>
    <message>
        <source>A9 (37 x 52 mm)</source>
        <translation>A9 (37 x 52 mm)</translation>
    </message>
    <message>
        <source>B0 (1030 x 1456 mm)</source>
        <translation>B0 (1030 x 1456 mm)</translation>
    </message>
    <message>
        <source>B1 (728 x 1030 mm)</source>
        <translation>B1 (728 x 1030 mm)</translation>
    </message>
    <message>
        <source>B10 (32 x 45 mm)</source>
        <translation>B10 (32 x 45 mm)</translation>
    </message>
    <message>
        <source>B2 (515 x 728 mm)</source>
        <translation>B2 (515 x 728 mm)</translation>
    </message>
    <message>
        <source>B3 (364 x 515 mm)</source>
        <translation>B3 (364 x 515 mm)</translation>
    </message>
    <message>
        <source>B4 (257 x 364 mm)</source>
        <translation>B4 (257 x 364 mm)</translation>
    </message>
    <message>
        <source>B6 (128 x 182 mm)</source>
        <translation>B6 (128 x 182 mm)</translation>
    </message>
    <message>
        <source>B7 (91 x 128 mm)</source>
        <translation>B7 (91 x 128 mm)</translation>
    </message>
    <message>
        <source>B8 (64 x 91 mm)</source>
        <translation>B8 (64 x 91 mm)</translation>
    </message>
    <message>
        <source>B9 (45 x 64 mm)</source>
        <translation>B9 (45 x 64 mm)</translation>
    </message>
    <message>
        <source>C5E (163 x 229 mm)</source>
        <translation>C5E (163 x 229 mm)</translation>
    </message>
    <message>
        <source>Comm10E (105 x 241 mm, US Common #10 Envelope)</source>
        <translation>Comm10E (105 x 241 mm, US-Briefumschlag Nr. 10)</translation>
    </message>
    <message>
        <source>DLE (110 x 220 mm)</source>
        <translation>DLE (110 x 220 mm)</translation>
    </message>
    <message>
        <source>Folio (210 x 330 mm)</source>
        <translation>Folio (210 x 330 mm)</translation>
    </message>
    <message>
        <source>Ledger (432 x 279 mm)</source>
        <translation>Ledger (432 x 279 mm)</translation>
    </message>
    <message>
        <source>Tabloid (279 x 432 mm)</source>
        <translation>Tabloid (279 x 432 mm)</translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <comment>4/2/2001, the day first</comment>
        <translation>%1.%2.%3</translation>
    </message>
</context>
<context>
    <name>VakPrinting</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>HTML Files (*.htm *.html)</source>
        <translation>HTML-Dateien (*.htm *.html)</translation>
    </message>
    <message>
        <source>The picture of the view could not be written, so the page was not published.</source>
        <translation>Das Bild der Ansicht konnte nicht geschrieben werden, daher wurde die Seite nicht veröffentlicht.</translation>
    </message>
    <message>
        <source>%1 is a folder, so the page was not published.</source>
        <translation>%1 ist ein Ordner, daher wurde die Seite nicht veröffentlicht.</translation>
    </message>
    <message>
        <source>Could not write %1:
%2
The page was not published.</source>
        <translation>%1 konnte nicht geschrieben werden:
%2
Die Seite wurde nicht veröffentlicht.</translation>
    </message>
</context>
<context>
    <name>VakReportView</name>
    <message>
        <source>Could not write the report to %1:
%2</source>
        <translation>Der Bericht konnte nicht in %1 geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>VakRevOne</name>
    <message>
        <source>All layers are reversible</source>
        <translation>Alle Ebenen sind umkehrbar</translation>
    </message>
    <message>
        <source>One or more layers are NOT reversible</source>
        <translation>Eine oder mehrere Ebenen sind NICHT umkehrbar</translation>
    </message>
</context>
<context>
    <name>VakRevThree</name>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation>Vakmar-Datei (*.vak)</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Vakmar-Warnung</translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?
</source>
        <translation>%1
existiert bereits... Überschreiben?
</translation>
    </message>
</context>
<context>
    <name>VakRevTwo</name>
    <message>
        <source>&lt;h3&gt;Entry Point Adjustment&lt;/h3&gt;&lt;br&gt;&lt;p&gt;By default, your original &lt;b&gt;Exit Pitch&lt;/b&gt; will be reversed into the new &lt;b&gt;Entry Pitch&lt;/b&gt; (and vice versa).  If your original Exit Pitch is not realistic as the new Entry Pitch, please &apos;Cancel&apos; and make adjustments before attempting to use this wizard.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Anpassen des Eintrittspunkts&lt;/h3&gt;&lt;br&gt;&lt;p&gt;Standardmäßig wird Ihre ursprüngliche &lt;b&gt;Austrittsneigung&lt;/b&gt; zur neuen &lt;b&gt;Eintrittsneigung&lt;/b&gt; umgekehrt (und umgekehrt).  Wenn Ihre ursprüngliche Austrittsneigung als neue Eintrittsneigung nicht realistisch ist, klicken Sie bitte auf „Abbrechen“ und nehmen Sie Anpassungen vor, bevor Sie diesen Assistenten verwenden.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;p&gt;Note: Since the original Entry Point is &amp;quot;automatic&amp;quot;, the new Exit Point will be &amp;quot;automatic&amp;quot; as well.&lt;/p&gt;
</source>
        <translation>&lt;br&gt;&lt;p&gt;Hinweis: Da der ursprüngliche Eintrittspunkt &amp;quot;automatisch&amp;quot; ist, wird auch der neue Austrittspunkt &amp;quot;automatisch&amp;quot; sein.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>VakSettings</name>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
</context>
<context>
    <name>VakTLessData</name>
    <message>
        <source>Pipe Properties</source>
        <translation>Stangeneigenschaften</translation>
    </message>
    <message>
        <source>Pipe length = </source>
        <translation>Stangenlänge = </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Seitlich</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Deflection</source>
        <translation>Abweichung</translation>
    </message>
</context>
<context>
    <name>VakToolbox</name>
    <message>
        <source>Do you wish to remove all data points?</source>
        <translation>Möchten Sie alle Datenpunkte entfernen?</translation>
    </message>
    <message>
        <source>Do you wish to remove this layer and delete it&apos;s data?</source>
        <translation>Möchten Sie diese Ebene entfernen und ihre Daten löschen?</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Do you wish to remove this item and delete it&apos;s data?</source>
        <translation>Möchten Sie dieses Element entfernen und seine Daten löschen?</translation>
    </message>
    <message>
        <source>Bore Planning Wizard</source>
        <translation>Bohrplanungsassistent</translation>
    </message>
    <message>
        <source>The bore plan could not be built.</source>
        <translation>Der Bohrplan konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Reversing Error</source>
        <translation>Fehler beim Umkehren</translation>
    </message>
    <message>
        <source>The original could not be saved as &quot;%1&quot;.
The job has not been reversed.</source>
        <translation>Das Original konnte nicht als „%1“ gespeichert werden.
Der Auftrag wurde nicht umgekehrt.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while reversing a layer.</source>
        <translation>Beim Umkehren einer Ebene ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>VakWidgetFour</name>
    <message>
        <source>Vakmar</source>
        <translation>Vakmar</translation>
    </message>
    <message>
        <source>Checksum Failed</source>
        <translation>Prüfsummenfehler</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>dlgPrint</name>
    <message>
        <source>Click pages to print:</source>
        <translation>Zu druckende Seiten anklicken:</translation>
    </message>
    <message>
        <source>Map (at zoom level)</source>
        <translation>Karte (mit Zoomstufe)</translation>
    </message>
    <message>
        <source>Screen (visible map)</source>
        <translation>Bildschirm (sichtbare Karte)</translation>
    </message>
    <message>
        <source>Report (selected layer)</source>
        <translation>Bericht (ausgewählte Ebene)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Preview Screen</source>
        <translation>Bildschirmvorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Zoom Level</source>
        <translation>Zoomstufe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>wdgtFour</name>
    <message>
        <source>Form1</source>
        <translation>Form1</translation>
    </message>
    <message>
        <source>Job 1</source>
        <translation>Auftrag 1</translation>
    </message>
    <message>
        <source>Job 2</source>
        <translation>Auftrag 2</translation>
    </message>
    <message>
        <source>Job 3</source>
        <translation>Auftrag 3</translation>
    </message>
    <message>
        <source>Job 4</source>
        <translation>Auftrag 4</translation>
    </message>
    <message>
        <source>Job 5</source>
        <translation>Auftrag 5</translation>
    </message>
    <message>
        <source>Job 6</source>
        <translation>Auftrag 6</translation>
    </message>
    <message>
        <source>Job 7</source>
        <translation>Auftrag 7</translation>
    </message>
    <message>
        <source>Job 8</source>
        <translation>Auftrag 8</translation>
    </message>
    <message>
        <source>Job 9</source>
        <translation>Auftrag 9</translation>
    </message>
    <message>
        <source>Job 10</source>
        <translation>Auftrag 10</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>To change a Job&apos;s name, click on the corresponding Job button, type in a new job name and press Enter.</source>
        <translation>Um den Namen eines Auftrags zu ändern, klicken Sie auf die zugehörige Auftragsschaltfläche, geben Sie einen neuen Auftragsnamen ein und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <source>Click Done to save the downloaded jobs onto your computer.</source>
        <translation>Klicken Sie auf „Fertig“, um die heruntergeladenen Aufträge auf Ihrem Computer zu speichern.</translation>
    </message>
</context>
<context>
    <name>wdgtOne</name>
    <message>
        <source>Form1</source>
        <translation>Form1</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Plug Orv/Quen Display cable into the download connection port located on or near the Velmo unit&apos;s operator station.</source>
        <translation>Stecken Sie das Kabel des Orv/Quen-Displays in die Download-Buchse am oder nahe dem Bedienstand der Velmo-Anlage.</translation>
    </message>
    <message>
        <source>Plug Orv/Quen Display cable into serial or USB port of your computer.</source>
        <translation>Stecken Sie das Kabel des Orv/Quen-Displays in eine serielle oder USB-Schnittstelle Ihres Computers.</translation>
    </message>
    <message>
        <source>Click Continue.</source>
        <translation>Klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>No driver needs to be installed: the computer shows the cable as a serial device.</source>
        <translation>Sie müssen keinen Treiber installieren: Der Computer zeigt das Kabel als serielles Gerät an.</translation>
    </message>
    <message>
        <source>For a USB cable or adapter</source>
        <translation>Für ein USB-Kabel oder einen USB-Adapter</translation>
    </message>
    <message>
        <source>For a serial port, one of</source>
        <translation>Für eine serielle Schnittstelle eines der Geräte</translation>
    </message>
    <message>
        <source>The next page tells how to choose it.</source>
        <translation>Auf der nächsten Seite steht, wie Sie es auswählen.</translation>
    </message>
</context>
<context>
    <name>wdgtThree</name>
    <message>
        <source>Form1</source>
        <translation>Form1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>If necessary, press On/Off button to start Orv Display.</source>
        <translation>Schalten Sie das Orv-Display bei Bedarf mit der Ein/Aus-Taste ein.</translation>
    </message>
    <message>
        <source>Press and hold Recall button on Orv Display.</source>
        <translation>Halten Sie die Recall-Taste am Orv-Display gedrückt.</translation>
    </message>
    <message>
        <source>Press and release Store button on Orv Display to start downloading jobs.</source>
        <translation>Drücken Sie kurz die Store-Taste am Orv-Display, um das Herunterladen der Aufträge zu starten.</translation>
    </message>
    <message>
        <source>After jobs have been downloaded, </source>
        <translation>Nachdem die Aufträge heruntergeladen wurden, erscheint </translation>
    </message>
    <message>
        <source>PC Good</source>
        <translation>PC Good</translation>
    </message>
    <message>
        <source> will appear on the Orv Display.</source>
        <translation> auf dem Orv-Display.</translation>
    </message>
    <message>
        <source>If an error appears on the Orv Display, or download status bar stops short of 100%, press Cancel, check all connections, and try to download again.</source>
        <translation>Wenn auf dem Orv-Display ein Fehler erscheint oder die Fortschrittsanzeige vor 100% stehen bleibt, klicken Sie auf „Abbrechen“, prüfen Sie alle Verbindungen und starten Sie das Herunterladen erneut.</translation>
    </message>
</context>
<context>
    <name>wdgtTwo</name>
    <message>
        <source>Form1</source>
        <translation>Form1</translation>
    </message>
    <message>
        <source>Com </source>
        <translation>COM </translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select a communications port from the list below. Click on the up and down arrows to scroll through available communication ports.</source>
        <translation>Wählen Sie unten eine Schnittstelle (COM-Anschluss) aus der Liste. Mit den Pfeilen nach oben und unten blättern Sie durch die verfügbaren Schnittstellen.</translation>
    </message>
    <message>
        <source>Click Continue.</source>
        <translation>Klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>Set on this computer:</source>
        <translation>Auf diesem Computer eingestellt:</translation>
    </message>
    <message>
        <source>Each port is a serial device of this computer:</source>
        <translation>Jede Schnittstelle ist ein serielles Gerät dieses Computers:</translation>
    </message>
    <message>
        <source>A USB serial adapter shows up as a device of its own:</source>
        <translation>Ein USB-Seriell-Adapter erscheint als eigenes Gerät:</translation>
    </message>
    <message>
        <source>The first adapter</source>
        <translation>Der erste Adapter</translation>
    </message>
    <message>
        <source>A second adapter</source>
        <translation>Ein zweiter Adapter</translation>
    </message>
    <message>
        <source>To use it, set the environment variable %1 (%2 for Com 1, and so on) to its device before starting the program, for example:</source>
        <translation>Um ihn zu verwenden, setzen Sie vor dem Programmstart die Umgebungsvariable %1 (%2 für COM 1 und so weiter) auf sein Gerät, zum Beispiel:</translation>
    </message>
    <message>
        <source>Then choose Com 1.</source>
        <translation>Wählen Sie dann COM 1.</translation>
    </message>
    <message>
        <source>To see which serial devices the computer has, type in a terminal:</source>
        <translation>Welche seriellen Geräte der Computer hat, zeigt diese Eingabe in einem Terminal:</translation>
    </message>
    <message>
        <source>An adapter&apos;s device appears when it is plugged in.</source>
        <translation>Das Gerät eines Adapters erscheint, sobald er eingesteckt ist.</translation>
    </message>
    <message>
        <source>Only members of the %1 group may open a serial port. To join it, type in a terminal:</source>
        <translation>Nur Mitglieder der Gruppe %1 dürfen eine serielle Schnittstelle öffnen. Um ihr beizutreten, geben Sie in einem Terminal ein:</translation>
    </message>
    <message>
        <source>Then log out and in again.</source>
        <translation>Melden Sie sich danach ab und wieder an.</translation>
    </message>
</context>
</TS>
