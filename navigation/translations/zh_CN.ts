<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Vorlin::NavigationEdgeFrame</name>
    <message>
        <source>Untitled Page</source>
        <translation>无标题页</translation>
    </message>
</context>
<context>
    <name>Vorlin::NavigationSidePane</name>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
</context>
</TS>
