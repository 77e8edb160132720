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
</context>
</TS>
