#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QWidgetAction>

#include <VorlinBase/PopupMenu.h>
#include <VorlinBase/ScrollWidgetBar.h>
#include <VorlinBase/SegoeMDL2Font.h>
#include <VorlinBase/StyleOption.h>

#include "widgets/PopupMenu_p.h"

VORLIN_USE_NAMESPACE

namespace {
class RecordingMenu : public PopupMenu
{
public:
    using PopupMenu::PopupMenu;
    void paintMenuItem(QPainter *painter, QStyleOptionMenuItem *option) override
    {
        if (auto *item = qstyleoption_cast<StyleOptionMenuScrollItem *>(option))
            painted.append(*item);
        PopupMenu::paintMenuItem(painter, option);
    }
    QList<StyleOptionMenuScrollItem> painted;
};

void fill(QMenu &menu, int count)
{
    for (int i = 0; i < count; ++i)
        menu.addAction(QStringLiteral("Item %1").arg(i));
}

AbstractScrollWidgetBar *barOf(PopupMenu &menu)
{
    return static_cast<AbstractScrollWidgetBar *>(menu.scrollBar());
}

void showMenu(PopupMenu &menu)
{
    menu.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
}

void finish(AbstractScrollWidgetBar *bar)
{
    QTRY_VERIFY_WITH_TIMEOUT(!bar->isAnimationRunning(), 2000);
}

// Shows a menu that holds more items than it may show, with steps that end at once; returns its scroll bar.
AbstractScrollWidgetBar *showScrollingMenu(PopupMenu &menu)
{
    showMenu(menu);
    AbstractScrollWidgetBar *bar = barOf(menu);
    bar->setAmimationSettings(0, QEasingCurve::Linear);
    menu.resize(menu.sizeHint());
    menu.updateLayout();
    return bar;
}
} // namespace

class tst_PopupMenu : public QObject
{
    Q_OBJECT
private slots:
    void itemsStayInOneColumn();
    void maxItemCount();
    void scrollWithButtons();
    void noItemCutByButtons();
    void glyphIconOnHighlight();
    void keysScrollActiveIntoView();
    void multiColumnWidthCapped();
    void multiColumnWithScrollableStyle();
    void multiColumnClick();
    void widgetActionMovedOnce();
    void splitItem();
    void previewWidget();
};

void tst_PopupMenu::itemsStayInOneColumn()
{
    // More items than the screen holds: the menu still lays them out in one column.
    PopupMenu menu;
    fill(menu, 80);
    menu.resize(menu.sizeHint().width(), 300);
    const int x = menu.actionGeometry(menu.actions().first()).x();
    int y = -1;
    for (QAction *action : menu.actions()) {
        const QRect r = menu.actionGeometry(action);
        QCOMPARE(r.x(), x);
        QVERIFY(r.y() > y);
        y = r.y();
    }
}

void tst_PopupMenu::maxItemCount()
{
    PopupMenu menu;
    fill(menu, 30);
    menu.setMaxItemCount(10);
    QCOMPARE(menu.maxItemCount(), 10);
    const int h10 = menu.sizeHint().height();
    menu.setMaxItemCount(20);
    const int h20 = menu.sizeHint().height();
    const int itemHeight = menu.actionGeometry(menu.actions().first()).height();
    QCOMPARE(h20 - h10, 10 * itemHeight);
    // All items fit: no room is kept for scroll buttons.
    const int buttonRoom = barOf(menu)->prevButton()->sizeHint().height();
    menu.setMaxItemCount(0);
    QCOMPARE(menu.sizeHint().height() - h10, 20 * itemHeight - 2 * buttonRoom);
}

void tst_PopupMenu::scrollWithButtons()
{
    PopupMenu menu;
    fill(menu, 30);
    menu.setMaxItemCount(10);
    AbstractScrollWidgetBar *bar = showScrollingMenu(menu);
    QCOMPARE(menu.scrollMenuRect(), bar->geometry());
    QVERIFY(bar->prevButton()->isHidden());
    QVERIFY(!bar->nextButton()->isHidden());
    QCOMPARE(bar->nextButton()->geometry().bottom(), bar->height() - 1);
    QCOMPARE(bar->endColumn(), 10);
    bar->moveNext();
    finish(bar);
    QCOMPARE(bar->firstColumn(), 10);
    // The first hidden item is now the first one shown, at the top of the item area below the prev button.
    QCOMPARE(menu.actionGeometry(menu.actions().at(10)).top(),
            bar->geometry().top() + bar->prevButton()->sizeHint().height());
    QVERIFY(!bar->prevButton()->isHidden());
}

void tst_PopupMenu::noItemCutByButtons()
{
    PopupMenu menu;
    fill(menu, 30);
    menu.setMaxItemCount(10);
    AbstractScrollWidgetBar *bar = showScrollingMenu(menu);
    const int itemHeight = menu.actionGeometry(menu.actions().first()).height();
    const int room = bar->prevButton()->sizeHint().height();
    // Sized for ten items and a scroll button at each end.
    QCOMPARE(bar->height(), 10 * itemHeight + 2 * room);
    auto check = [&](int first) {
        const QRect next
                = bar->nextButton()->isHidden() ? QRect() : bar->nextButton()->geometry().translated(bar->pos());
        const QRect prev
                = bar->prevButton()->isHidden() ? QRect() : bar->prevButton()->geometry().translated(bar->pos());
        for (int i = first; i < first + 10; ++i) {
            const QRect item = menu.actionGeometry(menu.actions().at(i));
            QVERIFY2(bar->geometry().contains(item), qPrintable(QString::number(i)));
            QVERIFY2(!item.intersects(next) && !item.intersects(prev), qPrintable(QString::number(i)));
        }
    };
    check(0);
    bar->moveNext();
    finish(bar);
    check(10);
}

void tst_PopupMenu::glyphIconOnHighlight()
{
    PopupMenu menu;
    QPalette palette = menu.palette();
    palette.setColor(QPalette::Highlight, QColor(0, 0, 160));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    menu.setPalette(palette);
    // The glyph turns into a pixmap in the application palette's text colour, so that palette matters too.
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(palette);
    auto restore = qScopeGuard([&saved] { QApplication::setPalette(saved); });
    for (int i = 0; i < 3; ++i)
        menu.addAction(SegoeMDL2Font::icon(SegoeMDL2Font::Save, QColor()), QStringLiteral("Item %1").arg(i));
    showMenu(menu);
    QAction *active = menu.actions().at(1);
    menu.setActiveAction(active);
    const QImage image = menu.grab().toImage();
    const QRect item = menu.actionGeometry(active);
    // The icon sits in the left part of the item; on the dark highlight its ink must be light.
    int light = 0;
    int dark = 0;
    for (int y = item.top(); y <= item.bottom(); ++y)
        for (int x = item.left(); x < item.left() + item.height() + 4; ++x) {
            const QColor c = image.pixelColor(x, y);
            light += (c.red() > 120 && c.green() > 120) ? 1 : 0;
            dark += (c.red() < 40 && c.green() < 40 && c.blue() < 40) ? 1 : 0;
        }
    QVERIFY2(light > 5, qPrintable(QString::number(light)));
    QCOMPARE(dark, 0);
}

void tst_PopupMenu::keysScrollActiveIntoView()
{
    PopupMenu menu;
    fill(menu, 30);
    menu.setMaxItemCount(10);
    AbstractScrollWidgetBar *bar = showScrollingMenu(menu);
    // Keep the pointer off the menu: it would take the active item over.
    QCursor::setPos(menu.screen()->geometry().bottomRight());
    for (int i = 0; i < 14; ++i)
        QTest::keyClick(&menu, Qt::Key_Down);
    finish(bar);
    QAction *active = menu.activeAction();
    QVERIFY(active);
    QVERIFY(menu.actions().indexOf(active) >= 12);
    const QRect r = menu.actionGeometry(active);
    QVERIFY2(bar->geometry().contains(r), qPrintable(QStringLiteral("%1 %2").arg(r.top()).arg(r.bottom())));
}

void tst_PopupMenu::multiColumnWidthCapped()
{
    PopupMenu menu;
    menu.setMultiColumn(true);
    QVERIFY(menu.isMultiColumn());
    fill(menu, 120);
    menu.setMinimumWidth(200);
    QVERIFY(menu.sizeHint().width() <= 200);
    QVERIFY(PopupMenuPrivate::get(&menu)->columnSizes.size() > 1);
}

void tst_PopupMenu::multiColumnWithScrollableStyle()
{
    // A style that lets menus scroll must not turn the columns into one column running off the screen.
    class ScrollingMenus : public QProxyStyle
    {
    public:
        ScrollingMenus() : QProxyStyle(QStringLiteral("Fusion")) { }
        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                QStyleHintReturn *data) const override
        {
            return hint == SH_Menu_Scrollable ? 1 : QProxyStyle::styleHint(hint, option, widget, data);
        }
    } style;
    PopupMenu menu;
    menu.setStyle(&style);
    menu.setMultiColumn(true);
    fill(menu, 300);
    showMenu(menu);
    menu.resize(menu.sizeHint());
    menu.updateLayout();
    const QRect screen = menu.screen()->availableGeometry();
    QVERIFY(PopupMenuPrivate::get(&menu)->columnSizes.size() > 1);
    QVERIFY2(menu.height() <= screen.height(), qPrintable(QString::number(menu.height())));
    for (QAction *action : menu.actions())
        QVERIFY(menu.actionGeometry(action).bottom() < menu.height());
}

void tst_PopupMenu::multiColumnClick()
{
    PopupMenu menu;
    menu.setMultiColumn(true);
    fill(menu, 120);
    menu.setMaxItemCount(2);
    AbstractScrollWidgetBar *bar = showScrollingMenu(menu);
    const int columns = int(PopupMenuPrivate::get(&menu)->columnSizes.size());
    QVERIFY(columns > 2);
    QVERIFY(!bar->nextButton()->isHidden());
    bar->moveNext();
    finish(bar);
    QVERIFY(bar->firstColumn() > 0);
    // Pick an item that now shows in the first visible column.
    QAction *target = nullptr;
    for (QAction *action : menu.actions()) {
        const QRect r = menu.actionGeometry(action);
        if (bar->geometry().contains(r.center()) && r.left() >= bar->geometry().left() + 2) {
            target = action;
            break;
        }
    }
    QVERIFY(target);
    QVERIFY(menu.actions().indexOf(target) > 0);
    QSignalSpy triggered(target, &QAction::triggered);
    QWidget *view = bar->viewWidget();
    const QPoint inView = view->mapFrom(&menu, menu.actionGeometry(target).center());
    QTest::mouseMove(view, inView);
    QTRY_COMPARE(menu.activeAction(), target);
    QTest::mouseClick(view, Qt::LeftButton, {}, inView);
    QCOMPARE(triggered.count(), 1);
}

void tst_PopupMenu::widgetActionMovedOnce()
{
    RecordingMenu menu;
    fill(menu, 3);
    auto *action = new QWidgetAction(&menu);
    auto *label = new QLabel(QStringLiteral("Embedded"));
    action->setDefaultWidget(label);
    menu.addAction(action);
    showMenu(menu);
    AbstractScrollWidgetBar *bar = barOf(menu);
    QCOMPARE(label->parentWidget(), bar->viewWidget());
    QVERIFY(action->property("PopupMenuIgnorePaint").toBool());
    menu.updateLayout();
    QCOMPARE(label->parentWidget(), bar->viewWidget());
    menu.painted.clear();
    bar->viewWidget()->repaint();
    QCOMPARE(menu.painted.size(), 3);
}

void tst_PopupMenu::splitItem()
{
    RecordingMenu menu;
    QAction *split = menu.addAction(QStringLiteral("Paste"));
    split->setProperty("SplitActionPopup_", true);
    split->setToolTip(QStringLiteral("Paste tip"));
    menu.addAction(QStringLiteral("Plain"));
    showMenu(menu);
    QWidget *view = barOf(menu)->viewWidget();
    const QRect item = menu.actionGeometry(split);
    QCursor::setPos(menu.mapToGlobal(QPoint(item.left() + 4, item.center().y())));
    menu.painted.clear();
    view->repaint();
    QCOMPARE(menu.painted.size(), 2);
    QCOMPARE(menu.painted.at(0).text, QStringLiteral("SplitActionPopup_Paste"));
    QCOMPARE(menu.painted.at(0).toolTip, QStringLiteral("Paste tip"));
    QCOMPARE(int(menu.painted.at(0).checkType), 1);
    QCOMPARE(menu.painted.at(1).text, QStringLiteral("Plain"));
    // No tool tip of its own: no description that would repeat the text.
    QVERIFY(menu.painted.at(1).toolTip.isEmpty());
    QCOMPARE(menu.painted.at(0).version, 101);
    // Over the right-most 20 pixels the split part is not marked.
    QCursor::setPos(menu.mapToGlobal(QPoint(item.right() - 5, item.center().y())));
    menu.painted.clear();
    view->repaint();
    QVERIFY(int(menu.painted.at(0).checkType) != 1);
}

void tst_PopupMenu::previewWidget()
{
    PopupMenu menu;
    fill(menu, 5);
    auto *preview = new QLabel(QStringLiteral("Preview"));
    preview->setMinimumSize(120, 40);
    menu.setPreviewWidget(preview);
    QCOMPARE(menu.previewWidget(), preview);
    QCOMPARE(preview->parentWidget(), &menu);
    const QSize withPreview = menu.sizeHint();
    menu.resize(withPreview);
    menu.updateLayout();
    QCOMPARE(preview->geometry().left(), menu.scrollMenuRect().right() + 1);
    // Null takes the preview away again.
    menu.setPreviewWidget(nullptr);
    QCOMPARE(menu.previewWidget(), nullptr);
    QVERIFY(preview->isHidden());
    QVERIFY(menu.sizeHint().width() < withPreview.width());
    auto *other = new QLabel(QStringLiteral("Other"));
    menu.setPreviewWidget(other);
    QCOMPARE(menu.previewWidget(), other);
}

QTEST_MAIN(tst_PopupMenu)
#include "tst_popupmenu.moc"
