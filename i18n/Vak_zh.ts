<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>About</name>
    <message>
        <source>About Vakmar</source>
        <translation>关于 Vakmar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>no file name</source>
        <translation>没有文件名</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 是文件夹</translation>
    </message>
    <message>
        <source>the content could not be made</source>
        <translation>无法生成内容</translation>
    </message>
    <message>
        <source>The earlier %1 could not be put back (it is in %2): %3</source>
        <translation>无法恢复原来的 %1（它位于 %2）：%3</translation>
    </message>
    <message>
        <source>The earlier %1 was not put back: another program has replaced it since.</source>
        <translation>未恢复原来的 %1：另一个程序已在此期间替换了它。</translation>
    </message>
</context>
<context>
    <name>BoreDoc</name>
    <message>
        <source>Bore</source>
        <translation>钻孔</translation>
    </message>
    <message>
        <source>New Bore</source>
        <translation>新钻孔</translation>
    </message>
</context>
<context>
    <name>BoreEdit</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Walkover Locate</source>
        <translation>步行定位</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>倾角</translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation>偏航角</translation>
    </message>
    <message>
        <source>Pipe Length</source>
        <translation>钻杆长度</translation>
    </message>
    <message>
        <source>Manual Locate</source>
        <translation>手动定位</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>水平距离</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>横向距离</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>BoreProps</name>
    <message>
        <source>Bore Properties</source>
        <translation>钻孔属性</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>图层名称</translation>
    </message>
    <message>
        <source>New Bore</source>
        <translation>新钻孔</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Serial Port# </source>
        <translation>串口号 </translation>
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
        <translation>HDD 钻机</translation>
    </message>
    <message>
        <source>Pipe Length</source>
        <translation>钻杆长度</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Minimum Bend Radius</source>
        <translation>最小弯曲半径</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>数据项</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source>Choose Job</source>
        <translation>选择工程</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>Existing File</source>
        <translation>现有文件</translation>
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
        <translation>&lt;h3&gt; 新建工程&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;单击“新建文件”按钮。&lt;/li&gt;
&lt;li&gt;在“文件名”框中输入文件名。&lt;/li&gt;
&lt;li&gt;单击“确定”。&lt;/li&gt;
&lt;li&gt;在“工程名称”框中输入工程或地点名称。&lt;/li&gt;
&lt;li&gt;单击“确定”。&lt;/li&gt; 
&lt;/ol&gt;
&lt;hr&gt;
&lt;h3&gt; 打开现有工程&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;单击“现有文件”按钮。&lt;/li&gt;
&lt;li&gt;在“打开”菜单中选择文件。&lt;/li&gt;
&lt;li&gt;单击“确定”。&lt;/li&gt;
&lt;/ol&gt;</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>规划</translation>
    </message>
    <message>
        <source>User&apos;s Manual</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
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
        <translation>属性</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>水平距离</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>横向距离</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>高程</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DisplayRecordCodec</name>
    <message>
        <source>Checksum failed</source>
        <translation>校验和错误</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>DynamicLibrary</name>
    <message>
        <source>not an absolute library path: %1</source>
        <translation>不是库的绝对路径：%1</translation>
    </message>
    <message>
        <source>cannot load %1</source>
        <translation>无法加载 %1</translation>
    </message>
</context>
<context>
    <name>FeatLayerItem</name>
    <message>
        <source>Line Feature</source>
        <translation>线要素</translation>
    </message>
</context>
<context>
    <name>FeatProps</name>
    <message>
        <source>Feature Properties</source>
        <translation>要素属性</translation>
    </message>
    <message>
        <source>Layer Properties</source>
        <translation>图层属性</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>图层名称</translation>
    </message>
    <message>
        <source>New Feature</source>
        <translation>新要素</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>线宽</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>GUI</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Print file</source>
        <translation>打印文件</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>绘制</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>擦除</translation>
    </message>
    <message>
        <source>Ruler</source>
        <extracomment>Measuring tool</extracomment>
        <translation>标尺</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>添加图层</translation>
    </message>
    <message>
        <source>Delete Layer</source>
        <translation>删除图层</translation>
    </message>
    <message>
        <source>View Report</source>
        <translation>查看报告</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>导入数据</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <source>Wizards</source>
        <translation>向导</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Zoom Level</source>
        <translation>缩放级别</translation>
    </message>
    <message>
        <source>+/- 10</source>
        <translation>+/- 10</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>适合宽度</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>CTRL+Key_N</source>
        <translation>CTRL+Key_N</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>CTRL+Key_O</source>
        <translation>CTRL+Key_O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>CTRL+Key_S</source>
        <translation>CTRL+Key_S</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>另存为(&amp;A)</translation>
    </message>
    <message>
        <source>ALT+Key_S</source>
        <translation>ALT+Key_S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>导出(&amp;E)</translation>
    </message>
    <message>
        <source>CTRL+Key_E</source>
        <translation>CTRL+Key_E</translation>
    </message>
    <message>
        <source>Pa&amp;ge Setup</source>
        <translation>页面设置(&amp;G)</translation>
    </message>
    <message>
        <source>CTRL+Key_G</source>
        <translation>CTRL+Key_G</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>CTRL+Key_P</source>
        <translation>CTRL+Key_P</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>CTRL+Key_X</source>
        <translation>CTRL+Key_X</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>CTRL+Key_Z</source>
        <translation>CTRL+Key_Z</translation>
    </message>
    <message>
        <source>&amp;Add Item</source>
        <translation>添加项(&amp;A)</translation>
    </message>
    <message>
        <source>Key_Insert</source>
        <translation>Key_Insert</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>删除项(&amp;D)</translation>
    </message>
    <message>
        <source>Key_Delete</source>
        <translation>Key_Delete</translation>
    </message>
    <message>
        <source>&amp;Edit Item</source>
        <translation>编辑项(&amp;E)</translation>
    </message>
    <message>
        <source>Key_F3</source>
        <translation>Key_F3</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>下一项(&amp;N)</translation>
    </message>
    <message>
        <source>Key_Right</source>
        <translation>Key_Right</translation>
    </message>
    <message>
        <source>&amp;Previous Item</source>
        <translation>上一项(&amp;P)</translation>
    </message>
    <message>
        <source>Key_Left</source>
        <translation>Key_Left</translation>
    </message>
    <message>
        <source>&amp;Job Properties</source>
        <translation>工程属性(&amp;J)</translation>
    </message>
    <message>
        <source>Key_F2</source>
        <translation>Key_F2</translation>
    </message>
    <message>
        <source>&amp;Grid Properties</source>
        <translation>网格属性(&amp;G)</translation>
    </message>
    <message>
        <source>CTRL+Key_F2</source>
        <translation>CTRL+Key_F2</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>单位(&amp;T)</translation>
    </message>
    <message>
        <source>CTRL+Key_U</source>
        <translation>CTRL+Key_U</translation>
    </message>
    <message>
        <source>&amp;Layer</source>
        <translation>图层(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>添加图层(&amp;A)</translation>
    </message>
    <message>
        <source>CTRL+Key_Insert</source>
        <translation>CTRL+Key_Insert</translation>
    </message>
    <message>
        <source>&amp;Delete Layer</source>
        <translation>删除图层(&amp;D)</translation>
    </message>
    <message>
        <source>CTRL+Key_Delete</source>
        <translation>CTRL+Key_Delete</translation>
    </message>
    <message>
        <source>&amp;Edit Layer</source>
        <translation>编辑图层(&amp;E)</translation>
    </message>
    <message>
        <source>CTRL+Key_F3</source>
        <translation>CTRL+Key_F3</translation>
    </message>
    <message>
        <source>&amp;View Layer</source>
        <translation>显示图层(&amp;V)</translation>
    </message>
    <message>
        <source>CTRL+Key_Space</source>
        <translation>CTRL+Key_Space</translation>
    </message>
    <message>
        <source>&amp;Next Layer</source>
        <translation>下一图层(&amp;N)</translation>
    </message>
    <message>
        <source>Key_Down</source>
        <translation>Key_Down</translation>
    </message>
    <message>
        <source>&amp;Previous Layer</source>
        <translation>上一图层(&amp;P)</translation>
    </message>
    <message>
        <source>Key_Up</source>
        <translation>Key_Up</translation>
    </message>
    <message>
        <source>&amp;Import Layer</source>
        <translation>导入图层(&amp;I)</translation>
    </message>
    <message>
        <source>Key_F4</source>
        <translation>Key_F4</translation>
    </message>
    <message>
        <source>E&amp;xport Layer</source>
        <translation>导出图层(&amp;X)</translation>
    </message>
    <message>
        <source>CTRL+Key_F4</source>
        <translation>CTRL+Key_F4</translation>
    </message>
    <message>
        <source>&amp;Wizards</source>
        <translation>向导(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Bore Planning</source>
        <translation>钻孔规划(&amp;B)</translation>
    </message>
    <message>
        <source>CTRL+Key_B</source>
        <translation>CTRL+Key_B</translation>
    </message>
    <message>
        <source>Entry &amp;Reversing</source>
        <translation>入土点反转(&amp;R)</translation>
    </message>
    <message>
        <source>CTRL+Key_R</source>
        <translation>CTRL+Key_R</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Key_F5</source>
        <translation>Key_F5</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>Key_F6</source>
        <translation>Key_F6</translation>
    </message>
    <message>
        <source>Zoom &amp;Layer</source>
        <translation>缩放到图层(&amp;L)</translation>
    </message>
    <message>
        <source>Key_F7</source>
        <translation>Key_F7</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>适合宽度(&amp;W)</translation>
    </message>
    <message>
        <source>ALT+F7</source>
        <translation>ALT+F7</translation>
    </message>
    <message>
        <source>&amp;Go To...</source>
        <translation>转到(&amp;G)...</translation>
    </message>
    <message>
        <source>Key_F8</source>
        <translation>Key_F8</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>网格(&amp;R)</translation>
    </message>
    <message>
        <source>Key_F9</source>
        <translation>Key_F9</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;User&apos;s Manual</source>
        <translation>用户手册(&amp;U)</translation>
    </message>
    <message>
        <source>Key_F1</source>
        <translation>Key_F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>CTRL+Key_F1</source>
        <translation>CTRL+Key_F1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 失败：%2</translation>
    </message>
    <message>
        <source>The command could not be completed:
%1</source>
        <translation>无法完成该命令：
%1</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>正在加载：</translation>
    </message>
    <message>
        <source>Could not load %1</source>
        <translation>无法加载 %1</translation>
    </message>
    <message>
        <source>Saving:</source>
        <translation>正在保存：</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>无法保存 %1：
%2</translation>
    </message>
    <message>
        <source>Could not save %1:
%2

The job stays open; it is saved again at the next change and every 42 seconds.</source>
        <translation>无法保存 %1：
%2

工程仍保持打开；下次更改时以及每隔 42 秒会再次保存。</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Vakmar 警告</translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?</source>
        <translation>%1
已存在……是否覆盖？</translation>
    </message>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation>Vakmar 文件 (*.vak)</translation>
    </message>
    <message>
        <source>Opening:</source>
        <translation>正在打开：</translation>
    </message>
    <message>
        <source>Save changes to %1</source>
        <translation>保存对 %1 的更改</translation>
    </message>
    <message>
        <source>CAD drawing (*.dxf);;JPEG image (*.jpg);;PNG image (*.png)</source>
        <translation>CAD 图纸 (*.dxf);;JPEG 图像 (*.jpg);;PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>Cursor @ </source>
        <translation>光标位置 </translation>
    </message>
    <message>
        <source>+/- %1</source>
        <translation>+/- %1</translation>
    </message>
    <message>
        <source>Vak 3.0 Application</source>
        <translation>Vak 3.0 应用程序</translation>
    </message>
    <message>
        <source>Could not save the undo step %1: %2</source>
        <translation>无法保存撤销步骤 %1：%2</translation>
    </message>
    <message>
        <source>Could not save the undo step %1:
%2

The job stays open; this change cannot be undone.</source>
        <translation>无法保存撤销步骤 %1：
%2

工程仍保持打开；此更改无法撤销。</translation>
    </message>
    <message>
        <source>Could not undo: %1</source>
        <translation>无法撤销：%1</translation>
    </message>
    <message>
        <source>Could not undo the last change:
%1</source>
        <translation>无法撤销上一次更改：
%1</translation>
    </message>
    <message>
        <source>the file exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>file</source>
        <comment>tool bar</comment>
        <translation>文件</translation>
    </message>
    <message>
        <source>edit</source>
        <comment>tool bar</comment>
        <translation>编辑</translation>
    </message>
    <message>
        <source>layer</source>
        <comment>tool bar</comment>
        <translation>图层</translation>
    </message>
    <message>
        <source>plan</source>
        <comment>tool bar</comment>
        <translation>规划</translation>
    </message>
    <message>
        <source>view</source>
        <comment>tool bar</comment>
        <translation>视图</translation>
    </message>
    <message>
        <source>scale</source>
        <comment>tool bar</comment>
        <translation>比例</translation>
    </message>
    <message>
        <source>The undo step&apos;s file has gone</source>
        <translation>撤销步骤的文件已不存在</translation>
    </message>
    <message>
        <source>Could not save %1:
%2

The job stays open with its changes; choose Save As to keep it under another name.</source>
        <translation>无法保存 %1：
%2

工程及其更改仍保持打开；请选择“另存为”以其他名称保存。</translation>
    </message>
    <message>
        <source>the job itself is kept there</source>
        <translation>工程本身保存在那里</translation>
    </message>
</context>
<context>
    <name>GridProps</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>网格尺寸</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>HDDrill</name>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>ImageData</name>
    <message>
        <source>No image file</source>
        <translation>没有图片文件</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 不存在</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 不是文件</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 太大</translation>
    </message>
    <message>
        <source>%1 is too large to show (%2 x %3 pixels)</source>
        <translation>%1 太大，无法显示（%2 x %3 像素）</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
</context>
<context>
    <name>ImageDataView</name>
    <message>
        <source>Could not load image</source>
        <translation>无法加载图片</translation>
    </message>
</context>
<context>
    <name>ImageDoc</name>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>水平距离</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>横向距离</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>高程</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>文件名</translation>
    </message>
</context>
<context>
    <name>ImageEdit</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>水平距离</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>横向距离</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>高程</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ImageLayerItem</name>
    <message>
        <source>Image Feature</source>
        <translation>图片要素</translation>
    </message>
</context>
<context>
    <name>ImageProps</name>
    <message>
        <source>Image Properties</source>
        <translation>图片属性</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>图层名称</translation>
    </message>
    <message>
        <source>New Image</source>
        <translation>新图片</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ImportProps</name>
    <message>
        <source>Choose Type</source>
        <translation>选择类型</translation>
    </message>
    <message>
        <source>Orv Data File</source>
        <translation>Orv 数据文件</translation>
    </message>
    <message>
        <source>Vak 2.1 File</source>
        <translation>Vak 2.1 文件</translation>
    </message>
    <message>
        <source>Import Orv data</source>
        <translation>导入 Orv 数据</translation>
    </message>
    <message>
        <source>Click Orv Data File button.</source>
        <translation>单击“Orv 数据文件”按钮。</translation>
    </message>
    <message>
        <source>Select Job or File.</source>
        <translation>选择工程或文件。</translation>
    </message>
    <message>
        <source>Click OK.</source>
        <translation>单击“确定”。</translation>
    </message>
    <message>
        <source>Pipe information from the Orv Data file will be added to the end of the existing drill string.</source>
        <translation>Orv 数据文件中的钻杆信息将添加到现有钻杆柱的末尾。</translation>
    </message>
    <message>
        <source>Import Vak 2.1 data</source>
        <translation>导入 Vak 2.1 数据</translation>
    </message>
    <message>
        <source>Click Vak 2.1 File button.</source>
        <translation>单击“Vak 2.1 文件”按钮。</translation>
    </message>
    <message>
        <source>Pipe information from the Vak 2.1 file will be added to the end of the existing drill string.</source>
        <translation>Vak 2.1 文件中的钻杆信息将添加到现有钻杆柱的末尾。</translation>
    </message>
</context>
<context>
    <name>InterpOrv</name>
    <message>
        <source>Downloading: %1 of %2 bytes</source>
        <translation>正在下载：%1 / %2 字节</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Downloading %1 jobs</source>
        <translation>正在下载 %1 个工程</translation>
    </message>
</context>
<context>
    <name>JobProps</name>
    <message>
        <source>Job Properties</source>
        <translation>工程属性</translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation>工程名称</translation>
    </message>
    <message>
        <source>New Location</source>
        <translation>新地点</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>LineDoc</name>
    <message>
        <source>New Line</source>
        <translation>新线条</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>水平距离</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>横向距离</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>高程</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>New Location</source>
        <translation>新地点</translation>
    </message>
    <message>
        <source>The picture could not be made or written.</source>
        <translation>无法生成或写入图片。</translation>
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
        <translation>未安装打印机。</translation>
    </message>
    <message>
        <source>Could not print to %1</source>
        <translation>无法打印到 %1</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>打印失败。</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>无法打开该文件</translation>
    </message>
    <message>
        <source>Unknown version</source>
        <translation>未知版本</translation>
    </message>
    <message>
        <source>The job file is cut short</source>
        <translation>工程文件不完整（已被截断）</translation>
    </message>
    <message>
        <source>The job file holds a view centre that is not a number</source>
        <translation>工程文件中的视图中心不是数字</translation>
    </message>
    <message>
        <source>The layers of the job file could not be read</source>
        <translation>无法读取工程文件中的图层</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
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
        <translation>俯视</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>侧视</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>未安装打印机。</translation>
    </message>
    <message>
        <source>Could not print to %1</source>
        <translation>无法打印到 %1</translation>
    </message>
    <message>
        <source>Away: %1, Lateral: %2</source>
        <translation>水平距离：%1，横向距离：%2</translation>
    </message>
    <message>
        <source>Away: %1, Elevation: %2</source>
        <translation>水平距离：%1，高程：%2</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the view&apos;s picture.</source>
        <translation>无法为视图的图片创建临时文件夹。</translation>
    </message>
</context>
<context>
    <name>MapWidget</name>
    <message>
        <source>Side View</source>
        <translation>侧视图</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>俯视图</translation>
    </message>
    <message>
        <source> (Screen)</source>
        <translation>（屏幕）</translation>
    </message>
</context>
<context>
    <name>NewLayer</name>
    <message>
        <source>New Layer</source>
        <translation>新建图层</translation>
    </message>
    <message>
        <source>Layer Type</source>
        <translation>图层类型</translation>
    </message>
    <message>
        <source>Select a layer type</source>
        <translation>选择图层类型</translation>
    </message>
    <message>
        <source>Select a layer type to continue...</source>
        <translation>选择图层类型以继续...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ObstDoc</name>
    <message>
        <source>Obst.</source>
        <translation>障碍物</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>水平距离</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>横向距离</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>高程</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Diameter = </source>
        <translation>直径 = </translation>
    </message>
    <message>
        <source>Minimum Clearance Zone = </source>
        <translation>最小安全间距 = </translation>
    </message>
</context>
<context>
    <name>ObstEdit</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>水平距离</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>横向距离</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ObstLayerItem</name>
    <message>
        <source>New Obstacle</source>
        <translation>新障碍物</translation>
    </message>
</context>
<context>
    <name>ObstProps</name>
    <message>
        <source>Obstacle Properties</source>
        <translation>障碍物属性</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>图层名称</translation>
    </message>
    <message>
        <source>New Obstacle</source>
        <translation>新障碍物</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Minimum Clearance Zone</source>
        <translation>最小安全间距</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>Page Setup</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>纸张大小</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>PipeImport</name>
    <message>
        <source>Could not open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>%1 is not a display job file.</source>
        <translation>%1 不是显示器工程文件。</translation>
    </message>
    <message>
        <source>%1 is damaged and was not imported.</source>
        <translation>%1 已损坏，未导入。</translation>
    </message>
    <message>
        <source>Import stopped at record %1 of %2: %3</source>
        <translation>导入在第 %1 条记录（共 %2 条）处停止：%3</translation>
    </message>
    <message>
        <source>Could not load converter module!</source>
        <translation>无法加载转换模块！</translation>
    </message>
    <message>
        <source>Could not complete conversion!</source>
        <translation>无法完成转换！</translation>
    </message>
</context>
<context>
    <name>PipeLayerDoc</name>
    <message>
        <source>Could not open communications device!</source>
        <translation>无法打开通信设备！</translation>
    </message>
    <message>
        <source>Orv Display Initialized!</source>
        <translation>Orv 显示器已初始化！</translation>
    </message>
    <message>
        <source>The downloaded jobs could not be shown.</source>
        <translation>无法显示已下载的工程。</translation>
    </message>
    <message>
        <source>Vakmar</source>
        <translation>Vakmar</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>A pipe from the display was not stored: %1</source>
        <translation>来自显示器的一根钻杆未能保存：%1</translation>
    </message>
    <message>
        <source>%1 line(s) of the converted file were out of range and left out.</source>
        <translation>转换后的文件中有 %1 行超出范围，已被略去。</translation>
    </message>
</context>
<context>
    <name>PipeOutput</name>
    <message>
        <source>Away</source>
        <translation>水平距离</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>横向距离</translation>
    </message>
    <message>
        <source>Elev.</source>
        <translation>高程</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>倾角</translation>
    </message>
    <message>
        <source>Defl.</source>
        <translation>偏转角</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>滚转角</translation>
    </message>
    <message>
        <source>Batt.</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Bend Radius</source>
        <translation>弯曲半径</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Deleted pipes:</source>
        <translation>已删除的钻杆：</translation>
    </message>
</context>
<context>
    <name>PlanDoc</name>
    <message>
        <source>Plan</source>
        <translation>设计轨迹</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>水平距离</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>横向距离</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>高程</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>倾角</translation>
    </message>
    <message>
        <source>Deflection</source>
        <translation>偏转角</translation>
    </message>
</context>
<context>
    <name>PlanEdit</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>水平距离</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>横向距离</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>倾角</translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation>偏航角</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>PlanOne</name>
    <message>
        <source>Plan One</source>
        <translation>规划 - 第 1 步</translation>
    </message>
    <message>
        <source>Critical-Point Bore</source>
        <translation>关键点钻孔</translation>
    </message>
    <message>
        <source>Grade Bore</source>
        <translation>坡度钻孔</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>&lt;p&gt;欢迎使用 &lt;b&gt;Vakmar 钻孔规划向导&lt;/b&gt;。要创建钻孔设计，您应事先已指定地表地形（在&lt;b&gt;&lt;i&gt;地形&lt;/i&gt;&amp;nbsp;&lt;/b&gt;图层中）和所有障碍物（在各个&lt;b&gt;&lt;i&gt;障碍物&lt;/i&gt;&amp;nbsp;&lt;/b&gt;图层中），然后还需要知道以下数据：
&lt;ul&gt;
&lt;li&gt;铺设管材的弯曲半径&lt;/li&gt;
&lt;li&gt;期望的入土倾角&lt;/li&gt; 
&lt;/ul&gt;
如果您计划使用的 HDD 钻机不在（后面的）列表中，则还需要知道：
&lt;ul&gt;
&lt;li&gt;钻杆的弯曲半径&lt;/li&gt;
&lt;li&gt;钻杆的长度&lt;/li&gt;
&lt;/ul&gt;
&lt;/p&gt;

&lt;p&gt;&lt;em&gt;重要提示：&lt;/em&gt;Vakmar 无法预测因土质突变、钻头导向不当、钻杆数据错误或钻杆数据缺失而引起的钻孔轨迹变化。对于因变量输入不当而产生的设计结果，Vakmar 的制造商不承担任何责任。请务必核实输入的数据。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select this method when you are most interested in a single &lt;b&gt;Critical-Point&lt;/b&gt; as well as &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points.</source>
        <translation>如果您最关心的是单个&lt;b&gt;关键点&lt;/b&gt;以及&lt;b&gt;入土点&lt;/b&gt;和&lt;b&gt;出土点&lt;/b&gt;，请选择此方法。</translation>
    </message>
    <message>
        <source>In other words, the grade is irrelevant.&lt;br&gt;&lt;br&gt;The wizard will prompt you for information on these three points, and calculate a zero-pitch path through the center point.</source>
        <translation>也就是说，坡度无关紧要。&lt;br&gt;&lt;br&gt;向导会提示您输入这三个点的信息，并计算一条在中间点处倾角为零的轨迹。</translation>
    </message>
    <message>
        <source>Select this method when you are most interested in drilling &amp;quot;on grade&amp;quot; between two points below the surface.</source>
        <translation>如果您最关心的是在地下两点之间&amp;quot;按坡度&amp;quot;钻进，请选择此方法。</translation>
    </message>
    <message>
        <source>In other words, the &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points are not crucial.&lt;br&gt;&lt;br&gt;The wizard will prompt you for information about your two &amp;quot;away&amp;quot; points and grade, and then automatically determine the &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt;.</source>
        <translation>也就是说，&lt;b&gt;入土点&lt;/b&gt;和&lt;b&gt;出土点&lt;/b&gt;并不关键。&lt;br&gt;&lt;br&gt;向导会提示您输入两个&amp;quot;水平距离&amp;quot;点和坡度的信息，然后自动确定&lt;b&gt;入土点&lt;/b&gt;和&lt;b&gt;出土点&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Plan a </source>
        <translation>规划 </translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>入土点</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>出土点</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>障碍物</translation>
    </message>
    <message>
        <source>Critical depth</source>
        <translation>关键点深度</translation>
    </message>
    <message>
        <source>Critical point (level)</source>
        <translation>关键点（水平）</translation>
    </message>
    <message>
        <source>Base depth</source>
        <translation>基准深度</translation>
    </message>
    <message>
        <source>Near Away</source>
        <translation>近端水平距离</translation>
    </message>
    <message>
        <source>Far Away</source>
        <translation>远端水平距离</translation>
    </message>
    <message>
        <source>on grade</source>
        <translation>按坡度</translation>
    </message>
</context>
<context>
    <name>PlanProps</name>
    <message>
        <source>Plan Properties</source>
        <translation>设计轨迹属性</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>图层名称</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>Automatic Punch Out</source>
        <translation>自动出土</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>PlanThree</name>
    <message>
        <source>Plan Three</source>
        <translation>规划 - 第 3 步</translation>
    </message>
    <message>
        <source>HDD System</source>
        <translation>HDD 钻机</translation>
    </message>
    <message>
        <source>Pipe Length (or Measurement Interval)</source>
        <translation>钻杆长度（或测量间隔）</translation>
    </message>
    <message>
        <source>Minimum Pipe Bend Radius</source>
        <translation>钻杆最小弯曲半径</translation>
    </message>
    <message>
        <source>Entry Pitch</source>
        <translation>入土倾角</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>&lt;h3&gt; 设备参数 -（在下方选择一种 HDD 钻机即可使用其默认参数。）&lt;/h3&gt;
&lt;UL&gt;
	&lt;li&gt; 定义：
		&lt;ol&gt;
		&lt;li&gt; 钻杆长度（或测量间隔） 
			&lt;p&gt; 钻杆的长度（或测量间隔）。&lt;/p&gt;
		&lt;/li&gt;
		&lt;li&gt;钻杆最小弯曲半径
&lt;p&gt;钻进作业中所指定钻杆柱的计算弯曲极限。&lt;/p&gt;
&lt;/li&gt;
	&lt;li&gt; 入土倾角 
	&lt;p&gt; 探棒（信标）入土时的初始倾角值。&lt;/p&gt;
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
        <translation>规划 - 第 2 步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Bore Planning Wizard</source>
        <translation>钻孔规划向导</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>  Page  </source>
        <translation>  页  </translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>页码</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>ReamDoc</name>
    <message>
        <source>Backream</source>
        <translation>回扩</translation>
    </message>
    <message>
        <source>New Backream</source>
        <translation>新回扩</translation>
    </message>
    <message>
        <source>Backream Properties</source>
        <translation>回扩属性</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Save As HTML</source>
        <translation>另存为 HTML</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>RevOne</name>
    <message>
        <source>Rev One</source>
        <translation>反转 - 第 1 步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;p&gt;Welcome to the &lt;b&gt;Vakmar Entry-Reversing Wizard&lt;/b&gt;.  The purpose of this wizard is to assist you in reversing the direction and perspective of your current planning layers.  In other words, reversing will turn your current &lt;b&gt;Exit&lt;/b&gt; point into the new &lt;b&gt;Entry&lt;/b&gt; point (and vice versa) while also reversing the horizontal (&lt;b&gt;Away&lt;/b&gt;) coordinates (based on a new origin point.)&lt;/p&gt;
 &lt;p&gt;Reversing is often an option if you discover that you cannot setup the HDD System at the original entry point.&lt;/p&gt;
 &lt;p&gt;Note: This wizard is designed to work only with Vak files that have a single &amp;quot;Bore Layer&amp;quot;.&lt;/p&gt;
 &lt;p&gt;&lt;em&gt;IMPORTANT: &lt;/em&gt; Vakmar cannot predict changes in bore path caused by sudden changes in soil conditions, improper drill head steering, incorrect drill pipe data, or missing drill pipe data. The makers of Vakmar accept no responsibility for plans made from improperly entered variables. Always verify entered data. &lt;/p&gt;</source>
        <translation>&lt;p&gt;欢迎使用 &lt;b&gt;Vakmar 入土点反转向导&lt;/b&gt;。此向导帮助您反转当前规划图层的方向和视角。也就是说，反转会把当前的&lt;b&gt;出土点&lt;/b&gt;变成新的&lt;b&gt;入土点&lt;/b&gt;（反之亦然），同时以新的原点为基准反转水平（&lt;b&gt;水平距离&lt;/b&gt;）坐标。&lt;/p&gt;
 &lt;p&gt;如果发现无法在原入土点架设 HDD 钻机，通常可以选择反转。&lt;/p&gt;
 &lt;p&gt;注意：此向导仅适用于只有一个&amp;quot;钻孔图层&amp;quot;的 Vak 文件。&lt;/p&gt;
 &lt;p&gt;&lt;em&gt;重要提示：&lt;/em&gt;Vakmar 无法预测因土质突变、钻头导向不当、钻杆数据错误或钻杆数据缺失而引起的钻孔轨迹变化。对于因变量输入不当而产生的设计结果，Vakmar 的制造商不承担任何责任。请务必核实输入的数据。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Reversing all layers will swap the proposed &lt;b&gt;Entry&lt;/b&gt; and &lt;b&gt;Exit&lt;/b&gt; points and reset the map origin.</source>
        <translation>反转所有图层将互换设计的&lt;b&gt;入土点&lt;/b&gt;和&lt;b&gt;出土点&lt;/b&gt;，并重置地图原点。</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>Entry A</source>
        <translation>入土点 A</translation>
    </message>
    <message>
        <source>Exit B</source>
        <translation>出土点 B</translation>
    </message>
    <message>
        <source>reversed: exit B is the new entry</source>
        <translation>反向后：出土点 B 成为新的入土点</translation>
    </message>
    <message>
        <source>After</source>
        <translation>之后</translation>
    </message>
    <message>
        <source>Entry B</source>
        <translation>入土点 B</translation>
    </message>
    <message>
        <source>Exit A</source>
        <translation>出土点 A</translation>
    </message>
</context>
<context>
    <name>RevThree</name>
    <message>
        <source>Rev Three</source>
        <translation>反转 - 第 3 步</translation>
    </message>
    <message>
        <source> Before reversing </source>
        <translation> 反转之前 </translation>
    </message>
    <message>
        <source>Save original as:</source>
        <translation>原始文件另存为：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;h3&gt; Important Notes:&lt;/h3&gt;&lt;br&gt;&lt;p&gt;&lt;ol&gt;&lt;li&gt;Reversing does not always create an exact &amp;quot;mirror image&amp;quot; of the original planned bore path. As a result, if you reverse a plan that has already been reversed once, the resulting bore path may NOT be identical to the original. Therefore, it is recommended that you save the original plan (as a separate file) before reversing it.&lt;/li&gt;&lt;br&gt;&lt;li&gt;If you have added an &amp;quot;Image Feature&amp;quot; layer, and added a clipart &amp;quot;Image Item&amp;quot; representing your &lt;b&gt;HDD System&lt;/b&gt; (at or near the entry point), then after the reversal process, the image will reside at or near the exit point.  You must manually move the image to the new entry point.&lt;/li&gt;&lt;/ol&gt;&lt;/p&gt;
</source>
        <translation>&lt;h3&gt; 重要说明：&lt;/h3&gt;&lt;br&gt;&lt;p&gt;&lt;ol&gt;&lt;li&gt;反转并不总能生成原设计钻孔轨迹的精确&amp;quot;镜像&amp;quot;。因此，如果对一个已经反转过一次的设计再次反转，得到的钻孔轨迹可能与原始轨迹“不”完全相同。所以建议在反转之前，将原始设计另存为一个单独的文件。&lt;/li&gt;&lt;br&gt;&lt;li&gt;如果您添加了&amp;quot;图片要素&amp;quot;图层，并在入土点处或附近添加了代表您的&lt;b&gt;HDD 钻机&lt;/b&gt;的剪贴画&amp;quot;图片项&amp;quot;，那么反转之后，该图片将位于出土点处或附近。您必须手动将图片移到新的入土点。&lt;/li&gt;&lt;/ol&gt;&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>RevTwo</name>
    <message>
        <source>Rev Two</source>
        <translation>反转 - 第 2 步</translation>
    </message>
    <message>
        <source>Original Entry Pitch</source>
        <translation>原入土倾角</translation>
    </message>
    <message>
        <source>Original Exit Pitch</source>
        <translation>原出土倾角</translation>
    </message>
    <message>
        <source>New Entry Pitch</source>
        <translation>新入土倾角</translation>
    </message>
    <message>
        <source>New Exit Pitch</source>
        <translation>新出土倾角</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Entry Point Adjustment&lt;/h3&gt;&lt;br&gt;&lt;p&gt;By default, your original &lt;b&gt;Exit Pitch&lt;/b&gt; will be reversed into the new &lt;b&gt;Entry Pitch&lt;/b&gt;.  However, in some cases, this pitch may not be realistic as an Entry Pitch.&lt;/p&gt;
&lt;br&gt;&lt;p&gt;Adjust the &lt;b&gt;Entry Pitch&lt;/b&gt; as needed to accomodate your HDD System and topography.&lt;/p&gt;&lt;br&gt;&lt;p&gt;NOTE: Adjusting the Entry Pitch may affect the location of the new Entry point.  If necessary, the wizard will automatically make that adjustment.  After the wizard has completed the reversal, you may readjust the Entry and Exit points as desired.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;入土点调整&lt;/h3&gt;&lt;br&gt;&lt;p&gt;默认情况下，原&lt;b&gt;出土倾角&lt;/b&gt;将被反转为新的&lt;b&gt;入土倾角&lt;/b&gt;。但在某些情况下，该倾角作为入土倾角可能不切实际。&lt;/p&gt;
&lt;br&gt;&lt;p&gt;请根据需要调整&lt;b&gt;入土倾角&lt;/b&gt;，以适应您的 HDD 钻机和地形。&lt;/p&gt;&lt;br&gt;&lt;p&gt;注意：调整入土倾角可能会影响新入土点的位置。如有必要，向导会自动进行该调整。向导完成反转后，您可以根据需要重新调整入土点和出土点。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>(automatic)</source>
        <translation>（自动）</translation>
    </message>
</context>
<context>
    <name>Reverser</name>
    <message>
        <source>Entry Reversing Wizard</source>
        <translation>入土点反转向导</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Select a Language here!</source>
        <translation>在此选择语言！</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Length Units</source>
        <translation>长度单位</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>公制</translation>
    </message>
    <message>
        <source>US Foot</source>
        <translation>美制英尺</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>日期 / 时间</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>时间格式</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SpinAngle</name>
    <message>
        <source>.</source>
        <comment>decimal separator, 3.14</comment>
        <translation>.</translation>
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
        <translation>.</translation>
    </message>
    <message>
        <source>.</source>
        <comment>example: 2.3 in</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>.</source>
        <comment>example: 12.4 mm</comment>
        <translation>.</translation>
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
        <translation> 英寸</translation>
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
        <translation>数值超出范围：%1 &lt; %2 &lt; %3</translation>
    </message>
</context>
<context>
    <name>TLessDataView</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TextDoc</name>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>水平距离</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>横向距离</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>高程</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>文字内容</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>水平距离</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>横向距离</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>高程</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>选择字体</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TextLayerItem</name>
    <message>
        <source>Text Feature</source>
        <translation>文字要素</translation>
    </message>
</context>
<context>
    <name>TextProps</name>
    <message>
        <source>Text Properties</source>
        <translation>文字属性</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>图层名称</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>新注释</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Toolbox</name>
    <message>
        <source>Toolbox</source>
        <translation>工具箱</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
</context>
<context>
    <name>TopoDoc</name>
    <message>
        <source>Topography</source>
        <translation>地形</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>水平距离</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>横向距离</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>高程</translation>
    </message>
</context>
<context>
    <name>TopoEdit</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>水平距离</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>横向距离</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>高程</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TopoProps</name>
    <message>
        <source>Survey Properties</source>
        <translation>测量属性</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>图层名称</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Reference Heading/Bearing (degrees)</source>
        <translation>参考方位角（度）</translation>
    </message>
</context>
<context>
    <name>UnitsSettings</name>
    <message>
        <source>Length Units</source>
        <translation>长度单位</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>公制</translation>
    </message>
    <message>
        <source>US Feet</source>
        <translation>美制英尺</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>UserManual</name>
    <message>
        <source>The user&apos;s manual could not be found. It should be this file:
%1</source>
        <translation>找不到用户手册。它应当是此文件：
%1</translation>
    </message>
    <message>
        <source>The user&apos;s manual could not be opened: no program to show it was found on this system.

Open this file in a web browser:
%1</source>
        <translation>无法打开用户手册：在此系统上找不到可以显示它的程序。

请在网页浏览器中打开此文件：
%1</translation>
    </message>
</context>
<context>
    <name>Vak</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Opening the job</source>
        <translation>正在打开工程</translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>规划</translation>
    </message>
    <message>
        <source>User&apos;s Manual</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>无法保存 %1：
%2</translation>
    </message>
    <message>
        <source>%1 could not be completed:
%2</source>
        <translation>%1 无法完成：
%2</translation>
    </message>
</context>
<context>
    <name>VakApplication</name>
    <message>
        <source>The command could not be completed:
%1</source>
        <translation>无法完成该命令：
%1</translation>
    </message>
</context>
<context>
    <name>VakBoreProps</name>
    <message>
        <source>Away</source>
        <comment>attributes</comment>
        <translation>水平距离</translation>
    </message>
    <message>
        <source>Lateral</source>
        <comment>attributes</comment>
        <translation>横向距离</translation>
    </message>
    <message>
        <source>Elevation</source>
        <comment>attributes</comment>
        <translation>高程</translation>
    </message>
    <message>
        <source>Depth</source>
        <comment>attributes</comment>
        <translation>深度</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>倾角</translation>
    </message>
    <message>
        <source>Deflection</source>
        <comment>attributes</comment>
        <translation>偏转角</translation>
    </message>
    <message>
        <source>Roll</source>
        <comment>attributes</comment>
        <translation>滚转角</translation>
    </message>
    <message>
        <source>BendRadius</source>
        <comment>attributes</comment>
        <translation>弯曲半径</translation>
    </message>
    <message>
        <source>Battery</source>
        <comment>attributes</comment>
        <translation>电池电量</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>attributes</comment>
        <translation>温度</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>attributes</comment>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>attributes</comment>
        <translation>时间</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>attributes</comment>
        <translation>长度</translation>
    </message>
</context>
<context>
    <name>VakChooser</name>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation>Vakmar 文件 (*.vak)</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Vakmar 警告</translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?
</source>
        <translation>%1
已存在……是否覆盖？
</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>%1
and
%2
exist... Overwrite both?
</source>
        <translation>%1
和
%2
已存在……是否全部覆盖？
</translation>
    </message>
</context>
<context>
    <name>VakControlPanel</name>
    <message>
        <source>Horizontal directional drilling</source>
        <translation>水平定向钻进</translation>
    </message>
    <message>
        <source>Plan • Track • Report</source>
        <translation>规划 • 跟踪 • 报告</translation>
    </message>
</context>
<context>
    <name>VakDownload</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Could not open communications device!</source>
        <translation>无法打开通信设备！</translation>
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
        <translation>添加项</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
</context>
<context>
    <name>VakMapFrame</name>
    <message>
        <source>Side View</source>
        <translation>侧视图</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>俯视图</translation>
    </message>
</context>
<context>
    <name>VakNewLayer</name>
    <message>
        <source>Pilot Bore</source>
        <translation>导向孔</translation>
    </message>
    <message>
        <source>Backream (As-Installed)</source>
        <translation>回扩（实际铺设）</translation>
    </message>
    <message>
        <source>Text Feature</source>
        <translation>文字要素</translation>
    </message>
    <message>
        <source>Line Feature</source>
        <translation>线要素</translation>
    </message>
    <message>
        <source>Image Feature</source>
        <translation>图片要素</translation>
    </message>
    <message>
        <source>Communications Obst.</source>
        <translation>通信管线障碍物</translation>
    </message>
    <message>
        <source>Electric Obst.</source>
        <translation>电力管线障碍物</translation>
    </message>
    <message>
        <source>Gas Obst.</source>
        <translation>燃气管线障碍物</translation>
    </message>
    <message>
        <source>Sewer Obst.</source>
        <translation>污水管线障碍物</translation>
    </message>
    <message>
        <source>Water Obst.</source>
        <translation>给水管线障碍物</translation>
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
        <translation>&lt;h3&gt; 设置坡度钻孔参数 &lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt; 管材弯曲半径 
&lt;p&gt;
	钻进作业中所铺设管材的计算弯曲极限。
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; 近端水平距离 
&lt;p&gt; 
	地面以下坡度开始的位置。（即“坡段起点”，也就是第一个指定的设计点） 
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; 设计长度 
&lt;p&gt;
	沿参考线从第一个指定设计点（近端水平距离）到最后一个关键设计点（远端水平距离）的距离。
&lt;/p&gt;&lt;/li&gt;
&lt;li&gt; 基准深度 
&lt;p&gt;
       在近端点处从地表到探棒的期望垂直距离。 &lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; 设计坡度 
&lt;p&gt; 
	近端点与远端点之间期望的倾斜度，以百分比表示。
&lt;/p&gt;&lt;/li&gt; 
&lt;/ul&gt;
&lt;p&gt;注意：入土点和出土点将根据安全弯曲半径自动计算。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product Bend Radius</source>
        <translation>管材弯曲半径</translation>
    </message>
    <message>
        <source>Near Away</source>
        <translation>近端水平距离</translation>
    </message>
    <message>
        <source>Plan Length</source>
        <translation>设计长度</translation>
    </message>
    <message>
        <source>Base Depth</source>
        <translation>基准深度</translation>
    </message>
    <message>
        <source>Plan Grade</source>
        <translation>设计坡度</translation>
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
        <translation>&lt;h3&gt; 设置关键点钻孔参数 &lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt; 管材弯曲半径 
&lt;p&gt;
	钻进作业中所铺设管材的计算弯曲极限。
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; 入土点水平距离 
&lt;p&gt; 
	钻杆柱穿入地表时在规划网格上的入土点（水平距离）。 
&lt;/p&gt;
&lt;/li&gt;
&lt;li&gt; 设计长度 
&lt;p&gt;
	沿参考线从入土点到出土点的距离。 
&lt;/p&gt;&lt;/li&gt;
&lt;li&gt; 关键点深度 
&lt;p&gt;
       从最低地表高程或最深障碍物到探棒（钻杆柱）的期望垂直距离。 &lt;/p&gt;
&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;注意：关键点位置由入土点与出土点之间的最低地表高程或最深障碍物自动确定。若要使某些对象不被视为潜在关键点，应暂时将其所在图层设为不可见（选择&amp;quot;编辑图层&amp;quot;并取消勾选&amp;quot;可见&amp;quot;属性）。如果需要多个关键点，可以在向导确定设计钻孔轨迹之后，手动向设计轨迹图层添加设计点。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Entry Away</source>
        <translation>入土点水平距离</translation>
    </message>
    <message>
        <source>Critical Depth</source>
        <translation>关键点深度</translation>
    </message>
</context>
<context>
    <name>VakPointExport</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>VakPreferences</name>
    <message>
        <source>.</source>
        <comment>decimal separator</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Vakmar 警告</translation>
    </message>
    <message>
        <source>The settings could not be saved in &quot;%1&quot;.</source>
        <translation>无法将设置保存到“%1”。</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>%1.%2 m</source>
        <translation>%1.%2 m</translation>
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
        <translation>%1.%2 %</translation>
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
        <translation>A4（210x297 mm, 8.26x11.7 英寸）</translation>
    </message>
    <message>
        <source>B5 (182x257 mm, 7.17x10.13 inches)</source>
        <translation>B5（182x257 mm, 7.17x10.13 英寸）</translation>
    </message>
    <message>
        <source>Letter (8.5x11 inches, 216x279 mm)</source>
        <translation>Letter（8.5x11 英寸, 216x279 mm）</translation>
    </message>
    <message>
        <source>Legal (8.5x14 inches, 216x356 mm)</source>
        <translation>Legal（8.5x14 英寸, 216x356 mm）</translation>
    </message>
    <message>
        <source>Executive (7.5x10 inches, 191x254 mm)</source>
        <translation>Executive（7.5x10 英寸, 191x254 mm）</translation>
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
        <translation>Comm10E（105 x 241 mm, 美国 10 号普通信封）</translation>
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
        <translation>打印</translation>
    </message>
    <message>
        <source>HTML Files (*.htm *.html)</source>
        <translation>HTML 文件 (*.htm *.html)</translation>
    </message>
    <message>
        <source>The picture of the view could not be written, so the page was not published.</source>
        <translation>无法写入视图的图片，因此未发布该页面。</translation>
    </message>
    <message>
        <source>%1 is a folder, so the page was not published.</source>
        <translation>%1 是文件夹，因此未发布该页面。</translation>
    </message>
    <message>
        <source>Could not write %1:
%2
The page was not published.</source>
        <translation>无法写入 %1：
%2
未发布该页面。</translation>
    </message>
</context>
<context>
    <name>VakReportView</name>
    <message>
        <source>Could not write the report to %1:
%2</source>
        <translation>无法将报告写入 %1：
%2</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
</context>
<context>
    <name>VakRevOne</name>
    <message>
        <source>All layers are reversible</source>
        <translation>所有图层均可反转</translation>
    </message>
    <message>
        <source>One or more layers are NOT reversible</source>
        <translation>有一个或多个图层不可反转</translation>
    </message>
</context>
<context>
    <name>VakRevThree</name>
    <message>
        <source>Vakmar file (*.vak)</source>
        <translation>Vakmar 文件 (*.vak)</translation>
    </message>
    <message>
        <source>Vakmar Warning</source>
        <translation>Vakmar 警告</translation>
    </message>
    <message>
        <source>%1
exists... Overwrite?
</source>
        <translation>%1
已存在……是否覆盖？
</translation>
    </message>
</context>
<context>
    <name>VakRevTwo</name>
    <message>
        <source>&lt;h3&gt;Entry Point Adjustment&lt;/h3&gt;&lt;br&gt;&lt;p&gt;By default, your original &lt;b&gt;Exit Pitch&lt;/b&gt; will be reversed into the new &lt;b&gt;Entry Pitch&lt;/b&gt; (and vice versa).  If your original Exit Pitch is not realistic as the new Entry Pitch, please &apos;Cancel&apos; and make adjustments before attempting to use this wizard.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;入土点调整&lt;/h3&gt;&lt;br&gt;&lt;p&gt;默认情况下，原&lt;b&gt;出土倾角&lt;/b&gt;将被反转为新的&lt;b&gt;入土倾角&lt;/b&gt;（反之亦然）。如果原出土倾角不适合作为新的入土倾角，请单击“取消”，先进行调整，然后再使用此向导。&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;p&gt;Note: Since the original Entry Point is &amp;quot;automatic&amp;quot;, the new Exit Point will be &amp;quot;automatic&amp;quot; as well.&lt;/p&gt;
</source>
        <translation>&lt;br&gt;&lt;p&gt;注意：由于原入土点为&amp;quot;自动&amp;quot;，新的出土点也将为&amp;quot;自动&amp;quot;。&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>VakSettings</name>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
</context>
<context>
    <name>VakTLessData</name>
    <message>
        <source>Pipe Properties</source>
        <translation>钻杆属性</translation>
    </message>
    <message>
        <source>Pipe length = </source>
        <translation>钻杆长度 = </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>水平距离</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>横向距离</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>倾角</translation>
    </message>
    <message>
        <source>Deflection</source>
        <translation>偏转角</translation>
    </message>
</context>
<context>
    <name>VakToolbox</name>
    <message>
        <source>Do you wish to remove all data points?</source>
        <translation>是否删除所有数据点？</translation>
    </message>
    <message>
        <source>Do you wish to remove this layer and delete it&apos;s data?</source>
        <translation>是否移除此图层并删除其数据？</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Do you wish to remove this item and delete it&apos;s data?</source>
        <translation>是否移除此项并删除其数据？</translation>
    </message>
    <message>
        <source>Bore Planning Wizard</source>
        <translation>钻孔规划向导</translation>
    </message>
    <message>
        <source>The bore plan could not be built.</source>
        <translation>无法生成钻孔设计。</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Reversing Error</source>
        <translation>反转错误</translation>
    </message>
    <message>
        <source>The original could not be saved as &quot;%1&quot;.
The job has not been reversed.</source>
        <translation>无法将原始文件保存为“%1”。
工程未被反转。</translation>
    </message>
    <message>
        <source>An unexpected error occurred while reversing a layer.</source>
        <translation>反转图层时发生意外错误。</translation>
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
        <translation>校验和错误</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否替换？</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
</context>
<context>
    <name>dlgPrint</name>
    <message>
        <source>Click pages to print:</source>
        <translation>单击要打印的页面：</translation>
    </message>
    <message>
        <source>Map (at zoom level)</source>
        <translation>地图（按缩放级别）</translation>
    </message>
    <message>
        <source>Screen (visible map)</source>
        <translation>屏幕（可见地图）</translation>
    </message>
    <message>
        <source>Report (selected layer)</source>
        <translation>报告（所选图层）</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Preview Screen</source>
        <translation>预览屏幕</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Zoom Level</source>
        <translation>缩放级别</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>工程 1</translation>
    </message>
    <message>
        <source>Job 2</source>
        <translation>工程 2</translation>
    </message>
    <message>
        <source>Job 3</source>
        <translation>工程 3</translation>
    </message>
    <message>
        <source>Job 4</source>
        <translation>工程 4</translation>
    </message>
    <message>
        <source>Job 5</source>
        <translation>工程 5</translation>
    </message>
    <message>
        <source>Job 6</source>
        <translation>工程 6</translation>
    </message>
    <message>
        <source>Job 7</source>
        <translation>工程 7</translation>
    </message>
    <message>
        <source>Job 8</source>
        <translation>工程 8</translation>
    </message>
    <message>
        <source>Job 9</source>
        <translation>工程 9</translation>
    </message>
    <message>
        <source>Job 10</source>
        <translation>工程 10</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>To change a Job&apos;s name, click on the corresponding Job button, type in a new job name and press Enter.</source>
        <translation>要更改工程名称，请单击相应的工程按钮，输入新的工程名称，然后按 Enter 键。</translation>
    </message>
    <message>
        <source>Click Done to save the downloaded jobs onto your computer.</source>
        <translation>单击“完成”将已下载的工程保存到计算机中。</translation>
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
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Plug Orv/Quen Display cable into the download connection port located on or near the Velmo unit&apos;s operator station.</source>
        <translation>将 Orv/Quen 显示器电缆插入位于 Velmo 钻机操作台上或附近的下载接口。</translation>
    </message>
    <message>
        <source>Plug Orv/Quen Display cable into serial or USB port of your computer.</source>
        <translation>将 Orv/Quen 显示器电缆插入计算机的串口或 USB 接口。</translation>
    </message>
    <message>
        <source>Click Continue.</source>
        <translation>单击“继续”。</translation>
    </message>
    <message>
        <source>No driver needs to be installed: the computer shows the cable as a serial device.</source>
        <translation>无需安装驱动程序：计算机会把电缆识别为串行设备。</translation>
    </message>
    <message>
        <source>For a USB cable or adapter</source>
        <translation>USB 电缆或适配器</translation>
    </message>
    <message>
        <source>For a serial port, one of</source>
        <translation>串口（其中之一）</translation>
    </message>
    <message>
        <source>The next page tells how to choose it.</source>
        <translation>下一页说明如何选择它。</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>If necessary, press On/Off button to start Orv Display.</source>
        <translation>如有必要，按开/关按钮启动 Orv 显示器。</translation>
    </message>
    <message>
        <source>Press and hold Recall button on Orv Display.</source>
        <translation>按住 Orv 显示器上的 Recall（调出）按钮。</translation>
    </message>
    <message>
        <source>Press and release Store button on Orv Display to start downloading jobs.</source>
        <translation>按下并松开 Orv 显示器上的 Store（存储）按钮，开始下载工程。</translation>
    </message>
    <message>
        <source>After jobs have been downloaded, </source>
        <translation>工程下载完成后，Orv 显示器上将显示 </translation>
    </message>
    <message>
        <source>PC Good</source>
        <translation>PC Good</translation>
    </message>
    <message>
        <source> will appear on the Orv Display.</source>
        <translation> 字样。</translation>
    </message>
    <message>
        <source>If an error appears on the Orv Display, or download status bar stops short of 100%, press Cancel, check all connections, and try to download again.</source>
        <translation>如果 Orv 显示器上出现错误，或下载进度条未到 100% 就停止，请按“取消”，检查所有连接，然后重新下载。</translation>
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
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select a communications port from the list below. Click on the up and down arrows to scroll through available communication ports.</source>
        <translation>从下面的列表中选择通信端口。单击上下箭头可浏览可用的通信端口。</translation>
    </message>
    <message>
        <source>Click Continue.</source>
        <translation>单击“继续”。</translation>
    </message>
    <message>
        <source>Set on this computer:</source>
        <translation>本机已设置：</translation>
    </message>
    <message>
        <source>Each port is a serial device of this computer:</source>
        <translation>每个端口都是本机的一个串行设备：</translation>
    </message>
    <message>
        <source>A USB serial adapter shows up as a device of its own:</source>
        <translation>USB 转串口适配器显示为一个单独的设备：</translation>
    </message>
    <message>
        <source>The first adapter</source>
        <translation>第一个适配器</translation>
    </message>
    <message>
        <source>A second adapter</source>
        <translation>第二个适配器</translation>
    </message>
    <message>
        <source>To use it, set the environment variable %1 (%2 for Com 1, and so on) to its device before starting the program, for example:</source>
        <translation>要使用它，请在启动程序之前将环境变量 %1（Com 1 对应 %2，依此类推）设为该设备，例如：</translation>
    </message>
    <message>
        <source>Then choose Com 1.</source>
        <translation>然后选择 Com 1。</translation>
    </message>
    <message>
        <source>To see which serial devices the computer has, type in a terminal:</source>
        <translation>要查看本机有哪些串行设备，请在终端中输入：</translation>
    </message>
    <message>
        <source>An adapter&apos;s device appears when it is plugged in.</source>
        <translation>适配器插入后即会出现其设备。</translation>
    </message>
    <message>
        <source>Only members of the %1 group may open a serial port. To join it, type in a terminal:</source>
        <translation>只有 %1 组的成员才能打开串口。要加入该组，请在终端中输入：</translation>
    </message>
    <message>
        <source>Then log out and in again.</source>
        <translation>然后注销并重新登录。</translation>
    </message>
</context>
</TS>
