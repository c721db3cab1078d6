<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About Vakmar</source>
        <translation>À propos de Vakmar</translation>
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
        <translation>aucun nom de fichier</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>the content could not be made</source>
        <translation>le contenu n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>The earlier %1 could not be put back (it is in %2): %3</source>
        <translation>L&apos;ancien fichier %1 n&apos;a pas pu être remis en place (il se trouve dans %2) : %3</translation>
    </message>
    <message>
        <source>The earlier %1 was not put back: another program has replaced it since.</source>
        <translation>L&apos;ancien fichier %1 n&apos;a pas été remis en place : un autre programme l&apos;a remplacé entre-temps.</translation>
    </message>
</context>
<context>
    <name>BoreDoc</name>
    <message>
        <source>Bore</source>
        <translation>Forage</translation>
    </message>
    <message>
        <source>New Bore</source>
        <translation>Nouveau forage</translation>
    </message>
</context>
<context>
    <name>BoreEdit</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Walkover Locate</source>
        <translation>Localisation en surface</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation>Lacet</translation>
    </message>
    <message>
        <source>Pipe Length</source>
        <translation>Longueur de tige</translation>
    </message>
    <message>
        <source>Manual Locate</source>
        <translation>Localisation manuelle</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Latéral</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>BoreProps</name>
    <message>
        <source>Bore Properties</source>
        <translation>Propriétés du forage</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nom du calque</translation>
    </message>
    <message>
        <source>New Bore</source>
        <translation>Nouveau forage</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Repères</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Serial Port# </source>
        <translation>Port série n° </translation>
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
        <translation>Foreuse HDD</translation>
    </message>
    <message>
        <source>Pipe Length</source>
        <translation>Longueur de tige</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Minimum Bend Radius</source>
        <translation>Rayon de courbure minimal</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source>Choose Job</source>
        <translation>Choisir un chantier</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>Existing File</source>
        <translation>Fichier existant</translation>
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
        <translation>&lt;h3&gt; Créer un nouveau chantier&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Cliquez sur le bouton Nouveau fichier. &lt;/li&gt;
&lt;li&gt;Dans la zone Nom de fichier, saisissez un nom de fichier. &lt;/li&gt;
&lt;li&gt;Cliquez sur OK.&lt;/li&gt;
&lt;li&gt;Dans la zone Nom du chantier, saisissez le nom du chantier ou du lieu.&lt;/li&gt;
&lt;li&gt;Cliquez sur OK.&lt;/li&gt; 
&lt;/ol&gt;
&lt;hr&gt;
&lt;h3&gt; Ouvrir un chantier existant&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Cliquez sur le bouton Fichier existant.&lt;/li&gt;
&lt;li&gt;Dans la fenêtre Ouvrir, sélectionnez le fichier.&lt;/li&gt;
&lt;li&gt;Cliquez sur OK.&lt;/li&gt;
&lt;/ol&gt;</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Planifier</translation>
    </message>
    <message>
        <source>User&apos;s Manual</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Latéral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>DisplayRecordCodec</name>
    <message>
        <source>Checksum failed</source>
        <translation>erreur de somme de contrôle</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
</context>
<context>
    <name>DynamicLibrary</name>
    <message>
        <source>not an absolute library path: %1</source>
        <translation>chemin de bibliothèque non absolu : %1</translation>
    </message>
    <message>
        <source>cannot load %1</source>
        <translation>impossible de charger %1</translation>
    </message>
</context>
<context>
    <name>FeatLayerItem</name>
    <message>
        <source>Line Feature</source>
        <translation>Objet ligne</translation>
    </message>
</context>
<context>
    <name>FeatProps</name>
    <message>
        <source>Feature Properties</source>
        <translation>Propriétés de l&apos;objet</translation>
    </message>
    <message>
        <source>Layer Properties</source>
        <translation>Propriétés du calque</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nom du calque</translation>
    </message>
    <message>
        <source>New Feature</source>
        <translation>Nouvel objet</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>GUI</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Print file</source>
        <translation>Imprimer le fichier</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dessiner</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Ruler</source>
        <extracomment>Measuring tool</extracomment>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Ajouter un calque</translation>
    </message>
    <message>
        <source>Delete Layer</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>View Report</source>
        <translation>Afficher le rapport</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>Importer des données</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Exporter les données</translation>
    </message>
    <message>
        <source>Wizards</source>
        <translation>Assistants</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom Level</source>
        <translation>Niveau de zoom</translation>
    </message>
    <message>
        <source>+/- 10</source>
        <translation>+/- 10</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>CTRL+Key_N</source>
        <translation>CTRL+Key_N</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>CTRL+Key_O</source>
        <translation>CTRL+Key_O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>CTRL+Key_S</source>
        <translation>CTRL+Key_S</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>ALT+Key_S</source>
        <translation>ALT+Key_S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>CTRL+Key_E</source>
        <translation>CTRL+Key_E</translation>
    </message>
    <message>
        <source>Pa&amp;ge Setup</source>
        <translation>Mise en &amp;page</translation>
    </message>
    <message>
        <source>CTRL+Key_G</source>
        <translation>CTRL+Key_G</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>CTRL+Key_P</source>
        <translation>CTRL+Key_P</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>CTRL+Key_X</source>
        <translation>CTRL+Key_X</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>CTRL+Key_Z</source>
        <translation>CTRL+Key_Z</translation>
    </message>
    <message>
        <source>&amp;Add Item</source>
        <translation>A&amp;jouter un élément</translation>
    </message>
    <message>
        <source>Key_Insert</source>
        <translation>Key_Insert</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>&amp;Supprimer l&apos;élément</translation>
    </message>
    <message>
        <source>Key_Delete</source>
        <translation>Key_Delete</translation>
    </message>
    <message>
        <source>&amp;Edit Item</source>
        <translation>&amp;Modifier l&apos;élément</translation>
    </message>
    <message>
        <source>Key_F3</source>
        <translation>Key_F3</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>Élément suiva&amp;nt</translation>
    </message>
    <message>
        <source>Key_Right</source>
        <translation>Key_Right</translation>
    </message>
    <message>
        <source>&amp;Previous Item</source>
        <translation>Élément &amp;précédent</translation>
    </message>
    <message>
        <source>Key_Left</source>
        <translation>Key_Left</translation>
    </message>
    <message>
        <source>&amp;Job Properties</source>
        <translation>Propriétés du &amp;chantier</translation>
    </message>
    <message>
        <source>Key_F2</source>
        <translation>Key_F2</translation>
    </message>
    <message>
        <source>&amp;Grid Properties</source>
        <translation>Propriétés de la &amp;grille</translation>
    </message>
    <message>
        <source>CTRL+Key_F2</source>
        <translation>CTRL+Key_F2</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unités</translation>
    </message>
    <message>
        <source>CTRL+Key_U</source>
        <translation>CTRL+Key_U</translation>
    </message>
    <message>
        <source>&amp;Layer</source>
        <translation>&amp;Calque</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>&amp;Ajouter un calque</translation>
    </message>
    <message>
        <source>CTRL+Key_Insert</source>
        <translation>CTRL+Key_Insert</translation>
    </message>
    <message>
        <source>&amp;Delete Layer</source>
        <translation>&amp;Supprimer le calque</translation>
    </message>
    <message>
        <source>CTRL+Key_Delete</source>
        <translation>CTRL+Key_Delete</translation>
    </message>
    <message>
        <source>&amp;Edit Layer</source>
        <translation>&amp;Modifier le calque</translation>
    </message>
    <message>
        <source>CTRL+Key_F3</source>
        <translation>CTRL+Key_F3</translation>
    </message>
    <message>
        <source>&amp;View Layer</source>
        <translation>A&amp;fficher le calque</translation>
    </message>
    <message>
        <source>CTRL+Key_Space</source>
        <translation>CTRL+Key_Space</translation>
    </message>
    <message>
        <source>&amp;Next Layer</source>
        <translation>Calque suiva&amp;nt</translation>
    </message>
    <message>
        <source>Key_Down</source>
        <translation>Key_Down</translation>
    </message>
    <message>
        <source>&amp;Previous Layer</source>
        <translation>Calque &amp;précédent</translation>
    </message>
    <message>
        <source>Key_Up</source>
        <translation>Key_Up</translation>
    </message>
    <message>
        <source>&amp;Import Layer</source>
        <translation>&amp;Importer un calque</translation>
    </message>
    <message>
        <source>Key_F4</source>
        <translation>Key_F4</translation>
    </message>
    <message>
        <source>E&amp;xport Layer</source>
        <translation>E&amp;xporter le calque</translation>
    </message>
    <message>
        <source>CTRL+Key_F4</source>
        <translation>CTRL+Key_F4</translation>
    </message>
    <message>
        <source>&amp;Wizards</source>
        <translation>Ass&amp;istants</translation>
    </message>
    <message>
        <source>&amp;Bore Planning</source>
        <translation>&amp;Planification du forage</translation>
    </message>
    <message>
        <source>CTRL+Key_B</source>
        <translation>CTRL+Key_B</translation>
    </message>
    <message>
        <source>Entry &amp;Reversing</source>
        <translation>&amp;Inversion de l&apos;entrée</translation>
    </message>
    <message>
        <source>CTRL+Key_R</source>
        <translation>CTRL+Key_R</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Key_F5</source>
        <translation>Key_F5</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Key_F6</source>
        <translation>Key_F6</translation>
    </message>
    <message>
        <source>Zoom &amp;Layer</source>
        <translation>Zoom sur le &amp;calque</translation>
    </message>
    <message>
        <source>Key_F7</source>
        <translation>Key_F7</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>A&amp;juster à la largeur</translation>
    </message>
    <message>
        <source>ALT+F7</source>
        <translation>ALT+F7</translation>
    </message>
    <message>
        <source>&amp;Go To...</source>
        <translation>A&amp;ller à...</translation>
    </message>
    <message>
        <source>Key_F8</source>
        <translation>Key_F8</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>Key_F9</source>
        <translation>Key_F9</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;User&apos;s Manual</source>
        <translation>&amp;Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>Key_F1</source>
        <translation>Key_F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>CTRL+Key_F1</source>
        <translation>CTRL+Key_F1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>Échec de %1 : %2</translation>
    </message>
    <message>
        <source>The command could not be completed:
%1</source>
        <translation>La commande n&apos;a pas pu être exécutée :
%1</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Chargement :</translation>
    </message>
    <message>
        <source>Could not load %1</source>
        <translation>Impossible de charger %1</translation>
    </message>
    <message>
        <source>Saving:</source>
        <translation>Enregistrement :</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>Impossible d&apos;enregistrer %1 :
%2</translation>
    </message>
    <message>
        <source>Could not save %1:
%2

The job stays open; it is saved again at the next change and every 42 seconds.</source>
        <translation>Impossible d&apos;enregistrer %1 :
%2

Le chantier reste ouvert ; il sera de nouveau enregistré à la prochaine modification et toutes les 42 secondes.</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Avertissement Vakmar</translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?</source>
        <translation>%1
existe déjà... Le remplacer ?</translation>
    </message>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation>Fichier Vakmar (*.vak)</translation>
    </message>
    <message>
        <source>Opening:</source>
        <translation>Ouverture :</translation>
    </message>
    <message>
        <source>Save changes to %1</source>
        <translation>Enregistrer les modifications de %1</translation>
    </message>
    <message>
        <source>CAD drawing (*.dxf);;JPEG image (*.jpg);;PNG image (*.png)</source>
        <translation>Dessin DAO (*.dxf);;Image JPEG (*.jpg);;Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Cursor @ </source>
        <translation>Curseur @ </translation>
    </message>
    <message>
        <source>+/- %1</source>
        <translation>+/- %1</translation>
    </message>
    <message>
        <source>Vak 3.0 Application</source>
        <translation>Application Vak 3.0</translation>
    </message>
    <message>
        <source>Could not save the undo step %1: %2</source>
        <translation>Impossible d&apos;enregistrer l&apos;étape d&apos;annulation %1 : %2</translation>
    </message>
    <message>
        <source>Could not save the undo step %1:
%2

The job stays open; this change cannot be undone.</source>
        <translation>Impossible d&apos;enregistrer l&apos;étape d&apos;annulation %1 :
%2

Le chantier reste ouvert ; cette modification ne pourra pas être annulée.</translation>
    </message>
    <message>
        <source>Could not undo: %1</source>
        <translation>Impossible d&apos;annuler : %1</translation>
    </message>
    <message>
        <source>Could not undo the last change:
%1</source>
        <translation>Impossible d&apos;annuler la dernière modification :
%1</translation>
    </message>
    <message>
        <source>the file exists</source>
        <translation>le fichier existe déjà</translation>
    </message>
    <message>
        <source>file</source>
        <comment>tool bar</comment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>edit</source>
        <comment>tool bar</comment>
        <translation>édition</translation>
    </message>
    <message>
        <source>layer</source>
        <comment>tool bar</comment>
        <translation>calque</translation>
    </message>
    <message>
        <source>plan</source>
        <comment>tool bar</comment>
        <translation>planification</translation>
    </message>
    <message>
        <source>view</source>
        <comment>tool bar</comment>
        <translation>affichage</translation>
    </message>
    <message>
        <source>scale</source>
        <comment>tool bar</comment>
        <translation>échelle</translation>
    </message>
    <message>
        <source>The undo step&apos;s file has gone</source>
        <translation>Le fichier de l&apos;étape d&apos;annulation a disparu</translation>
    </message>
    <message>
        <source>Could not save %1:
%2

The job stays open with its changes; choose Save As to keep it under another name.</source>
        <translation>Impossible d&apos;enregistrer %1 :
%2

Le chantier reste ouvert avec ses modifications ; choisissez « Enregistrer sous » pour le conserver sous un autre nom.</translation>
    </message>
    <message>
        <source>the job itself is kept there</source>
        <translation>le chantier lui-même y est conservé</translation>
    </message>
</context>
<context>
    <name>GridProps</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>HDDrill</name>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>ImageData</name>
    <message>
        <source>No image file</source>
        <translation>Pas de fichier image</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 est trop volumineux</translation>
    </message>
    <message>
        <source>%1 is too large to show (%2 x %3 pixels)</source>
        <translation>%1 est trop grand pour être affiché (%2 x %3 pixels)</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n&apos;a pas pu être lu : %2</translation>
    </message>
</context>
<context>
    <name>ImageDataView</name>
    <message>
        <source>Could not load image</source>
        <translation>Impossible de charger l&apos;image</translation>
    </message>
</context>
<context>
    <name>ImageDoc</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Latéral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Nom de fichier</translation>
    </message>
</context>
<context>
    <name>ImageEdit</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Latéral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>ImageLayerItem</name>
    <message>
        <source>Image Feature</source>
        <translation>Objet image</translation>
    </message>
</context>
<context>
    <name>ImageProps</name>
    <message>
        <source>Image Properties</source>
        <translation>Propriétés de l&apos;image</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nom du calque</translation>
    </message>
    <message>
        <source>New Image</source>
        <translation>Nouvelle image</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>ImportProps</name>
    <message>
        <source>Choose Type</source>
        <translation>Choisir le type</translation>
    </message>
    <message>
        <source>Orv Data File</source>
        <translation>Fichier de données Orv</translation>
    </message>
    <message>
        <source>Vak 2.1 File</source>
        <translation>Fichier Vak 2.1</translation>
    </message>
    <message>
        <source>Import Orv data</source>
        <translation>Importer des données Orv</translation>
    </message>
    <message>
        <source>Click Orv Data File button.</source>
        <translation>Cliquez sur le bouton Fichier de données Orv.</translation>
    </message>
    <message>
        <source>Select Job or File.</source>
        <translation>Sélectionnez le chantier ou le fichier.</translation>
    </message>
    <message>
        <source>Click OK.</source>
        <translation>Cliquez sur OK.</translation>
    </message>
    <message>
        <source>Pipe information from the Orv Data file will be added to the end of the existing drill string.</source>
        <translation>Les données de tiges du fichier de données Orv seront ajoutées à la fin du train de tiges existant.</translation>
    </message>
    <message>
        <source>Import Vak 2.1 data</source>
        <translation>Importer des données Vak 2.1</translation>
    </message>
    <message>
        <source>Click Vak 2.1 File button.</source>
        <translation>Cliquez sur le bouton Fichier Vak 2.1.</translation>
    </message>
    <message>
        <source>Pipe information from the Vak 2.1 file will be added to the end of the existing drill string.</source>
        <translation>Les données de tiges du fichier Vak 2.1 seront ajoutées à la fin du train de tiges existant.</translation>
    </message>
</context>
<context>
    <name>InterpOrv</name>
    <message>
        <source>Downloading: %1 of %2 bytes</source>
        <translation>Téléchargement : %1 octets sur %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Downloading %1 jobs</source>
        <translation>Téléchargement de %1 chantiers</translation>
    </message>
</context>
<context>
    <name>JobProps</name>
    <message>
        <source>Job Properties</source>
        <translation>Propriétés du chantier</translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation>Nom du chantier</translation>
    </message>
    <message>
        <source>New Location</source>
        <translation>Nouveau chantier</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>LineDoc</name>
    <message>
        <source>New Line</source>
        <translation>Nouvelle ligne</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Latéral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Altitude</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>New Location</source>
        <translation>Nouveau chantier</translation>
    </message>
    <message>
        <source>The picture could not be made or written.</source>
        <translation>L&apos;image n&apos;a pas pu être créée ou écrite.</translation>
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
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
    <message>
        <source>Could not print to %1</source>
        <translation>Impossible d&apos;imprimer sur %1</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>L&apos;impression a échoué.</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Le fichier n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>Unknown version</source>
        <translation>Version inconnue</translation>
    </message>
    <message>
        <source>The job file is cut short</source>
        <translation>Le fichier du chantier est tronqué</translation>
    </message>
    <message>
        <source>The job file holds a view centre that is not a number</source>
        <translation>Le fichier du chantier contient un centre de vue qui n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>The layers of the job file could not be read</source>
        <translation>Les calques du fichier du chantier n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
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
        <translation>Dessus</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
    <message>
        <source>Could not print to %1</source>
        <translation>Impossible d&apos;imprimer sur %1</translation>
    </message>
    <message>
        <source>Away: %1, Lateral: %2</source>
        <translation>Distance : %1, Latéral : %2</translation>
    </message>
    <message>
        <source>Away: %1, Elevation: %2</source>
        <translation>Distance : %1, Altitude : %2</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the view&apos;s picture.</source>
        <translation>Aucun dossier temporaire n&apos;a pu être créé pour l&apos;image de la vue.</translation>
    </message>
</context>
<context>
    <name>MapWidget</name>
    <message>
        <source>Side View</source>
        <translation>Vue de profil</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vue de dessus</translation>
    </message>
    <message>
        <source> (Screen)</source>
        <translation> (Écran)</translation>
    </message>
</context>
<context>
    <name>NewLayer</name>
    <message>
        <source>New Layer</source>
        <translation>Nouveau calque</translation>
    </message>
    <message>
        <source>Layer Type</source>
        <translation>Type de calque</translation>
    </message>
    <message>
        <source>Select a layer type</source>
        <translation>Sélectionnez un type de calque</translation>
    </message>
    <message>
        <source>Select a layer type to continue...</source>
        <translation>Sélectionnez un type de calque pour continuer...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>ObstDoc</name>
    <message>
        <source>Obst.</source>
        <translation>Obst.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Latéral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Diameter = </source>
        <translation>Diamètre = </translation>
    </message>
    <message>
        <source>Minimum Clearance Zone = </source>
        <translation>Zone de sécurité minimale = </translation>
    </message>
</context>
<context>
    <name>ObstEdit</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Latéral</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>ObstLayerItem</name>
    <message>
        <source>New Obstacle</source>
        <translation>Nouvel obstacle</translation>
    </message>
</context>
<context>
    <name>ObstProps</name>
    <message>
        <source>Obstacle Properties</source>
        <translation>Propriétés de l&apos;obstacle</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nom du calque</translation>
    </message>
    <message>
        <source>New Obstacle</source>
        <translation>Nouvel obstacle</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Minimum Clearance Zone</source>
        <translation>Zone de sécurité minimale</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Format de page</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>PipeImport</name>
    <message>
        <source>Could not open %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>%1 is not a display job file.</source>
        <translation>%1 n&apos;est pas un fichier de chantier d&apos;afficheur.</translation>
    </message>
    <message>
        <source>%1 is damaged and was not imported.</source>
        <translation>%1 est endommagé et n&apos;a pas été importé.</translation>
    </message>
    <message>
        <source>Import stopped at record %1 of %2: %3</source>
        <translation>Importation interrompue à l&apos;enregistrement %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>Could not load converter module!</source>
        <translation>Impossible de charger le module de conversion !</translation>
    </message>
    <message>
        <source>Could not complete conversion!</source>
        <translation>La conversion n&apos;a pas pu aboutir !</translation>
    </message>
</context>
<context>
    <name>PipeLayerDoc</name>
    <message>
        <source>Could not open communications device!</source>
        <translation>Impossible d&apos;ouvrir le port de communication !</translation>
    </message>
    <message>
        <source>Orv Display Initialized!</source>
        <translation>Afficheur Orv initialisé !</translation>
    </message>
    <message>
        <source>The downloaded jobs could not be shown.</source>
        <translation>Les chantiers téléchargés n&apos;ont pas pu être affichés.</translation>
    </message>
    <message>
        <source>Vakmar</source>
        <translation>Vakmar</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>A pipe from the display was not stored: %1</source>
        <translation>Une tige transmise par l&apos;afficheur n&apos;a pas été enregistrée : %1</translation>
    </message>
    <message>
        <source>%1 line(s) of the converted file were out of range and left out.</source>
        <translation>Lignes du fichier converti hors limites, donc ignorées : %1.</translation>
    </message>
</context>
<context>
    <name>PipeOutput</name>
    <message>
        <source>Away</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Latéral</translation>
    </message>
    <message>
        <source>Elev.</source>
        <translation>Alt.</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Defl.</source>
        <translation>Dév.</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Roulis</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Bend Radius</source>
        <translation>Rayon de courbure</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Deleted pipes:</source>
        <translation>Tiges supprimées :</translation>
    </message>
</context>
<context>
    <name>PlanDoc</name>
    <message>
        <source>Plan</source>
        <translation>Tracé prévu</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Latéral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Deflection</source>
        <translation>Déviation</translation>
    </message>
</context>
<context>
    <name>PlanEdit</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Latéral</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation>Lacet</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>PlanOne</name>
    <message>
        <source>Plan One</source>
        <translation>Planification 1</translation>
    </message>
    <message>
        <source>Critical-Point Bore</source>
        <translation>Forage par point critique</translation>
    </message>
    <message>
        <source>Grade Bore</source>
        <translation>Forage à pente imposée</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>&lt;p&gt;Bienvenue dans l&apos;&lt;b&gt;assistant de planification du forage de Vakmar&lt;/b&gt;.  Pour établir un tracé de forage, vous devez avoir déjà saisi le relief du terrain (dans le calque &lt;b&gt;&lt;i&gt;Topographie&lt;/i&gt;&amp;nbsp;&lt;/b&gt;) et tous les obstacles (dans les différents calques &lt;b&gt;&lt;i&gt;Obstacle&lt;/i&gt;&amp;nbsp;&lt;/b&gt;) ; vous aurez ensuite besoin des données suivantes :
&lt;ul&gt;
&lt;li&gt;Rayon de courbure du produit à poser &lt;/li&gt;
&lt;li&gt;Inclinaison d&apos;entrée souhaitée&lt;/li&gt; 
&lt;/ul&gt;
Si vous comptez utiliser une foreuse HDD qui ne figure pas dans la liste (plus loin), vous devrez aussi connaître :
&lt;ul&gt;
&lt;li&gt;Rayon de courbure des tiges de forage&lt;/li&gt;
&lt;li&gt;Longueur des tiges de forage&lt;/li&gt;
&lt;/ul&gt;
&lt;/p&gt;

&lt;p&gt;&lt;em&gt;IMPORTANT : &lt;/em&gt; Vakmar ne peut pas prévoir les écarts de trajectoire dus à des changements soudains de la nature du sol, à un mauvais guidage de la tête de forage, ou à des données de tiges erronées ou manquantes. Les concepteurs de Vakmar déclinent toute responsabilité pour les tracés établis à partir de valeurs mal saisies. Vérifiez toujours les données saisies. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select this method when you are most interested in a single &lt;b&gt;Critical-Point&lt;/b&gt; as well as &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points.</source>
        <translation>Choisissez cette méthode lorsque l&apos;essentiel est un &lt;b&gt;point critique&lt;/b&gt; unique ainsi que les points d&apos;&lt;b&gt;entrée&lt;/b&gt; et de &lt;b&gt;sortie&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>In other words, the grade is irrelevant.&lt;br&gt;&lt;br&gt;The wizard will prompt you for information on these three points, and calculate a zero-pitch path through the center point.</source>
        <translation>Autrement dit, la pente importe peu.&lt;br&gt;&lt;br&gt;L&apos;assistant vous demandera les données de ces trois points et calculera une trajectoire à inclinaison nulle passant par le point central.</translation>
    </message>
    <message>
        <source>Select this method when you are most interested in drilling &amp;quot;on grade&amp;quot; between two points below the surface.</source>
        <translation>Choisissez cette méthode lorsque l&apos;essentiel est de forer &amp;quot;à la pente&amp;quot; entre deux points situés sous la surface.</translation>
    </message>
    <message>
        <source>In other words, the &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points are not crucial.&lt;br&gt;&lt;br&gt;The wizard will prompt you for information about your two &amp;quot;away&amp;quot; points and grade, and then automatically determine the &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt;.</source>
        <translation>Autrement dit, les points d&apos;&lt;b&gt;entrée&lt;/b&gt; et de &lt;b&gt;sortie&lt;/b&gt; ne sont pas déterminants.&lt;br&gt;&lt;br&gt;L&apos;assistant vous demandera les données de vos deux points de &amp;quot;distance&amp;quot; et la pente, puis déterminera automatiquement l&apos;&lt;b&gt;entrée&lt;/b&gt; et la &lt;b&gt;sortie&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Plan a </source>
        <translation>Planification : </translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Obstacle</translation>
    </message>
    <message>
        <source>Critical depth</source>
        <translation>Profondeur critique</translation>
    </message>
    <message>
        <source>Critical point (level)</source>
        <translation>Point critique (à plat)</translation>
    </message>
    <message>
        <source>Base depth</source>
        <translation>Profondeur de base</translation>
    </message>
    <message>
        <source>Near Away</source>
        <translation>Distance proche</translation>
    </message>
    <message>
        <source>Far Away</source>
        <translation>Distance lointaine</translation>
    </message>
    <message>
        <source>on grade</source>
        <translation>pente imposée</translation>
    </message>
</context>
<context>
    <name>PlanProps</name>
    <message>
        <source>Plan Properties</source>
        <translation>Propriétés du tracé prévu</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nom du calque</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Automatic Punch Out</source>
        <translation>Sortie en surface automatique</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>PlanThree</name>
    <message>
        <source>Plan Three</source>
        <translation>Planification 3</translation>
    </message>
    <message>
        <source>HDD System</source>
        <translation>Foreuse HDD</translation>
    </message>
    <message>
        <source>Pipe Length (or Measurement Interval)</source>
        <translation>Longueur de tige (ou intervalle de mesure)</translation>
    </message>
    <message>
        <source>Minimum Pipe Bend Radius</source>
        <translation>Rayon de courbure minimal des tiges</translation>
    </message>
    <message>
        <source>Entry Pitch</source>
        <translation>Inclinaison d&apos;entrée</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>&lt;h3&gt; Caractéristiques de l&apos;équipement - (Sélectionnez une foreuse HDD ci-dessous pour utiliser ses valeurs par défaut.)&lt;/h3&gt;
&lt;UL&gt;
	&lt;li&gt; Définitions :
		&lt;ol&gt;
		&lt;li&gt; Longueur de tige (ou intervalle de mesure) 
			&lt;p&gt; La longueur d&apos;une tige de forage (ou l&apos;intervalle de mesure).&lt;/p&gt;
		&lt;/li&gt;
		&lt;li&gt;Rayon de courbure minimal des tiges
&lt;p&gt;La limite de courbure calculée du train de tiges indiqué pendant le forage.&lt;/p&gt;
&lt;/li&gt;
	&lt;li&gt; Inclinaison d&apos;entrée 
	&lt;p&gt; L&apos;inclinaison initiale lorsque l&apos;émetteur (sonde) pénètre dans le sol.&lt;/p&gt;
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
        <translation>Planification 2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Bore Planning Wizard</source>
        <translation>Assistant de planification du forage</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>  Page  </source>
        <translation>  Page  </translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Numéro de page</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>ReamDoc</name>
    <message>
        <source>Backream</source>
        <translation>Alésage</translation>
    </message>
    <message>
        <source>New Backream</source>
        <translation>Nouvel alésage</translation>
    </message>
    <message>
        <source>Backream Properties</source>
        <translation>Propriétés de l&apos;alésage</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Save As HTML</source>
        <translation>Enregistrer en HTML</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>RevOne</name>
    <message>
        <source>Rev One</source>
        <translation>Inversion 1</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;p&gt;Welcome to the &lt;b&gt;Vakmar Entry-Reversing Wizard&lt;/b&gt;.  The purpose of this wizard is to assist you in reversing the direction and perspective of your current planning layers.  In other words, reversing will turn your current &lt;b&gt;Exit&lt;/b&gt; point into the new &lt;b&gt;Entry&lt;/b&gt; point (and vice versa) while also reversing the horizontal (&lt;b&gt;Away&lt;/b&gt;) coordinates (based on a new origin point.)&lt;/p&gt;
 &lt;p&gt;Reversing is often an option if you discover that you cannot setup the HDD System at the original entry point.&lt;/p&gt;
 &lt;p&gt;Note: This wizard is designed to work only with Vak files that have a single &amp;quot;Bore Layer&amp;quot;.&lt;/p&gt;
 &lt;p&gt;&lt;em&gt;IMPORTANT: &lt;/em&gt; Vakmar cannot predict changes in bore path caused by sudden changes in soil conditions, improper drill head steering, incorrect drill pipe data, or missing drill pipe data. The makers of Vakmar accept no responsibility for plans made from improperly entered variables. Always verify entered data. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Bienvenue dans l&apos;&lt;b&gt;assistant d&apos;inversion de l&apos;entrée de Vakmar&lt;/b&gt;.  Cet assistant vous aide à inverser le sens et le point de vue de vos calques de planification actuels.  Autrement dit, l&apos;inversion fait de votre point de &lt;b&gt;sortie&lt;/b&gt; actuel le nouveau point d&apos;&lt;b&gt;entrée&lt;/b&gt; (et inversement) tout en inversant les coordonnées horizontales (&lt;b&gt;Distance&lt;/b&gt;) (par rapport à une nouvelle origine).&lt;/p&gt;
 &lt;p&gt;L&apos;inversion est souvent une solution lorsque vous constatez que la foreuse HDD ne peut pas être installée au point d&apos;entrée d&apos;origine.&lt;/p&gt;
 &lt;p&gt;Remarque : cet assistant ne fonctionne qu&apos;avec les fichiers Vak qui ne comportent qu&apos;un seul &amp;quot;calque de forage&amp;quot;.&lt;/p&gt;
 &lt;p&gt;&lt;em&gt;IMPORTANT : &lt;/em&gt; Vakmar ne peut pas prévoir les écarts de trajectoire dus à des changements soudains de la nature du sol, à un mauvais guidage de la tête de forage, ou à des données de tiges erronées ou manquantes. Les concepteurs de Vakmar déclinent toute responsabilité pour les tracés établis à partir de valeurs mal saisies. Vérifiez toujours les données saisies. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Reversing all layers will swap the proposed &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points and reset the map origin.</source>
        <translation>L&apos;inversion de tous les calques échange les points d&apos;&lt;b&gt;entrée&lt;/b&gt; et de &lt;b&gt;sortie&lt;/b&gt; prévus et redéfinit l&apos;origine du plan.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Entry A</source>
        <translation>Entrée A</translation>
    </message>
    <message>
        <source>Exit B</source>
        <translation>Sortie B</translation>
    </message>
    <message>
        <source>reversed: exit B is the new entry</source>
        <translation>inversé : la sortie B devient l&apos;entrée</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Entry B</source>
        <translation>Entrée B</translation>
    </message>
    <message>
        <source>Exit A</source>
        <translation>Sortie A</translation>
    </message>
</context>
<context>
    <name>RevThree</name>
    <message>
        <source>Rev Three</source>
        <translation>Inversion 3</translation>
    </message>
    <message>
        <source> Before reversing </source>
        <translation> Avant l&apos;inversion </translation>
    </message>
    <message>
        <source>Save original as:</source>
        <translation>Enregistrer l&apos;original sous :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;h3&gt; Important Notes:&lt;/h3&gt;&lt;br&gt;&lt;p&gt;&lt;ol&gt;&lt;li&gt;Reversing does not always create an exact &amp;quot;mirror image&amp;quot; of the original planned bore path. As a result, if you reverse a plan that has already been reversed once, the resulting bore path may NOT be identical to the original. Therefore, it is recommended that you save the original plan (as a separate file) before reversing it.&lt;/li&gt;&lt;br&gt;&lt;li&gt;If you have added an &amp;quot;Image Feature&amp;quot; layer, and added a clipart &amp;quot;Image Item&amp;quot; representing your &lt;b&gt;HDD System&lt;/b&gt; (at or near the entry point), then after the reversal process, the image will reside at or near the exit point.  You must manually move the image to the new entry point.&lt;/li&gt;&lt;/ol&gt;&lt;/p&gt;
</source>
        <translation>&lt;h3&gt; Remarques importantes :&lt;/h3&gt;&lt;br&gt;&lt;p&gt;&lt;ol&gt;&lt;li&gt;L&apos;inversion ne produit pas toujours une &amp;quot;image miroir&amp;quot; exacte du tracé de forage prévu d&apos;origine. Par conséquent, si vous inversez un tracé qui a déjà été inversé une fois, la trajectoire obtenue peut NE PAS être identique à l&apos;originale. Il est donc recommandé d&apos;enregistrer le tracé d&apos;origine (dans un fichier séparé) avant de l&apos;inverser.&lt;/li&gt;&lt;br&gt;&lt;li&gt;Si vous avez ajouté un calque &amp;quot;Objet image&amp;quot; et une image &amp;quot;Élément image&amp;quot; représentant votre &lt;b&gt;foreuse HDD&lt;/b&gt; (au point d&apos;entrée ou à proximité), l&apos;image se trouvera après l&apos;inversion au point de sortie ou à proximité.  Vous devez déplacer l&apos;image manuellement vers le nouveau point d&apos;entrée.&lt;/li&gt;&lt;/ol&gt;&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>RevTwo</name>
    <message>
        <source>Rev Two</source>
        <translation>Inversion 2</translation>
    </message>
    <message>
        <source>Original Entry Pitch</source>
        <translation>Inclinaison d&apos;entrée d&apos;origine</translation>
    </message>
    <message>
        <source>Original Exit Pitch</source>
        <translation>Inclinaison de sortie d&apos;origine</translation>
    </message>
    <message>
        <source>New Entry Pitch</source>
        <translation>Nouvelle inclinaison d&apos;entrée</translation>
    </message>
    <message>
        <source>New Exit Pitch</source>
        <translation>Nouvelle inclinaison de sortie</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Entry Point Adjustment&lt;/h3&gt;&lt;br&gt;&lt;p&gt;By default, your original &lt;b&gt;Exit Pitch&lt;/b&gt; will be reversed into the new &lt;b&gt;Entry Pitch&lt;/b&gt;.  However, in some cases, this pitch may not be realistic as an Entry Pitch.&lt;/p&gt;
&lt;br&gt;&lt;p&gt;Adjust the &lt;b&gt;Entry Pitch&lt;/b&gt; as needed to accomodate your HDD System and topography.&lt;/p&gt;&lt;br&gt;&lt;p&gt;NOTE: Adjusting the Entry Pitch may affect the location of the new Entry point.  If necessary, the wizard will automatically make that adjustment.  After the wizard has completed the reversal, you may readjust the Entry and Exit points as desired.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ajustement du point d&apos;entrée&lt;/h3&gt;&lt;br&gt;&lt;p&gt;Par défaut, votre &lt;b&gt;inclinaison de sortie&lt;/b&gt; d&apos;origine devient, inversée, la nouvelle &lt;b&gt;inclinaison d&apos;entrée&lt;/b&gt;.  Cependant, dans certains cas, cette inclinaison n&apos;est pas réaliste comme inclinaison d&apos;entrée.&lt;/p&gt;
&lt;br&gt;&lt;p&gt;Ajustez l&apos;&lt;b&gt;inclinaison d&apos;entrée&lt;/b&gt; selon les besoins de votre foreuse HDD et de la topographie.&lt;/p&gt;&lt;br&gt;&lt;p&gt;REMARQUE : modifier l&apos;inclinaison d&apos;entrée peut déplacer le nouveau point d&apos;entrée.  Si nécessaire, l&apos;assistant effectue lui-même cet ajustement.  Une fois l&apos;inversion terminée, vous pouvez réajuster à votre guise les points d&apos;entrée et de sortie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>(automatic)</source>
        <translation>(automatique)</translation>
    </message>
</context>
<context>
    <name>Reverser</name>
    <message>
        <source>Entry Reversing Wizard</source>
        <translation>Assistant d&apos;inversion de l&apos;entrée</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Select a Language here!</source>
        <translation>Sélectionnez une langue ici !</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Length Units</source>
        <translation>Unités de longueur</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>US Foot</source>
        <translation>Pied US</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Date / Heure</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Format d&apos;heure</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Valeur hors limites : %1 &lt; %2 &lt; %3</translation>
    </message>
</context>
<context>
    <name>TLessDataView</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TextDoc</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Latéral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Légende</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Latéral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TextLayerItem</name>
    <message>
        <source>Text Feature</source>
        <translation>Objet texte</translation>
    </message>
</context>
<context>
    <name>TextProps</name>
    <message>
        <source>Text Properties</source>
        <translation>Propriétés du texte</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nom du calque</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nouvelle note</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>Toolbox</name>
    <message>
        <source>Toolbox</source>
        <translation>Boîte à outils</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
</context>
<context>
    <name>TopoDoc</name>
    <message>
        <source>Topography</source>
        <translation>Topographie</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Latéral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Altitude</translation>
    </message>
</context>
<context>
    <name>TopoEdit</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Latéral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TopoProps</name>
    <message>
        <source>Survey Properties</source>
        <translation>Propriétés du relevé</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nom du calque</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Reference Heading/Bearing (degrees)</source>
        <translation>Cap de référence (degrés)</translation>
    </message>
</context>
<context>
    <name>UnitsSettings</name>
    <message>
        <source>Length Units</source>
        <translation>Unités de longueur</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>US Feet</source>
        <translation>Pieds US</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>UserManual</name>
    <message>
        <source>The user&apos;s manual could not be found. It should be this file:
%1</source>
        <translation>Le manuel d&apos;utilisation est introuvable. Il devrait se trouver dans ce fichier :
%1</translation>
    </message>
    <message>
        <source>The user&apos;s manual could not be opened: no program to show it was found on this system.

Open this file in a web browser:
%1</source>
        <translation>Le manuel d&apos;utilisation n&apos;a pas pu être ouvert : aucun programme capable de l&apos;afficher n&apos;a été trouvé sur ce système.

Ouvrez ce fichier dans un navigateur web :
%1</translation>
    </message>
</context>
<context>
    <name>Vak</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
    <message>
        <source>Opening the job</source>
        <translation>Ouverture du chantier</translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>User&apos;s Manual</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>Impossible d&apos;enregistrer %1 :
%2</translation>
    </message>
    <message>
        <source>%1 could not be completed:
%2</source>
        <translation>%1 : l&apos;opération n&apos;a pas pu aboutir :
%2</translation>
    </message>
</context>
<context>
    <name>VakApplication</name>
    <message>
        <source>The command could not be completed:
%1</source>
        <translation>La commande n&apos;a pas pu être exécutée :
%1</translation>
    </message>
</context>
<context>
    <name>VakBoreProps</name>
    <message>
        <source>Away</source>
        <comment>attributes</comment>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Lateral</source>
        <comment>attributes</comment>
        <translation>Latéral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <comment>attributes</comment>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Depth</source>
        <comment>attributes</comment>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Deflection</source>
        <comment>attributes</comment>
        <translation>Déviation</translation>
    </message>
    <message>
        <source>Roll</source>
        <comment>attributes</comment>
        <translation>Roulis</translation>
    </message>
    <message>
        <source>BendRadius</source>
        <comment>attributes</comment>
        <translation>Rayon de courbure</translation>
    </message>
    <message>
        <source>Battery</source>
        <comment>attributes</comment>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>attributes</comment>
        <translation>Température</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>attributes</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>attributes</comment>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>attributes</comment>
        <translation>Longueur</translation>
    </message>
</context>
<context>
    <name>VakChooser</name>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation>Fichier Vakmar (*.vak)</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Avertissement Vakmar</translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?
</source>
        <translation>%1
existe déjà... Le remplacer ?
</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>%1
and
%2
exist... Overwrite both?
</source>
        <translation>%1
et
%2
existent déjà... Les remplacer tous les deux ?
</translation>
    </message>
</context>
<context>
    <name>VakControlPanel</name>
    <message>
        <source>Horizontal directional drilling</source>
        <translation>Forage horizontal dirigé</translation>
    </message>
    <message>
        <source>Plan • Track • Report</source>
        <translation>Planifier • Suivre • Rendre compte</translation>
    </message>
</context>
<context>
    <name>VakDownload</name>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Could not open communications device!</source>
        <translation>Impossible d&apos;ouvrir le port de communication !</translation>
    </message>
</context>
<context>
    <name>VakImportProps</name>
    <message>
        <source>file.orv</source>
        <translation>fichier.orv</translation>
    </message>
    <message>
        <source>file.trk</source>
        <translation>fichier.trk</translation>
    </message>
</context>
<context>
    <name>VakLayerItem</name>
    <message>
        <source>Add Item</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
</context>
<context>
    <name>VakMapFrame</name>
    <message>
        <source>Side View</source>
        <translation>Vue de profil</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vue de dessus</translation>
    </message>
</context>
<context>
    <name>VakNewLayer</name>
    <message>
        <source>Pilot Bore</source>
        <translation>Forage pilote</translation>
    </message>
    <message>
        <source>Backream (As-Installed)</source>
        <translation>Alésage (récolement)</translation>
    </message>
    <message>
        <source>Text Feature</source>
        <translation>Objet texte</translation>
    </message>
    <message>
        <source>Line Feature</source>
        <translation>Objet ligne</translation>
    </message>
    <message>
        <source>Image Feature</source>
        <translation>Objet image</translation>
    </message>
    <message>
        <source>Communications Obst.</source>
        <translation>Obst. télécom</translation>
    </message>
    <message>
        <source>Electric Obst.</source>
        <translation>Obst. électricité</translation>
    </message>
    <message>
        <source>Gas Obst.</source>
        <translation>Obst. gaz</translation>
    </message>
    <message>
        <source>Sewer Obst.</source>
        <translation>Obst. assainissement</translation>
    </message>
    <message>
        <source>Water Obst.</source>
        <translation>Obst. eau</translation>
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
        <translation>&lt;h3&gt; Paramètres du forage à pente imposée &lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt; Rayon de courbure du produit 
&lt;p&gt;
	La limite de courbure calculée du produit posé pendant le forage.
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Distance proche 
&lt;p&gt; 
	Le point sous la surface où commence la pente (« début du tronçon en pente », ou premier point du tracé indiqué). 
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Longueur du tracé 
&lt;p&gt;
	La distance, le long de la ligne de référence, entre le premier point du tracé indiqué (Distance proche) et le dernier point déterminant du tracé (Distance lointaine).
&lt;/p&gt;&lt;/li&gt;
&lt;li&gt; Profondeur de base 
&lt;p&gt;
       La distance verticale souhaitée entre la surface et l&apos;émetteur au point de distance proche. &lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Pente du tracé 
&lt;p&gt; 
	L&apos;inclinaison souhaitée, exprimée en pourcentage, entre les points Distance proche et Distance lointaine.
&lt;/p&gt;&lt;/li&gt; 
&lt;/ul&gt;
&lt;p&gt;Remarque : les points d&apos;entrée et de sortie sont calculés automatiquement à partir d&apos;un rayon de courbure sûr.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product Bend Radius</source>
        <translation>Rayon de courbure du produit</translation>
    </message>
    <message>
        <source>Near Away</source>
        <translation>Distance proche</translation>
    </message>
    <message>
        <source>Plan Length</source>
        <translation>Longueur du tracé</translation>
    </message>
    <message>
        <source>Base Depth</source>
        <translation>Profondeur de base</translation>
    </message>
    <message>
        <source>Plan Grade</source>
        <translation>Pente du tracé</translation>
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
        <translation>&lt;h3&gt; Paramètres du forage par point critique &lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt; Rayon de courbure du produit 
&lt;p&gt;
	La limite de courbure calculée du produit posé pendant le forage.
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Distance d&apos;entrée 
&lt;p&gt; 
	Le point d&apos;entrée (distance) sur la grille de planification où le train de tiges doit pénétrer dans le sol. 
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Longueur du tracé 
&lt;p&gt;
	La distance, le long de la ligne de référence, entre le point d&apos;entrée et le point de sortie. 
&lt;/p&gt;&lt;/li&gt;
&lt;li&gt; Profondeur critique 
&lt;p&gt;
       La distance verticale souhaitée entre le point le plus bas de la surface ou l&apos;obstacle le plus profond et l&apos;émetteur (train de tiges). &lt;/p&gt;
&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Remarque : le point critique est déterminé automatiquement par le point le plus bas de la surface ou par l&apos;obstacle le plus profond entre les points d&apos;entrée et de sortie. Pour qu&apos;un élément ne soit pas pris en compte comme point critique possible, rendez son calque temporairement invisible (choisissez &amp;quot;Modifier le calque&amp;quot; et décochez la propriété &amp;quot;Visible&amp;quot;).  Si vous avez besoin de plusieurs points critiques, vous pouvez ajouter manuellement des points &amp;quot;Tracé prévu&amp;quot; au calque du tracé prévu une fois que l&apos;assistant a déterminé la trajectoire de forage proposée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Entry Away</source>
        <translation>Distance d&apos;entrée</translation>
    </message>
    <message>
        <source>Critical Depth</source>
        <translation>Profondeur critique</translation>
    </message>
</context>
<context>
    <name>VakPointExport</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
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
        <translation>Avertissement Vakmar</translation>
    </message>
    <message>
        <source>The settings could not be saved in &quot;%1&quot;.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans « %1 ».</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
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
        <translation>A4 (210x297 mm, 8,26x11,7 pouces)</translation>
    </message>
    <message>
        <source>B5 (182x257 mm, 7.17x10.13 inches)</source>
        <translation>B5 (182x257 mm, 7,17x10,13 pouces)</translation>
    </message>
    <message>
        <source>Letter (8.5x11 inches, 216x279 mm)</source>
        <translation>Lettre US (8,5x11 pouces, 216x279 mm)</translation>
    </message>
    <message>
        <source>Legal (8.5x14 inches, 216x356 mm)</source>
        <translation>Légal US (8,5x14 pouces, 216x356 mm)</translation>
    </message>
    <message>
        <source>Executive (7.5x10 inches, 191x254 mm)</source>
        <translation>Exécutif (7,5x10 pouces, 191x254 mm)</translation>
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
        <translation>Enveloppe C5 (163 x 229 mm)</translation>
    </message>
    <message>
        <source>Comm10E (105 x 241 mm, US Common #10 Envelope)</source>
        <translation>Comm10E (105 x 241 mm, enveloppe US n° 10)</translation>
    </message>
    <message>
        <source>DLE (110 x 220 mm)</source>
        <translation>Enveloppe DL (110 x 220 mm)</translation>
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
        <translation>Tabloïd (279 x 432 mm)</translation>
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
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>HTML Files (*.htm *.html)</source>
        <translation>Fichiers HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>The picture of the view could not be written, so the page was not published.</source>
        <translation>L&apos;image de la vue n&apos;a pas pu être écrite, la page n&apos;a donc pas été publiée.</translation>
    </message>
    <message>
        <source>%1 is a folder, so the page was not published.</source>
        <translation>%1 est un dossier, la page n&apos;a donc pas été publiée.</translation>
    </message>
    <message>
        <source>Could not write %1:
%2
The page was not published.</source>
        <translation>Impossible d&apos;écrire %1 :
%2
La page n&apos;a pas été publiée.</translation>
    </message>
</context>
<context>
    <name>VakReportView</name>
    <message>
        <source>Could not write the report to %1:
%2</source>
        <translation>Impossible d&apos;écrire le rapport dans %1 :
%2</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
</context>
<context>
    <name>VakRevOne</name>
    <message>
        <source>All layers are reversible</source>
        <translation>Tous les calques sont inversables</translation>
    </message>
    <message>
        <source>One or more layers are NOT reversible</source>
        <translation>Un ou plusieurs calques ne sont PAS inversables</translation>
    </message>
</context>
<context>
    <name>VakRevThree</name>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation>Fichier Vakmar (*.vak)</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Avertissement Vakmar</translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?
</source>
        <translation>%1
existe déjà... Le remplacer ?
</translation>
    </message>
</context>
<context>
    <name>VakRevTwo</name>
    <message>
        <source>&lt;h3&gt;Entry Point Adjustment&lt;/h3&gt;&lt;br&gt;&lt;p&gt;By default, your original &lt;b&gt;Exit Pitch&lt;/b&gt; will be reversed into the new &lt;b&gt;Entry Pitch&lt;/b&gt; (and vice versa).  If your original Exit Pitch is not realistic as the new Entry Pitch, please &apos;Cancel&apos; and make adjustments before attempting to use this wizard.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Ajustement du point d&apos;entrée&lt;/h3&gt;&lt;br&gt;&lt;p&gt;Par défaut, votre &lt;b&gt;inclinaison de sortie&lt;/b&gt; d&apos;origine devient, inversée, la nouvelle &lt;b&gt;inclinaison d&apos;entrée&lt;/b&gt; (et inversement).  Si votre inclinaison de sortie d&apos;origine n&apos;est pas réaliste comme nouvelle inclinaison d&apos;entrée, cliquez sur « Annuler » et faites les ajustements nécessaires avant d&apos;utiliser cet assistant.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;p&gt;Note: Since the original Entry Point is &amp;quot;automatic&amp;quot;, the new Exit Point will be &amp;quot;automatic&amp;quot; as well.&lt;/p&gt;
</source>
        <translation>&lt;br&gt;&lt;p&gt;Remarque : comme le point d&apos;entrée d&apos;origine est &amp;quot;automatique&amp;quot;, le nouveau point de sortie sera lui aussi &amp;quot;automatique&amp;quot;.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>VakSettings</name>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
</context>
<context>
    <name>VakTLessData</name>
    <message>
        <source>Pipe Properties</source>
        <translation>Propriétés de la tige</translation>
    </message>
    <message>
        <source>Pipe length = </source>
        <translation>Longueur de tige = </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Latéral</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Deflection</source>
        <translation>Déviation</translation>
    </message>
</context>
<context>
    <name>VakToolbox</name>
    <message>
        <source>Do you wish to remove all data points?</source>
        <translation>Voulez-vous supprimer tous les points de données ?</translation>
    </message>
    <message>
        <source>Do you wish to remove this layer and delete it&apos;s data?</source>
        <translation>Voulez-vous retirer ce calque et supprimer ses données ?</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Do you wish to remove this item and delete it&apos;s data?</source>
        <translation>Voulez-vous retirer cet élément et supprimer ses données ?</translation>
    </message>
    <message>
        <source>Bore Planning Wizard</source>
        <translation>Assistant de planification du forage</translation>
    </message>
    <message>
        <source>The bore plan could not be built.</source>
        <translation>Le tracé de forage n&apos;a pas pu être calculé.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Reversing Error</source>
        <translation>Erreur d&apos;inversion</translation>
    </message>
    <message>
        <source>The original could not be saved as &quot;%1&quot;.
The job has not been reversed.</source>
        <translation>L&apos;original n&apos;a pas pu être enregistré sous « %1 ».
Le chantier n&apos;a pas été inversé.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while reversing a layer.</source>
        <translation>Une erreur inattendue s&apos;est produite lors de l&apos;inversion d&apos;un calque.</translation>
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
        <translation>Erreur de somme de contrôle</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
</context>
<context>
    <name>dlgPrint</name>
    <message>
        <source>Click pages to print:</source>
        <translation>Cochez les pages à imprimer :</translation>
    </message>
    <message>
        <source>Map (at zoom level)</source>
        <translation>Plan (au niveau de zoom)</translation>
    </message>
    <message>
        <source>Screen (visible map)</source>
        <translation>Écran (partie visible du plan)</translation>
    </message>
    <message>
        <source>Report (selected layer)</source>
        <translation>Rapport (calque sélectionné)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Preview Screen</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Zoom Level</source>
        <translation>Niveau de zoom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Chantier 1</translation>
    </message>
    <message>
        <source>Job 2</source>
        <translation>Chantier 2</translation>
    </message>
    <message>
        <source>Job 3</source>
        <translation>Chantier 3</translation>
    </message>
    <message>
        <source>Job 4</source>
        <translation>Chantier 4</translation>
    </message>
    <message>
        <source>Job 5</source>
        <translation>Chantier 5</translation>
    </message>
    <message>
        <source>Job 6</source>
        <translation>Chantier 6</translation>
    </message>
    <message>
        <source>Job 7</source>
        <translation>Chantier 7</translation>
    </message>
    <message>
        <source>Job 8</source>
        <translation>Chantier 8</translation>
    </message>
    <message>
        <source>Job 9</source>
        <translation>Chantier 9</translation>
    </message>
    <message>
        <source>Job 10</source>
        <translation>Chantier 10</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>To change a Job&apos;s name, click on the corresponding Job button, type in a new job name and press Enter.</source>
        <translation>Pour renommer un chantier, cliquez sur le bouton du chantier correspondant, saisissez le nouveau nom et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Click Done to save the downloaded jobs onto your computer.</source>
        <translation>Cliquez sur Terminé pour enregistrer les chantiers téléchargés sur votre ordinateur.</translation>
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
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Plug Orv/Quen Display cable into the download connection port located on or near the Velmo unit&apos;s operator station.</source>
        <translation>Branchez le câble de l&apos;afficheur Orv/Quen sur la prise de téléchargement située sur le poste de commande de la foreuse Velmo ou à proximité.</translation>
    </message>
    <message>
        <source>Plug Orv/Quen Display cable into serial or USB port of your computer.</source>
        <translation>Branchez le câble de l&apos;afficheur Orv/Quen sur un port série ou USB de votre ordinateur.</translation>
    </message>
    <message>
        <source>Click Continue.</source>
        <translation>Cliquez sur Continuer.</translation>
    </message>
    <message>
        <source>No driver needs to be installed: the computer shows the cable as a serial device.</source>
        <translation>Aucun pilote n&apos;est à installer : l&apos;ordinateur présente le câble comme un périphérique série.</translation>
    </message>
    <message>
        <source>For a USB cable or adapter</source>
        <translation>Pour un câble ou un adaptateur USB</translation>
    </message>
    <message>
        <source>For a serial port, one of</source>
        <translation>Pour un port série, l&apos;un des</translation>
    </message>
    <message>
        <source>The next page tells how to choose it.</source>
        <translation>La page suivante explique comment le choisir.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>If necessary, press On/Off button to start Orv Display.</source>
        <translation>Si nécessaire, appuyez sur le bouton On/Off pour allumer l&apos;afficheur Orv.</translation>
    </message>
    <message>
        <source>Press and hold Recall button on Orv Display.</source>
        <translation>Maintenez enfoncé le bouton Recall de l&apos;afficheur Orv.</translation>
    </message>
    <message>
        <source>Press and release Store button on Orv Display to start downloading jobs.</source>
        <translation>Appuyez brièvement sur le bouton Store de l&apos;afficheur Orv pour lancer le téléchargement des chantiers.</translation>
    </message>
    <message>
        <source>After jobs have been downloaded, </source>
        <translation>Une fois les chantiers téléchargés, </translation>
    </message>
    <message>
        <source>PC Good</source>
        <translation>PC Good</translation>
    </message>
    <message>
        <source> will appear on the Orv Display.</source>
        <translation> s&apos;affiche sur l&apos;afficheur Orv.</translation>
    </message>
    <message>
        <source>If an error appears on the Orv Display, or download status bar stops short of 100%, press Cancel, check all connections, and try to download again.</source>
        <translation>Si une erreur apparaît sur l&apos;afficheur Orv ou si la barre de progression s&apos;arrête avant 100 %, appuyez sur Annuler, vérifiez tous les branchements et relancez le téléchargement.</translation>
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
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select a communications port from the list below. Click on the up and down arrows to scroll through available communication ports.</source>
        <translation>Sélectionnez un port de communication dans la liste ci-dessous. Cliquez sur les flèches haut et bas pour faire défiler les ports de communication disponibles.</translation>
    </message>
    <message>
        <source>Click Continue.</source>
        <translation>Cliquez sur Continuer.</translation>
    </message>
    <message>
        <source>Set on this computer:</source>
        <translation>Réglé sur cet ordinateur :</translation>
    </message>
    <message>
        <source>Each port is a serial device of this computer:</source>
        <translation>Chaque port est un périphérique série de cet ordinateur :</translation>
    </message>
    <message>
        <source>A USB serial adapter shows up as a device of its own:</source>
        <translation>Un adaptateur USB-série apparaît comme un périphérique à part :</translation>
    </message>
    <message>
        <source>The first adapter</source>
        <translation>Le premier adaptateur</translation>
    </message>
    <message>
        <source>A second adapter</source>
        <translation>Un deuxième adaptateur</translation>
    </message>
    <message>
        <source>To use it, set the environment variable %1 (%2 for Com 1, and so on) to its device before starting the program, for example:</source>
        <translation>Pour l&apos;utiliser, donnez son périphérique à la variable d&apos;environnement %1 (%2 pour COM 1, et ainsi de suite) avant de démarrer le programme, par exemple :</translation>
    </message>
    <message>
        <source>Then choose Com 1.</source>
        <translation>Puis choisissez COM 1.</translation>
    </message>
    <message>
        <source>To see which serial devices the computer has, type in a terminal:</source>
        <translation>Pour voir les périphériques série de l&apos;ordinateur, tapez dans un terminal :</translation>
    </message>
    <message>
        <source>An adapter&apos;s device appears when it is plugged in.</source>
        <translation>Le périphérique d&apos;un adaptateur apparaît dès qu&apos;il est branché.</translation>
    </message>
    <message>
        <source>Only members of the %1 group may open a serial port. To join it, type in a terminal:</source>
        <translation>Seuls les membres du groupe %1 peuvent ouvrir un port série. Pour le rejoindre, tapez dans un terminal :</translation>
    </message>
    <message>
        <source>Then log out and in again.</source>
        <translation>Puis fermez la session et rouvrez-la.</translation>
    </message>
</context>
</TS>
