<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About Vakmar</source>
        <translation>Acerca de Vakmar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>no file name</source>
        <translation>sin nombre de archivo</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>the content could not be made</source>
        <translation>no se pudo generar el contenido</translation>
    </message>
    <message>
        <source>The earlier %1 could not be put back (it is in %2): %3</source>
        <translation>No se pudo restaurar el archivo anterior %1 (está en %2): %3</translation>
    </message>
    <message>
        <source>The earlier %1 was not put back: another program has replaced it since.</source>
        <translation>No se restauró el archivo anterior %1: otro programa lo ha reemplazado entretanto.</translation>
    </message>
</context>
<context>
    <name>BoreDoc</name>
    <message>
        <source>Bore</source>
        <translation>Perforación</translation>
    </message>
    <message>
        <source>New Bore</source>
        <translation>Nueva perforación</translation>
    </message>
</context>
<context>
    <name>BoreEdit</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Walkover Locate</source>
        <translation>Localización a pie</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Inclinación</translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation>Desvío</translation>
    </message>
    <message>
        <source>Pipe Length</source>
        <translation>Longitud de barra</translation>
    </message>
    <message>
        <source>Manual Locate</source>
        <translation>Localización manual</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>BoreProps</name>
    <message>
        <source>Bore Properties</source>
        <translation>Propiedades de la perforación</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nombre de la capa</translation>
    </message>
    <message>
        <source>New Bore</source>
        <translation>Nueva perforación</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Serial Port# </source>
        <translation>Puerto serie n.º </translation>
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
        <translation>Equipo HDD</translation>
    </message>
    <message>
        <source>Pipe Length</source>
        <translation>Longitud de barra</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Minimum Bend Radius</source>
        <translation>Radio de curvatura mínimo</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source>Choose Job</source>
        <translation>Elegir obra</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Archivo nuevo</translation>
    </message>
    <message>
        <source>Existing File</source>
        <translation>Archivo existente</translation>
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
        <translation>&lt;h3&gt; Crear una obra nueva&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Haga clic en el botón Archivo nuevo. &lt;/li&gt;
&lt;li&gt;En el cuadro Nombre de archivo, escriba un nombre de archivo. &lt;/li&gt;
&lt;li&gt;Haga clic en Aceptar.&lt;/li&gt;
&lt;li&gt;En el cuadro Nombre de la obra, escriba el nombre de la obra o del lugar.&lt;/li&gt;
&lt;li&gt;Haga clic en Aceptar.&lt;/li&gt; 
&lt;/ol&gt;
&lt;hr&gt;
&lt;h3&gt; Abrir una obra existente&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Haga clic en el botón Archivo existente.&lt;/li&gt;
&lt;li&gt;En el cuadro Abrir, seleccione el archivo.&lt;/li&gt;
&lt;li&gt;Haga clic en Aceptar.&lt;/li&gt;
&lt;/ol&gt;</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Planificar</translation>
    </message>
    <message>
        <source>User&apos;s Manual</source>
        <translation>Manual del usuario</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Cota</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DisplayRecordCodec</name>
    <message>
        <source>Checksum failed</source>
        <translation>Error de suma de comprobación</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
</context>
<context>
    <name>DynamicLibrary</name>
    <message>
        <source>not an absolute library path: %1</source>
        <translation>no es una ruta absoluta de biblioteca: %1</translation>
    </message>
    <message>
        <source>cannot load %1</source>
        <translation>no se puede cargar %1</translation>
    </message>
</context>
<context>
    <name>FeatLayerItem</name>
    <message>
        <source>Line Feature</source>
        <translation>Elemento lineal</translation>
    </message>
</context>
<context>
    <name>FeatProps</name>
    <message>
        <source>Feature Properties</source>
        <translation>Propiedades del elemento</translation>
    </message>
    <message>
        <source>Layer Properties</source>
        <translation>Propiedades de la capa</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nombre de la capa</translation>
    </message>
    <message>
        <source>New Feature</source>
        <translation>Nuevo elemento</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>GUI</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Print file</source>
        <translation>Imprimir archivo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Ruler</source>
        <extracomment>Measuring tool</extracomment>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Añadir capa</translation>
    </message>
    <message>
        <source>Delete Layer</source>
        <translation>Eliminar capa</translation>
    </message>
    <message>
        <source>View Report</source>
        <translation>Ver informe</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>Importar datos</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Exportar datos</translation>
    </message>
    <message>
        <source>Wizards</source>
        <translation>Asistentes</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom Level</source>
        <translation>Nivel de zoom</translation>
    </message>
    <message>
        <source>+/- 10</source>
        <translation>+/- 10</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>CTRL+Key_N</source>
        <translation>CTRL+Key_N</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>CTRL+Key_O</source>
        <translation>CTRL+Key_O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>CTRL+Key_S</source>
        <translation>CTRL+Key_S</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>ALT+Key_S</source>
        <translation>ALT+Key_S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>CTRL+Key_E</source>
        <translation>CTRL+Key_E</translation>
    </message>
    <message>
        <source>Pa&amp;ge Setup</source>
        <translation>Config&amp;urar página</translation>
    </message>
    <message>
        <source>CTRL+Key_G</source>
        <translation>CTRL+Key_G</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>CTRL+Key_P</source>
        <translation>CTRL+Key_P</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>CTRL+Key_X</source>
        <translation>CTRL+Key_X</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>CTRL+Key_Z</source>
        <translation>CTRL+Key_Z</translation>
    </message>
    <message>
        <source>&amp;Add Item</source>
        <translation>&amp;Añadir elemento</translation>
    </message>
    <message>
        <source>Key_Insert</source>
        <translation>Key_Insert</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>&amp;Eliminar elemento</translation>
    </message>
    <message>
        <source>Key_Delete</source>
        <translation>Key_Delete</translation>
    </message>
    <message>
        <source>&amp;Edit Item</source>
        <translation>Ed&amp;itar elemento</translation>
    </message>
    <message>
        <source>Key_F3</source>
        <translation>Key_F3</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>Elemento &amp;siguiente</translation>
    </message>
    <message>
        <source>Key_Right</source>
        <translation>Key_Right</translation>
    </message>
    <message>
        <source>&amp;Previous Item</source>
        <translation>Elemento an&amp;terior</translation>
    </message>
    <message>
        <source>Key_Left</source>
        <translation>Key_Left</translation>
    </message>
    <message>
        <source>&amp;Job Properties</source>
        <translation>Propiedades de la &amp;obra</translation>
    </message>
    <message>
        <source>Key_F2</source>
        <translation>Key_F2</translation>
    </message>
    <message>
        <source>&amp;Grid Properties</source>
        <translation>Propiedades de la &amp;cuadrícula</translation>
    </message>
    <message>
        <source>CTRL+Key_F2</source>
        <translation>CTRL+Key_F2</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unidades</translation>
    </message>
    <message>
        <source>CTRL+Key_U</source>
        <translation>CTRL+Key_U</translation>
    </message>
    <message>
        <source>&amp;Layer</source>
        <translation>&amp;Capa</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>&amp;Añadir capa</translation>
    </message>
    <message>
        <source>CTRL+Key_Insert</source>
        <translation>CTRL+Key_Insert</translation>
    </message>
    <message>
        <source>&amp;Delete Layer</source>
        <translation>&amp;Eliminar capa</translation>
    </message>
    <message>
        <source>CTRL+Key_Delete</source>
        <translation>CTRL+Key_Delete</translation>
    </message>
    <message>
        <source>&amp;Edit Layer</source>
        <translation>E&amp;ditar capa</translation>
    </message>
    <message>
        <source>CTRL+Key_F3</source>
        <translation>CTRL+Key_F3</translation>
    </message>
    <message>
        <source>&amp;View Layer</source>
        <translation>&amp;Ver capa</translation>
    </message>
    <message>
        <source>CTRL+Key_Space</source>
        <translation>CTRL+Key_Space</translation>
    </message>
    <message>
        <source>&amp;Next Layer</source>
        <translation>Capa &amp;siguiente</translation>
    </message>
    <message>
        <source>Key_Down</source>
        <translation>Key_Down</translation>
    </message>
    <message>
        <source>&amp;Previous Layer</source>
        <translation>Capa an&amp;terior</translation>
    </message>
    <message>
        <source>Key_Up</source>
        <translation>Key_Up</translation>
    </message>
    <message>
        <source>&amp;Import Layer</source>
        <translation>&amp;Importar capa</translation>
    </message>
    <message>
        <source>Key_F4</source>
        <translation>Key_F4</translation>
    </message>
    <message>
        <source>E&amp;xport Layer</source>
        <translation>E&amp;xportar capa</translation>
    </message>
    <message>
        <source>CTRL+Key_F4</source>
        <translation>CTRL+Key_F4</translation>
    </message>
    <message>
        <source>&amp;Wizards</source>
        <translation>Asis&amp;tentes</translation>
    </message>
    <message>
        <source>&amp;Bore Planning</source>
        <translation>&amp;Planificación de la perforación</translation>
    </message>
    <message>
        <source>CTRL+Key_B</source>
        <translation>CTRL+Key_B</translation>
    </message>
    <message>
        <source>Entry &amp;Reversing</source>
        <translation>&amp;Inversión de la entrada</translation>
    </message>
    <message>
        <source>CTRL+Key_R</source>
        <translation>CTRL+Key_R</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Key_F5</source>
        <translation>Key_F5</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>Key_F6</source>
        <translation>Key_F6</translation>
    </message>
    <message>
        <source>Zoom &amp;Layer</source>
        <translation>&amp;Zoom a la capa</translation>
    </message>
    <message>
        <source>Key_F7</source>
        <translation>Key_F7</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>Ajustar al a&amp;ncho</translation>
    </message>
    <message>
        <source>ALT+F7</source>
        <translation>ALT+F7</translation>
    </message>
    <message>
        <source>&amp;Go To...</source>
        <translation>&amp;Ir a...</translation>
    </message>
    <message>
        <source>Key_F8</source>
        <translation>Key_F8</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Cuadrícula</translation>
    </message>
    <message>
        <source>Key_F9</source>
        <translation>Key_F9</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;User&apos;s Manual</source>
        <translation>&amp;Manual del usuario</translation>
    </message>
    <message>
        <source>Key_F1</source>
        <translation>Key_F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>CTRL+Key_F1</source>
        <translation>CTRL+Key_F1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 ha fallado: %2</translation>
    </message>
    <message>
        <source>The command could not be completed:
%1</source>
        <translation>No se pudo completar la orden:
%1</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Cargando:</translation>
    </message>
    <message>
        <source>Could not load %1</source>
        <translation>No se pudo cargar %1</translation>
    </message>
    <message>
        <source>Saving:</source>
        <translation>Guardando:</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>No se pudo guardar %1:
%2</translation>
    </message>
    <message>
        <source>Could not save %1:
%2

The job stays open; it is saved again at the next change and every 42 seconds.</source>
        <translation>No se pudo guardar %1:
%2

La obra sigue abierta; se volverá a guardar con el próximo cambio y cada 42 segundos.</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Advertencia de Vakmar</translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?</source>
        <translation>%1
ya existe... ¿Sobrescribir?</translation>
    </message>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation>Archivo de Vakmar (*.vak)</translation>
    </message>
    <message>
        <source>Opening:</source>
        <translation>Abriendo:</translation>
    </message>
    <message>
        <source>Save changes to %1</source>
        <translation>Guardar los cambios en %1</translation>
    </message>
    <message>
        <source>CAD drawing (*.dxf);;JPEG image (*.jpg);;PNG image (*.png)</source>
        <translation>Dibujo CAD (*.dxf);;Imagen JPEG (*.jpg);;Imagen PNG (*.png)</translation>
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
        <translation>Aplicación Vak 3.0</translation>
    </message>
    <message>
        <source>Could not save the undo step %1: %2</source>
        <translation>No se pudo guardar el paso de deshacer %1: %2</translation>
    </message>
    <message>
        <source>Could not save the undo step %1:
%2

The job stays open; this change cannot be undone.</source>
        <translation>No se pudo guardar el paso de deshacer %1:
%2

La obra sigue abierta; este cambio no se podrá deshacer.</translation>
    </message>
    <message>
        <source>Could not undo: %1</source>
        <translation>No se pudo deshacer: %1</translation>
    </message>
    <message>
        <source>Could not undo the last change:
%1</source>
        <translation>No se pudo deshacer el último cambio:
%1</translation>
    </message>
    <message>
        <source>the file exists</source>
        <translation>el archivo ya existe</translation>
    </message>
    <message>
        <source>file</source>
        <comment>tool bar</comment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>edit</source>
        <comment>tool bar</comment>
        <translation>edición</translation>
    </message>
    <message>
        <source>layer</source>
        <comment>tool bar</comment>
        <translation>capa</translation>
    </message>
    <message>
        <source>plan</source>
        <comment>tool bar</comment>
        <translation>plan</translation>
    </message>
    <message>
        <source>view</source>
        <comment>tool bar</comment>
        <translation>ver</translation>
    </message>
    <message>
        <source>scale</source>
        <comment>tool bar</comment>
        <translation>escala</translation>
    </message>
    <message>
        <source>The undo step&apos;s file has gone</source>
        <translation>El archivo del paso de deshacer ha desaparecido</translation>
    </message>
    <message>
        <source>Could not save %1:
%2

The job stays open with its changes; choose Save As to keep it under another name.</source>
        <translation>No se pudo guardar %1:
%2

La obra sigue abierta con sus cambios; elija «Guardar como» para conservarla con otro nombre.</translation>
    </message>
    <message>
        <source>the job itself is kept there</source>
        <translation>ahí se guarda la propia obra</translation>
    </message>
</context>
<context>
    <name>GridProps</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Tamaño de la cuadrícula</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>HDDrill</name>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
</context>
<context>
    <name>ImageData</name>
    <message>
        <source>No image file</source>
        <translation>Ningún archivo de imagen</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 no es un archivo</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 es demasiado grande</translation>
    </message>
    <message>
        <source>%1 is too large to show (%2 x %3 pixels)</source>
        <translation>%1 es demasiado grande para mostrarse (%2 x %3 píxeles)</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
</context>
<context>
    <name>ImageDataView</name>
    <message>
        <source>Could not load image</source>
        <translation>No se pudo cargar la imagen</translation>
    </message>
</context>
<context>
    <name>ImageDoc</name>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Cota</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Nombre de archivo</translation>
    </message>
</context>
<context>
    <name>ImageEdit</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Cota</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>ImageLayerItem</name>
    <message>
        <source>Image Feature</source>
        <translation>Elemento de imagen</translation>
    </message>
</context>
<context>
    <name>ImageProps</name>
    <message>
        <source>Image Properties</source>
        <translation>Propiedades de la imagen</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nombre de la capa</translation>
    </message>
    <message>
        <source>New Image</source>
        <translation>Nueva imagen</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>ImportProps</name>
    <message>
        <source>Choose Type</source>
        <translation>Elegir tipo</translation>
    </message>
    <message>
        <source>Orv Data File</source>
        <translation>Archivo de datos Orv</translation>
    </message>
    <message>
        <source>Vak 2.1 File</source>
        <translation>Archivo Vak 2.1</translation>
    </message>
    <message>
        <source>Import Orv data</source>
        <translation>Importar datos Orv</translation>
    </message>
    <message>
        <source>Click Orv Data File button.</source>
        <translation>Haga clic en el botón Archivo de datos Orv.</translation>
    </message>
    <message>
        <source>Select Job or File.</source>
        <translation>Seleccione la obra o el archivo.</translation>
    </message>
    <message>
        <source>Click OK.</source>
        <translation>Haga clic en Aceptar.</translation>
    </message>
    <message>
        <source>Pipe information from the Orv Data file will be added to the end of the existing drill string.</source>
        <translation>Los datos de las barras del archivo de datos Orv se añadirán al final de la sarta de perforación existente.</translation>
    </message>
    <message>
        <source>Import Vak 2.1 data</source>
        <translation>Importar datos Vak 2.1</translation>
    </message>
    <message>
        <source>Click Vak 2.1 File button.</source>
        <translation>Haga clic en el botón Archivo Vak 2.1.</translation>
    </message>
    <message>
        <source>Pipe information from the Vak 2.1 file will be added to the end of the existing drill string.</source>
        <translation>Los datos de las barras del archivo Vak 2.1 se añadirán al final de la sarta de perforación existente.</translation>
    </message>
</context>
<context>
    <name>InterpOrv</name>
    <message>
        <source>Downloading: %1 of %2 bytes</source>
        <translation>Descargando: %1 de %2 bytes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloading %1 jobs</source>
        <translation>Descargando %1 obras</translation>
    </message>
</context>
<context>
    <name>JobProps</name>
    <message>
        <source>Job Properties</source>
        <translation>Propiedades de la obra</translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation>Nombre de la obra</translation>
    </message>
    <message>
        <source>New Location</source>
        <translation>Nuevo emplazamiento</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>LineDoc</name>
    <message>
        <source>New Line</source>
        <translation>Nueva línea</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Cota</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>New Location</source>
        <translation>Nuevo emplazamiento</translation>
    </message>
    <message>
        <source>The picture could not be made or written.</source>
        <translation>No se pudo crear o escribir la imagen.</translation>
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
        <translation>No hay ninguna impresora instalada.</translation>
    </message>
    <message>
        <source>Could not print to %1</source>
        <translation>No se pudo imprimir en %1</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Error al imprimir.</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>Unknown version</source>
        <translation>Versión desconocida</translation>
    </message>
    <message>
        <source>The job file is cut short</source>
        <translation>El archivo de la obra está incompleto</translation>
    </message>
    <message>
        <source>The job file holds a view centre that is not a number</source>
        <translation>El archivo de la obra contiene un centro de vista que no es un número</translation>
    </message>
    <message>
        <source>The layers of the job file could not be read</source>
        <translation>No se pudieron leer las capas del archivo de la obra</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia medida</translation>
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
        <translation>Planta</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>No hay ninguna impresora instalada.</translation>
    </message>
    <message>
        <source>Could not print to %1</source>
        <translation>No se pudo imprimir en %1</translation>
    </message>
    <message>
        <source>Away: %1, Lateral: %2</source>
        <translation>Distancia: %1, Lateral: %2</translation>
    </message>
    <message>
        <source>Away: %1, Elevation: %2</source>
        <translation>Distancia: %1, Cota: %2</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the view&apos;s picture.</source>
        <translation>No se pudo crear una carpeta temporal para la imagen de la vista.</translation>
    </message>
</context>
<context>
    <name>MapWidget</name>
    <message>
        <source>Side View</source>
        <translation>Vista de perfil</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vista en planta</translation>
    </message>
    <message>
        <source> (Screen)</source>
        <translation> (Pantalla)</translation>
    </message>
</context>
<context>
    <name>NewLayer</name>
    <message>
        <source>New Layer</source>
        <translation>Nueva capa</translation>
    </message>
    <message>
        <source>Layer Type</source>
        <translation>Tipo de capa</translation>
    </message>
    <message>
        <source>Select a layer type</source>
        <translation>Seleccione un tipo de capa</translation>
    </message>
    <message>
        <source>Select a layer type to continue...</source>
        <translation>Seleccione un tipo de capa para continuar...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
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
        <translation>Índice</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Cota</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Diameter = </source>
        <translation>Diámetro = </translation>
    </message>
    <message>
        <source>Minimum Clearance Zone = </source>
        <translation>Zona mínima de seguridad = </translation>
    </message>
</context>
<context>
    <name>ObstEdit</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>ObstLayerItem</name>
    <message>
        <source>New Obstacle</source>
        <translation>Nuevo obstáculo</translation>
    </message>
</context>
<context>
    <name>ObstProps</name>
    <message>
        <source>Obstacle Properties</source>
        <translation>Propiedades del obstáculo</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nombre de la capa</translation>
    </message>
    <message>
        <source>New Obstacle</source>
        <translation>Nuevo obstáculo</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Minimum Clearance Zone</source>
        <translation>Zona mínima de seguridad</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Tamaño de página</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>PipeImport</name>
    <message>
        <source>Could not open %1</source>
        <translation>No se pudo abrir %1</translation>
    </message>
    <message>
        <source>%1 is not a display job file.</source>
        <translation>%1 no es un archivo de obra de pantalla.</translation>
    </message>
    <message>
        <source>%1 is damaged and was not imported.</source>
        <translation>%1 está dañado y no se ha importado.</translation>
    </message>
    <message>
        <source>Import stopped at record %1 of %2: %3</source>
        <translation>La importación se detuvo en el registro %1 de %2: %3</translation>
    </message>
    <message>
        <source>Could not load converter module!</source>
        <translation>¡No se pudo cargar el módulo de conversión!</translation>
    </message>
    <message>
        <source>Could not complete conversion!</source>
        <translation>¡No se pudo completar la conversión!</translation>
    </message>
</context>
<context>
    <name>PipeLayerDoc</name>
    <message>
        <source>Could not open communications device!</source>
        <translation>¡No se pudo abrir el dispositivo de comunicaciones!</translation>
    </message>
    <message>
        <source>Orv Display Initialized!</source>
        <translation>¡Pantalla Orv inicializada!</translation>
    </message>
    <message>
        <source>The downloaded jobs could not be shown.</source>
        <translation>No se pudieron mostrar las obras descargadas.</translation>
    </message>
    <message>
        <source>Vakmar</source>
        <translation>Vakmar</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>A pipe from the display was not stored: %1</source>
        <translation>No se guardó una barra recibida de la pantalla: %1</translation>
    </message>
    <message>
        <source>%1 line(s) of the converted file were out of range and left out.</source>
        <translation>%1 línea(s) del archivo convertido estaban fuera de rango y se han omitido.</translation>
    </message>
</context>
<context>
    <name>PipeOutput</name>
    <message>
        <source>Away</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Elev.</source>
        <translation>Cota</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Inclinación</translation>
    </message>
    <message>
        <source>Defl.</source>
        <translation>Defl.</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Batt.</source>
        <translation>Bat.</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Bend Radius</source>
        <translation>Radio de curvatura</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Deleted pipes:</source>
        <translation>Barras eliminadas:</translation>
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
        <translation>Índice</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Cota</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Inclinación</translation>
    </message>
    <message>
        <source>Deflection</source>
        <translation>Deflexión</translation>
    </message>
</context>
<context>
    <name>PlanEdit</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Inclinación</translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation>Desvío</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>PlanOne</name>
    <message>
        <source>Plan One</source>
        <translation>Plan, paso 1</translation>
    </message>
    <message>
        <source>Critical-Point Bore</source>
        <translation>Perforación por punto crítico</translation>
    </message>
    <message>
        <source>Grade Bore</source>
        <translation>Perforación con pendiente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>&lt;p&gt;Bienvenido al &lt;b&gt;Asistente de planificación de perforaciones de Vakmar&lt;/b&gt;.  Para crear un plan de perforación, antes debe haber introducido el relieve del terreno (en la capa &lt;b&gt;&lt;i&gt;Topografía&lt;/i&gt;&amp;nbsp;&lt;/b&gt;) y todos los obstáculos (en las distintas capas de &lt;b&gt;&lt;i&gt;Obstáculo&lt;/i&gt;&amp;nbsp;&lt;/b&gt;); además necesitará conocer lo siguiente:
&lt;ul&gt;
&lt;li&gt;Radio de curvatura del producto que se va a instalar &lt;/li&gt;
&lt;li&gt;Inclinación de entrada deseada&lt;/li&gt; 
&lt;/ul&gt;
Si piensa utilizar un sistema HDD que no figura en la lista (más adelante), también necesitará conocer:
&lt;ul&gt;
&lt;li&gt;Radio de curvatura de la barra de perforación&lt;/li&gt;
&lt;li&gt;Longitud de la barra de perforación&lt;/li&gt;
&lt;/ul&gt;
&lt;/p&gt;

&lt;p&gt;&lt;em&gt;IMPORTANTE: &lt;/em&gt; Vakmar no puede prever los cambios en la trayectoria de la perforación causados por cambios bruscos en las condiciones del terreno, una dirección incorrecta del cabezal de perforación, o datos de las barras de perforación erróneos o ausentes. Los fabricantes de Vakmar no asumen ninguna responsabilidad por planes realizados con datos introducidos incorrectamente. Compruebe siempre los datos introducidos. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select this method when you are most interested in a single &lt;b&gt;Critical-Point&lt;/b&gt; as well as &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points.</source>
        <translation>Elija este método cuando lo que más le importe sea un único &lt;b&gt;punto crítico&lt;/b&gt; además de los puntos de &lt;b&gt;entrada&lt;/b&gt; y de &lt;b&gt;salida&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>In other words, the grade is irrelevant.&lt;br&gt;&lt;br&gt;The wizard will prompt you for information on these three points, and calculate a zero-pitch path through the center point.</source>
        <translation>Es decir, la pendiente no tiene importancia.&lt;br&gt;&lt;br&gt;El asistente le pedirá los datos de estos tres puntos y calculará una trayectoria de inclinación cero a través del punto central.</translation>
    </message>
    <message>
        <source>Select this method when you are most interested in drilling &amp;quot;on grade&amp;quot; between two points below the surface.</source>
        <translation>Elija este método cuando lo que más le importe sea perforar &amp;quot;con pendiente&amp;quot; entre dos puntos bajo la superficie.</translation>
    </message>
    <message>
        <source>In other words, the &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points are not crucial.&lt;br&gt;&lt;br&gt;The wizard will prompt you for information about your two &amp;quot;away&amp;quot; points and grade, and then automatically determine the &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt;.</source>
        <translation>Es decir, los puntos de &lt;b&gt;entrada&lt;/b&gt; y de &lt;b&gt;salida&lt;/b&gt; no son decisivos.&lt;br&gt;&lt;br&gt;El asistente le pedirá los datos de sus dos puntos de &amp;quot;distancia&amp;quot; y de la pendiente, y después determinará automáticamente la &lt;b&gt;entrada&lt;/b&gt; y la &lt;b&gt;salida&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Plan a </source>
        <translation>Planificar: </translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Obstáculo</translation>
    </message>
    <message>
        <source>Critical depth</source>
        <translation>Profundidad crítica</translation>
    </message>
    <message>
        <source>Critical point (level)</source>
        <translation>Punto crítico (horizontal)</translation>
    </message>
    <message>
        <source>Base depth</source>
        <translation>Profundidad base</translation>
    </message>
    <message>
        <source>Near Away</source>
        <translation>Distancia inicial</translation>
    </message>
    <message>
        <source>Far Away</source>
        <translation>Distancia final</translation>
    </message>
    <message>
        <source>on grade</source>
        <translation>con pendiente</translation>
    </message>
</context>
<context>
    <name>PlanProps</name>
    <message>
        <source>Plan Properties</source>
        <translation>Propiedades del plan</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nombre de la capa</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Automatic Punch Out</source>
        <translation>Salida a superficie automática</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>PlanThree</name>
    <message>
        <source>Plan Three</source>
        <translation>Plan, paso 3</translation>
    </message>
    <message>
        <source>HDD System</source>
        <translation>Sistema HDD</translation>
    </message>
    <message>
        <source>Pipe Length (or Measurement Interval)</source>
        <translation>Longitud de barra (o intervalo de medición)</translation>
    </message>
    <message>
        <source>Minimum Pipe Bend Radius</source>
        <translation>Radio de curvatura mínimo de la barra</translation>
    </message>
    <message>
        <source>Entry Pitch</source>
        <translation>Inclinación de entrada</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>&lt;h3&gt; Datos del equipo - (Seleccione abajo un sistema HDD para usar sus valores predeterminados.)&lt;/h3&gt;
&lt;UL&gt;
	&lt;li&gt; Definiciones:
		&lt;ol&gt;
		&lt;li&gt; Longitud de barra (o intervalo de medición) 
			&lt;p&gt; La longitud de la barra de perforación (o el intervalo de medición).&lt;/p&gt;
		&lt;/li&gt;
		&lt;li&gt;Radio de curvatura mínimo de la barra
&lt;p&gt;El límite de curvatura calculado de la sarta de perforación indicada durante la perforación.&lt;/p&gt;
&lt;/li&gt;
	&lt;li&gt; Inclinación de entrada 
	&lt;p&gt; El valor de inclinación inicial cuando el transmisor (sonda) entra en el terreno.&lt;/p&gt;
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
        <translation>Plan, paso 2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Bore Planning Wizard</source>
        <translation>Asistente de planificación de perforaciones</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>  Page  </source>
        <translation>  Página  </translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Número de página</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminado</translation>
    </message>
</context>
<context>
    <name>ReamDoc</name>
    <message>
        <source>Backream</source>
        <translation>Retroescariado</translation>
    </message>
    <message>
        <source>New Backream</source>
        <translation>Nuevo retroescariado</translation>
    </message>
    <message>
        <source>Backream Properties</source>
        <translation>Propiedades del retroescariado</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Save As HTML</source>
        <translation>Guardar como HTML</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminado</translation>
    </message>
</context>
<context>
    <name>RevOne</name>
    <message>
        <source>Rev One</source>
        <translation>Inversión, paso 1</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;p&gt;Welcome to the &lt;b&gt;Vakmar Entry-Reversing Wizard&lt;/b&gt;.  The purpose of this wizard is to assist you in reversing the direction and perspective of your current planning layers.  In other words, reversing will turn your current &lt;b&gt;Exit&lt;/b&gt; point into the new &lt;b&gt;Entry&lt;/b&gt; point (and vice versa) while also reversing the horizontal (&lt;b&gt;Away&lt;/b&gt;) coordinates (based on a new origin point.)&lt;/p&gt;
 &lt;p&gt;Reversing is often an option if you discover that you cannot setup the HDD System at the original entry point.&lt;/p&gt;
 &lt;p&gt;Note: This wizard is designed to work only with Vak files that have a single &amp;quot;Bore Layer&amp;quot;.&lt;/p&gt;
 &lt;p&gt;&lt;em&gt;IMPORTANT: &lt;/em&gt; Vakmar cannot predict changes in bore path caused by sudden changes in soil conditions, improper drill head steering, incorrect drill pipe data, or missing drill pipe data. The makers of Vakmar accept no responsibility for plans made from improperly entered variables. Always verify entered data. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Bienvenido al &lt;b&gt;Asistente de inversión de la entrada de Vakmar&lt;/b&gt;.  Este asistente le ayuda a invertir el sentido y la perspectiva de sus capas de planificación actuales.  Es decir, la inversión convierte el punto de &lt;b&gt;salida&lt;/b&gt; actual en el nuevo punto de &lt;b&gt;entrada&lt;/b&gt; (y viceversa) e invierte también las coordenadas horizontales (&lt;b&gt;Distancia&lt;/b&gt;) (a partir de un nuevo punto de origen).&lt;/p&gt;
 &lt;p&gt;La inversión suele ser una alternativa cuando se descubre que no es posible instalar el sistema HDD en el punto de entrada original.&lt;/p&gt;
 &lt;p&gt;Nota: Este asistente está pensado solo para archivos Vak que tengan una única &amp;quot;capa de perforación&amp;quot;.&lt;/p&gt;
 &lt;p&gt;&lt;em&gt;IMPORTANTE: &lt;/em&gt; Vakmar no puede prever los cambios en la trayectoria de la perforación causados por cambios bruscos en las condiciones del terreno, una dirección incorrecta del cabezal de perforación, o datos de las barras de perforación erróneos o ausentes. Los fabricantes de Vakmar no asumen ninguna responsabilidad por planes realizados con datos introducidos incorrectamente. Compruebe siempre los datos introducidos. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Reversing all layers will swap the proposed &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points and reset the map origin.</source>
        <translation>Al invertir todas las capas se intercambiarán los puntos de &lt;b&gt;entrada&lt;/b&gt; y &lt;b&gt;salida&lt;/b&gt; propuestos y se restablecerá el origen del mapa.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Entry A</source>
        <translation>Entrada A</translation>
    </message>
    <message>
        <source>Exit B</source>
        <translation>Salida B</translation>
    </message>
    <message>
        <source>reversed: exit B is the new entry</source>
        <translation>invertido: la salida B es la nueva entrada</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Entry B</source>
        <translation>Entrada B</translation>
    </message>
    <message>
        <source>Exit A</source>
        <translation>Salida A</translation>
    </message>
</context>
<context>
    <name>RevThree</name>
    <message>
        <source>Rev Three</source>
        <translation>Inversión, paso 3</translation>
    </message>
    <message>
        <source> Before reversing </source>
        <translation> Antes de invertir </translation>
    </message>
    <message>
        <source>Save original as:</source>
        <translation>Guardar el original como:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;h3&gt; Important Notes:&lt;/h3&gt;&lt;br&gt;&lt;p&gt;&lt;ol&gt;&lt;li&gt;Reversing does not always create an exact &amp;quot;mirror image&amp;quot; of the original planned bore path. As a result, if you reverse a plan that has already been reversed once, the resulting bore path may NOT be identical to the original. Therefore, it is recommended that you save the original plan (as a separate file) before reversing it.&lt;/li&gt;&lt;br&gt;&lt;li&gt;If you have added an &amp;quot;Image Feature&amp;quot; layer, and added a clipart &amp;quot;Image Item&amp;quot; representing your &lt;b&gt;HDD System&lt;/b&gt; (at or near the entry point), then after the reversal process, the image will reside at or near the exit point.  You must manually move the image to the new entry point.&lt;/li&gt;&lt;/ol&gt;&lt;/p&gt;
</source>
        <translation>&lt;h3&gt; Notas importantes:&lt;/h3&gt;&lt;br&gt;&lt;p&gt;&lt;ol&gt;&lt;li&gt;La inversión no siempre produce una &amp;quot;imagen especular&amp;quot; exacta de la trayectoria de perforación planificada original. Por ello, si invierte un plan que ya se había invertido una vez, la trayectoria resultante puede NO ser idéntica a la original. Se recomienda, por tanto, guardar el plan original (como archivo aparte) antes de invertirlo.&lt;/li&gt;&lt;br&gt;&lt;li&gt;Si ha añadido una capa de &amp;quot;Elemento de imagen&amp;quot; con una imagen prediseñada (&amp;quot;elemento de imagen&amp;quot;) que representa su &lt;b&gt;sistema HDD&lt;/b&gt; (en el punto de entrada o cerca de él), tras la inversión la imagen quedará en el punto de salida o cerca de él.  Tendrá que mover la imagen a mano al nuevo punto de entrada.&lt;/li&gt;&lt;/ol&gt;&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>RevTwo</name>
    <message>
        <source>Rev Two</source>
        <translation>Inversión, paso 2</translation>
    </message>
    <message>
        <source>Original Entry Pitch</source>
        <translation>Inclinación de entrada original</translation>
    </message>
    <message>
        <source>Original Exit Pitch</source>
        <translation>Inclinación de salida original</translation>
    </message>
    <message>
        <source>New Entry Pitch</source>
        <translation>Nueva inclinación de entrada</translation>
    </message>
    <message>
        <source>New Exit Pitch</source>
        <translation>Nueva inclinación de salida</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Entry Point Adjustment&lt;/h3&gt;&lt;br&gt;&lt;p&gt;By default, your original &lt;b&gt;Exit Pitch&lt;/b&gt; will be reversed into the new &lt;b&gt;Entry Pitch&lt;/b&gt;.  However, in some cases, this pitch may not be realistic as an Entry Pitch.&lt;/p&gt;
&lt;br&gt;&lt;p&gt;Adjust the &lt;b&gt;Entry Pitch&lt;/b&gt; as needed to accomodate your HDD System and topography.&lt;/p&gt;&lt;br&gt;&lt;p&gt;NOTE: Adjusting the Entry Pitch may affect the location of the new Entry point.  If necessary, the wizard will automatically make that adjustment.  After the wizard has completed the reversal, you may readjust the Entry and Exit points as desired.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ajuste del punto de entrada&lt;/h3&gt;&lt;br&gt;&lt;p&gt;De forma predeterminada, su &lt;b&gt;inclinación de salida&lt;/b&gt; original se invierte y pasa a ser la nueva &lt;b&gt;inclinación de entrada&lt;/b&gt;.  Sin embargo, en algunos casos esta inclinación puede no ser realista como inclinación de entrada.&lt;/p&gt;
&lt;br&gt;&lt;p&gt;Ajuste la &lt;b&gt;inclinación de entrada&lt;/b&gt; según sea necesario para adaptarla a su sistema HDD y a la topografía.&lt;/p&gt;&lt;br&gt;&lt;p&gt;NOTA: Ajustar la inclinación de entrada puede cambiar la ubicación del nuevo punto de entrada.  Si es necesario, el asistente hará ese ajuste automáticamente.  Cuando el asistente haya terminado la inversión, podrá reajustar los puntos de entrada y salida como desee.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>(automatic)</source>
        <translation>(automático)</translation>
    </message>
</context>
<context>
    <name>Reverser</name>
    <message>
        <source>Entry Reversing Wizard</source>
        <translation>Asistente de inversión de la entrada</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Select a Language here!</source>
        <translation>¡Seleccione aquí un idioma!</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Length Units</source>
        <translation>Unidades de longitud</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>US Foot</source>
        <translation>Pie EE. UU.</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Fecha / Hora</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Valor fuera de rango: %1 &lt; %2 &lt; %3</translation>
    </message>
</context>
<context>
    <name>TLessDataView</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TextDoc</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Cota</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Leyenda</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Cota</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Elegir fuente</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TextLayerItem</name>
    <message>
        <source>Text Feature</source>
        <translation>Elemento de texto</translation>
    </message>
</context>
<context>
    <name>TextProps</name>
    <message>
        <source>Text Properties</source>
        <translation>Propiedades del texto</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nombre de la capa</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nueva nota</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>Toolbox</name>
    <message>
        <source>Toolbox</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
</context>
<context>
    <name>TopoDoc</name>
    <message>
        <source>Topography</source>
        <translation>Topografía</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Cota</translation>
    </message>
</context>
<context>
    <name>TopoEdit</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Cota</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TopoProps</name>
    <message>
        <source>Survey Properties</source>
        <translation>Propiedades del levantamiento</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Nombre de la capa</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Reference Heading/Bearing (degrees)</source>
        <translation>Rumbo de referencia (grados)</translation>
    </message>
</context>
<context>
    <name>UnitsSettings</name>
    <message>
        <source>Length Units</source>
        <translation>Unidades de longitud</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>US Feet</source>
        <translation>Pies EE. UU.</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>UserManual</name>
    <message>
        <source>The user&apos;s manual could not be found. It should be this file:
%1</source>
        <translation>No se encontró el manual del usuario. Debería ser este archivo:
%1</translation>
    </message>
    <message>
        <source>The user&apos;s manual could not be opened: no program to show it was found on this system.

Open this file in a web browser:
%1</source>
        <translation>No se pudo abrir el manual del usuario: no se encontró en este sistema ningún programa para mostrarlo.

Abra este archivo en un navegador web:
%1</translation>
    </message>
</context>
<context>
    <name>Vak</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
    <message>
        <source>Opening the job</source>
        <translation>Apertura de la obra</translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Planificar</translation>
    </message>
    <message>
        <source>User&apos;s Manual</source>
        <translation>Manual del usuario</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>No se pudo guardar %1:
%2</translation>
    </message>
    <message>
        <source>%1 could not be completed:
%2</source>
        <translation>No se pudo completar %1:
%2</translation>
    </message>
</context>
<context>
    <name>VakApplication</name>
    <message>
        <source>The command could not be completed:
%1</source>
        <translation>No se pudo completar la orden:
%1</translation>
    </message>
</context>
<context>
    <name>VakBoreProps</name>
    <message>
        <source>Away</source>
        <comment>attributes</comment>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Lateral</source>
        <comment>attributes</comment>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Elevation</source>
        <comment>attributes</comment>
        <translation>Cota</translation>
    </message>
    <message>
        <source>Depth</source>
        <comment>attributes</comment>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Inclinación</translation>
    </message>
    <message>
        <source>Deflection</source>
        <comment>attributes</comment>
        <translation>Deflexión</translation>
    </message>
    <message>
        <source>Roll</source>
        <comment>attributes</comment>
        <translation>Giro</translation>
    </message>
    <message>
        <source>BendRadius</source>
        <comment>attributes</comment>
        <translation>Radio de curvatura</translation>
    </message>
    <message>
        <source>Battery</source>
        <comment>attributes</comment>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>attributes</comment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>attributes</comment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>attributes</comment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>attributes</comment>
        <translation>Longitud</translation>
    </message>
</context>
<context>
    <name>VakChooser</name>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation>Archivo de Vakmar (*.vak)</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Advertencia de Vakmar</translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?
</source>
        <translation>%1
ya existe... ¿Sobrescribir?
</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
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
y
%2
ya existen... ¿Sobrescribir ambos?
</translation>
    </message>
</context>
<context>
    <name>VakControlPanel</name>
    <message>
        <source>Horizontal directional drilling</source>
        <translation>Perforación horizontal dirigida</translation>
    </message>
    <message>
        <source>Plan • Track • Report</source>
        <translation>Planificar • Seguir • Informar</translation>
    </message>
</context>
<context>
    <name>VakDownload</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Could not open communications device!</source>
        <translation>¡No se pudo abrir el dispositivo de comunicaciones!</translation>
    </message>
</context>
<context>
    <name>VakImportProps</name>
    <message>
        <source>file.orv</source>
        <translation>archivo.orv</translation>
    </message>
    <message>
        <source>file.trk</source>
        <translation>archivo.trk</translation>
    </message>
</context>
<context>
    <name>VakLayerItem</name>
    <message>
        <source>Add Item</source>
        <translation>Añadir elemento</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
</context>
<context>
    <name>VakMapFrame</name>
    <message>
        <source>Side View</source>
        <translation>Vista de perfil</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vista en planta</translation>
    </message>
</context>
<context>
    <name>VakNewLayer</name>
    <message>
        <source>Pilot Bore</source>
        <translation>Perforación piloto</translation>
    </message>
    <message>
        <source>Backream (As-Installed)</source>
        <translation>Retroescariado (conforme a obra)</translation>
    </message>
    <message>
        <source>Text Feature</source>
        <translation>Elemento de texto</translation>
    </message>
    <message>
        <source>Line Feature</source>
        <translation>Elemento lineal</translation>
    </message>
    <message>
        <source>Image Feature</source>
        <translation>Elemento de imagen</translation>
    </message>
    <message>
        <source>Communications Obst.</source>
        <translation>Obst. de comunicaciones</translation>
    </message>
    <message>
        <source>Electric Obst.</source>
        <translation>Obst. eléctrico</translation>
    </message>
    <message>
        <source>Gas Obst.</source>
        <translation>Obst. de gas</translation>
    </message>
    <message>
        <source>Sewer Obst.</source>
        <translation>Obst. de saneamiento</translation>
    </message>
    <message>
        <source>Water Obst.</source>
        <translation>Obst. de agua</translation>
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
        <translation>&lt;h3&gt; Parámetros de la perforación con pendiente &lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt; Radio de curvatura del producto 
&lt;p&gt;
	El límite de curvatura calculado del producto instalado durante la perforación.
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Distancia inicial 
&lt;p&gt; 
	El punto bajo la superficie donde empieza la pendiente. (&quot;inicio del tramo en pendiente&quot;, o primer punto del plan indicado) 
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Longitud del plan 
&lt;p&gt;
	La distancia a lo largo de la línea de referencia desde el primer punto del plan indicado (distancia inicial) hasta el último punto decisivo del plan (distancia final).
&lt;/p&gt;&lt;/li&gt;
&lt;li&gt; Profundidad base 
&lt;p&gt;
       La distancia vertical deseada desde la superficie hasta el transmisor en el punto de la distancia inicial. &lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Pendiente del plan 
&lt;p&gt; 
	La inclinación deseada, expresada en porcentaje, entre los puntos de distancia inicial y distancia final.
&lt;/p&gt;&lt;/li&gt; 
&lt;/ul&gt;
&lt;p&gt;Nota: Los puntos de entrada y salida se calcularán automáticamente a partir de un radio de curvatura seguro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product Bend Radius</source>
        <translation>Radio de curvatura del producto</translation>
    </message>
    <message>
        <source>Near Away</source>
        <translation>Distancia inicial</translation>
    </message>
    <message>
        <source>Plan Length</source>
        <translation>Longitud del plan</translation>
    </message>
    <message>
        <source>Base Depth</source>
        <translation>Profundidad base</translation>
    </message>
    <message>
        <source>Plan Grade</source>
        <translation>Pendiente del plan</translation>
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
        <translation>&lt;h3&gt; Parámetros de la perforación por punto crítico &lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt; Radio de curvatura del producto 
&lt;p&gt;
	El límite de curvatura calculado del producto instalado durante la perforación.
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Distancia de entrada 
&lt;p&gt; 
	El punto de entrada (distancia) en la cuadrícula de planificación donde la sarta de perforación debe penetrar en la superficie. 
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Longitud del plan 
&lt;p&gt;
	La distancia a lo largo de la línea de referencia desde el punto de entrada hasta el punto de salida. 
&lt;/p&gt;&lt;/li&gt;
&lt;li&gt; Profundidad crítica 
&lt;p&gt;
       La distancia vertical deseada desde la cota más baja del terreno o el obstáculo más profundo hasta el transmisor (sarta de perforación). &lt;/p&gt;
&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Nota: La ubicación del punto crítico se determina automáticamente a partir de la cota más baja del terreno o del obstáculo más profundo entre los puntos de entrada y salida. Para que un elemento no se tenga en cuenta como posible punto crítico, haga su capa invisible temporalmente (elija &amp;quot;Editar capa&amp;quot; y desmarque la propiedad &amp;quot;Visible&amp;quot;).  Si necesita varios puntos críticos, puede añadir a mano puntos de &amp;quot;Plan&amp;quot; a la capa del plan después de que el asistente haya determinado la trayectoria de perforación propuesta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Entry Away</source>
        <translation>Distancia de entrada</translation>
    </message>
    <message>
        <source>Critical Depth</source>
        <translation>Profundidad crítica</translation>
    </message>
</context>
<context>
    <name>VakPointExport</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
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
        <translation>Advertencia de Vakmar</translation>
    </message>
    <message>
        <source>The settings could not be saved in &quot;%1&quot;.</source>
        <translation>No se pudo guardar la configuración en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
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
        <translation>A4 (210x297 mm, 8,26x11,7 pulgadas)</translation>
    </message>
    <message>
        <source>B5 (182x257 mm, 7.17x10.13 inches)</source>
        <translation>B5 (182x257 mm, 7,17x10,13 pulgadas)</translation>
    </message>
    <message>
        <source>Letter (8.5x11 inches, 216x279 mm)</source>
        <translation>Carta (8,5x11 pulgadas, 216x279 mm)</translation>
    </message>
    <message>
        <source>Legal (8.5x14 inches, 216x356 mm)</source>
        <translation>Legal (8,5x14 pulgadas, 216x356 mm)</translation>
    </message>
    <message>
        <source>Executive (7.5x10 inches, 191x254 mm)</source>
        <translation>Ejecutivo (7,5x10 pulgadas, 191x254 mm)</translation>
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
        <translation>Comm10E (105 x 241 mm, sobre n.º 10 de EE. UU.)</translation>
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
        <translation>Tabloide (279 x 432 mm)</translation>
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
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>HTML Files (*.htm *.html)</source>
        <translation>Archivos HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>The picture of the view could not be written, so the page was not published.</source>
        <translation>No se pudo escribir la imagen de la vista, por lo que la página no se ha publicado.</translation>
    </message>
    <message>
        <source>%1 is a folder, so the page was not published.</source>
        <translation>%1 es una carpeta, por lo que la página no se ha publicado.</translation>
    </message>
    <message>
        <source>Could not write %1:
%2
The page was not published.</source>
        <translation>No se pudo escribir %1:
%2
La página no se ha publicado.</translation>
    </message>
</context>
<context>
    <name>VakReportView</name>
    <message>
        <source>Could not write the report to %1:
%2</source>
        <translation>No se pudo escribir el informe en %1:
%2</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
</context>
<context>
    <name>VakRevOne</name>
    <message>
        <source>All layers are reversible</source>
        <translation>Todas las capas son invertibles</translation>
    </message>
    <message>
        <source>One or more layers are NOT reversible</source>
        <translation>Una o varias capas NO son invertibles</translation>
    </message>
</context>
<context>
    <name>VakRevThree</name>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation>Archivo de Vakmar (*.vak)</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Advertencia de Vakmar</translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?
</source>
        <translation>%1
ya existe... ¿Sobrescribir?
</translation>
    </message>
</context>
<context>
    <name>VakRevTwo</name>
    <message>
        <source>&lt;h3&gt;Entry Point Adjustment&lt;/h3&gt;&lt;br&gt;&lt;p&gt;By default, your original &lt;b&gt;Exit Pitch&lt;/b&gt; will be reversed into the new &lt;b&gt;Entry Pitch&lt;/b&gt; (and vice versa).  If your original Exit Pitch is not realistic as the new Entry Pitch, please &apos;Cancel&apos; and make adjustments before attempting to use this wizard.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Ajuste del punto de entrada&lt;/h3&gt;&lt;br&gt;&lt;p&gt;De forma predeterminada, su &lt;b&gt;inclinación de salida&lt;/b&gt; original se invierte y pasa a ser la nueva &lt;b&gt;inclinación de entrada&lt;/b&gt; (y viceversa).  Si la inclinación de salida original no es realista como nueva inclinación de entrada, pulse &apos;Cancelar&apos; y haga los ajustes antes de volver a usar este asistente.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;p&gt;Note: Since the original Entry Point is &amp;quot;automatic&amp;quot;, the new Exit Point will be &amp;quot;automatic&amp;quot; as well.&lt;/p&gt;
</source>
        <translation>&lt;br&gt;&lt;p&gt;Nota: Como el punto de entrada original es &amp;quot;automático&amp;quot;, el nuevo punto de salida también será &amp;quot;automático&amp;quot;.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>VakSettings</name>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
</context>
<context>
    <name>VakTLessData</name>
    <message>
        <source>Pipe Properties</source>
        <translation>Propiedades de la barra</translation>
    </message>
    <message>
        <source>Pipe length = </source>
        <translation>Longitud de barra = </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Inclinación</translation>
    </message>
    <message>
        <source>Deflection</source>
        <translation>Deflexión</translation>
    </message>
</context>
<context>
    <name>VakToolbox</name>
    <message>
        <source>Do you wish to remove all data points?</source>
        <translation>¿Desea quitar todos los puntos de datos?</translation>
    </message>
    <message>
        <source>Do you wish to remove this layer and delete it&apos;s data?</source>
        <translation>¿Desea quitar esta capa y borrar sus datos?</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Do you wish to remove this item and delete it&apos;s data?</source>
        <translation>¿Desea quitar este elemento y borrar sus datos?</translation>
    </message>
    <message>
        <source>Bore Planning Wizard</source>
        <translation>Asistente de planificación de perforaciones</translation>
    </message>
    <message>
        <source>The bore plan could not be built.</source>
        <translation>No se pudo crear el plan de perforación.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Reversing Error</source>
        <translation>Error de inversión</translation>
    </message>
    <message>
        <source>The original could not be saved as &quot;%1&quot;.
The job has not been reversed.</source>
        <translation>No se pudo guardar el original como &quot;%1&quot;.
La obra no se ha invertido.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while reversing a layer.</source>
        <translation>Se ha producido un error inesperado al invertir una capa.</translation>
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
        <translation>Error de suma de comprobación</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
</context>
<context>
    <name>dlgPrint</name>
    <message>
        <source>Click pages to print:</source>
        <translation>Marque las páginas que desea imprimir:</translation>
    </message>
    <message>
        <source>Map (at zoom level)</source>
        <translation>Mapa (al nivel de zoom)</translation>
    </message>
    <message>
        <source>Screen (visible map)</source>
        <translation>Pantalla (mapa visible)</translation>
    </message>
    <message>
        <source>Report (selected layer)</source>
        <translation>Informe (capa seleccionada)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Preview Screen</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Zoom Level</source>
        <translation>Nivel de zoom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Obra 1</translation>
    </message>
    <message>
        <source>Job 2</source>
        <translation>Obra 2</translation>
    </message>
    <message>
        <source>Job 3</source>
        <translation>Obra 3</translation>
    </message>
    <message>
        <source>Job 4</source>
        <translation>Obra 4</translation>
    </message>
    <message>
        <source>Job 5</source>
        <translation>Obra 5</translation>
    </message>
    <message>
        <source>Job 6</source>
        <translation>Obra 6</translation>
    </message>
    <message>
        <source>Job 7</source>
        <translation>Obra 7</translation>
    </message>
    <message>
        <source>Job 8</source>
        <translation>Obra 8</translation>
    </message>
    <message>
        <source>Job 9</source>
        <translation>Obra 9</translation>
    </message>
    <message>
        <source>Job 10</source>
        <translation>Obra 10</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>To change a Job&apos;s name, click on the corresponding Job button, type in a new job name and press Enter.</source>
        <translation>Para cambiar el nombre de una obra, haga clic en el botón de esa obra, escriba un nombre nuevo y pulse Intro.</translation>
    </message>
    <message>
        <source>Click Done to save the downloaded jobs onto your computer.</source>
        <translation>Haga clic en Terminado para guardar las obras descargadas en su ordenador.</translation>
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
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Plug Orv/Quen Display cable into the download connection port located on or near the Velmo unit&apos;s operator station.</source>
        <translation>Conecte el cable de la pantalla Orv/Quen al puerto de descarga situado en el puesto del operador del equipo Velmo o cerca de él.</translation>
    </message>
    <message>
        <source>Plug Orv/Quen Display cable into serial or USB port of your computer.</source>
        <translation>Conecte el cable de la pantalla Orv/Quen al puerto serie o USB de su ordenador.</translation>
    </message>
    <message>
        <source>Click Continue.</source>
        <translation>Haga clic en Continuar.</translation>
    </message>
    <message>
        <source>No driver needs to be installed: the computer shows the cable as a serial device.</source>
        <translation>No hace falta instalar ningún controlador: el ordenador muestra el cable como un dispositivo serie.</translation>
    </message>
    <message>
        <source>For a USB cable or adapter</source>
        <translation>Para un cable o adaptador USB</translation>
    </message>
    <message>
        <source>For a serial port, one of</source>
        <translation>Para un puerto serie, uno de</translation>
    </message>
    <message>
        <source>The next page tells how to choose it.</source>
        <translation>La página siguiente explica cómo elegirlo.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>If necessary, press On/Off button to start Orv Display.</source>
        <translation>Si es necesario, pulse el botón On/Off para encender la pantalla Orv.</translation>
    </message>
    <message>
        <source>Press and hold Recall button on Orv Display.</source>
        <translation>Mantenga pulsado el botón Recall de la pantalla Orv.</translation>
    </message>
    <message>
        <source>Press and release Store button on Orv Display to start downloading jobs.</source>
        <translation>Pulse y suelte el botón Store de la pantalla Orv para empezar a descargar las obras.</translation>
    </message>
    <message>
        <source>After jobs have been downloaded, </source>
        <translation>Cuando se hayan descargado las obras, </translation>
    </message>
    <message>
        <source>PC Good</source>
        <translation>PC Good</translation>
    </message>
    <message>
        <source> will appear on the Orv Display.</source>
        <translation> aparecerá en la pantalla Orv.</translation>
    </message>
    <message>
        <source>If an error appears on the Orv Display, or download status bar stops short of 100%, press Cancel, check all connections, and try to download again.</source>
        <translation>Si aparece un error en la pantalla Orv o la barra de progreso de la descarga se detiene antes del 100%, pulse Cancelar, compruebe todas las conexiones e intente descargar de nuevo.</translation>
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
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select a communications port from the list below. Click on the up and down arrows to scroll through available communication ports.</source>
        <translation>Seleccione un puerto de comunicaciones en la lista de abajo. Haga clic en las flechas arriba y abajo para recorrer los puertos de comunicaciones disponibles.</translation>
    </message>
    <message>
        <source>Click Continue.</source>
        <translation>Haga clic en Continuar.</translation>
    </message>
    <message>
        <source>Set on this computer:</source>
        <translation>Configurado en este ordenador:</translation>
    </message>
    <message>
        <source>Each port is a serial device of this computer:</source>
        <translation>Cada puerto es un dispositivo serie de este ordenador:</translation>
    </message>
    <message>
        <source>A USB serial adapter shows up as a device of its own:</source>
        <translation>Un adaptador USB a serie aparece como un dispositivo propio:</translation>
    </message>
    <message>
        <source>The first adapter</source>
        <translation>El primer adaptador</translation>
    </message>
    <message>
        <source>A second adapter</source>
        <translation>Un segundo adaptador</translation>
    </message>
    <message>
        <source>To use it, set the environment variable %1 (%2 for Com 1, and so on) to its device before starting the program, for example:</source>
        <translation>Para usarlo, asigne su dispositivo a la variable de entorno %1 (%2 para Com 1, y así sucesivamente) antes de iniciar el programa, por ejemplo:</translation>
    </message>
    <message>
        <source>Then choose Com 1.</source>
        <translation>Luego elija Com 1.</translation>
    </message>
    <message>
        <source>To see which serial devices the computer has, type in a terminal:</source>
        <translation>Para ver qué dispositivos serie tiene el ordenador, escriba en un terminal:</translation>
    </message>
    <message>
        <source>An adapter&apos;s device appears when it is plugged in.</source>
        <translation>El dispositivo de un adaptador aparece cuando se conecta.</translation>
    </message>
    <message>
        <source>Only members of the %1 group may open a serial port. To join it, type in a terminal:</source>
        <translation>Solo los miembros del grupo %1 pueden abrir un puerto serie. Para unirse a él, escriba en un terminal:</translation>
    </message>
    <message>
        <source>Then log out and in again.</source>
        <translation>Luego cierre la sesión y vuelva a iniciarla.</translation>
    </message>
</context>
</TS>
