<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Vorlin::GridBase</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Filter is Empty</source>
        <translation>Фильтр пуст</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ИЛИ</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>И</translation>
    </message>
    <message>
        <source>NOT</source>
        <translation>НЕ</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Равно</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>Не равно</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Меньше</translation>
    </message>
    <message>
        <source>Less or Equal</source>
        <translation>Меньше или равно</translation>
    </message>
    <message>
        <source>Greater</source>
        <translation>Больше</translation>
    </message>
    <message>
        <source>Greater or Equal</source>
        <translation>Больше или равно</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>Похоже на</translation>
    </message>
    <message>
        <source>Not Like</source>
        <translation>Не похоже на</translation>
    </message>
    <message>
        <source>is Blank</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>is not Blank</source>
        <translation>не пусто</translation>
    </message>
    <message>
        <source>Drag a column header here to group by that column</source>
        <translation>Перетащите сюда заголовок столбца, чтобы сгруппировать по этому столбцу</translation>
    </message>
    <message>
        <source>Type here to find a text</source>
        <translation>Введите здесь текст для поиска</translation>
    </message>
    <message>
        <source>Click here to add a new row</source>
        <translation>Щёлкните здесь, чтобы добавить новую строку</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>ПРОСМОТР</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Ошибка проверки</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Сортировать по возрастанию</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Сортировать по убыванию</translation>
    </message>
</context>
</TS>
