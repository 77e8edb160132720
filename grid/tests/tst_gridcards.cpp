// The card layout's arithmetic: cards per line, the cards of a line, flowing and aligning.

#include <QtTest/QtTest>

#include "views/GridCardLayout_p.h"

VORLIN_USE_NAMESPACE
using namespace GridCardLayout;

namespace {

QList<Entry> cards(const QList<int> &across, int along = 100)
{
    QList<Entry> list;
    for (int h : across) {
        Entry e;
        e.along = along;
        e.across = h;
        list.append(e);
    }
    return list;
}

} // namespace

class tst_GridCards : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void perLine_data();
    void perLine();
    void recordStarts_data();
    void recordStarts();
    void alignment_data();
    void alignment();
    void autoHeight();
    void groupRowsTakeWholeLines();
    void verticalOrientation();
    void hostileSizes();
};

void tst_GridCards::perLine_data()
{
    QTest::addColumn<int>("viewport");
    QTest::addColumn<int>("indent");
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expected");
    QTest::newRow("fits three") << 350 << 0 << 100 << 1 << 10 << 3;
    QTest::newRow("narrower than a card") << 60 << 0 << 100 << 1 << 10 << 1;
    QTest::newRow("minimum 3 even when they do not fit") << 150 << 0 << 100 << 3 << 10 << 3;
    QTest::newRow("maximum lowers") << 2000 << 0 << 100 << 1 << 10 << 10;
    QTest::newRow("maximum -1 is no limit") << 2000 << 0 << 100 << 1 << -1 << 20;
    QTest::newRow("maximum 0 is no limit") << 2000 << 0 << 100 << 1 << 0 << 20;
    QTest::newRow("grouping indent") << 330 << 30 << 100 << 1 << 10 << 3;
    QTest::newRow("two levels of indent") << 330 << 45 << 100 << 1 << 10 << 2;
    QTest::newRow("minimum 0 and nothing fits") << 50 << 0 << 100 << 0 << 10 << 1;
    QTest::newRow("zero card extent") << 500 << 0 << 0 << 1 << 10 << 1;
    QTest::newRow("huge viewport") << INT_MAX << -5 << 1 << 1 << -1 << INT_MAX;
}

void tst_GridCards::perLine()
{
    QFETCH(int, viewport);
    QFETCH(int, indent);
    QFETCH(int, extent);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, expected);
    QCOMPARE(cardsPerLine(viewport, indent, extent, minimum, maximum), expected);
}

void tst_GridCards::recordStarts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("data");
    QTest::addColumn<int>("groupRow");
    QTest::addColumn<int>("groupEnd");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    // The 8th card (row 7), ungrouped, 3 per line: its line starts at 6 with 3 cards, fewer on the last line.
    QTest::newRow("eighth card") << 7 << true << -1 << 0 << 20 << 6 << 3;
    QTest::newRow("eighth card on the last line") << 7 << true << -1 << 0 << 8 << 6 << 2;
    QTest::newRow("first card") << 0 << true << -1 << 0 << 20 << 0 << 3;
    // Grouped: positions count from the row after the group row; the group's end bounds the line.
    QTest::newRow("in a group") << 9 << true << 4 << 11 << 30 << 8 << 3;
    QTest::newRow("last line of a group") << 10 << true << 4 << 11 << 30 << 8 << 3;
    QTest::newRow("short group") << 6 << true << 4 << 7 << 30 << 5 << 2;
    QTest::newRow("group row itself") << 4 << false << -1 << 0 << 30 << 4 << 1;
    QTest::newRow("invalid row") << -1 << true << -1 << 0 << 30 << -1 << 1;
}

void tst_GridCards::recordStarts()
{
    QFETCH(int, row);
    QFETCH(bool, data);
    QFETCH(int, groupRow);
    QFETCH(int, groupEnd);
    QFETCH(int, rows);
    QFETCH(int, start);
    QFETCH(int, count);
    int n = -7;
    QCOMPARE(recordStart(row, data, groupRow, groupEnd, rows, 3, &n), start);
    QCOMPARE(n, count);
}

void tst_GridCards::alignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QList<int>>("rights");
    QTest::addColumn<int>("cardOffset");
    // Three cards of 100 on a line of 340 leave 40 free pixels.
    QTest::newRow("left") << int(Qt::AlignLeft) << QList<int>{0, 100, 200} << QList<int>{99, 199, 299} << 0;
    // Centred: gaps of 10 before each card and 10 after the last; the first card moves inside its entry.
    QTest::newRow("centre") << int(Qt::AlignHCenter) << QList<int>{0, 120, 230} << QList<int>{109, 219, 329} << 10;
    // Far: all three move by 40.
    QTest::newRow("right") << int(Qt::AlignRight) << QList<int>{0, 140, 240} << QList<int>{139, 239, 339} << 40;
}

void tst_GridCards::alignment()
{
    QFETCH(int, alignment);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, rights);
    QFETCH(int, cardOffset);
    QList<Entry> entries = cards({120, 120, 120, 120});
    flow(entries, 340, Qt::Alignment(alignment), false, 1);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(entries.at(i).rect.left(), lefts.at(i));
        QCOMPARE(entries.at(i).rect.right(), rights.at(i));
        QCOMPARE(entries.at(i).rect.top(), 0);
    }
    QCOMPARE(entries.at(0).cardOffset, cardOffset);
    // The fourth card opens the second line; alone on it, it aligns the same way.
    QCOMPARE(entries.at(3).rect.top(), 120);
    QCOMPARE(entries.at(3).rect.left(), 0);
    const int alone = alignment == Qt::AlignHCenter ? 120 : alignment == Qt::AlignRight ? 240 : 0;
    QCOMPARE(entries.at(3).cardOffset, alone);
}

void tst_GridCards::autoHeight()
{
    QList<Entry> entries = cards({120, 150, 130, 90});
    flow(entries, 340, Qt::AlignLeft, true, 1);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(entries.at(i).rect.height(), 150);
    QCOMPARE(entries.at(3).rect.top(), 150);
    QCOMPARE(entries.at(3).rect.height(), 90);
    // Without auto height every card keeps its own.
    entries = cards({120, 150, 130});
    flow(entries, 340, Qt::AlignLeft, false, 1);
    QCOMPARE(entries.at(0).rect.height(), 120);
    QCOMPARE(entries.at(2).rect.height(), 130);
}

void tst_GridCards::groupRowsTakeWholeLines()
{
    QList<Entry> entries = cards({100, 100});
    Entry group;
    group.kind = GroupEntry;
    group.across = 24;
    entries.insert(1, group);
    entries[2].indent = 15;
    flow(entries, 340, Qt::AlignLeft, false, 1);
    // A group row in the middle of a line starts a new line, and the next card starts another.
    QCOMPARE(entries.at(0).rect, QRect(0, 0, 100, 100));
    QCOMPARE(entries.at(1).rect, QRect(0, 100, 340, 24));
    // A card that begins a line also carries the group indent.
    QCOMPARE(entries.at(2).rect, QRect(0, 124, 115, 100));
}

void tst_GridCards::verticalOrientation()
{
    QList<Entry> entries = cards({120, 120, 120});
    flow(entries, 250, Qt::AlignBottom, false, 2);
    // Cards run down the line and lines stack to the right.
    QCOMPARE(entries.at(0).rect, QRect(0, 0, 120, 150));
    QCOMPARE(entries.at(1).rect, QRect(0, 150, 120, 100));
    QCOMPARE(entries.at(2).rect, QRect(120, 0, 120, 250));
}

void tst_GridCards::hostileSizes()
{
    QList<Entry> entries = cards({-5, INT_MAX / 2, 0}, INT_MAX / 4);
    flow(entries, 100, Qt::AlignHCenter | Qt::AlignRight, true, 1);
    for (const Entry &e : entries)
        QVERIFY(e.rect.width() >= 0 && e.rect.height() >= 0);
    QList<Entry> none;
    flow(none, 0, Qt::AlignHCenter, true, 1);
    QVERIFY(none.isEmpty());
}

QTEST_MAIN(tst_GridCards)
#include "tst_gridcards.moc"
