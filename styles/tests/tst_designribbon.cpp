// The design-driven styles drawing a whole ribbon: its application button and tool bar groups.
#include <QtTest/QtTest>

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleOptionToolButton>
#include <QtWidgets/QToolButton>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinRibbon/OfficePopupMenu.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonGallery.h>
#include <VorlinRibbon/RibbonGalleryGroup.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonKeyTip.h>
#include <VorlinRibbon/RibbonMainWindow.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonSystemButton.h>
#include <VorlinRibbon/RibbonPageSystemRecentFileList.h>
#include <VorlinRibbon/RibbonSystemMenu.h>
#include <VorlinRibbon/RibbonToolBarControl.h>
#include <VorlinStyle/FluentColorizedStyle.h>
#include <VorlinStyle/Microsoft365Style.h>
#include <VorlinStyle/WindowsUIStyle.h>

#include <memory>

VORLIN_USE_NAMESPACE

namespace {

QStyle *makeStyle(const QString &name)
{
    const bool dark = name.endsWith(QLatin1String("Dark"));
    if (name.startsWith(QLatin1String("WindowsUI"))) {
        auto *w = new WindowsUIStyle;
        w->setTheme(dark ? WindowsUIStyle::Dark : WindowsUIStyle::Light);
        return w;
    }
    if (name.startsWith(QLatin1String("Microsoft365"))) {
        auto *m = new Microsoft365Style;
        m->setTheme(dark ? Microsoft365Style::Dark : Microsoft365Style::Light);
        return m;
    }
    auto *f = new FluentColorizedStyle;
    f->setTheme(name.endsWith(QLatin1String("Red")) ? FluentColorizedStyle::Red : FluentColorizedStyle::Dark);
    return f;
}

// A picture no theme uses, so that any pixel of it on screen is the picture.
const QColor marker(0x00, 0xFF, 0x00);

QIcon markerIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(marker);
    return QIcon(pixmap);
}

QImage render(QWidget *w, qreal dpr)
{
    QImage image((QSizeF(w->size()) * dpr).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::magenta);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

int markerPixels(const QImage &image, const QRect &logical, qreal dpr)
{
    const QRect r = QRect((QPointF(logical.topLeft()) * dpr).toPoint(), (QSizeF(logical.size()) * dpr).toSize())
                            .intersected(image.rect());
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            count += image.pixel(x, y) == marker.rgb();
    }
    return count;
}

// One row per style and pixel ratio.
void addStyleRows(std::initializer_list<const char *> styles)
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<qreal>("dpr");
    for (const char *style : styles) {
        for (const qreal dpr : {1.0, 2.0})
            QTest::addRow("%s @%g", style, dpr) << QString::fromLatin1(style) << dpr;
    }
}

} // namespace

class tst_DesignRibbon : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ribbon_data();
    void ribbon();
    void iconOnlyButtonWidth_data();
    void iconOnlyButtonWidth();
    void editFieldHoldsItsText_data();
    void editFieldHoldsItsText();
    void elidedGroupTitleStaysInside_data();
    void elidedGroupTitleStaysInside();
    void popupGalleryInsideItsMenu_data();
    void popupGalleryInsideItsMenu();
    void systemMenuIconsInTheirRows_data();
    void systemMenuIconsInTheirRows();
    void keyTipTextInsideItsTip_data();
    void keyTipTextInsideItsTip();
};

void tst_DesignRibbon::ribbon_data()
{
    addStyleRows({"Microsoft365 Light", "Microsoft365 Dark", "FluentColorized Dark", "FluentColorized Red",
            "WindowsUI Light"});
}

// The ribbon shows its application button as text only, while the action behind it carries the
// application's logo: the caption alone is drawn, no picture under it. A tool bar of small
// commands in a group gets its room and shows every command's picture.
void tst_DesignRibbon::ribbon()
{
    QFETCH(QString, style);
    QFETCH(qreal, dpr);
    QApplication::setStyle(makeStyle(style));
    RibbonMainWindow window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    RibbonBar *bar = window.ribbonBar();
    bar->addSystemButton(markerIcon(32), QStringLiteral("&File"));
    RibbonPage *page = bar->addPage(QStringLiteral("Home"));
    RibbonGroup *group = page->addGroup(QStringLiteral("Groups"));
    auto *toolBar = new RibbonToolBarControl(group);
    const int commands = 4;
    for (int i = 0; i < commands; ++i) {
        toolBar->addAction(markerIcon(16), QStringLiteral("Command %1").arg(i), Qt::ToolButtonIconOnly, nullptr,
                QToolButton::MenuButtonPopup);
    }
    group->addControl(toolBar);
    window.resize(900, 300);
    window.show();
    QCoreApplication::processEvents();

    const QImage image = render(&window, dpr);

    RibbonSystemButton *file = bar->findChild<RibbonSystemButton *>();
    QVERIFY(file);
    QVERIFY(file->isVisible());
    const QRect fileRect(file->mapTo(&window, QPoint(0, 0)), file->size());
    QCOMPARE(markerPixels(image, fileRect, dpr), 0);
    // ...and the caption is there.
    const QColor fill = image.pixelColor((QPointF(fileRect.topLeft() + QPoint(1, 1)) * dpr).toPoint());
    int ink = 0;
    const QRect device((QPointF(fileRect.topLeft()) * dpr).toPoint(), (QSizeF(fileRect.size()) * dpr).toSize());
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x)
            ink += image.pixelColor(x, y) != fill;
    }
    QVERIFY2(ink > 0, "the application button shows no caption");

    QVERIFY2(toolBar->isVisible() && toolBar->width() > 0,
            qPrintable(QStringLiteral("tool bar %1x%2").arg(toolBar->width()).arg(toolBar->height())));
    const QList<QToolButton *> buttons = toolBar->findChildren<QToolButton *>();
    int shown = 0;
    for (QToolButton *button : buttons) {
        if (!button->isVisible() || button->defaultAction() == nullptr)
            continue;
        const QRect r(button->mapTo(&window, QPoint(0, 0)), button->size());
        QVERIFY2(markerPixels(image, r, dpr) > 0, qPrintable(button->defaultAction()->text()));
        ++shown;
    }
    QCOMPARE(shown, commands);
}

void tst_DesignRibbon::iconOnlyButtonWidth_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("withMenu");
    QTest::addColumn<int>("menuPart");
    // The design's menu parts are 18 and 12 units wide, at the style's scale 0.8 and 96 DPI.
    for (const char *style : {"Microsoft365 Light", "FluentColorized Dark"}) {
        QTest::addRow("%s plain", style) << QString::fromLatin1(style) << int(QToolButton::DelayedPopup) << false << 0;
        // A tool bar command added as split without a menu is a plain button.
        QTest::addRow("%s split mode, no menu", style)
                << QString::fromLatin1(style) << int(QToolButton::MenuButtonPopup) << false << 0;
        QTest::addRow("%s split", style) << QString::fromLatin1(style) << int(QToolButton::MenuButtonPopup) << true
                                         << 14;
        QTest::addRow("%s menu", style) << QString::fromLatin1(style) << int(QToolButton::InstantPopup) << true << 10;
        QTest::addRow("%s delayed menu", style)
                << QString::fromLatin1(style) << int(QToolButton::DelayedPopup) << true << 10;
    }
}

// A small icon-only command is a square as high as the ribbon's row, plus the menu part it shows;
// the design's room for a label and for both menu parts stays out of it.
void tst_DesignRibbon::iconOnlyButtonWidth()
{
    QFETCH(QString, style);
    QFETCH(int, mode);
    QFETCH(bool, withMenu);
    QFETCH(int, menuPart);
    QApplication::setStyle(makeStyle(style));
    RibbonMainWindow window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    RibbonGroup *group = window.ribbonBar()->addPage(QStringLiteral("Home"))->addGroup(QStringLiteral("Groups"));
    auto *toolBar = new RibbonToolBarControl(group);
    QMenu menu;
    menu.addAction(QStringLiteral("Option"));
    auto *action = new QAction(markerIcon(16), QStringLiteral("Command"), toolBar);
    toolBar->addAction(
            action, Qt::ToolButtonIconOnly, withMenu ? &menu : nullptr, QToolButton::ToolButtonPopupMode(mode));
    group->addControl(toolBar);
    window.resize(900, 300);
    window.show();
    QCoreApplication::processEvents();

    auto *button = qobject_cast<QToolButton *>(toolBar->widgetByAction(action));
    QVERIFY(button);
    const QSize hint = button->sizeHint();
    QCOMPARE(hint.height(), window.ribbonBar()->rowItemHeight());
    QCOMPARE(hint.width(), hint.height() + menuPart);
    if (mode == QToolButton::MenuButtonPopup && withMenu) {
        // The arrow keeps its part at the right edge, inside the button.
        QStyleOptionToolButton option;
        option.initFrom(button);
        option.rect = QRect(QPoint(0, 0), hint);
        option.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
        option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
        option.toolButtonStyle = Qt::ToolButtonIconOnly;
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect part
                = button->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, button);
        // (sub-control parts reach one design unit beyond their drawing)
        QVERIFY2(part.isValid() && part.left() >= hint.height() - 2 && part.center().x() < hint.width(),
                qPrintable(QStringLiteral("menu part %1,%2 %3x%4")
                                   .arg(part.x())
                                   .arg(part.y())
                                   .arg(part.width())
                                   .arg(part.height())));
    }
}

void tst_DesignRibbon::keyTipTextInsideItsTip_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<qreal>("points"); // of the application's font, set after the style; 0: as it is
    QTest::addColumn<qreal>("dpr");
    for (const char *style : { "Microsoft365 Light", "WindowsUI Light" }) {
        for (const qreal points : { 0.0, 7.0, 12.0 }) {
            for (const qreal dpr : { 1.0, 2.0 })
                QTest::addRow("%s, %gpt @%g", style, points, dpr) << QString::fromLatin1(style) << points << dpr;
        }
    }
}

// The ribbon sizes a key tip for its text in the tip's font, with a few pixels round it: the text is drawn in
// that font, as wide as measured and inside the tip.
void tst_DesignRibbon::keyTipTextInsideItsTip()
{
    QFETCH(QString, style);
    QFETCH(qreal, points);
    QFETCH(qreal, dpr);
    const QFont appFont = QApplication::font();
    QApplication::setStyle(makeStyle(style));
    const auto restore = qScopeGuard([&] { QApplication::setFont(appFont); });
    if (points > 0) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    RibbonMainWindow window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    RibbonBar *bar = window.ribbonBar();
    window.show();
    for (const QString &text : { QStringLiteral("WM"), QStringLiteral("FX") }) {
        std::unique_ptr<RibbonKeyTip> tip(new RibbonKeyTip(bar, bar, text, QPoint(0, 0), 0, true));
        tip->setProperty("_vln_no_animation", true);
        tip->setText(text);
        // As the ribbon places it (4 and 6 pixels round the text at 96 DPI).
        const QRect measured = tip->fontMetrics().boundingRect(text);
        tip->resize(qMax(16, measured.width() + 6), qMax(15, measured.height() + 4));
        const QImage with = render(tip.get(), dpr);
        tip->setText(QString());
        const QImage without = render(tip.get(), dpr);
        QRect ink;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) != without.pixel(x, y))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(!ink.isEmpty(), qPrintable(text));
        const QRectF logical(ink.x() / dpr, ink.y() / dpr, ink.width() / dpr, ink.height() / dpr);
        QVERIFY2(logical.width() <= measured.width() + 2 && logical.left() >= 1
                        && logical.right() <= tip->width() - 1,
                qPrintable(QStringLiteral("%1: ink %2..%3 (%4 px), measured %5 px, tip %6 px wide")
                                   .arg(text)
                                   .arg(logical.left())
                                   .arg(logical.right())
                                   .arg(logical.width())
                                   .arg(measured.width())
                                   .arg(tip->width())));
    }
}

QTEST_MAIN(tst_DesignRibbon)
void tst_DesignRibbon::editFieldHoldsItsText_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("popup");
    for (const char *style : {"Microsoft365 Light", "Microsoft365 Dark", "FluentColorized Dark", "WindowsUI Light"}) {
        QTest::addRow("%s spin buttons", style) << QString::fromLatin1(style) << false;
        QTest::addRow("%s calendar popup", style) << QString::fromLatin1(style) << true;
    }
}

// A date-time edit at the size it asks for shows its whole text in its field: the field is at least
// as wide as the text the edit measured, plus the line edit's margins.
void tst_DesignRibbon::editFieldHoldsItsText()
{
    QFETCH(QString, style);
    QFETCH(bool, popup);
    QApplication::setStyle(makeStyle(style));
    QWidget host;
    auto *edit = new QDateTimeEdit(QDateTime(QDate(2000, 1, 1), QTime(0, 0)), &host);
    edit->setDisplayFormat(QStringLiteral("d MMM yyyy HH:mm:ss"));
    edit->setCalendarPopup(popup);
    edit->resize(edit->sizeHint());
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QLineEdit *field = edit->findChild<QLineEdit *>();
    QVERIFY(field);
    const QString text = field->text();
    QCOMPARE(text, QStringLiteral("1 Jan 2000 00:00:00"));
    const qreal needed = QFontMetricsF(field->font()).horizontalAdvance(text);
    // QLineEdit keeps two pixels on each side of its text
    QVERIFY2(field->width() >= needed + 4,
            qPrintable(QStringLiteral("field %1 wide for a text of %2").arg(field->width()).arg(needed)));
}

void tst_DesignRibbon::elidedGroupTitleStaysInside_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("width");
    QTest::addColumn<qreal>("dpr");
    for (const char *style : {"Microsoft365 Light", "Microsoft365 Dark", "WindowsUI Light"}) {
        for (int width : {41, 60, 89, 90, 117}) {
            for (const qreal dpr : {1.0, 2.0})
                QTest::addRow("%s %dpx @%g", style, width, dpr) << QString::fromLatin1(style) << width << dpr;
        }
    }
}

// A group narrower than its title shows the title elided, and no pixel of it outside the group.
void tst_DesignRibbon::elidedGroupTitleStaysInside()
{
    QFETCH(QString, style);
    QFETCH(int, width);
    QFETCH(qreal, dpr);
    QApplication::setStyle(makeStyle(style));
    const int left = 20;
    const int height = 24;
    QImage image(QSize(left + width + 20, height) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(QApplication::font("Vorlin::RibbonBar"));
    RibbonGroupStyleOption option;
    option.rect = QRect(left, 0, width, height);
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled;
    option.captionHeight = height;
    option.text = QStringLiteral("Buttons number 12 and some more");
    option.textAlignment = Qt::AlignCenter;
    option.textElideMode = Qt::ElideRight;
    option.fontMetrics = QFontMetrics(painter.font());
    QApplication::style()->drawControl(
            QStyle::ControlElement(CommonStyle::CE_RibbonGroupLabel), &option, &painter, nullptr);
    painter.end();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                continue;
            ++inked;
            const qreal logical = x / dpr;
            QVERIFY2(logical >= left && logical < left + width,
                    qPrintable(QStringLiteral("title ink at x %1, the group spans %2 to %3")
                                       .arg(logical)
                                       .arg(left)
                                       .arg(left + width)));
        }
    }
    QVERIFY(inked > 0);
}

void tst_DesignRibbon::popupGalleryInsideItsMenu_data()
{
    QTest::addColumn<QString>("style");
    for (const char *style : {"Microsoft365 Light", "Microsoft365 Dark", "FluentColorized Red", "WindowsUI Light"})
        QTest::newRow(style) << QString::fromLatin1(style);
}

// The designs inset a menu's entries further than the plain frame: a gallery in a popup keeps to
// the menu's inside on the right as on the left (within the pixel the plain looks leave).
void tst_DesignRibbon::popupGalleryInsideItsMenu()
{
    QFETCH(QString, style);
    QApplication::setStyle(makeStyle(style));
    RibbonGalleryGroup group;
    group.setSize(QSize(60, 40));
    for (int i = 0; i < 8; ++i)
        group.addItem(QString::number(i));
    OfficePopupMenu menu;
    auto *gallery = new RibbonGallery;
    gallery->setGalleryGroup(&group);
    gallery->resize(307, 168);
    menu.addWidget(gallery);
    menu.addAction(QStringLiteral("Save Style"));
    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const int left = gallery->x();
    const int right = menu.width() - (gallery->x() + gallery->width());
    QVERIFY2(left >= 0 && right >= left - 1, qPrintable(QStringLiteral("left %1, right %2").arg(left).arg(right)));
    // and as wide as that leaves
    QCOMPARE(gallery->width(), qMin(menu.width() - 3, menu.width() - 2 * left + 1));
    menu.close();
}

void tst_DesignRibbon::systemMenuIconsInTheirRows_data()
{
    addStyleRows({"Microsoft365 Light", "FluentColorized Red", "WindowsUI Light"});
}

// The application menu's commands come with 32 px pictures: each row is tall enough for its
// picture, which stays inside the row.
void tst_DesignRibbon::systemMenuIconsInTheirRows()
{
    QFETCH(QString, style);
    QFETCH(qreal, dpr);
    QApplication::setStyle(makeStyle(style));
    RibbonMainWindow window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    RibbonBar *bar = window.ribbonBar();
    bar->addSystemButton(QStringLiteral("&File"));
    bar->addPage(QStringLiteral("Home"));
    RibbonSystemButton *button = bar->systemButton();
    QVERIFY(button);
    auto *menu = new RibbonSystemMenu(bar);
    QList<QAction *> commands;
    for (const char *text : {"&New", "&Open...", "&Save", "Save &As..."})
        commands << menu->addAction(markerIcon(32), QLatin1String(text));
    menu->addPageRecentFile(QStringLiteral("Recent Documents"))->updateRecentFileActions({QStringLiteral("a.txt")});
    button->setSystemMenu(menu);
    window.resize(900, 400);
    window.show();
    menu->popup(QPoint(50, 50));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QImage image = render(menu, dpr);
    for (QAction *command : std::as_const(commands)) {
        const QRect row = menu->actionGeometry(command);
        QVERIFY2(row.height() >= 32, qPrintable(QString::number(row.height())));
        // the picture is all there, and inside its own row
        const int inside = markerPixels(image, row, dpr);
        QVERIFY2(inside >= int(32 * 32 * dpr * dpr * 0.9), qPrintable(QString::number(inside)));
    }
    int all = markerPixels(image, menu->rect(), dpr);
    for (QAction *command : std::as_const(commands))
        all -= markerPixels(image, menu->actionGeometry(command), dpr);
    QCOMPARE(all, 0);
    menu->close();
}

#include "tst_designribbon.moc"
