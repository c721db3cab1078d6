<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>About</name>
    <message>
        <source>About Vakmar</source>
        <translation>О программе Vakmar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>no file name</source>
        <translation>не задано имя файла</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 — это папка</translation>
    </message>
    <message>
        <source>the content could not be made</source>
        <translation>не удалось сформировать содержимое</translation>
    </message>
    <message>
        <source>The earlier %1 could not be put back (it is in %2): %3</source>
        <translation>Не удалось вернуть прежний файл %1 (он находится в %2): %3</translation>
    </message>
    <message>
        <source>The earlier %1 was not put back: another program has replaced it since.</source>
        <translation>Прежний файл %1 не возвращён: другая программа тем временем заменила его.</translation>
    </message>
</context>
<context>
    <name>BoreDoc</name>
    <message>
        <source>Bore</source>
        <translation>Скважина</translation>
    </message>
    <message>
        <source>New Bore</source>
        <translation>Новая скважина</translation>
    </message>
</context>
<context>
    <name>BoreEdit</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Walkover Locate</source>
        <translation>Локация приёмником</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation>Курс</translation>
    </message>
    <message>
        <source>Pipe Length</source>
        <translation>Длина штанги</translation>
    </message>
    <message>
        <source>Manual Locate</source>
        <translation>Ручная локация</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>BoreProps</name>
    <message>
        <source>Bore Properties</source>
        <translation>Свойства скважины</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Имя слоя</translation>
    </message>
    <message>
        <source>New Bore</source>
        <translation>Новая скважина</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Видимый</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключён</translation>
    </message>
    <message>
        <source>Serial Port# </source>
        <translation>Последовательный порт № </translation>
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
        <translation>Установка ГНБ</translation>
    </message>
    <message>
        <source>Pipe Length</source>
        <translation>Длина штанги</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Диаметр</translation>
    </message>
    <message>
        <source>Minimum Bend Radius</source>
        <translation>Минимальный радиус изгиба</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Атрибуты</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source>Choose Job</source>
        <translation>Выбор проекта</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Новый файл</translation>
    </message>
    <message>
        <source>Existing File</source>
        <translation>Существующий файл</translation>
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
        <translation>&lt;h3&gt; Создание нового проекта&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Нажмите кнопку «Новый файл». &lt;/li&gt;
&lt;li&gt;В поле «Имя файла» введите имя файла. &lt;/li&gt;
&lt;li&gt;Нажмите ОК.&lt;/li&gt;
&lt;li&gt;В поле «Имя проекта» введите название проекта или объекта.&lt;/li&gt;
&lt;li&gt;Нажмите ОК.&lt;/li&gt; 
&lt;/ol&gt;
&lt;hr&gt;
&lt;h3&gt; Открытие существующего проекта&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Нажмите кнопку «Существующий файл».&lt;/li&gt;
&lt;li&gt;В окне открытия выберите файл.&lt;/li&gt;
&lt;li&gt;Нажмите ОК.&lt;/li&gt;
&lt;/ol&gt;</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>План</translation>
    </message>
    <message>
        <source>User&apos;s Manual</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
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
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Отметка</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>DisplayRecordCodec</name>
    <message>
        <source>Checksum failed</source>
        <translation>Ошибка контрольной суммы</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>DynamicLibrary</name>
    <message>
        <source>not an absolute library path: %1</source>
        <translation>путь к библиотеке не является абсолютным: %1</translation>
    </message>
    <message>
        <source>cannot load %1</source>
        <translation>не удаётся загрузить %1</translation>
    </message>
</context>
<context>
    <name>FeatLayerItem</name>
    <message>
        <source>Line Feature</source>
        <translation>Линейный объект</translation>
    </message>
</context>
<context>
    <name>FeatProps</name>
    <message>
        <source>Feature Properties</source>
        <translation>Свойства объекта</translation>
    </message>
    <message>
        <source>Layer Properties</source>
        <translation>Свойства слоя</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Имя слоя</translation>
    </message>
    <message>
        <source>New Feature</source>
        <translation>Новый объект</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Видимый</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>GUI</name>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Print file</source>
        <translation>Печать файла</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Рисовать</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Ruler</source>
        <extracomment>Measuring tool</extracomment>
        <translation>Линейка</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Добавить слой</translation>
    </message>
    <message>
        <source>Delete Layer</source>
        <translation>Удалить слой</translation>
    </message>
    <message>
        <source>View Report</source>
        <translation>Просмотр отчёта</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>Импорт данных</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Экспорт данных</translation>
    </message>
    <message>
        <source>Wizards</source>
        <translation>Мастера</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Zoom Level</source>
        <translation>Уровень масштаба</translation>
    </message>
    <message>
        <source>+/- 10</source>
        <translation>+/- 10</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>CTRL+Key_N</source>
        <translation>CTRL+Key_N</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>CTRL+Key_O</source>
        <translation>CTRL+Key_O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>CTRL+Key_S</source>
        <translation>CTRL+Key_S</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Сохранить &amp;как</translation>
    </message>
    <message>
        <source>ALT+Key_S</source>
        <translation>ALT+Key_S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Экспорт</translation>
    </message>
    <message>
        <source>CTRL+Key_E</source>
        <translation>CTRL+Key_E</translation>
    </message>
    <message>
        <source>Pa&amp;ge Setup</source>
        <translation>Пара&amp;метры страницы</translation>
    </message>
    <message>
        <source>CTRL+Key_G</source>
        <translation>CTRL+Key_G</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>CTRL+Key_P</source>
        <translation>CTRL+Key_P</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>CTRL+Key_X</source>
        <translation>CTRL+Key_X</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>CTRL+Key_Z</source>
        <translation>CTRL+Key_Z</translation>
    </message>
    <message>
        <source>&amp;Add Item</source>
        <translation>&amp;Добавить элемент</translation>
    </message>
    <message>
        <source>Key_Insert</source>
        <translation>Key_Insert</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>&amp;Удалить элемент</translation>
    </message>
    <message>
        <source>Key_Delete</source>
        <translation>Key_Delete</translation>
    </message>
    <message>
        <source>&amp;Edit Item</source>
        <translation>&amp;Изменить элемент</translation>
    </message>
    <message>
        <source>Key_F3</source>
        <translation>Key_F3</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>&amp;Следующий элемент</translation>
    </message>
    <message>
        <source>Key_Right</source>
        <translation>Key_Right</translation>
    </message>
    <message>
        <source>&amp;Previous Item</source>
        <translation>П&amp;редыдущий элемент</translation>
    </message>
    <message>
        <source>Key_Left</source>
        <translation>Key_Left</translation>
    </message>
    <message>
        <source>&amp;Job Properties</source>
        <translation>Свойства &amp;проекта</translation>
    </message>
    <message>
        <source>Key_F2</source>
        <translation>Key_F2</translation>
    </message>
    <message>
        <source>&amp;Grid Properties</source>
        <translation>Свойства се&amp;тки</translation>
    </message>
    <message>
        <source>CTRL+Key_F2</source>
        <translation>CTRL+Key_F2</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Единицы измерения</translation>
    </message>
    <message>
        <source>CTRL+Key_U</source>
        <translation>CTRL+Key_U</translation>
    </message>
    <message>
        <source>&amp;Layer</source>
        <translation>С&amp;лой</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>&amp;Добавить слой</translation>
    </message>
    <message>
        <source>CTRL+Key_Insert</source>
        <translation>CTRL+Key_Insert</translation>
    </message>
    <message>
        <source>&amp;Delete Layer</source>
        <translation>&amp;Удалить слой</translation>
    </message>
    <message>
        <source>CTRL+Key_Delete</source>
        <translation>CTRL+Key_Delete</translation>
    </message>
    <message>
        <source>&amp;Edit Layer</source>
        <translation>&amp;Изменить слой</translation>
    </message>
    <message>
        <source>CTRL+Key_F3</source>
        <translation>CTRL+Key_F3</translation>
    </message>
    <message>
        <source>&amp;View Layer</source>
        <translation>&amp;Просмотр слоя</translation>
    </message>
    <message>
        <source>CTRL+Key_Space</source>
        <translation>CTRL+Key_Space</translation>
    </message>
    <message>
        <source>&amp;Next Layer</source>
        <translation>&amp;Следующий слой</translation>
    </message>
    <message>
        <source>Key_Down</source>
        <translation>Key_Down</translation>
    </message>
    <message>
        <source>&amp;Previous Layer</source>
        <translation>П&amp;редыдущий слой</translation>
    </message>
    <message>
        <source>Key_Up</source>
        <translation>Key_Up</translation>
    </message>
    <message>
        <source>&amp;Import Layer</source>
        <translation>И&amp;мпорт слоя</translation>
    </message>
    <message>
        <source>Key_F4</source>
        <translation>Key_F4</translation>
    </message>
    <message>
        <source>E&amp;xport Layer</source>
        <translation>&amp;Экспорт слоя</translation>
    </message>
    <message>
        <source>CTRL+Key_F4</source>
        <translation>CTRL+Key_F4</translation>
    </message>
    <message>
        <source>&amp;Wizards</source>
        <translation>&amp;Мастера</translation>
    </message>
    <message>
        <source>&amp;Bore Planning</source>
        <translation>&amp;Планирование скважины</translation>
    </message>
    <message>
        <source>CTRL+Key_B</source>
        <translation>CTRL+Key_B</translation>
    </message>
    <message>
        <source>Entry &amp;Reversing</source>
        <translation>&amp;Смена направления бурения</translation>
    </message>
    <message>
        <source>CTRL+Key_R</source>
        <translation>CTRL+Key_R</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Key_F5</source>
        <translation>Key_F5</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>Key_F6</source>
        <translation>Key_F6</translation>
    </message>
    <message>
        <source>Zoom &amp;Layer</source>
        <translation>Масштаб по &amp;слою</translation>
    </message>
    <message>
        <source>Key_F7</source>
        <translation>Key_F7</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>По &amp;ширине</translation>
    </message>
    <message>
        <source>ALT+F7</source>
        <translation>ALT+F7</translation>
    </message>
    <message>
        <source>&amp;Go To...</source>
        <translation>П&amp;ерейти...</translation>
    </message>
    <message>
        <source>Key_F8</source>
        <translation>Key_F8</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>Се&amp;тка</translation>
    </message>
    <message>
        <source>Key_F9</source>
        <translation>Key_F9</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;User&apos;s Manual</source>
        <translation>&amp;Руководство пользователя</translation>
    </message>
    <message>
        <source>Key_F1</source>
        <translation>Key_F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>CTRL+Key_F1</source>
        <translation>CTRL+Key_F1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>Ошибка при выполнении «%1»: %2</translation>
    </message>
    <message>
        <source>The command could not be completed:
%1</source>
        <translation>Не удалось выполнить команду:
%1</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Загрузка:</translation>
    </message>
    <message>
        <source>Could not load %1</source>
        <translation>Не удалось загрузить %1</translation>
    </message>
    <message>
        <source>Saving:</source>
        <translation>Сохранение:</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>Не удалось сохранить %1:
%2</translation>
    </message>
    <message>
        <source>Could not save %1:
%2

The job stays open; it is saved again at the next change and every 42 seconds.</source>
        <translation>Не удалось сохранить %1:
%2

Проект остаётся открытым; он будет сохранён снова при следующем изменении и каждые 42 секунды.</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Предупреждение Vakmar</translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?</source>
        <translation>%1
уже существует... Перезаписать?</translation>
    </message>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation>Файл Vakmar (*.vak)</translation>
    </message>
    <message>
        <source>Opening:</source>
        <translation>Открытие:</translation>
    </message>
    <message>
        <source>Save changes to %1</source>
        <translation>Сохранить изменения в %1</translation>
    </message>
    <message>
        <source>CAD drawing (*.dxf);;JPEG image (*.jpg);;PNG image (*.png)</source>
        <translation>Чертёж САПР (*.dxf);;Изображение JPEG (*.jpg);;Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>Cursor @ </source>
        <translation>Курсор: </translation>
    </message>
    <message>
        <source>+/- %1</source>
        <translation>+/- %1</translation>
    </message>
    <message>
        <source>Vak 3.0 Application</source>
        <translation>Приложение Vak 3.0</translation>
    </message>
    <message>
        <source>Could not save the undo step %1: %2</source>
        <translation>Не удалось сохранить шаг отмены %1: %2</translation>
    </message>
    <message>
        <source>Could not save the undo step %1:
%2

The job stays open; this change cannot be undone.</source>
        <translation>Не удалось сохранить шаг отмены %1:
%2

Проект остаётся открытым; это изменение нельзя будет отменить.</translation>
    </message>
    <message>
        <source>Could not undo: %1</source>
        <translation>Не удалось отменить: %1</translation>
    </message>
    <message>
        <source>Could not undo the last change:
%1</source>
        <translation>Не удалось отменить последнее изменение:
%1</translation>
    </message>
    <message>
        <source>the file exists</source>
        <translation>файл уже существует</translation>
    </message>
    <message>
        <source>file</source>
        <comment>tool bar</comment>
        <translation>файл</translation>
    </message>
    <message>
        <source>edit</source>
        <comment>tool bar</comment>
        <translation>правка</translation>
    </message>
    <message>
        <source>layer</source>
        <comment>tool bar</comment>
        <translation>слой</translation>
    </message>
    <message>
        <source>plan</source>
        <comment>tool bar</comment>
        <translation>план</translation>
    </message>
    <message>
        <source>view</source>
        <comment>tool bar</comment>
        <translation>вид</translation>
    </message>
    <message>
        <source>scale</source>
        <comment>tool bar</comment>
        <translation>масштаб</translation>
    </message>
    <message>
        <source>The undo step&apos;s file has gone</source>
        <translation>Файл шага отмены исчез</translation>
    </message>
    <message>
        <source>Could not save %1:
%2

The job stays open with its changes; choose Save As to keep it under another name.</source>
        <translation>Не удалось сохранить %1:
%2

Проект остаётся открытым со всеми изменениями; выберите «Сохранить как», чтобы сохранить его под другим именем.</translation>
    </message>
    <message>
        <source>the job itself is kept there</source>
        <translation>там хранится сам проект</translation>
    </message>
</context>
<context>
    <name>GridProps</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Шаг сетки</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>HDDrill</name>
    <message>
        <source>Other</source>
        <translation>Другая</translation>
    </message>
</context>
<context>
    <name>ImageData</name>
    <message>
        <source>No image file</source>
        <translation>Нет файла изображения</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 не существует</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 не является файлом</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>Файл %1 слишком велик</translation>
    </message>
    <message>
        <source>%1 is too large to show (%2 x %3 pixels)</source>
        <translation>Изображение %1 слишком велико для показа (%2 x %3 пикселей)</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
</context>
<context>
    <name>ImageDataView</name>
    <message>
        <source>Could not load image</source>
        <translation>Не удалось загрузить изображение</translation>
    </message>
</context>
<context>
    <name>ImageDoc</name>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Отметка</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Имя файла</translation>
    </message>
</context>
<context>
    <name>ImageEdit</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Отметка</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Файл изображения</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>ImageLayerItem</name>
    <message>
        <source>Image Feature</source>
        <translation>Изображение</translation>
    </message>
</context>
<context>
    <name>ImageProps</name>
    <message>
        <source>Image Properties</source>
        <translation>Свойства изображения</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Имя слоя</translation>
    </message>
    <message>
        <source>New Image</source>
        <translation>Новое изображение</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Видимый</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>ImportProps</name>
    <message>
        <source>Choose Type</source>
        <translation>Выбор типа</translation>
    </message>
    <message>
        <source>Orv Data File</source>
        <translation>Файл данных Orv</translation>
    </message>
    <message>
        <source>Vak 2.1 File</source>
        <translation>Файл Vak 2.1</translation>
    </message>
    <message>
        <source>Import Orv data</source>
        <translation>Импорт данных Orv</translation>
    </message>
    <message>
        <source>Click Orv Data File button.</source>
        <translation>Нажмите кнопку «Файл данных Orv».</translation>
    </message>
    <message>
        <source>Select Job or File.</source>
        <translation>Выберите проект или файл.</translation>
    </message>
    <message>
        <source>Click OK.</source>
        <translation>Нажмите ОК.</translation>
    </message>
    <message>
        <source>Pipe information from the Orv Data file will be added to the end of the existing drill string.</source>
        <translation>Данные штанг из файла данных Orv будут добавлены в конец существующей буровой колонны.</translation>
    </message>
    <message>
        <source>Import Vak 2.1 data</source>
        <translation>Импорт данных Vak 2.1</translation>
    </message>
    <message>
        <source>Click Vak 2.1 File button.</source>
        <translation>Нажмите кнопку «Файл Vak 2.1».</translation>
    </message>
    <message>
        <source>Pipe information from the Vak 2.1 file will be added to the end of the existing drill string.</source>
        <translation>Данные штанг из файла Vak 2.1 будут добавлены в конец существующей буровой колонны.</translation>
    </message>
</context>
<context>
    <name>InterpOrv</name>
    <message>
        <source>Downloading: %1 of %2 bytes</source>
        <translation>Загрузка: %1 из %2 байт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Downloading %1 jobs</source>
        <translation>Загрузка проектов: %1</translation>
    </message>
</context>
<context>
    <name>JobProps</name>
    <message>
        <source>Job Properties</source>
        <translation>Свойства проекта</translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation>Имя проекта</translation>
    </message>
    <message>
        <source>New Location</source>
        <translation>Новый объект</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>LineDoc</name>
    <message>
        <source>New Line</source>
        <translation>Новая линия</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Отметка</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>New Location</source>
        <translation>Новый объект</translation>
    </message>
    <message>
        <source>The picture could not be made or written.</source>
        <translation>Не удалось создать или записать изображение.</translation>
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
        <translation>Принтер не установлен.</translation>
    </message>
    <message>
        <source>Could not print to %1</source>
        <translation>Не удалось напечатать на %1</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Ошибка печати.</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Не удалось открыть файл</translation>
    </message>
    <message>
        <source>Unknown version</source>
        <translation>Неизвестная версия</translation>
    </message>
    <message>
        <source>The job file is cut short</source>
        <translation>Файл проекта обрезан</translation>
    </message>
    <message>
        <source>The job file holds a view centre that is not a number</source>
        <translation>В файле проекта центр вида задан не числом</translation>
    </message>
    <message>
        <source>The layers of the job file could not be read</source>
        <translation>Не удалось прочитать слои файла проекта</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
</context>
<context>
    <name>MapFrame</name>
    <message>
        <source>Form1</source>
        <translation>Карта</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Сбоку</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Принтер не установлен.</translation>
    </message>
    <message>
        <source>Could not print to %1</source>
        <translation>Не удалось напечатать на %1</translation>
    </message>
    <message>
        <source>Away: %1, Lateral: %2</source>
        <translation>Расстояние: %1, смещение: %2</translation>
    </message>
    <message>
        <source>Away: %1, Elevation: %2</source>
        <translation>Расстояние: %1, отметка: %2</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the view&apos;s picture.</source>
        <translation>Не удалось создать временную папку для изображения вида.</translation>
    </message>
</context>
<context>
    <name>MapWidget</name>
    <message>
        <source>Side View</source>
        <translation>Вид сбоку</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Вид сверху</translation>
    </message>
    <message>
        <source> (Screen)</source>
        <translation> (экран)</translation>
    </message>
</context>
<context>
    <name>NewLayer</name>
    <message>
        <source>New Layer</source>
        <translation>Новый слой</translation>
    </message>
    <message>
        <source>Layer Type</source>
        <translation>Тип слоя</translation>
    </message>
    <message>
        <source>Select a layer type</source>
        <translation>Выберите тип слоя</translation>
    </message>
    <message>
        <source>Select a layer type to continue...</source>
        <translation>Для продолжения выберите тип слоя...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>ObstDoc</name>
    <message>
        <source>Obst.</source>
        <translation>Препятствие</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Отметка</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>Diameter = </source>
        <translation>Диаметр = </translation>
    </message>
    <message>
        <source>Minimum Clearance Zone = </source>
        <translation>Минимальная охранная зона = </translation>
    </message>
</context>
<context>
    <name>ObstEdit</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>ObstLayerItem</name>
    <message>
        <source>New Obstacle</source>
        <translation>Новое препятствие</translation>
    </message>
</context>
<context>
    <name>ObstProps</name>
    <message>
        <source>Obstacle Properties</source>
        <translation>Свойства препятствия</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Имя слоя</translation>
    </message>
    <message>
        <source>New Obstacle</source>
        <translation>Новое препятствие</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Видимый</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Диаметр</translation>
    </message>
    <message>
        <source>Minimum Clearance Zone</source>
        <translation>Минимальная охранная зона</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>Page Setup</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Размер страницы</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>PipeImport</name>
    <message>
        <source>Could not open %1</source>
        <translation>Не удалось открыть %1</translation>
    </message>
    <message>
        <source>%1 is not a display job file.</source>
        <translation>%1 не является файлом проекта дисплея.</translation>
    </message>
    <message>
        <source>%1 is damaged and was not imported.</source>
        <translation>Файл %1 повреждён и не был импортирован.</translation>
    </message>
    <message>
        <source>Import stopped at record %1 of %2: %3</source>
        <translation>Импорт остановлен на записи %1 из %2: %3</translation>
    </message>
    <message>
        <source>Could not load converter module!</source>
        <translation>Не удалось загрузить модуль конвертера!</translation>
    </message>
    <message>
        <source>Could not complete conversion!</source>
        <translation>Не удалось завершить преобразование!</translation>
    </message>
</context>
<context>
    <name>PipeLayerDoc</name>
    <message>
        <source>Could not open communications device!</source>
        <translation>Не удалось открыть порт связи!</translation>
    </message>
    <message>
        <source>Orv Display Initialized!</source>
        <translation>Дисплей Orv инициализирован!</translation>
    </message>
    <message>
        <source>The downloaded jobs could not be shown.</source>
        <translation>Не удалось показать загруженные проекты.</translation>
    </message>
    <message>
        <source>Vakmar</source>
        <translation>Vakmar</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>A pipe from the display was not stored: %1</source>
        <translation>Штанга с дисплея не сохранена: %1</translation>
    </message>
    <message>
        <source>%1 line(s) of the converted file were out of range and left out.</source>
        <translation>Строки преобразованного файла вне допустимого диапазона пропущены: %1.</translation>
    </message>
</context>
<context>
    <name>PipeOutput</name>
    <message>
        <source>Away</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Elev.</source>
        <translation>Отм.</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Defl.</source>
        <translation>Откл.</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Крен</translation>
    </message>
    <message>
        <source>Batt.</source>
        <translation>Бат.</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Темп.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Bend Radius</source>
        <translation>Радиус изгиба</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Deleted pipes:</source>
        <translation>Удалённые штанги:</translation>
    </message>
</context>
<context>
    <name>PlanDoc</name>
    <message>
        <source>Plan</source>
        <translation>План</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Отметка</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Deflection</source>
        <translation>Отклонение</translation>
    </message>
</context>
<context>
    <name>PlanEdit</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation>Курс</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>PlanOne</name>
    <message>
        <source>Plan One</source>
        <translation>План, шаг 1</translation>
    </message>
    <message>
        <source>Critical-Point Bore</source>
        <translation>Бурение через критическую точку</translation>
    </message>
    <message>
        <source>Grade Bore</source>
        <translation>Бурение с уклоном</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>&lt;p&gt;Вас приветствует &lt;b&gt;мастер планирования скважины Vakmar&lt;/b&gt;.  Перед созданием плана скважины нужно уже задать рельеф поверхности (в слое &lt;b&gt;&lt;i&gt;Рельеф&lt;/i&gt;&amp;nbsp;&lt;/b&gt;) и все препятствия (в соответствующих слоях &lt;b&gt;&lt;i&gt;Препятствие&lt;/i&gt;&amp;nbsp;&lt;/b&gt;), а также знать следующее:
&lt;ul&gt;
&lt;li&gt;радиус изгиба прокладываемого трубопровода; &lt;/li&gt;
&lt;li&gt;желаемый наклон на входе.&lt;/li&gt; 
&lt;/ul&gt;
Если вы собираетесь использовать буровую установку, которой нет в списке (далее), то нужно знать также:
&lt;ul&gt;
&lt;li&gt;радиус изгиба буровой штанги;&lt;/li&gt;
&lt;li&gt;длину буровой штанги.&lt;/li&gt;
&lt;/ul&gt;
&lt;/p&gt;

&lt;p&gt;&lt;em&gt;ВАЖНО: &lt;/em&gt; Vakmar не может предсказать изменения траектории скважины, вызванные резкой сменой грунтовых условий, неправильным управлением буровой головкой, неверными или отсутствующими данными о буровых штангах. Разработчики Vakmar не несут ответственности за планы, построенные по неправильно введённым данным. Всегда проверяйте введённые данные. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select this method when you are most interested in a single &lt;b&gt;Critical-Point&lt;/b&gt; as well as &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points.</source>
        <translation>Выберите этот метод, если для вас главное — одна &lt;b&gt;критическая точка&lt;/b&gt;, а также точки &lt;b&gt;входа&lt;/b&gt; и &lt;b&gt;выхода&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>In other words, the grade is irrelevant.&lt;br&gt;&lt;br&gt;The wizard will prompt you for information on these three points, and calculate a zero-pitch path through the center point.</source>
        <translation>Иными словами, уклон не важен.&lt;br&gt;&lt;br&gt;Мастер запросит данные об этих трёх точках и рассчитает траекторию с нулевым наклоном через среднюю точку.</translation>
    </message>
    <message>
        <source>Select this method when you are most interested in drilling &amp;quot;on grade&amp;quot; between two points below the surface.</source>
        <translation>Выберите этот метод, если для вас главное — бурение &amp;quot;с заданным уклоном&amp;quot; между двумя точками под поверхностью.</translation>
    </message>
    <message>
        <source>In other words, the &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points are not crucial.&lt;br&gt;&lt;br&gt;The wizard will prompt you for information about your two &amp;quot;away&amp;quot; points and grade, and then automatically determine the &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt;.</source>
        <translation>Иными словами, точки &lt;b&gt;входа&lt;/b&gt; и &lt;b&gt;выхода&lt;/b&gt; не важны.&lt;br&gt;&lt;br&gt;Мастер запросит данные о двух точках по &amp;quot;расстоянию&amp;quot; и об уклоне, а затем автоматически определит точки &lt;b&gt;входа&lt;/b&gt; и &lt;b&gt;выхода&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Plan a </source>
        <translation>Планирование: </translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Препятствие</translation>
    </message>
    <message>
        <source>Critical depth</source>
        <translation>Критическая глубина</translation>
    </message>
    <message>
        <source>Critical point (level)</source>
        <translation>Критическая точка (горизонтально)</translation>
    </message>
    <message>
        <source>Base depth</source>
        <translation>Базовая глубина</translation>
    </message>
    <message>
        <source>Near Away</source>
        <translation>Ближняя точка</translation>
    </message>
    <message>
        <source>Far Away</source>
        <translation>Дальняя точка</translation>
    </message>
    <message>
        <source>on grade</source>
        <translation>с уклоном</translation>
    </message>
</context>
<context>
    <name>PlanProps</name>
    <message>
        <source>Plan Properties</source>
        <translation>Свойства плана</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Имя слоя</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Видимый</translation>
    </message>
    <message>
        <source>Automatic Punch Out</source>
        <translation>Автоматический выход на поверхность</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>PlanThree</name>
    <message>
        <source>Plan Three</source>
        <translation>План, шаг 3</translation>
    </message>
    <message>
        <source>HDD System</source>
        <translation>Буровая установка</translation>
    </message>
    <message>
        <source>Pipe Length (or Measurement Interval)</source>
        <translation>Длина штанги (или интервал замеров)</translation>
    </message>
    <message>
        <source>Minimum Pipe Bend Radius</source>
        <translation>Минимальный радиус изгиба штанги</translation>
    </message>
    <message>
        <source>Entry Pitch</source>
        <translation>Наклон на входе</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>&lt;h3&gt; Параметры оборудования (выберите буровую установку ниже, чтобы взять её стандартные параметры.)&lt;/h3&gt;
&lt;UL&gt;
	&lt;li&gt; Определения:
		&lt;ol&gt;
		&lt;li&gt; Длина штанги (или интервал замеров) 
			&lt;p&gt; Длина буровой штанги (или интервал между замерами.)&lt;/p&gt;
		&lt;/li&gt;
		&lt;li&gt;Минимальный радиус изгиба штанги
&lt;p&gt;Расчётный предел изгиба заданной буровой колонны во время бурения.&lt;/p&gt;
&lt;/li&gt;
	&lt;li&gt; Наклон на входе 
	&lt;p&gt; Начальное значение наклона в момент входа зонда (передатчика) в грунт.&lt;/p&gt;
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
        <translation>План, шаг 2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Bore Planning Wizard</source>
        <translation>Мастер планирования скважины</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>  Page  </source>
        <translation>  Страница  </translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Номер страницы</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>ReamDoc</name>
    <message>
        <source>Backream</source>
        <translation>Расширение</translation>
    </message>
    <message>
        <source>New Backream</source>
        <translation>Новое расширение</translation>
    </message>
    <message>
        <source>Backream Properties</source>
        <translation>Свойства расширения</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Save As HTML</source>
        <translation>Сохранить как HTML</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>RevOne</name>
    <message>
        <source>Rev One</source>
        <translation>Смена направления, шаг 1</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&lt;p&gt;Welcome to the &lt;b&gt;Vakmar Entry-Reversing Wizard&lt;/b&gt;.  The purpose of this wizard is to assist you in reversing the direction and perspective of your current planning layers.  In other words, reversing will turn your current &lt;b&gt;Exit&lt;/b&gt; point into the new &lt;b&gt;Entry&lt;/b&gt; point (and vice versa) while also reversing the horizontal (&lt;b&gt;Away&lt;/b&gt;) coordinates (based on a new origin point.)&lt;/p&gt;
 &lt;p&gt;Reversing is often an option if you discover that you cannot setup the HDD System at the original entry point.&lt;/p&gt;
 &lt;p&gt;Note: This wizard is designed to work only with Vak files that have a single &amp;quot;Bore Layer&amp;quot;.&lt;/p&gt;
 &lt;p&gt;&lt;em&gt;IMPORTANT: &lt;/em&gt; Vakmar cannot predict changes in bore path caused by sudden changes in soil conditions, improper drill head steering, incorrect drill pipe data, or missing drill pipe data. The makers of Vakmar accept no responsibility for plans made from improperly entered variables. Always verify entered data. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Вас приветствует &lt;b&gt;мастер смены направления бурения Vakmar&lt;/b&gt;.  Этот мастер поможет развернуть направление и вид текущих слоёв планирования.  Иными словами, при смене направления текущая точка &lt;b&gt;выхода&lt;/b&gt; становится новой точкой &lt;b&gt;входа&lt;/b&gt; (и наоборот), а горизонтальные координаты (&lt;b&gt;Расстояние&lt;/b&gt;) отсчитываются в обратную сторону (от нового начала координат.)&lt;/p&gt;
 &lt;p&gt;Смена направления часто помогает, если выясняется, что буровую установку нельзя поставить в исходной точке входа.&lt;/p&gt;
 &lt;p&gt;Примечание: мастер рассчитан только на файлы Vak с одним &amp;quot;слоем скважины&amp;quot;.&lt;/p&gt;
 &lt;p&gt;&lt;em&gt;ВАЖНО: &lt;/em&gt; Vakmar не может предсказать изменения траектории скважины, вызванные резкой сменой грунтовых условий, неправильным управлением буровой головкой, неверными или отсутствующими данными о буровых штангах. Разработчики Vakmar не несут ответственности за планы, построенные по неправильно введённым данным. Всегда проверяйте введённые данные. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Reversing all layers will swap the proposed &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points and reset the map origin.</source>
        <translation>Смена направления всех слоёв поменяет местами проектные точки &lt;b&gt;входа&lt;/b&gt; и &lt;b&gt;выхода&lt;/b&gt; и переустановит начало координат карты.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Entry A</source>
        <translation>Вход A</translation>
    </message>
    <message>
        <source>Exit B</source>
        <translation>Выход B</translation>
    </message>
    <message>
        <source>reversed: exit B is the new entry</source>
        <translation>после разворота выход B — новый вход</translation>
    </message>
    <message>
        <source>After</source>
        <translation>После</translation>
    </message>
    <message>
        <source>Entry B</source>
        <translation>Вход B</translation>
    </message>
    <message>
        <source>Exit A</source>
        <translation>Выход A</translation>
    </message>
</context>
<context>
    <name>RevThree</name>
    <message>
        <source>Rev Three</source>
        <translation>Смена направления, шаг 3</translation>
    </message>
    <message>
        <source> Before reversing </source>
        <translation> Перед сменой направления </translation>
    </message>
    <message>
        <source>Save original as:</source>
        <translation>Сохранить оригинал как:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&lt;h3&gt; Important Notes:&lt;/h3&gt;&lt;br&gt;&lt;p&gt;&lt;ol&gt;&lt;li&gt;Reversing does not always create an exact &amp;quot;mirror image&amp;quot; of the original planned bore path. As a result, if you reverse a plan that has already been reversed once, the resulting bore path may NOT be identical to the original. Therefore, it is recommended that you save the original plan (as a separate file) before reversing it.&lt;/li&gt;&lt;br&gt;&lt;li&gt;If you have added an &amp;quot;Image Feature&amp;quot; layer, and added a clipart &amp;quot;Image Item&amp;quot; representing your &lt;b&gt;HDD System&lt;/b&gt; (at or near the entry point), then after the reversal process, the image will reside at or near the exit point.  You must manually move the image to the new entry point.&lt;/li&gt;&lt;/ol&gt;&lt;/p&gt;
</source>
        <translation>&lt;h3&gt; Важные замечания:&lt;/h3&gt;&lt;br&gt;&lt;p&gt;&lt;ol&gt;&lt;li&gt;Смена направления не всегда даёт точное &amp;quot;зеркальное отражение&amp;quot; исходной проектной траектории. Поэтому если повторно сменить направление у уже развёрнутого плана, полученная траектория может НЕ совпасть с исходной. Рекомендуется перед сменой направления сохранить исходный план (отдельным файлом).&lt;/li&gt;&lt;br&gt;&lt;li&gt;Если вы добавили слой &amp;quot;Изображение&amp;quot; и поместили в него картинку, изображающую вашу &lt;b&gt;буровую установку&lt;/b&gt; (в точке входа или рядом с ней), то после смены направления картинка окажется в точке выхода или рядом с ней.  Перенесите её вручную в новую точку входа.&lt;/li&gt;&lt;/ol&gt;&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>RevTwo</name>
    <message>
        <source>Rev Two</source>
        <translation>Смена направления, шаг 2</translation>
    </message>
    <message>
        <source>Original Entry Pitch</source>
        <translation>Исходный наклон на входе</translation>
    </message>
    <message>
        <source>Original Exit Pitch</source>
        <translation>Исходный наклон на выходе</translation>
    </message>
    <message>
        <source>New Entry Pitch</source>
        <translation>Новый наклон на входе</translation>
    </message>
    <message>
        <source>New Exit Pitch</source>
        <translation>Новый наклон на выходе</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Entry Point Adjustment&lt;/h3&gt;&lt;br&gt;&lt;p&gt;By default, your original &lt;b&gt;Exit Pitch&lt;/b&gt; will be reversed into the new &lt;b&gt;Entry Pitch&lt;/b&gt;.  However, in some cases, this pitch may not be realistic as an Entry Pitch.&lt;/p&gt;
&lt;br&gt;&lt;p&gt;Adjust the &lt;b&gt;Entry Pitch&lt;/b&gt; as needed to accomodate your HDD System and topography.&lt;/p&gt;&lt;br&gt;&lt;p&gt;NOTE: Adjusting the Entry Pitch may affect the location of the new Entry point.  If necessary, the wizard will automatically make that adjustment.  After the wizard has completed the reversal, you may readjust the Entry and Exit points as desired.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Корректировка точки входа&lt;/h3&gt;&lt;br&gt;&lt;p&gt;По умолчанию исходный &lt;b&gt;наклон на выходе&lt;/b&gt; становится новым &lt;b&gt;наклоном на входе&lt;/b&gt;.  Однако иногда такой наклон нереален для входа.&lt;/p&gt;
&lt;br&gt;&lt;p&gt;При необходимости измените &lt;b&gt;наклон на входе&lt;/b&gt; с учётом вашей буровой установки и рельефа.&lt;/p&gt;&lt;br&gt;&lt;p&gt;ПРИМЕЧАНИЕ: изменение наклона на входе может сместить новую точку входа.  При необходимости мастер сделает эту поправку автоматически.  После того как мастер сменит направление, точки входа и выхода можно скорректировать по своему усмотрению.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>(automatic)</source>
        <translation>(автоматически)</translation>
    </message>
</context>
<context>
    <name>Reverser</name>
    <message>
        <source>Entry Reversing Wizard</source>
        <translation>Мастер смены направления бурения</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Select a Language here!</source>
        <translation>Выберите язык!</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Length Units</source>
        <translation>Единицы длины</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Метрические</translation>
    </message>
    <message>
        <source>US Foot</source>
        <translation>Футы США</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Дата / время</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Формат времени</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation> м</translation>
    </message>
    <message>
        <source> in</source>
        <comment>example: 2.3 in</comment>
        <translation> дюйм</translation>
    </message>
    <message>
        <source> mm</source>
        <comment>example: 12.4 mm</comment>
        <translation> мм</translation>
    </message>
</context>
<context>
    <name>TLessData</name>
    <message>
        <source>Value out of range: %1 &lt; %2 &lt; %3</source>
        <translation>Значение вне диапазона: %1 &lt; %2 &lt; %3</translation>
    </message>
</context>
<context>
    <name>TLessDataView</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>TextDoc</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Отметка</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Надпись</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Отметка</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Выбрать шрифт</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>TextLayerItem</name>
    <message>
        <source>Text Feature</source>
        <translation>Текст</translation>
    </message>
</context>
<context>
    <name>TextProps</name>
    <message>
        <source>Text Properties</source>
        <translation>Свойства текста</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Имя слоя</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Новая заметка</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Видимый</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>Toolbox</name>
    <message>
        <source>Toolbox</source>
        <translation>Слои</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Видимый</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключён</translation>
    </message>
</context>
<context>
    <name>TopoDoc</name>
    <message>
        <source>Topography</source>
        <translation>Рельеф</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Отметка</translation>
    </message>
</context>
<context>
    <name>TopoEdit</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Отметка</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>TopoProps</name>
    <message>
        <source>Survey Properties</source>
        <translation>Свойства топосъёмки</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>Имя слоя</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Видимый</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>Reference Heading/Bearing (degrees)</source>
        <translation>Азимут опорной линии (градусы)</translation>
    </message>
</context>
<context>
    <name>UnitsSettings</name>
    <message>
        <source>Length Units</source>
        <translation>Единицы длины</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Метрические</translation>
    </message>
    <message>
        <source>US Feet</source>
        <translation>Футы США</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>UserManual</name>
    <message>
        <source>The user&apos;s manual could not be found. It should be this file:
%1</source>
        <translation>Руководство пользователя не найдено. Это должен быть файл:
%1</translation>
    </message>
    <message>
        <source>The user&apos;s manual could not be opened: no program to show it was found on this system.

Open this file in a web browser:
%1</source>
        <translation>Не удалось открыть руководство пользователя: в системе не найдено программы для его просмотра.

Откройте этот файл в веб-браузере:
%1</translation>
    </message>
</context>
<context>
    <name>Vak</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Opening the job</source>
        <translation>Открытие проекта</translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>План</translation>
    </message>
    <message>
        <source>User&apos;s Manual</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>Не удалось сохранить %1:
%2</translation>
    </message>
    <message>
        <source>%1 could not be completed:
%2</source>
        <translation>Не удалось выполнить «%1»:
%2</translation>
    </message>
</context>
<context>
    <name>VakApplication</name>
    <message>
        <source>The command could not be completed:
%1</source>
        <translation>Не удалось выполнить команду:
%1</translation>
    </message>
</context>
<context>
    <name>VakBoreProps</name>
    <message>
        <source>Away</source>
        <comment>attributes</comment>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Lateral</source>
        <comment>attributes</comment>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Elevation</source>
        <comment>attributes</comment>
        <translation>Отметка</translation>
    </message>
    <message>
        <source>Depth</source>
        <comment>attributes</comment>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Deflection</source>
        <comment>attributes</comment>
        <translation>Отклонение</translation>
    </message>
    <message>
        <source>Roll</source>
        <comment>attributes</comment>
        <translation>Крен</translation>
    </message>
    <message>
        <source>BendRadius</source>
        <comment>attributes</comment>
        <translation>Радиус изгиба</translation>
    </message>
    <message>
        <source>Battery</source>
        <comment>attributes</comment>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>attributes</comment>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>attributes</comment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>attributes</comment>
        <translation>Время</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>attributes</comment>
        <translation>Длина</translation>
    </message>
</context>
<context>
    <name>VakChooser</name>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation>Файл Vakmar (*.vak)</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Предупреждение Vakmar</translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?
</source>
        <translation>%1
уже существует... Перезаписать?
</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>%1
and
%2
exist... Overwrite both?
</source>
        <translation>%1
и
%2
уже существуют... Перезаписать оба?
</translation>
    </message>
</context>
<context>
    <name>VakControlPanel</name>
    <message>
        <source>Horizontal directional drilling</source>
        <translation>Горизонтально направленное бурение</translation>
    </message>
    <message>
        <source>Plan • Track • Report</source>
        <translation>План • Проводка • Отчёт</translation>
    </message>
</context>
<context>
    <name>VakDownload</name>
    <message>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Could not open communications device!</source>
        <translation>Не удалось открыть порт связи!</translation>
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
        <translation>Добавить элемент</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
</context>
<context>
    <name>VakMapFrame</name>
    <message>
        <source>Side View</source>
        <translation>Вид сбоку</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Вид сверху</translation>
    </message>
</context>
<context>
    <name>VakNewLayer</name>
    <message>
        <source>Pilot Bore</source>
        <translation>Пилотная скважина</translation>
    </message>
    <message>
        <source>Backream (As-Installed)</source>
        <translation>Расширение (фактическая прокладка)</translation>
    </message>
    <message>
        <source>Text Feature</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Line Feature</source>
        <translation>Линейный объект</translation>
    </message>
    <message>
        <source>Image Feature</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Communications Obst.</source>
        <translation>Препятствие: связь</translation>
    </message>
    <message>
        <source>Electric Obst.</source>
        <translation>Препятствие: электрокабель</translation>
    </message>
    <message>
        <source>Gas Obst.</source>
        <translation>Препятствие: газопровод</translation>
    </message>
    <message>
        <source>Sewer Obst.</source>
        <translation>Препятствие: канализация</translation>
    </message>
    <message>
        <source>Water Obst.</source>
        <translation>Препятствие: водопровод</translation>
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
        <translation>&lt;h3&gt; Параметры бурения с уклоном &lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt; Радиус изгиба трубопровода 
&lt;p&gt;
	Расчётный предел изгиба прокладываемого трубопровода во время бурения.
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Ближняя точка 
&lt;p&gt; 
	Место под поверхностью, где начинается уклон («начало участка с уклоном», или первая заданная точка плана) 
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Длина плана 
&lt;p&gt;
	Расстояние вдоль опорной линии от первой заданной точки плана (ближняя точка) до последней важной точки плана (дальняя точка).
&lt;/p&gt;&lt;/li&gt;
&lt;li&gt; Базовая глубина 
&lt;p&gt;
       Желаемое расстояние по вертикали от поверхности до зонда в ближней точке. &lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Проектный уклон 
&lt;p&gt; 
	Желаемый уклон в процентах между ближней и дальней точками.
&lt;/p&gt;&lt;/li&gt; 
&lt;/ul&gt;
&lt;p&gt;Примечание: точки входа и выхода будут рассчитаны автоматически исходя из безопасного радиуса изгиба.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product Bend Radius</source>
        <translation>Радиус изгиба трубопровода</translation>
    </message>
    <message>
        <source>Near Away</source>
        <translation>Ближняя точка</translation>
    </message>
    <message>
        <source>Plan Length</source>
        <translation>Длина плана</translation>
    </message>
    <message>
        <source>Base Depth</source>
        <translation>Базовая глубина</translation>
    </message>
    <message>
        <source>Plan Grade</source>
        <translation>Проектный уклон</translation>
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
        <translation>&lt;h3&gt; Параметры бурения через критическую точку &lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt; Радиус изгиба трубопровода 
&lt;p&gt;
	Расчётный предел изгиба прокладываемого трубопровода во время бурения.
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Расстояние до входа 
&lt;p&gt; 
	Точка входа (расстояние) на сетке планирования, где буровая колонна должна войти в грунт. 
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; Длина плана 
&lt;p&gt;
	Расстояние вдоль опорной линии от точки входа до точки выхода. 
&lt;/p&gt;&lt;/li&gt;
&lt;li&gt; Критическая глубина 
&lt;p&gt;
       Желаемое расстояние по вертикали от самой низкой отметки поверхности или самого глубокого препятствия до зонда (буровой колонны.) &lt;/p&gt;
&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Примечание: положение критической точки определяется автоматически по самой низкой отметке поверхности или самому глубокому препятствию между точками входа и выхода. Чтобы элементы не учитывались как возможная критическая точка, временно сделайте их слой невидимым (выберите &amp;quot;Изменить слой&amp;quot; и снимите флажок &amp;quot;Видимый&amp;quot;.)  Если нужно несколько критических точек, после того как мастер построит проектную траекторию, добавьте точки вручную в слой &amp;quot;План&amp;quot;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Entry Away</source>
        <translation>Расстояние до входа</translation>
    </message>
    <message>
        <source>Critical Depth</source>
        <translation>Критическая глубина</translation>
    </message>
</context>
<context>
    <name>VakPointExport</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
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
        <translation>Предупреждение Vakmar</translation>
    </message>
    <message>
        <source>The settings could not be saved in &quot;%1&quot;.</source>
        <translation>Не удалось сохранить настройки в «%1».</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>%1.%2 m</source>
        <translation>%1,%2 м</translation>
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
        <translation>A4 (210x297 мм, 8,26x11,7 дюйма)</translation>
    </message>
    <message>
        <source>B5 (182x257 mm, 7.17x10.13 inches)</source>
        <translation>B5 (182x257 мм, 7,17x10,13 дюйма)</translation>
    </message>
    <message>
        <source>Letter (8.5x11 inches, 216x279 mm)</source>
        <translation>Letter (8,5x11 дюймов, 216x279 мм)</translation>
    </message>
    <message>
        <source>Legal (8.5x14 inches, 216x356 mm)</source>
        <translation>Legal (8,5x14 дюймов, 216x356 мм)</translation>
    </message>
    <message>
        <source>Executive (7.5x10 inches, 191x254 mm)</source>
        <translation>Executive (7,5x10 дюймов, 191x254 мм)</translation>
    </message>
    <message>
        <source>A0 (841 x 1189 mm)</source>
        <translation>A0 (841 x 1189 мм)</translation>
    </message>
    <message>
        <source>A1 (594 x 841 mm)</source>
        <translation>A1 (594 x 841 мм)</translation>
    </message>
    <message>
        <source>A2 (420 x 594 mm)</source>
        <translation>A2 (420 x 594 мм)</translation>
    </message>
    <message>
        <source>A3 (297 x 420 mm)</source>
        <translation>A3 (297 x 420 мм)</translation>
    </message>
    <message>
        <source>A5 (148 x 210 mm)</source>
        <translation>A5 (148 x 210 мм)</translation>
    </message>
    <message>
        <source>A6 (105 x 148 mm)</source>
        <translation>A6 (105 x 148 мм)</translation>
    </message>
    <message>
        <source>A7 (74 x 105 mm)</source>
        <translation>A7 (74 x 105 мм)</translation>
    </message>
    <message>
        <source>A8 (52 x 74 mm)</source>
        <translation>A8 (52 x 74 мм)</translation>
    </message>
    <message>
        <source>A9 (37 x 52 mm)</source>
        <translation>A9 (37 x 52 мм)</translation>
    </message>
    <message>
        <source>B0 (1030 x 1456 mm)</source>
        <translation>B0 (1030 x 1456 мм)</translation>
    </message>
    <message>
        <source>B1 (728 x 1030 mm)</source>
        <translation>B1 (728 x 1030 мм)</translation>
    </message>
    <message>
        <source>B10 (32 x 45 mm)</source>
        <translation>B10 (32 x 45 мм)</translation>
    </message>
    <message>
        <source>B2 (515 x 728 mm)</source>
        <translation>B2 (515 x 728 мм)</translation>
    </message>
    <message>
        <source>B3 (364 x 515 mm)</source>
        <translation>B3 (364 x 515 мм)</translation>
    </message>
    <message>
        <source>B4 (257 x 364 mm)</source>
        <translation>B4 (257 x 364 мм)</translation>
    </message>
    <message>
        <source>B6 (128 x 182 mm)</source>
        <translation>B6 (128 x 182 мм)</translation>
    </message>
    <message>
        <source>B7 (91 x 128 mm)</source>
        <translation>B7 (91 x 128 мм)</translation>
    </message>
    <message>
        <source>B8 (64 x 91 mm)</source>
        <translation>B8 (64 x 91 мм)</translation>
    </message>
    <message>
        <source>B9 (45 x 64 mm)</source>
        <translation>B9 (45 x 64 мм)</translation>
    </message>
    <message>
        <source>C5E (163 x 229 mm)</source>
        <translation>C5E (163 x 229 мм)</translation>
    </message>
    <message>
        <source>Comm10E (105 x 241 mm, US Common #10 Envelope)</source>
        <translation>Comm10E (105 x 241 мм, конверт US Common #10)</translation>
    </message>
    <message>
        <source>DLE (110 x 220 mm)</source>
        <translation>DLE (110 x 220 мм)</translation>
    </message>
    <message>
        <source>Folio (210 x 330 mm)</source>
        <translation>Folio (210 x 330 мм)</translation>
    </message>
    <message>
        <source>Ledger (432 x 279 mm)</source>
        <translation>Ledger (432 x 279 мм)</translation>
    </message>
    <message>
        <source>Tabloid (279 x 432 mm)</source>
        <translation>Tabloid (279 x 432 мм)</translation>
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
        <translation>Печать</translation>
    </message>
    <message>
        <source>HTML Files (*.htm *.html)</source>
        <translation>Файлы HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>The picture of the view could not be written, so the page was not published.</source>
        <translation>Не удалось записать изображение вида, поэтому страница не опубликована.</translation>
    </message>
    <message>
        <source>%1 is a folder, so the page was not published.</source>
        <translation>%1 — это папка, поэтому страница не опубликована.</translation>
    </message>
    <message>
        <source>Could not write %1:
%2
The page was not published.</source>
        <translation>Не удалось записать %1:
%2
Страница не опубликована.</translation>
    </message>
</context>
<context>
    <name>VakReportView</name>
    <message>
        <source>Could not write the report to %1:
%2</source>
        <translation>Не удалось записать отчёт в %1:
%2</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
</context>
<context>
    <name>VakRevOne</name>
    <message>
        <source>All layers are reversible</source>
        <translation>Направление всех слоёв можно сменить</translation>
    </message>
    <message>
        <source>One or more layers are NOT reversible</source>
        <translation>Направление одного или нескольких слоёв сменить НЕЛЬЗЯ</translation>
    </message>
</context>
<context>
    <name>VakRevThree</name>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation>Файл Vakmar (*.vak)</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Предупреждение Vakmar</translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?
</source>
        <translation>%1
уже существует... Перезаписать?
</translation>
    </message>
</context>
<context>
    <name>VakRevTwo</name>
    <message>
        <source>&lt;h3&gt;Entry Point Adjustment&lt;/h3&gt;&lt;br&gt;&lt;p&gt;By default, your original &lt;b&gt;Exit Pitch&lt;/b&gt; will be reversed into the new &lt;b&gt;Entry Pitch&lt;/b&gt; (and vice versa).  If your original Exit Pitch is not realistic as the new Entry Pitch, please &apos;Cancel&apos; and make adjustments before attempting to use this wizard.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Корректировка точки входа&lt;/h3&gt;&lt;br&gt;&lt;p&gt;По умолчанию исходный &lt;b&gt;наклон на выходе&lt;/b&gt; становится новым &lt;b&gt;наклоном на входе&lt;/b&gt; (и наоборот).  Если исходный наклон на выходе нереален как новый наклон на входе, нажмите «Отмена» и внесите поправки, прежде чем снова запускать мастер.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;p&gt;Note: Since the original Entry Point is &amp;quot;automatic&amp;quot;, the new Exit Point will be &amp;quot;automatic&amp;quot; as well.&lt;/p&gt;
</source>
        <translation>&lt;br&gt;&lt;p&gt;Примечание: поскольку исходная точка входа задана &amp;quot;автоматически&amp;quot;, новая точка выхода тоже будет &amp;quot;автоматической&amp;quot;.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>VakSettings</name>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>VakTLessData</name>
    <message>
        <source>Pipe Properties</source>
        <translation>Свойства штанги</translation>
    </message>
    <message>
        <source>Pipe length = </source>
        <translation>Длина штанги = </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Deflection</source>
        <translation>Отклонение</translation>
    </message>
</context>
<context>
    <name>VakToolbox</name>
    <message>
        <source>Do you wish to remove all data points?</source>
        <translation>Удалить все точки данных?</translation>
    </message>
    <message>
        <source>Do you wish to remove this layer and delete it&apos;s data?</source>
        <translation>Удалить этот слой вместе с его данными?</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>Do you wish to remove this item and delete it&apos;s data?</source>
        <translation>Удалить этот элемент вместе с его данными?</translation>
    </message>
    <message>
        <source>Bore Planning Wizard</source>
        <translation>Мастер планирования скважины</translation>
    </message>
    <message>
        <source>The bore plan could not be built.</source>
        <translation>Не удалось построить план скважины.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Reversing Error</source>
        <translation>Ошибка смены направления</translation>
    </message>
    <message>
        <source>The original could not be saved as &quot;%1&quot;.
The job has not been reversed.</source>
        <translation>Не удалось сохранить оригинал как «%1».
Направление проекта не изменено.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while reversing a layer.</source>
        <translation>При смене направления слоя произошла непредвиденная ошибка.</translation>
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
        <translation>Ошибка контрольной суммы</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Не удалось записать %1.</translation>
    </message>
</context>
<context>
    <name>dlgPrint</name>
    <message>
        <source>Click pages to print:</source>
        <translation>Отметьте страницы для печати:</translation>
    </message>
    <message>
        <source>Map (at zoom level)</source>
        <translation>Карта (в заданном масштабе)</translation>
    </message>
    <message>
        <source>Screen (visible map)</source>
        <translation>Экран (видимая часть карты)</translation>
    </message>
    <message>
        <source>Report (selected layer)</source>
        <translation>Отчёт (выбранный слой)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>Preview Screen</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Zoom Level</source>
        <translation>Уровень масштаба</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>wdgtFour</name>
    <message>
        <source>Form1</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Job 1</source>
        <translation>Проект 1</translation>
    </message>
    <message>
        <source>Job 2</source>
        <translation>Проект 2</translation>
    </message>
    <message>
        <source>Job 3</source>
        <translation>Проект 3</translation>
    </message>
    <message>
        <source>Job 4</source>
        <translation>Проект 4</translation>
    </message>
    <message>
        <source>Job 5</source>
        <translation>Проект 5</translation>
    </message>
    <message>
        <source>Job 6</source>
        <translation>Проект 6</translation>
    </message>
    <message>
        <source>Job 7</source>
        <translation>Проект 7</translation>
    </message>
    <message>
        <source>Job 8</source>
        <translation>Проект 8</translation>
    </message>
    <message>
        <source>Job 9</source>
        <translation>Проект 9</translation>
    </message>
    <message>
        <source>Job 10</source>
        <translation>Проект 10</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>To change a Job&apos;s name, click on the corresponding Job button, type in a new job name and press Enter.</source>
        <translation>Чтобы изменить имя проекта, нажмите кнопку этого проекта, введите новое имя и нажмите Enter.</translation>
    </message>
    <message>
        <source>Click Done to save the downloaded jobs onto your computer.</source>
        <translation>Нажмите «Готово», чтобы сохранить загруженные проекты на компьютер.</translation>
    </message>
</context>
<context>
    <name>wdgtOne</name>
    <message>
        <source>Form1</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Plug Orv/Quen Display cable into the download connection port located on or near the Velmo unit&apos;s operator station.</source>
        <translation>Подключите кабель дисплея Orv/Quen к разъёму загрузки на пульте оператора установки Velmo или рядом с ним.</translation>
    </message>
    <message>
        <source>Plug Orv/Quen Display cable into serial or USB port of your computer.</source>
        <translation>Подключите кабель дисплея Orv/Quen к последовательному порту или порту USB компьютера.</translation>
    </message>
    <message>
        <source>Click Continue.</source>
        <translation>Нажмите «Продолжить».</translation>
    </message>
    <message>
        <source>No driver needs to be installed: the computer shows the cable as a serial device.</source>
        <translation>Драйвер устанавливать не нужно: компьютер определяет кабель как последовательное устройство.</translation>
    </message>
    <message>
        <source>For a USB cable or adapter</source>
        <translation>Для USB-кабеля или USB-адаптера</translation>
    </message>
    <message>
        <source>For a serial port, one of</source>
        <translation>Для последовательного порта — одно из</translation>
    </message>
    <message>
        <source>The next page tells how to choose it.</source>
        <translation>Как выбрать его, описано на следующей странице.</translation>
    </message>
</context>
<context>
    <name>wdgtThree</name>
    <message>
        <source>Form1</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>If necessary, press On/Off button to start Orv Display.</source>
        <translation>При необходимости включите дисплей Orv кнопкой On/Off.</translation>
    </message>
    <message>
        <source>Press and hold Recall button on Orv Display.</source>
        <translation>Нажмите и удерживайте кнопку Recall на дисплее Orv.</translation>
    </message>
    <message>
        <source>Press and release Store button on Orv Display to start downloading jobs.</source>
        <translation>Нажмите и отпустите кнопку Store на дисплее Orv, чтобы начать загрузку проектов.</translation>
    </message>
    <message>
        <source>After jobs have been downloaded, </source>
        <translation>После загрузки проектов </translation>
    </message>
    <message>
        <source>PC Good</source>
        <translation>PC Good</translation>
    </message>
    <message>
        <source> will appear on the Orv Display.</source>
        <translation> появится на дисплее Orv.</translation>
    </message>
    <message>
        <source>If an error appears on the Orv Display, or download status bar stops short of 100%, press Cancel, check all connections, and try to download again.</source>
        <translation>Если на дисплее Orv появится ошибка или индикатор загрузки остановится, не дойдя до 100%, нажмите «Отмена», проверьте все соединения и повторите загрузку.</translation>
    </message>
</context>
<context>
    <name>wdgtTwo</name>
    <message>
        <source>Form1</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Com </source>
        <translation>COM </translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select a communications port from the list below. Click on the up and down arrows to scroll through available communication ports.</source>
        <translation>Выберите порт связи из списка ниже. Для просмотра доступных портов связи нажимайте стрелки вверх и вниз.</translation>
    </message>
    <message>
        <source>Click Continue.</source>
        <translation>Нажмите «Продолжить».</translation>
    </message>
    <message>
        <source>Set on this computer:</source>
        <translation>Задано на этом компьютере:</translation>
    </message>
    <message>
        <source>Each port is a serial device of this computer:</source>
        <translation>Каждый порт — это последовательное устройство компьютера:</translation>
    </message>
    <message>
        <source>A USB serial adapter shows up as a device of its own:</source>
        <translation>USB-адаптер последовательного порта появляется в системе как отдельное устройство:</translation>
    </message>
    <message>
        <source>The first adapter</source>
        <translation>Первый адаптер</translation>
    </message>
    <message>
        <source>A second adapter</source>
        <translation>Второй адаптер</translation>
    </message>
    <message>
        <source>To use it, set the environment variable %1 (%2 for Com 1, and so on) to its device before starting the program, for example:</source>
        <translation>Чтобы работать с ним, перед запуском программы запишите его устройство в переменную окружения %1 (%2 — для COM 1 и так далее), например:</translation>
    </message>
    <message>
        <source>Then choose Com 1.</source>
        <translation>Затем выберите COM 1.</translation>
    </message>
    <message>
        <source>To see which serial devices the computer has, type in a terminal:</source>
        <translation>Чтобы узнать, какие последовательные устройства есть в компьютере, введите в терминале:</translation>
    </message>
    <message>
        <source>An adapter&apos;s device appears when it is plugged in.</source>
        <translation>Устройство адаптера появляется, когда он подключён.</translation>
    </message>
    <message>
        <source>Only members of the %1 group may open a serial port. To join it, type in a terminal:</source>
        <translation>Открывать последовательный порт могут только члены группы %1. Чтобы вступить в неё, введите в терминале:</translation>
    </message>
    <message>
        <source>Then log out and in again.</source>
        <translation>Затем выйдите из системы и войдите снова.</translation>
    </message>
</context>
</TS>
