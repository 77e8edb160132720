/*
 * Installs one widget style after another on the application, shows a plain window under each and
 * judges its title bar by the pixels it paints. A data row carries a style family and a theme
 * number, which are turned into a style object before the window is created. The style then
 * answers where label and buttons lie, the window is grabbed, and each rectangle is scanned for
 * pixels that contrast with a sampled background. The stages of the test share one window, one
 * option and one bar colour, so the window has to be exposed and active first and must keep its
 * size to the end.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <VorlinBase/StyleOption.h>
#include <VorlinBase/WindowTitleBar.h>
#include <VorlinStyle/AdobePhotoshopStyle.h>
#include <VorlinStyle/Microsoft365Style.h>
#include <VorlinStyle/Office2013Style.h>
#include <VorlinStyle/Office2016Style.h>
#include <VorlinStyle/VisualStudio2019Style.h>
#include <VorlinStyle/WindowsUIStyle.h>

VORLIN_USE_NAMESPACE

namespace {
// The families have separate Theme types, so the plain number can only be converted where the
// class is known. The new style has no owner until QApplication::setStyle takes it.
template<class Style>
QStyle *themed(int theme)
{
    auto *style = new Style;
    style->setTheme(typename Style::Theme(theme));
    return style;
}

// Names are matched exactly, and whatever matches none of the five comparisons gets
// Microsoft365Style, so a new family needs its own branch here as well as its data rows.
QStyle *makeStyle(const QString &name, int theme)
{
    if (name == QLatin1String("Office2013"))
        return themed<Office2013Style>(theme);
    if (name == QLatin1String("Office2016"))
        return themed<Office2016Style>(theme);
    if (name == QLatin1String("Photoshop"))
        return themed<AdobePhotoshopStyle>(theme);
    if (name == QLatin1String("VisualStudio"))
        return themed<VisualStudio2019Style>(theme);
    if (name == QLatin1String("WindowsUI"))
        return themed<WindowsUIStyle>(theme);
    return themed<Microsoft365Style>(theme);
}

double luminance(QRgb c)
{
    // Linearises one sRGB channel: 10 gives 10 / 255 = 0.0392 and stays on the straight part, 11
    // gives 0.0431 and takes the power curve.
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    // The order of the arguments does not matter, and the added 0.05 keeps the divisor above zero:
    // white on black gives 1.05 / 0.05 = 21, equal colours give 1.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

struct Ink
{
    QRect box; // pixels that stand apart from the background
    double strongest = 1.0; // the highest contrast against the background
};

// Clipping to the image keeps every pixel read inside it. A rectangle that misses the image leaves
// the box null and the contrast at 1, which callers notice with isEmpty().
Ink inkIn(const QImage &image, QRect r, QRgb background)
{
    Ink ink;
    r &= image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const double c = contrast(image.pixel(x, y), background);
            // Faint edge pixels up to 1.25 do not widen the box but still count for the strongest
            // contrast. Uniting a null rectangle with the first pixel gives that pixel alone.
            if (c > 1.25)
                ink.box |= QRect(x, y, 1, 1);
            ink.strongest = qMax(ink.strongest, c);
        }
    return ink;
}
} // namespace

// A plain window with the suite's title bar, in every painted and design-driven style: the caption is
// written once and readable, and every caption button shows a glyph as strong as its neighbours',
// in the middle of the button.
class tst_TitleBarStyles : public QObject
{
    Q_OBJECT
private slots:
    void look_data();
    void look();
};

void tst_TitleBarStyles::look_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("theme");
    QTest::newRow("Office 2013 White") << "Office2013" << int(Office2013Style::White);
    QTest::newRow("Office 2013 Gray") << "Office2013" << int(Office2013Style::Gray);
    QTest::newRow("Office 2013 Dark") << "Office2013" << int(Office2013Style::Dark);
    QTest::newRow("Office 2016 Colorful") << "Office2016" << int(Office2016Style::Colorful);
    QTest::newRow("Office 2016 White") << "Office2016" << int(Office2016Style::White);
    QTest::newRow("Office 2016 DarkGray") << "Office2016" << int(Office2016Style::DarkGray);
    QTest::newRow("Office 2016 Black") << "Office2016" << int(Office2016Style::Black);
    QTest::newRow("Photoshop LightGray") << "Photoshop" << int(AdobePhotoshopStyle::LightGray);
    QTest::newRow("Photoshop Gray") << "Photoshop" << int(AdobePhotoshopStyle::Gray);
    QTest::newRow("Photoshop DarkGray") << "Photoshop" << int(AdobePhotoshopStyle::DarkGray);
    QTest::newRow("Photoshop Black") << "Photoshop" << int(AdobePhotoshopStyle::Black);
    QTest::newRow("Visual Studio Blue") << "VisualStudio" << int(VisualStudio2019Style::Blue);
    QTest::newRow("Visual Studio Dark") << "VisualStudio" << int(VisualStudio2019Style::Dark);
    QTest::newRow("Visual Studio Light") << "VisualStudio" << int(VisualStudio2019Style::Light);
    QTest::newRow("WindowsUI Light") << "WindowsUI" << int(WindowsUIStyle::Light);
    QTest::newRow("WindowsUI Dark") << "WindowsUI" << int(WindowsUIStyle::Dark);
    QTest::newRow("Microsoft365 Light") << "Microsoft365" << int(Microsoft365Style::Light);
    QTest::newRow("Microsoft365 Dark") << "Microsoft365" << int(Microsoft365Style::Dark);
}

void tst_TitleBarStyles::look()
{
    QFETCH(QString, style);
    QFETCH(int, theme);
    // Comes before the window is made, so that the bar is polished by this style; the application
    // also deletes the style of the previous row.
    QApplication::setStyle(makeStyle(style, theme));
    QScopedPointer<QWidget> window(new QWidget);
    QWidget *w = window.data();
    w->setWindowTitle(QStringLiteral("Short title"));
    w->setGeometry(50, 50, 540, 240);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    WindowTitleBar *tb = WindowTitleBar::get(w);
    tb->show();
    QApplication::setActiveWindow(w);
    // Activation is asynchronous, and a style may paint an inactive caption differently.
    QVERIFY(QTest::qWaitFor([w] { return w->isActiveWindow(); }));
    QCoreApplication::processEvents();

    StyleOptionWindowTitleBar option;
    tb->initStyleOption(&option);
    auto rectOf
            = [&](QStyle::SubControl sc) { return w->style()->subControlRect(QStyle::CC_TitleBar, &option, sc, w); };
    const QRect label = rectOf(QStyle::SC_TitleBarLabel);
    QVERIFY2(label.width() > 200 && label.height() > 10,
            qPrintable(QStringLiteral("%1x%2").arg(label.width()).arg(label.height())));

    QImage image = w->grab().toImage();
    // The bar's colour at the label's far end, which a short centred caption leaves free.
    const QRgb bar = image.pixel(label.right() - 3, label.center().y());

    // One caption, centred in its rectangle and readable on the bar.
    const Ink caption = inkIn(image, label, bar);
    // Checked first because the centre of an empty box says nothing.
    QVERIFY(!caption.box.isEmpty());
    QVERIFY2(qAbs(caption.box.center().x() - label.center().x()) <= 3,
            qPrintable(QStringLiteral("caption at %1..%2 in %3..%4")
                               .arg(caption.box.left())
                               .arg(caption.box.right())
                               .arg(label.left())
                               .arg(label.right())));
    QVERIFY2(caption.strongest >= 4.5, qPrintable(QString::number(caption.strongest)));

    // Caption buttons: a glyph in the middle of each, none fainter than the others.
    struct Button
    {
        QStyle::SubControl sc;
        Ink ink;
        QRect rect;
    };
    // All three scans are collected first, because the limit for one glyph depends on the
    // strongest of them.
    QList<Button> buttons;
    for (QStyle::SubControl sc :
            {QStyle::SC_TitleBarMinButton, QStyle::SC_TitleBarMaxButton, QStyle::SC_TitleBarCloseButton}) {
        QRect r = rectOf(sc);
        QVERIFY(r.isValid());
        // inside the button's own outline, where only its glyph lies
        r = r.adjusted(2, 2, -2, -2) & QRect(0, 0, image.width(), option.titleBarRect.height());
        // The inset corner stands for the button's fill: a 46 x 30 button at the origin, in a bar
        // at least as high, is scanned over 2..43 by 2..27 and sampled at (2, 2).
        const QRgb background = image.pixel(r.left(), r.top());
        buttons.append({sc, inkIn(image, r, background), r});
    }
    double strongest = 0;
    for (const Button &b : buttons)
        strongest = qMax(strongest, b.ink.strongest);
    for (const Button &b : buttons) {
        const QString what = QStringLiteral("button %1: glyph %2..%3 in %4..%5, contrast %6 of %7")
                                     .arg(int(b.sc))
                                     .arg(b.ink.box.left())
                                     .arg(b.ink.box.right())
                                     .arg(b.rect.left())
                                     .arg(b.rect.right())
                                     .arg(b.ink.strongest)
                                     .arg(strongest);
        QVERIFY2(!b.ink.box.isEmpty(), qPrintable(what));
        // The relative limit takes over for strong glyphs: with a strongest contrast of 10 each
        // needs 4.5, with 5 the share is only 2.25 and the floor of 3.0 decides.
        QVERIFY2(b.ink.strongest >= 3.0 && b.ink.strongest >= 0.45 * strongest, qPrintable(what));
        QVERIFY2(qAbs(b.ink.box.center().x() - b.rect.center().x()) <= 1, qPrintable(what));
    }

    // A pressed button keeps its glyph apart from the pressed fill.
    const QRect maxButton = rectOf(QStyle::SC_TitleBarMaxButton);
    QTest::mouseMove(w->windowHandle(), maxButton.center());
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, maxButton.center());
    QCoreApplication::processEvents();
    QTest::qWait(300); // a design's state change is animated
    image = w->grab().toImage();
    const QRect inner
            = maxButton.adjusted(2, 2, -2, -2) & QRect(0, 0, image.width(), int(option.titleBarRect.height()));
    // The background is sampled again because pressing changes the fill.
    const Ink pressedGlyph = inkIn(image, inner, image.pixel(inner.left(), inner.top()));
    QVERIFY2(pressedGlyph.strongest >= 2.0, qPrintable(QString::number(pressedGlyph.strongest)));
    // Releasing over the label keeps the press from counting as a click on the maximize button; a
    // maximized window would no longer match the label rectangle used below.
    QTest::mouseMove(w->windowHandle(), label.center());
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, label.center());

    // A caption too long for its room starts at the left edge and stays inside it.
    w->setWindowTitle(QString(QStringLiteral("A long caption ")).repeated(12));
    QCoreApplication::processEvents();
    image = w->grab().toImage();
    const Ink longCaption = inkIn(image, label, bar);
    QVERIFY(!longCaption.box.isEmpty());
    QVERIFY2(longCaption.box.left() - label.left() <= 8, qPrintable(QString::number(longCaption.box.left())));
    QVERIFY(longCaption.box.right() <= label.right());
}

QTEST_MAIN(tst_TitleBarStyles)
#include "tst_titlebarstyles.moc"
