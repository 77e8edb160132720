<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Vorlin::RibbonBar</name>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Simplified Ribbon</source>
        <translation>简化功能区</translation>
    </message>
    <message>
        <source>Turn on/off Ribbon Simplified Mode</source>
        <translation>打开/关闭功能区简化模式</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>最近使用的文档</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>项目 %1</translation>
    </message>
    <message>
        <source>Minimize the Ribbon</source>
        <translation>最小化功能区</translation>
    </message>
    <message>
        <source>Customize the Ribbon...</source>
        <translation>自定义功能区...</translation>
    </message>
    <message>
        <source>Show Quick Access Toolbar Above the Ribbon</source>
        <translation>在功能区上方显示快速访问工具栏</translation>
    </message>
    <message>
        <source>Show Quick Access Toolbar Below the Ribbon</source>
        <translation>在功能区下方显示快速访问工具栏</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar</source>
        <translation>自定义快速访问工具栏</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar...</source>
        <translation>自定义快速访问工具栏...</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Suggested Actions</source>
        <translation>建议的操作</translation>
    </message>
    <message>
        <source>Get help with</source>
        <translation>获取帮助</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>&lt;Separator&gt;</source>
        <translation>&lt;分隔符&gt;</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>新建选项卡</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新建组</translation>
    </message>
    <message>
        <source>One should add commands to custom groups. To create a group, choose page in list and press button 'Create group'.</source>
        <translation>只能向自定义组添加命令。若要创建组，请在列表中选择选项卡，然后单击“新建组”按钮。</translation>
    </message>
    <message>
        <source> (Custom)</source>
        <translation> (自定义)</translation>
    </message>
</context>
<context>
    <name>RibbonQuickAccessBarCustomizePage</name>
    <message>
        <source>Quick Access Toolbar</source>
        <translation>快速访问工具栏</translation>
    </message>
    <message>
        <source>Customize the Quick Access Toolbar</source>
        <translation>自定义快速访问工具栏</translation>
    </message>
    <message>
        <source>&amp;Choose commands from:</source>
        <translation>从下列位置选择命令(&amp;C)：</translation>
    </message>
    <message>
        <source>C&amp;ommands:</source>
        <translation>命令(&amp;O)：</translation>
    </message>
    <message>
        <source>S&amp;how Quick Access Toolbar below the Ribbon</source>
        <translation>在功能区下方显示快速访问工具栏(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;set</source>
        <translation>重置(&amp;S)</translation>
    </message>
</context>
<context>
    <name>RibbonBarCustomizePage</name>
    <message>
        <source>Customize Ribbon</source>
        <translation>自定义功能区</translation>
    </message>
    <message>
        <source>Customize the Ribbon</source>
        <translation>自定义功能区</translation>
    </message>
    <message>
        <source>&amp;Choose commands from:</source>
        <translation>从下列位置选择命令(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>Customize the Ri&amp;bbon:</source>
        <translation>自定义功能区(&amp;B)：</translation>
    </message>
    <message>
        <source>Ne&amp;w Tab</source>
        <translation>新建选项卡(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;New Group</source>
        <translation>新建组(&amp;N)</translation>
    </message>
    <message>
        <source>Rena&amp;me...</source>
        <translation>重命名(&amp;M)...</translation>
    </message>
    <message>
        <source>Customizations:</source>
        <translation>自定义：</translation>
    </message>
    <message>
        <source>Re&amp;set</source>
        <translation>重置(&amp;S)</translation>
    </message>
</context>
<context>
    <name>RibbonRenameDialog</name>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>&amp;Display Name:</source>
        <translation>显示名称(&amp;D)：</translation>
    </message>
</context>
<context>
    <name>Vorlin::ToggleSwitch</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
</context>
</TS>
