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
</context>
</TS>
