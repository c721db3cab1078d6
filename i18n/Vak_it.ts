<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>About Vakmar</source>
        <translation>Informazioni su Vakmar</translation>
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
        <translation>nessun nome di file</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 è una cartella</translation>
    </message>
    <message>
        <source>the content could not be made</source>
        <translation>impossibile creare il contenuto</translation>
    </message>
    <message>
        <source>The earlier %1 could not be put back (it is in %2): %3</source>
        <translation>Non è stato possibile ripristinare il file precedente %1 (si trova in %2): %3</translation>
    </message>
    <message>
        <source>The earlier %1 was not put back: another program has replaced it since.</source>
        <translation>Il file precedente %1 non è stato ripristinato: un altro programma lo ha sostituito nel frattempo.</translation>
    </message>
</context>
<context>
    <name>BoreDoc</name>
    <message>
        <source>Bore</source>
        <translation>Perforazione</translation>
    </message>
    <message>
        <source>New Bore</source>
        <translation>Nuova perforazione</translation>
    </message>
</context>
<context>
    <name>BoreEdit</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Walkover Locate</source>
        <translation>Localizzazione walkover</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation>Deviazione</translation>
    </message>
    <message>
        <source>Pipe Length</source>
        <translation>Lunghezza asta</translation>
    </message>
    <message>
        <source>Manual Locate</source>
        <translation>Localizzazione manuale</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>BoreProps</name>
    <message>
        <source>Bore Properties</source>
        <translation>Proprietà perforazione</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nome livello</translation>
    </message>
    <message>
        <source>New Bore</source>
        <translation>Nuova perforazione</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Bandierine</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Collegato</translation>
    </message>
    <message>
        <source>Serial Port# </source>
        <translation>Porta seriale n. </translation>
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
        <translation>Macchina TOC</translation>
    </message>
    <message>
        <source>Pipe Length</source>
        <translation>Lunghezza asta</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diametro</translation>
    </message>
    <message>
        <source>Minimum Bend Radius</source>
        <translation>Raggio di curvatura minimo</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source>Choose Job</source>
        <translation>Scegli lavoro</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuovo file</translation>
    </message>
    <message>
        <source>Existing File</source>
        <translation>File esistente</translation>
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
        <translation>&lt;h3&gt; Creare un nuovo lavoro&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Fare clic sul pulsante Nuovo file. &lt;/li&gt;
&lt;li&gt;Nella casella Nome file, inserire un nome di file. &lt;/li&gt;
&lt;li&gt;Fare clic su OK.&lt;/li&gt;
&lt;li&gt;Nella casella Nome lavoro, inserire il nome del lavoro o del cantiere.&lt;/li&gt;
&lt;li&gt;Fare clic su OK.&lt;/li&gt; 
&lt;/ol&gt;
&lt;hr&gt;
&lt;h3&gt; Aprire un lavoro esistente&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Fare clic sul pulsante File esistente.&lt;/li&gt;
&lt;li&gt;Nella finestra Apri, selezionare il file.&lt;/li&gt;
&lt;li&gt;Fare clic su OK.&lt;/li&gt;
&lt;/ol&gt;</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Pannello di controllo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Progetta</translation>
    </message>
    <message>
        <source>User&apos;s Manual</source>
        <translation>Manuale utente</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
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
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>DisplayRecordCodec</name>
    <message>
        <source>Checksum failed</source>
        <translation>Errore di checksum</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Download</source>
        <translation>Scaricamento</translation>
    </message>
</context>
<context>
    <name>DynamicLibrary</name>
    <message>
        <source>not an absolute library path: %1</source>
        <translation>percorso di libreria non assoluto: %1</translation>
    </message>
    <message>
        <source>cannot load %1</source>
        <translation>impossibile caricare %1</translation>
    </message>
</context>
<context>
    <name>FeatLayerItem</name>
    <message>
        <source>Line Feature</source>
        <translation>Oggetto linea</translation>
    </message>
</context>
<context>
    <name>FeatProps</name>
    <message>
        <source>Feature Properties</source>
        <translation>Proprietà oggetto</translation>
    </message>
    <message>
        <source>Layer Properties</source>
        <translation>Proprietà livello</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nome livello</translation>
    </message>
    <message>
        <source>New Feature</source>
        <translation>Nuovo oggetto</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Spessore linea</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>GUI</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Print file</source>
        <translation>Stampa file</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Ruler</source>
        <extracomment>Measuring tool</extracomment>
        <translation>Righello</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Aggiungi livello</translation>
    </message>
    <message>
        <source>Delete Layer</source>
        <translation>Elimina livello</translation>
    </message>
    <message>
        <source>View Report</source>
        <translation>Visualizza rapporto</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>Importa dati</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Esporta dati</translation>
    </message>
    <message>
        <source>Wizards</source>
        <translation>Procedure guidate</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom Level</source>
        <translation>Fattore di zoom</translation>
    </message>
    <message>
        <source>+/- 10</source>
        <translation>+/- 10</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Adatta larghezza</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>CTRL+Key_N</source>
        <translation>CTRL+Key_N</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>CTRL+Key_O</source>
        <translation>CTRL+Key_O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>CTRL+Key_S</source>
        <translation>CTRL+Key_S</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Salva &amp;con nome</translation>
    </message>
    <message>
        <source>ALT+Key_S</source>
        <translation>ALT+Key_S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>CTRL+Key_E</source>
        <translation>CTRL+Key_E</translation>
    </message>
    <message>
        <source>Pa&amp;ge Setup</source>
        <translation>Imposta &amp;pagina</translation>
    </message>
    <message>
        <source>CTRL+Key_G</source>
        <translation>CTRL+Key_G</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>S&amp;tampa</translation>
    </message>
    <message>
        <source>CTRL+Key_P</source>
        <translation>CTRL+Key_P</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Esc&amp;i</translation>
    </message>
    <message>
        <source>CTRL+Key_X</source>
        <translation>CTRL+Key_X</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>CTRL+Key_Z</source>
        <translation>CTRL+Key_Z</translation>
    </message>
    <message>
        <source>&amp;Add Item</source>
        <translation>Agg&amp;iungi elemento</translation>
    </message>
    <message>
        <source>Key_Insert</source>
        <translation>Key_Insert</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>&amp;Elimina elemento</translation>
    </message>
    <message>
        <source>Key_Delete</source>
        <translation>Key_Delete</translation>
    </message>
    <message>
        <source>&amp;Edit Item</source>
        <translation>&amp;Modifica elemento</translation>
    </message>
    <message>
        <source>Key_F3</source>
        <translation>Key_F3</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>Elemento &amp;successivo</translation>
    </message>
    <message>
        <source>Key_Right</source>
        <translation>Key_Right</translation>
    </message>
    <message>
        <source>&amp;Previous Item</source>
        <translation>Elemento &amp;precedente</translation>
    </message>
    <message>
        <source>Key_Left</source>
        <translation>Key_Left</translation>
    </message>
    <message>
        <source>&amp;Job Properties</source>
        <translation>Proprietà &amp;lavoro</translation>
    </message>
    <message>
        <source>Key_F2</source>
        <translation>Key_F2</translation>
    </message>
    <message>
        <source>&amp;Grid Properties</source>
        <translation>Proprietà &amp;griglia</translation>
    </message>
    <message>
        <source>CTRL+Key_F2</source>
        <translation>CTRL+Key_F2</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unità</translation>
    </message>
    <message>
        <source>CTRL+Key_U</source>
        <translation>CTRL+Key_U</translation>
    </message>
    <message>
        <source>&amp;Layer</source>
        <translation>&amp;Livello</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>&amp;Aggiungi livello</translation>
    </message>
    <message>
        <source>CTRL+Key_Insert</source>
        <translation>CTRL+Key_Insert</translation>
    </message>
    <message>
        <source>&amp;Delete Layer</source>
        <translation>&amp;Elimina livello</translation>
    </message>
    <message>
        <source>CTRL+Key_Delete</source>
        <translation>CTRL+Key_Delete</translation>
    </message>
    <message>
        <source>&amp;Edit Layer</source>
        <translation>&amp;Modifica livello</translation>
    </message>
    <message>
        <source>CTRL+Key_F3</source>
        <translation>CTRL+Key_F3</translation>
    </message>
    <message>
        <source>&amp;View Layer</source>
        <translation>&amp;Visualizza livello</translation>
    </message>
    <message>
        <source>CTRL+Key_Space</source>
        <translation>CTRL+Key_Space</translation>
    </message>
    <message>
        <source>&amp;Next Layer</source>
        <translation>Livello &amp;successivo</translation>
    </message>
    <message>
        <source>Key_Down</source>
        <translation>Key_Down</translation>
    </message>
    <message>
        <source>&amp;Previous Layer</source>
        <translation>Livello &amp;precedente</translation>
    </message>
    <message>
        <source>Key_Up</source>
        <translation>Key_Up</translation>
    </message>
    <message>
        <source>&amp;Import Layer</source>
        <translation>&amp;Importa livello</translation>
    </message>
    <message>
        <source>Key_F4</source>
        <translation>Key_F4</translation>
    </message>
    <message>
        <source>E&amp;xport Layer</source>
        <translation>Esp&amp;orta livello</translation>
    </message>
    <message>
        <source>CTRL+Key_F4</source>
        <translation>CTRL+Key_F4</translation>
    </message>
    <message>
        <source>&amp;Wizards</source>
        <translation>&amp;Procedure guidate</translation>
    </message>
    <message>
        <source>&amp;Bore Planning</source>
        <translation>&amp;Progettazione perforazione</translation>
    </message>
    <message>
        <source>CTRL+Key_B</source>
        <translation>CTRL+Key_B</translation>
    </message>
    <message>
        <source>Entry &amp;Reversing</source>
        <translation>&amp;Inversione ingresso</translation>
    </message>
    <message>
        <source>CTRL+Key_R</source>
        <translation>CTRL+Key_R</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Key_F5</source>
        <translation>Key_F5</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>Key_F6</source>
        <translation>Key_F6</translation>
    </message>
    <message>
        <source>Zoom &amp;Layer</source>
        <translation>Zoom &amp;livello</translation>
    </message>
    <message>
        <source>Key_F7</source>
        <translation>Key_F7</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>&amp;Adatta larghezza</translation>
    </message>
    <message>
        <source>ALT+F7</source>
        <translation>ALT+F7</translation>
    </message>
    <message>
        <source>&amp;Go To...</source>
        <translation>&amp;Vai a...</translation>
    </message>
    <message>
        <source>Key_F8</source>
        <translation>Key_F8</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Griglia</translation>
    </message>
    <message>
        <source>Key_F9</source>
        <translation>Key_F9</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;User&apos;s Manual</source>
        <translation>&amp;Manuale utente</translation>
    </message>
    <message>
        <source>Key_F1</source>
        <translation>Key_F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>CTRL+Key_F1</source>
        <translation>CTRL+Key_F1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>Errore in %1: %2</translation>
    </message>
    <message>
        <source>The command could not be completed:
%1</source>
        <translation>Impossibile completare il comando:
%1</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Caricamento:</translation>
    </message>
    <message>
        <source>Could not load %1</source>
        <translation>Impossibile caricare %1</translation>
    </message>
    <message>
        <source>Saving:</source>
        <translation>Salvataggio:</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>Impossibile salvare %1:
%2</translation>
    </message>
    <message>
        <source>Could not save %1:
%2

The job stays open; it is saved again at the next change and every 42 seconds.</source>
        <translation>Impossibile salvare %1:
%2

Il lavoro resta aperto; verrà salvato di nuovo alla prossima modifica e comunque ogni 42 secondi.</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Avviso Vakmar</translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?</source>
        <translation>%1
esiste già... Sovrascrivere?</translation>
    </message>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation>File Vakmar (*.vak)</translation>
    </message>
    <message>
        <source>Opening:</source>
        <translation>Apertura:</translation>
    </message>
    <message>
        <source>Save changes to %1</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>CAD drawing (*.dxf);;JPEG image (*.jpg);;PNG image (*.png)</source>
        <translation>Disegno CAD (*.dxf);;Immagine JPEG (*.jpg);;Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>Cursor @ </source>
        <translation>Cursore @ </translation>
    </message>
    <message>
        <source>+/- %1</source>
        <translation>+/- %1</translation>
    </message>
    <message>
        <source>Vak 3.0 Application</source>
        <translation>Applicazione Vak 3.0</translation>
    </message>
    <message>
        <source>Could not save the undo step %1: %2</source>
        <translation>Impossibile salvare il passo di annullamento %1: %2</translation>
    </message>
    <message>
        <source>Could not save the undo step %1:
%2

The job stays open; this change cannot be undone.</source>
        <translation>Impossibile salvare il passo di annullamento %1:
%2

Il lavoro resta aperto; questa modifica non potrà essere annullata.</translation>
    </message>
    <message>
        <source>Could not undo: %1</source>
        <translation>Impossibile annullare: %1</translation>
    </message>
    <message>
        <source>Could not undo the last change:
%1</source>
        <translation>Impossibile annullare l&apos;ultima modifica:
%1</translation>
    </message>
    <message>
        <source>the file exists</source>
        <translation>il file esiste già</translation>
    </message>
    <message>
        <source>file</source>
        <comment>tool bar</comment>
        <translation>file</translation>
    </message>
    <message>
        <source>edit</source>
        <comment>tool bar</comment>
        <translation>modifica</translation>
    </message>
    <message>
        <source>layer</source>
        <comment>tool bar</comment>
        <translation>livello</translation>
    </message>
    <message>
        <source>plan</source>
        <comment>tool bar</comment>
        <translation>progetto</translation>
    </message>
    <message>
        <source>view</source>
        <comment>tool bar</comment>
        <translation>visualizza</translation>
    </message>
    <message>
        <source>scale</source>
        <comment>tool bar</comment>
        <translation>scala</translation>
    </message>
    <message>
        <source>The undo step&apos;s file has gone</source>
        <translation>Il file del passo di annullamento non esiste più</translation>
    </message>
    <message>
        <source>Could not save %1:
%2

The job stays open with its changes; choose Save As to keep it under another name.</source>
        <translation>Impossibile salvare %1:
%2

Il lavoro resta aperto con le sue modifiche; scegliere «Salva con nome» per conservarlo con un altro nome.</translation>
    </message>
    <message>
        <source>the job itself is kept there</source>
        <translation>lì è conservato il lavoro stesso</translation>
    </message>
</context>
<context>
    <name>GridProps</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Passo griglia</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>HDDrill</name>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>ImageData</name>
    <message>
        <source>No image file</source>
        <translation>Nessun file immagine</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 non esiste</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 non è un file</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 è troppo grande</translation>
    </message>
    <message>
        <source>%1 is too large to show (%2 x %3 pixels)</source>
        <translation>%1 è troppo grande per essere visualizzato (%2 x %3 pixel)</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
</context>
<context>
    <name>ImageDataView</name>
    <message>
        <source>Could not load image</source>
        <translation>Impossibile caricare l&apos;immagine</translation>
    </message>
</context>
<context>
    <name>ImageDoc</name>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Nome file</translation>
    </message>
</context>
<context>
    <name>ImageEdit</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>ImageLayerItem</name>
    <message>
        <source>Image Feature</source>
        <translation>Oggetto immagine</translation>
    </message>
</context>
<context>
    <name>ImageProps</name>
    <message>
        <source>Image Properties</source>
        <translation>Proprietà immagine</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nome livello</translation>
    </message>
    <message>
        <source>New Image</source>
        <translation>Nuova immagine</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>ImportProps</name>
    <message>
        <source>Choose Type</source>
        <translation>Scegli tipo</translation>
    </message>
    <message>
        <source>Orv Data File</source>
        <translation>File dati Orv</translation>
    </message>
    <message>
        <source>Vak 2.1 File</source>
        <translation>File Vak 2.1</translation>
    </message>
    <message>
        <source>Import Orv data</source>
        <translation>Importa dati Orv</translation>
    </message>
    <message>
        <source>Click Orv Data File button.</source>
        <translation>Fare clic sul pulsante File dati Orv.</translation>
    </message>
    <message>
        <source>Select Job or File.</source>
        <translation>Selezionare il lavoro o il file.</translation>
    </message>
    <message>
        <source>Click OK.</source>
        <translation>Fare clic su OK.</translation>
    </message>
    <message>
        <source>Pipe information from the Orv Data file will be added to the end of the existing drill string.</source>
        <translation>I dati delle aste contenuti nel file dati Orv verranno aggiunti alla fine della batteria di aste esistente.</translation>
    </message>
    <message>
        <source>Import Vak 2.1 data</source>
        <translation>Importa dati Vak 2.1</translation>
    </message>
    <message>
        <source>Click Vak 2.1 File button.</source>
        <translation>Fare clic sul pulsante File Vak 2.1.</translation>
    </message>
    <message>
        <source>Pipe information from the Vak 2.1 file will be added to the end of the existing drill string.</source>
        <translation>I dati delle aste contenuti nel file Vak 2.1 verranno aggiunti alla fine della batteria di aste esistente.</translation>
    </message>
</context>
<context>
    <name>InterpOrv</name>
    <message>
        <source>Downloading: %1 of %2 bytes</source>
        <translation>Scaricamento: %1 di %2 byte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Downloading %1 jobs</source>
        <translation>Scaricamento di %1 lavori</translation>
    </message>
</context>
<context>
    <name>JobProps</name>
    <message>
        <source>Job Properties</source>
        <translation>Proprietà lavoro</translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation>Nome lavoro</translation>
    </message>
    <message>
        <source>New Location</source>
        <translation>Nuovo cantiere</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>LineDoc</name>
    <message>
        <source>New Line</source>
        <translation>Nuova linea</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Quota</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>New Location</source>
        <translation>Nuovo cantiere</translation>
    </message>
    <message>
        <source>The picture could not be made or written.</source>
        <translation>Impossibile creare o scrivere l&apos;immagine.</translation>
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
        <translation>Nessuna stampante installata.</translation>
    </message>
    <message>
        <source>Could not print to %1</source>
        <translation>Impossibile stampare su %1</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Stampa non riuscita.</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Unknown version</source>
        <translation>Versione sconosciuta</translation>
    </message>
    <message>
        <source>The job file is cut short</source>
        <translation>Il file del lavoro è troncato</translation>
    </message>
    <message>
        <source>The job file holds a view centre that is not a number</source>
        <translation>Il file del lavoro contiene un centro della vista non numerico</translation>
    </message>
    <message>
        <source>The layers of the job file could not be read</source>
        <translation>Impossibile leggere i livelli del file del lavoro</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza misurata</translation>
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
        <translation>Pianta</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Nessuna stampante installata.</translation>
    </message>
    <message>
        <source>Could not print to %1</source>
        <translation>Impossibile stampare su %1</translation>
    </message>
    <message>
        <source>Away: %1, Lateral: %2</source>
        <translation>Distanza: %1, Laterale: %2</translation>
    </message>
    <message>
        <source>Away: %1, Elevation: %2</source>
        <translation>Distanza: %1, Quota: %2</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the view&apos;s picture.</source>
        <translation>Non è stato possibile creare una cartella temporanea per l&apos;immagine della vista.</translation>
    </message>
</context>
<context>
    <name>MapWidget</name>
    <message>
        <source>Side View</source>
        <translation>Vista di profilo</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vista in pianta</translation>
    </message>
    <message>
        <source> (Screen)</source>
        <translation> (schermo)</translation>
    </message>
</context>
<context>
    <name>NewLayer</name>
    <message>
        <source>New Layer</source>
        <translation>Nuovo livello</translation>
    </message>
    <message>
        <source>Layer Type</source>
        <translation>Tipo di livello</translation>
    </message>
    <message>
        <source>Select a layer type</source>
        <translation>Selezionare un tipo di livello</translation>
    </message>
    <message>
        <source>Select a layer type to continue...</source>
        <translation>Selezionare un tipo di livello per continuare...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>ObstDoc</name>
    <message>
        <source>Obst.</source>
        <translation>Ost.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Diameter = </source>
        <translation>Diametro = </translation>
    </message>
    <message>
        <source>Minimum Clearance Zone = </source>
        <translation>Zona di rispetto minima = </translation>
    </message>
</context>
<context>
    <name>ObstEdit</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>ObstLayerItem</name>
    <message>
        <source>New Obstacle</source>
        <translation>Nuovo ostacolo</translation>
    </message>
</context>
<context>
    <name>ObstProps</name>
    <message>
        <source>Obstacle Properties</source>
        <translation>Proprietà ostacolo</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nome livello</translation>
    </message>
    <message>
        <source>New Obstacle</source>
        <translation>Nuovo ostacolo</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diametro</translation>
    </message>
    <message>
        <source>Minimum Clearance Zone</source>
        <translation>Zona di rispetto minima</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>Page Setup</source>
        <translation>Imposta pagina</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Formato pagina</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>PipeImport</name>
    <message>
        <source>Could not open %1</source>
        <translation>Impossibile aprire %1</translation>
    </message>
    <message>
        <source>%1 is not a display job file.</source>
        <translation>%1 non è un file di lavoro del display.</translation>
    </message>
    <message>
        <source>%1 is damaged and was not imported.</source>
        <translation>%1 è danneggiato e non è stato importato.</translation>
    </message>
    <message>
        <source>Import stopped at record %1 of %2: %3</source>
        <translation>Importazione interrotta al record %1 di %2: %3</translation>
    </message>
    <message>
        <source>Could not load converter module!</source>
        <translation>Impossibile caricare il modulo di conversione!</translation>
    </message>
    <message>
        <source>Could not complete conversion!</source>
        <translation>Impossibile completare la conversione!</translation>
    </message>
</context>
<context>
    <name>PipeLayerDoc</name>
    <message>
        <source>Could not open communications device!</source>
        <translation>Impossibile aprire il dispositivo di comunicazione!</translation>
    </message>
    <message>
        <source>Orv Display Initialized!</source>
        <translation>Display Orv inizializzato!</translation>
    </message>
    <message>
        <source>The downloaded jobs could not be shown.</source>
        <translation>Impossibile visualizzare i lavori scaricati.</translation>
    </message>
    <message>
        <source>Vakmar</source>
        <translation>Vakmar</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>A pipe from the display was not stored: %1</source>
        <translation>Un&apos;asta ricevuta dal display non è stata memorizzata: %1</translation>
    </message>
    <message>
        <source>%1 line(s) of the converted file were out of range and left out.</source>
        <translation>Righe del file convertito fuori intervallo e tralasciate: %1.</translation>
    </message>
</context>
<context>
    <name>PipeOutput</name>
    <message>
        <source>Away</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Elev.</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>Defl.</source>
        <translation>Defl.</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Rollio</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Bend Radius</source>
        <translation>Raggio di curvatura</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Deleted pipes:</source>
        <translation>Aste eliminate:</translation>
    </message>
</context>
<context>
    <name>PlanDoc</name>
    <message>
        <source>Plan</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>Deflection</source>
        <translation>Deflessione</translation>
    </message>
</context>
<context>
    <name>PlanEdit</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation>Deviazione</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>PlanOne</name>
    <message>
        <source>Plan One</source>
        <translation>Progettazione 1</translation>
    </message>
    <message>
        <source>Critical-Point Bore</source>
        <translation>Perforazione a punto critico</translation>
    </message>
    <message>
        <source>Grade Bore</source>
        <translation>Perforazione in pendenza</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>&lt;p&gt;Benvenuti nella &lt;b&gt;procedura guidata di progettazione perforazione di Vakmar&lt;/b&gt;.  Per creare un progetto di perforazione occorre aver già inserito il profilo del terreno (nel livello &lt;b&gt;&lt;i&gt;Topografia&lt;/i&gt;&amp;nbsp;&lt;/b&gt;) e tutti gli ostacoli (nei vari livelli &lt;b&gt;&lt;i&gt;Ostacolo&lt;/i&gt;&amp;nbsp;&lt;/b&gt;); inoltre occorre conoscere i seguenti dati:
&lt;ul&gt;
&lt;li&gt;Raggio di curvatura della condotta da posare &lt;/li&gt;
&lt;li&gt;Inclinazione di ingresso desiderata&lt;/li&gt; 
&lt;/ul&gt;
Se si intende usare un sistema TOC non presente in elenco (più avanti), occorre conoscere anche:
&lt;ul&gt;
&lt;li&gt;Raggio di curvatura delle aste di perforazione&lt;/li&gt;
&lt;li&gt;Lunghezza delle aste di perforazione&lt;/li&gt;
&lt;/ul&gt;
&lt;/p&gt;

&lt;p&gt;&lt;em&gt;IMPORTANTE: &lt;/em&gt; Vakmar non può prevedere le variazioni del percorso di perforazione dovute a improvvisi cambiamenti del terreno, a una guida errata della testa di perforazione, a dati delle aste errati o mancanti. I produttori di Vakmar non si assumono alcuna responsabilità per progetti basati su dati inseriti in modo errato. Verificare sempre i dati inseriti. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select this method when you are most interested in a single &lt;b&gt;Critical-Point&lt;/b&gt; as well as &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points.</source>
        <translation>Selezionare questo metodo quando interessa soprattutto un singolo &lt;b&gt;punto critico&lt;/b&gt;, oltre ai punti di &lt;b&gt;ingresso&lt;/b&gt; e di &lt;b&gt;uscita&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>In other words, the grade is irrelevant.&lt;br&gt;&lt;br&gt;The wizard will prompt you for information on these three points, and calculate a zero-pitch path through the center point.</source>
        <translation>In altre parole, la pendenza è irrilevante.&lt;br&gt;&lt;br&gt;La procedura guidata chiederà i dati di questi tre punti e calcolerà un percorso a inclinazione zero passante per il punto centrale.</translation>
    </message>
    <message>
        <source>Select this method when you are most interested in drilling &amp;quot;on grade&amp;quot; between two points below the surface.</source>
        <translation>Selezionare questo metodo quando interessa soprattutto perforare &amp;quot;in pendenza&amp;quot; tra due punti sotto la superficie.</translation>
    </message>
    <message>
        <source>In other words, the &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points are not crucial.&lt;br&gt;&lt;br&gt;The wizard will prompt you for information about your two &amp;quot;away&amp;quot; points and grade, and then automatically determine the &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt;.</source>
        <translation>In altre parole, i punti di &lt;b&gt;ingresso&lt;/b&gt; e di &lt;b&gt;uscita&lt;/b&gt; non sono determinanti.&lt;br&gt;&lt;br&gt;La procedura guidata chiederà i dati dei due punti di &amp;quot;distanza&amp;quot; e la pendenza, quindi determinerà automaticamente l&apos;&lt;b&gt;ingresso&lt;/b&gt; e l&apos;&lt;b&gt;uscita&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Plan a </source>
        <translation>Progetta una </translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Ostacolo</translation>
    </message>
    <message>
        <source>Critical depth</source>
        <translation>Profondità critica</translation>
    </message>
    <message>
        <source>Critical point (level)</source>
        <translation>Punto critico (in piano)</translation>
    </message>
    <message>
        <source>Base depth</source>
        <translation>Profondità base</translation>
    </message>
    <message>
        <source>Near Away</source>
        <translation>Distanza iniziale</translation>
    </message>
    <message>
        <source>Far Away</source>
        <translation>Distanza finale</translation>
    </message>
    <message>
        <source>on grade</source>
        <translation>in pendenza</translation>
    </message>
</context>
<context>
    <name>PlanProps</name>
    <message>
        <source>Plan Properties</source>
        <translation>Proprietà progetto</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nome livello</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>Automatic Punch Out</source>
        <translation>Uscita automatica in superficie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>PlanThree</name>
    <message>
        <source>Plan Three</source>
        <translation>Progettazione 3</translation>
    </message>
    <message>
        <source>HDD System</source>
        <translation>Sistema TOC</translation>
    </message>
    <message>
        <source>Pipe Length (or Measurement Interval)</source>
        <translation>Lunghezza asta (o intervallo di misura)</translation>
    </message>
    <message>
        <source>Minimum Pipe Bend Radius</source>
        <translation>Raggio di curvatura minimo asta</translation>
    </message>
    <message>
        <source>Entry Pitch</source>
        <translation>Inclinazione di ingresso</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>&lt;h3&gt; Dati dell&apos;attrezzatura - (Selezionare qui sotto un sistema TOC per usarne i valori predefiniti.)&lt;/h3&gt;
&lt;UL&gt;
	&lt;li&gt; Definizioni:
		&lt;ol&gt;
		&lt;li&gt; Lunghezza asta (o intervallo di misura) 
			&lt;p&gt; La lunghezza dell&apos;asta di perforazione (o l&apos;intervallo di misura).&lt;/p&gt;
		&lt;/li&gt;
		&lt;li&gt;Raggio di curvatura minimo asta
&lt;p&gt;Il limite di curvatura calcolato della batteria di aste indicata durante la perforazione.&lt;/p&gt;
&lt;/li&gt;
	&lt;li&gt; Inclinazione di ingresso 
	&lt;p&gt; Il valore iniziale dell&apos;inclinazione quando la sonda (trasmettitore) entra nel terreno.&lt;/p&gt;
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
        <translation>Progettazione 2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Bore Planning Wizard</source>
        <translation>Procedura guidata di progettazione perforazione</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>  Page  </source>
        <translation>  Pagina  </translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Numero pagina</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ReamDoc</name>
    <message>
        <source>Backream</source>
        <translation>Alesatura</translation>
    </message>
    <message>
        <source>New Backream</source>
        <translation>Nuova alesatura</translation>
    </message>
    <message>
        <source>Backream Properties</source>
        <translation>Proprietà alesatura</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Save As HTML</source>
        <translation>Salva come HTML</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>RevOne</name>
    <message>
        <source>Rev One</source>
        <translation>Inversione 1</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt;p&gt;Welcome to the &lt;b&gt;Vakmar Entry-Reversing Wizard&lt;/b&gt;.  The purpose of this wizard is to assist you in reversing the direction and perspective of your current planning layers.  In other words, reversing will turn your current &lt;b&gt;Exit&lt;/b&gt; point into the new &lt;b&gt;Entry&lt;/b&gt; point (and vice versa) while also reversing the horizontal (&lt;b&gt;Away&lt;/b&gt;) coordinates (based on a new origin point.)&lt;/p&gt;
 &lt;p&gt;Reversing is often an option if you discover that you cannot setup the HDD System at the original entry point.&lt;/p&gt;
 &lt;p&gt;Note: This wizard is designed to work only with Vak files that have a single &amp;quot;Bore Layer&amp;quot;.&lt;/p&gt;
 &lt;p&gt;&lt;em&gt;IMPORTANT: &lt;/em&gt; Vakmar cannot predict changes in bore path caused by sudden changes in soil conditions, improper drill head steering, incorrect drill pipe data, or missing drill pipe data. The makers of Vakmar accept no responsibility for plans made from improperly entered variables. Always verify entered data. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Benvenuti nella &lt;b&gt;procedura guidata di inversione ingresso di Vakmar&lt;/b&gt;.  Questa procedura aiuta a invertire la direzione e il punto di vista dei livelli di progetto attuali.  In altre parole, l&apos;inversione trasforma l&apos;attuale punto di &lt;b&gt;uscita&lt;/b&gt; nel nuovo punto di &lt;b&gt;ingresso&lt;/b&gt; (e viceversa) e inverte anche le coordinate orizzontali (&lt;b&gt;Distanza&lt;/b&gt;) rispetto a una nuova origine.&lt;/p&gt;
 &lt;p&gt;L&apos;inversione è spesso una soluzione quando si scopre che non è possibile piazzare il sistema TOC nel punto di ingresso originale.&lt;/p&gt;
 &lt;p&gt;Nota: questa procedura guidata funziona solo con file Vak che hanno un solo &amp;quot;livello di perforazione&amp;quot;.&lt;/p&gt;
 &lt;p&gt;&lt;em&gt;IMPORTANTE: &lt;/em&gt; Vakmar non può prevedere le variazioni del percorso di perforazione dovute a improvvisi cambiamenti del terreno, a una guida errata della testa di perforazione, a dati delle aste errati o mancanti. I produttori di Vakmar non si assumono alcuna responsabilità per progetti basati su dati inseriti in modo errato. Verificare sempre i dati inseriti. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Reversing all layers will swap the proposed &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points and reset the map origin.</source>
        <translation>L&apos;inversione di tutti i livelli scambia i punti di &lt;b&gt;ingresso&lt;/b&gt; e di &lt;b&gt;uscita&lt;/b&gt; previsti e reimposta l&apos;origine della mappa.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Entry A</source>
        <translation>Ingresso A</translation>
    </message>
    <message>
        <source>Exit B</source>
        <translation>Uscita B</translation>
    </message>
    <message>
        <source>reversed: exit B is the new entry</source>
        <translation>invertito: l&apos;uscita B è il nuovo ingresso</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Entry B</source>
        <translation>Ingresso B</translation>
    </message>
    <message>
        <source>Exit A</source>
        <translation>Uscita A</translation>
    </message>
</context>
<context>
    <name>RevThree</name>
    <message>
        <source>Rev Three</source>
        <translation>Inversione 3</translation>
    </message>
    <message>
        <source> Before reversing </source>
        <translation> Prima dell&apos;inversione </translation>
    </message>
    <message>
        <source>Save original as:</source>
        <translation>Salva l&apos;originale come:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt;h3&gt; Important Notes:&lt;/h3&gt;&lt;br&gt;&lt;p&gt;&lt;ol&gt;&lt;li&gt;Reversing does not always create an exact &amp;quot;mirror image&amp;quot; of the original planned bore path. As a result, if you reverse a plan that has already been reversed once, the resulting bore path may NOT be identical to the original. Therefore, it is recommended that you save the original plan (as a separate file) before reversing it.&lt;/li&gt;&lt;br&gt;&lt;li&gt;If you have added an &amp;quot;Image Feature&amp;quot; layer, and added a clipart &amp;quot;Image Item&amp;quot; representing your &lt;b&gt;HDD System&lt;/b&gt; (at or near the entry point), then after the reversal process, the image will reside at or near the exit point.  You must manually move the image to the new entry point.&lt;/li&gt;&lt;/ol&gt;&lt;/p&gt;
</source>
        <translation>&lt;h3&gt; Note importanti:&lt;/h3&gt;&lt;br&gt;&lt;p&gt;&lt;ol&gt;&lt;li&gt;L&apos;inversione non crea sempre un&apos;esatta &amp;quot;immagine speculare&amp;quot; del percorso di perforazione progettato originale. Di conseguenza, se si inverte un progetto già invertito una volta, il percorso risultante potrebbe NON essere identico all&apos;originale. Si consiglia quindi di salvare il progetto originale (in un file separato) prima di invertirlo.&lt;/li&gt;&lt;br&gt;&lt;li&gt;Se è stato aggiunto un livello &amp;quot;Oggetto immagine&amp;quot; con un &amp;quot;elemento immagine&amp;quot; clipart che rappresenta il &lt;b&gt;sistema TOC&lt;/b&gt; (nel punto di ingresso o vicino a esso), dopo l&apos;inversione l&apos;immagine si troverà nel punto di uscita o vicino a esso.  Occorre spostare a mano l&apos;immagine nel nuovo punto di ingresso.&lt;/li&gt;&lt;/ol&gt;&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>RevTwo</name>
    <message>
        <source>Rev Two</source>
        <translation>Inversione 2</translation>
    </message>
    <message>
        <source>Original Entry Pitch</source>
        <translation>Inclinazione ingresso originale</translation>
    </message>
    <message>
        <source>Original Exit Pitch</source>
        <translation>Inclinazione uscita originale</translation>
    </message>
    <message>
        <source>New Entry Pitch</source>
        <translation>Nuova inclinazione ingresso</translation>
    </message>
    <message>
        <source>New Exit Pitch</source>
        <translation>Nuova inclinazione uscita</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Entry Point Adjustment&lt;/h3&gt;&lt;br&gt;&lt;p&gt;By default, your original &lt;b&gt;Exit Pitch&lt;/b&gt; will be reversed into the new &lt;b&gt;Entry Pitch&lt;/b&gt;.  However, in some cases, this pitch may not be realistic as an Entry Pitch.&lt;/p&gt;
&lt;br&gt;&lt;p&gt;Adjust the &lt;b&gt;Entry Pitch&lt;/b&gt; as needed to accomodate your HDD System and topography.&lt;/p&gt;&lt;br&gt;&lt;p&gt;NOTE: Adjusting the Entry Pitch may affect the location of the new Entry point.  If necessary, the wizard will automatically make that adjustment.  After the wizard has completed the reversal, you may readjust the Entry and Exit points as desired.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Regolazione del punto di ingresso&lt;/h3&gt;&lt;br&gt;&lt;p&gt;Per impostazione predefinita, l&apos;&lt;b&gt;inclinazione di uscita&lt;/b&gt; originale diventa, invertita, la nuova &lt;b&gt;inclinazione di ingresso&lt;/b&gt;.  In alcuni casi, però, questa inclinazione può non essere realistica come inclinazione di ingresso.&lt;/p&gt;
&lt;br&gt;&lt;p&gt;Regolare l&apos;&lt;b&gt;inclinazione di ingresso&lt;/b&gt; secondo le esigenze del sistema TOC e della topografia.&lt;/p&gt;&lt;br&gt;&lt;p&gt;NOTA: la modifica dell&apos;inclinazione di ingresso può spostare il nuovo punto di ingresso.  Se necessario, la procedura guidata esegue automaticamente questa correzione.  Al termine dell&apos;inversione è possibile regolare di nuovo a piacere i punti di ingresso e di uscita.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>(automatic)</source>
        <translation>(automatico)</translation>
    </message>
</context>
<context>
    <name>Reverser</name>
    <message>
        <source>Entry Reversing Wizard</source>
        <translation>Procedura guidata di inversione ingresso</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Select a Language here!</source>
        <translation>Selezionare qui una lingua!</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Length Units</source>
        <translation>Unità di lunghezza</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrico</translation>
    </message>
    <message>
        <source>US Foot</source>
        <translation>Piede USA</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / Ora</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Formato ora</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Valore fuori intervallo: %1 &lt; %2 &lt; %3</translation>
    </message>
</context>
<context>
    <name>TLessDataView</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>TextDoc</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Didascalia</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Scegli carattere</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Scegli colore</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>TextLayerItem</name>
    <message>
        <source>Text Feature</source>
        <translation>Oggetto testo</translation>
    </message>
</context>
<context>
    <name>TextProps</name>
    <message>
        <source>Text Properties</source>
        <translation>Proprietà testo</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nome livello</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nuova nota</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>Toolbox</name>
    <message>
        <source>Toolbox</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Collegato</translation>
    </message>
</context>
<context>
    <name>TopoDoc</name>
    <message>
        <source>Topography</source>
        <translation>Topografia</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Quota</translation>
    </message>
</context>
<context>
    <name>TopoEdit</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>TopoProps</name>
    <message>
        <source>Survey Properties</source>
        <translation>Proprietà rilievo</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nome livello</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Reference Heading/Bearing (degrees)</source>
        <translation>Direzione di riferimento/azimut (gradi)</translation>
    </message>
</context>
<context>
    <name>UnitsSettings</name>
    <message>
        <source>Length Units</source>
        <translation>Unità di lunghezza</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrico</translation>
    </message>
    <message>
        <source>US Feet</source>
        <translation>Piedi USA</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>UserManual</name>
    <message>
        <source>The user&apos;s manual could not be found. It should be this file:
%1</source>
        <translation>Il manuale utente non è stato trovato. Dovrebbe essere questo file:
%1</translation>
    </message>
    <message>
        <source>The user&apos;s manual could not be opened: no program to show it was found on this system.

Open this file in a web browser:
%1</source>
        <translation>Non è stato possibile aprire il manuale utente: su questo sistema non è stato trovato alcun programma per visualizzarlo.

Apra questo file in un browser web:
%1</translation>
    </message>
</context>
<context>
    <name>Vak</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
    <message>
        <source>Opening the job</source>
        <translation>Apertura del lavoro</translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation>Pannello di controllo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scaricamento</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Progettazione</translation>
    </message>
    <message>
        <source>User&apos;s Manual</source>
        <translation>Manuale utente</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>Impossibile salvare %1:
%2</translation>
    </message>
    <message>
        <source>%1 could not be completed:
%2</source>
        <translation>Impossibile completare l&apos;operazione «%1»:
%2</translation>
    </message>
</context>
<context>
    <name>VakApplication</name>
    <message>
        <source>The command could not be completed:
%1</source>
        <translation>Impossibile completare il comando:
%1</translation>
    </message>
</context>
<context>
    <name>VakBoreProps</name>
    <message>
        <source>Away</source>
        <comment>attributes</comment>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Lateral</source>
        <comment>attributes</comment>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Elevation</source>
        <comment>attributes</comment>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Depth</source>
        <comment>attributes</comment>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>Deflection</source>
        <comment>attributes</comment>
        <translation>Deflessione</translation>
    </message>
    <message>
        <source>Roll</source>
        <comment>attributes</comment>
        <translation>Rollio</translation>
    </message>
    <message>
        <source>BendRadius</source>
        <comment>attributes</comment>
        <translation>Raggio di curvatura</translation>
    </message>
    <message>
        <source>Battery</source>
        <comment>attributes</comment>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>attributes</comment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>attributes</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>attributes</comment>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>attributes</comment>
        <translation>Lunghezza</translation>
    </message>
</context>
<context>
    <name>VakChooser</name>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation>File Vakmar (*.vak)</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Avviso Vakmar</translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?
</source>
        <translation>%1
esiste già... Sovrascrivere?
</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>%1
and
%2
exist... Overwrite both?
</source>
        <translation>%1
e
%2
esistono già... Sovrascriverli entrambi?
</translation>
    </message>
</context>
<context>
    <name>VakControlPanel</name>
    <message>
        <source>Horizontal directional drilling</source>
        <translation>Perforazione orizzontale controllata</translation>
    </message>
    <message>
        <source>Plan • Track • Report</source>
        <translation>Progettare • Seguire • Documentare</translation>
    </message>
</context>
<context>
    <name>VakDownload</name>
    <message>
        <source>Download</source>
        <translation>Scaricamento</translation>
    </message>
    <message>
        <source>Could not open communications device!</source>
        <translation>Impossibile aprire il dispositivo di comunicazione!</translation>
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
        <translation>Aggiungi elemento</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
</context>
<context>
    <name>VakMapFrame</name>
    <message>
        <source>Side View</source>
        <translation>Vista di profilo</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vista in pianta</translation>
    </message>
</context>
<context>
    <name>VakNewLayer</name>
    <message>
        <source>Pilot Bore</source>
        <translation>Perforazione pilota</translation>
    </message>
    <message>
        <source>Backream (As-Installed)</source>
        <translation>Alesatura (come posato)</translation>
    </message>
    <message>
        <source>Text Feature</source>
        <translation>Oggetto testo</translation>
    </message>
    <message>
        <source>Line Feature</source>
        <translation>Oggetto linea</translation>
    </message>
    <message>
        <source>Image Feature</source>
        <translation>Oggetto immagine</translation>
    </message>
    <message>
        <source>Communications Obst.</source>
        <translation>Ost. telecomunicazioni</translation>
    </message>
    <message>
        <source>Electric Obst.</source>
        <translation>Ost. elettrico</translation>
    </message>
    <message>
        <source>Gas Obst.</source>
        <translation>Ost. gas</translation>
    </message>
    <message>
        <source>Sewer Obst.</source>
        <translation>Ost. fognatura</translation>
    </message>
    <message>
        <source>Water Obst.</source>
        <translation>Ost. acqua</translation>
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
        <translation>&lt;h3&gt; Parametri della perforazione in pendenza &lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt; Raggio di curvatura condotta 
&lt;p&gt;
	Il limite di curvatura calcolato della condotta posata durante la perforazione.
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Distanza iniziale 
&lt;p&gt; 
	Il punto sotto la superficie in cui inizia la pendenza (&quot;inizio del tratto in pendenza&quot;, ovvero il primo punto di progetto indicato) 
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Lunghezza progetto 
&lt;p&gt;
	La distanza lungo la linea di riferimento dal primo punto di progetto indicato (Distanza iniziale) all&apos;ultimo punto di progetto determinante (Distanza finale).
&lt;/p&gt;&lt;/li&gt;
&lt;li&gt; Profondità base 
&lt;p&gt;
       La distanza verticale desiderata tra la superficie e la sonda nel punto della distanza iniziale. &lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Pendenza progetto 
&lt;p&gt; 
	L&apos;inclinazione desiderata, espressa in percentuale, tra il punto Distanza iniziale e il punto Distanza finale.
&lt;/p&gt;&lt;/li&gt; 
&lt;/ul&gt;
&lt;p&gt;Nota: i punti di ingresso e di uscita verranno calcolati automaticamente in base a un raggio di curvatura sicuro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product Bend Radius</source>
        <translation>Raggio di curvatura condotta</translation>
    </message>
    <message>
        <source>Near Away</source>
        <translation>Distanza iniziale</translation>
    </message>
    <message>
        <source>Plan Length</source>
        <translation>Lunghezza progetto</translation>
    </message>
    <message>
        <source>Base Depth</source>
        <translation>Profondità base</translation>
    </message>
    <message>
        <source>Plan Grade</source>
        <translation>Pendenza progetto</translation>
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
        <translation>&lt;h3&gt; Parametri della perforazione a punto critico &lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt; Raggio di curvatura condotta 
&lt;p&gt;
	Il limite di curvatura calcolato della condotta posata durante la perforazione.
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Distanza ingresso 
&lt;p&gt; 
	Il punto di ingresso (distanza) sulla griglia di progetto in cui la batteria di aste deve entrare nel terreno. 
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Lunghezza progetto 
&lt;p&gt;
	La distanza lungo la linea di riferimento dal punto di ingresso al punto di uscita. 
&lt;/p&gt;&lt;/li&gt;
&lt;li&gt; Profondità critica 
&lt;p&gt;
       La distanza verticale desiderata tra la quota più bassa del terreno, o l&apos;ostacolo più profondo, e la sonda (batteria di aste). &lt;/p&gt;
&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Nota: la posizione del punto critico è determinata automaticamente dalla quota più bassa del terreno o dall&apos;ostacolo più profondo tra i punti di ingresso e di uscita. Per escludere un elemento dalla ricerca del punto critico, rendere temporaneamente invisibile il suo livello (scegliere &amp;quot;Modifica livello&amp;quot; e togliere la spunta a &amp;quot;Visibile&amp;quot;).  Se servono più punti critici, è possibile aggiungere a mano punti di &amp;quot;Progetto&amp;quot; al livello Progetto dopo che la procedura guidata ha determinato il percorso di perforazione previsto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Entry Away</source>
        <translation>Distanza ingresso</translation>
    </message>
    <message>
        <source>Critical Depth</source>
        <translation>Profondità critica</translation>
    </message>
</context>
<context>
    <name>VakPointExport</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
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
        <translation>Avviso Vakmar</translation>
    </message>
    <message>
        <source>The settings could not be saved in &quot;%1&quot;.</source>
        <translation>Impossibile salvare le impostazioni in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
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
        <translation>A4 (210x297 mm, 8,26x11,7 pollici)</translation>
    </message>
    <message>
        <source>B5 (182x257 mm, 7.17x10.13 inches)</source>
        <translation>B5 (182x257 mm, 7,17x10,13 pollici)</translation>
    </message>
    <message>
        <source>Letter (8.5x11 inches, 216x279 mm)</source>
        <translation>Letter (8,5x11 pollici, 216x279 mm)</translation>
    </message>
    <message>
        <source>Legal (8.5x14 inches, 216x356 mm)</source>
        <translation>Legal (8,5x14 pollici, 216x356 mm)</translation>
    </message>
    <message>
        <source>Executive (7.5x10 inches, 191x254 mm)</source>
        <translation>Executive (7,5x10 pollici, 191x254 mm)</translation>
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
        <translation>Comm10E (105 x 241 mm, busta US Common #10)</translation>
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
        <translation>%1/%2/%3</translation>
    </message>
</context>
<context>
    <name>VakPrinting</name>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>HTML Files (*.htm *.html)</source>
        <translation>File HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>The picture of the view could not be written, so the page was not published.</source>
        <translation>Non è stato possibile scrivere l&apos;immagine della vista, quindi la pagina non è stata pubblicata.</translation>
    </message>
    <message>
        <source>%1 is a folder, so the page was not published.</source>
        <translation>%1 è una cartella, quindi la pagina non è stata pubblicata.</translation>
    </message>
    <message>
        <source>Could not write %1:
%2
The page was not published.</source>
        <translation>Impossibile scrivere %1:
%2
La pagina non è stata pubblicata.</translation>
    </message>
</context>
<context>
    <name>VakReportView</name>
    <message>
        <source>Could not write the report to %1:
%2</source>
        <translation>Impossibile scrivere il rapporto in %1:
%2</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
</context>
<context>
    <name>VakRevOne</name>
    <message>
        <source>All layers are reversible</source>
        <translation>Tutti i livelli sono invertibili</translation>
    </message>
    <message>
        <source>One or more layers are NOT reversible</source>
        <translation>Uno o più livelli NON sono invertibili</translation>
    </message>
</context>
<context>
    <name>VakRevThree</name>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation>File Vakmar (*.vak)</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Avviso Vakmar</translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?
</source>
        <translation>%1
esiste già... Sovrascrivere?
</translation>
    </message>
</context>
<context>
    <name>VakRevTwo</name>
    <message>
        <source>&lt;h3&gt;Entry Point Adjustment&lt;/h3&gt;&lt;br&gt;&lt;p&gt;By default, your original &lt;b&gt;Exit Pitch&lt;/b&gt; will be reversed into the new &lt;b&gt;Entry Pitch&lt;/b&gt; (and vice versa).  If your original Exit Pitch is not realistic as the new Entry Pitch, please &apos;Cancel&apos; and make adjustments before attempting to use this wizard.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Regolazione del punto di ingresso&lt;/h3&gt;&lt;br&gt;&lt;p&gt;Per impostazione predefinita, l&apos;&lt;b&gt;inclinazione di uscita&lt;/b&gt; originale diventa, invertita, la nuova &lt;b&gt;inclinazione di ingresso&lt;/b&gt; (e viceversa).  Se l&apos;inclinazione di uscita originale non è realistica come nuova inclinazione di ingresso, scegliere &apos;Annulla&apos; ed eseguire le correzioni prima di usare questa procedura guidata.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;p&gt;Note: Since the original Entry Point is &amp;quot;automatic&amp;quot;, the new Exit Point will be &amp;quot;automatic&amp;quot; as well.&lt;/p&gt;
</source>
        <translation>&lt;br&gt;&lt;p&gt;Nota: poiché il punto di ingresso originale è &amp;quot;automatico&amp;quot;, anche il nuovo punto di uscita sarà &amp;quot;automatico&amp;quot;.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>VakSettings</name>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
</context>
<context>
    <name>VakTLessData</name>
    <message>
        <source>Pipe Properties</source>
        <translation>Proprietà asta</translation>
    </message>
    <message>
        <source>Pipe length = </source>
        <translation>Lunghezza asta = </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>Deflection</source>
        <translation>Deflessione</translation>
    </message>
</context>
<context>
    <name>VakToolbox</name>
    <message>
        <source>Do you wish to remove all data points?</source>
        <translation>Rimuovere tutti i punti dati?</translation>
    </message>
    <message>
        <source>Do you wish to remove this layer and delete it&apos;s data?</source>
        <translation>Rimuovere questo livello ed eliminarne i dati?</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Do you wish to remove this item and delete it&apos;s data?</source>
        <translation>Rimuovere questo elemento ed eliminarne i dati?</translation>
    </message>
    <message>
        <source>Bore Planning Wizard</source>
        <translation>Procedura guidata di progettazione perforazione</translation>
    </message>
    <message>
        <source>The bore plan could not be built.</source>
        <translation>Impossibile creare il progetto di perforazione.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Reversing Error</source>
        <translation>Errore di inversione</translation>
    </message>
    <message>
        <source>The original could not be saved as &quot;%1&quot;.
The job has not been reversed.</source>
        <translation>Impossibile salvare l&apos;originale come &quot;%1&quot;.
Il lavoro non è stato invertito.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while reversing a layer.</source>
        <translation>Errore imprevisto durante l&apos;inversione di un livello.</translation>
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
        <translation>Errore di checksum</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
</context>
<context>
    <name>dlgPrint</name>
    <message>
        <source>Click pages to print:</source>
        <translation>Selezionare le pagine da stampare:</translation>
    </message>
    <message>
        <source>Map (at zoom level)</source>
        <translation>Mappa (al fattore di zoom)</translation>
    </message>
    <message>
        <source>Screen (visible map)</source>
        <translation>Schermo (mappa visibile)</translation>
    </message>
    <message>
        <source>Report (selected layer)</source>
        <translation>Rapporto (livello selezionato)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Preview Screen</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Zoom Level</source>
        <translation>Fattore di zoom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Lavoro 1</translation>
    </message>
    <message>
        <source>Job 2</source>
        <translation>Lavoro 2</translation>
    </message>
    <message>
        <source>Job 3</source>
        <translation>Lavoro 3</translation>
    </message>
    <message>
        <source>Job 4</source>
        <translation>Lavoro 4</translation>
    </message>
    <message>
        <source>Job 5</source>
        <translation>Lavoro 5</translation>
    </message>
    <message>
        <source>Job 6</source>
        <translation>Lavoro 6</translation>
    </message>
    <message>
        <source>Job 7</source>
        <translation>Lavoro 7</translation>
    </message>
    <message>
        <source>Job 8</source>
        <translation>Lavoro 8</translation>
    </message>
    <message>
        <source>Job 9</source>
        <translation>Lavoro 9</translation>
    </message>
    <message>
        <source>Job 10</source>
        <translation>Lavoro 10</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>To change a Job&apos;s name, click on the corresponding Job button, type in a new job name and press Enter.</source>
        <translation>Per cambiare il nome di un lavoro, fare clic sul pulsante del lavoro corrispondente, digitare il nuovo nome e premere Invio.</translation>
    </message>
    <message>
        <source>Click Done to save the downloaded jobs onto your computer.</source>
        <translation>Fare clic su Fine per salvare i lavori scaricati sul computer.</translation>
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
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Plug Orv/Quen Display cable into the download connection port located on or near the Velmo unit&apos;s operator station.</source>
        <translation>Collegare il cavo del display Orv/Quen alla presa di scaricamento dati situata sulla postazione dell&apos;operatore della macchina Velmo o nelle sue vicinanze.</translation>
    </message>
    <message>
        <source>Plug Orv/Quen Display cable into serial or USB port of your computer.</source>
        <translation>Collegare il cavo del display Orv/Quen alla porta seriale o USB del computer.</translation>
    </message>
    <message>
        <source>Click Continue.</source>
        <translation>Fare clic su Continua.</translation>
    </message>
    <message>
        <source>No driver needs to be installed: the computer shows the cable as a serial device.</source>
        <translation>Non occorre installare alcun driver: il computer mostra il cavo come dispositivo seriale.</translation>
    </message>
    <message>
        <source>For a USB cable or adapter</source>
        <translation>Per un cavo o un adattatore USB</translation>
    </message>
    <message>
        <source>For a serial port, one of</source>
        <translation>Per una porta seriale, uno dei</translation>
    </message>
    <message>
        <source>The next page tells how to choose it.</source>
        <translation>La pagina successiva spiega come sceglierlo.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>If necessary, press On/Off button to start Orv Display.</source>
        <translation>Se necessario, premere il pulsante On/Off per accendere il display Orv.</translation>
    </message>
    <message>
        <source>Press and hold Recall button on Orv Display.</source>
        <translation>Tenere premuto il pulsante Recall del display Orv.</translation>
    </message>
    <message>
        <source>Press and release Store button on Orv Display to start downloading jobs.</source>
        <translation>Premere e rilasciare il pulsante Store del display Orv per avviare lo scaricamento dei lavori.</translation>
    </message>
    <message>
        <source>After jobs have been downloaded, </source>
        <translation>Al termine dello scaricamento dei lavori, </translation>
    </message>
    <message>
        <source>PC Good</source>
        <translation>PC Good</translation>
    </message>
    <message>
        <source> will appear on the Orv Display.</source>
        <translation> apparirà sul display Orv.</translation>
    </message>
    <message>
        <source>If an error appears on the Orv Display, or download status bar stops short of 100%, press Cancel, check all connections, and try to download again.</source>
        <translation>Se sul display Orv appare un errore o la barra di avanzamento si ferma prima del 100%, premere Annulla, controllare tutti i collegamenti e ripetere lo scaricamento.</translation>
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
        <translation>Com </translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select a communications port from the list below. Click on the up and down arrows to scroll through available communication ports.</source>
        <translation>Selezionare una porta di comunicazione dall&apos;elenco sottostante. Fare clic sulle frecce su e giù per scorrere le porte di comunicazione disponibili.</translation>
    </message>
    <message>
        <source>Click Continue.</source>
        <translation>Fare clic su Continua.</translation>
    </message>
    <message>
        <source>Set on this computer:</source>
        <translation>Impostato su questo computer:</translation>
    </message>
    <message>
        <source>Each port is a serial device of this computer:</source>
        <translation>Ogni porta è un dispositivo seriale di questo computer:</translation>
    </message>
    <message>
        <source>A USB serial adapter shows up as a device of its own:</source>
        <translation>Un adattatore seriale USB compare come un dispositivo a sé:</translation>
    </message>
    <message>
        <source>The first adapter</source>
        <translation>Il primo adattatore</translation>
    </message>
    <message>
        <source>A second adapter</source>
        <translation>Un secondo adattatore</translation>
    </message>
    <message>
        <source>To use it, set the environment variable %1 (%2 for Com 1, and so on) to its device before starting the program, for example:</source>
        <translation>Per usarlo, impostare la variabile d&apos;ambiente %1 (%2 per Com 1, e così via) sul suo dispositivo prima di avviare il programma, per esempio:</translation>
    </message>
    <message>
        <source>Then choose Com 1.</source>
        <translation>Quindi scegliere Com 1.</translation>
    </message>
    <message>
        <source>To see which serial devices the computer has, type in a terminal:</source>
        <translation>Per vedere quali dispositivi seriali ha il computer, digitare in un terminale:</translation>
    </message>
    <message>
        <source>An adapter&apos;s device appears when it is plugged in.</source>
        <translation>Il dispositivo di un adattatore compare quando viene collegato.</translation>
    </message>
    <message>
        <source>Only members of the %1 group may open a serial port. To join it, type in a terminal:</source>
        <translation>Solo i membri del gruppo %1 possono aprire una porta seriale. Per entrarvi, digitare in un terminale:</translation>
    </message>
    <message>
        <source>Then log out and in again.</source>
        <translation>Quindi uscire dalla sessione e rientrare.</translation>
    </message>
</context>
</TS>
