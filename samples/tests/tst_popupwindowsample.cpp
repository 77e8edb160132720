/*
 * Tests the popup demo dialog through its real widgets: resource pictures, starting values, the
 * presets behind each look, the locking of controls while an alert shows, style ownership, text
 * fit and screenshots. Tests build their own PopupDemoDialog, set its combo boxes and spin boxes,
 * call showPopup() and then find the resulting alerts among the dialog's children. Alerts appear
 * and vanish through the event loop, so their number is polled rather than read once. The
 * application style and font outlive a single dialog, so tests that change them depend on what is
 * put back between rows.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <VorlinRibbon/OfficePopupWindow.h>

#include "DemoRibbonWindow.h"
#include "PopupDemoDialog.h"
#include "SampleHarness.h"
#include "sampleshots.h"

VORLIN_USE_NAMESPACE

namespace {
// The dialog has no options menu; the demo window installs the style for it.
struct Styler : DemoRibbonWindow
{
    using DemoRibbonWindow::applyStyleByName;
};
} // namespace

// Qt Test runs the private slots in declaration order and calls a slot once per row of its
// matching _data slot. The tests read the dialog's form and members (d.ui, d.m_displayTime and
// others) directly, so renaming a widget or member there breaks them at compile time, while names
// looked up as strings, such as closeButton, fail only at run time.
class tst_PopupWindowSample : public QObject
{
    Q_OBJECT
private:
    // Searches all descendants, so an alert counts only while it belongs to this dialog. The
    // visibility filter leaves out alerts that are already hidden but not yet deleted.
    static QList<OfficePopupWindow *> visibleAlerts(PopupDemoDialog &d)
    {
        QList<OfficePopupWindow *> list;
        for (OfficePopupWindow *p : d.findChildren<OfficePopupWindow *>()) {
            if (p->isVisible())
                list << p;
        }
        return list;
    }
    // Every control of the dialog but "Show Popup" is enabled as given.
    static bool controlsEnabled(PopupDemoDialog &d, bool enabled)
    {
        // The casts give the braced list one element type; with mixed pointer types the range-for
        // could not deduce it.
        for (QWidget *w : {static_cast<QWidget *>(d.ui.lookWindow), static_cast<QWidget *>(d.ui.animationTypeBox),
                     static_cast<QWidget *>(d.ui.animationSpeedBox), static_cast<QWidget *>(d.ui.displayTimeBox),
                     static_cast<QWidget *>(d.ui.transparencylSlider), static_cast<QWidget *>(d.ui.allowMoveBox)}) {
            if (w->isEnabled() != enabled)
                return false;
        }
        // "Show Popup" has to be enabled in both cases, so controlsEnabled(d, false) also fails if
        // the whole dialog is disabled.
        return d.ui.showPopupButton->isEnabled();
    }

private Q_SLOTS:
    // Runs once before the first test, so the organization name that a default QSettings uses is
    // set before any window exists.
    void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield")); }
    // Runs after each test row. It replaces whatever style the row installed, so a look or an
    // Office style does not carry over into the next row.
    void cleanup() { QApplication::setStyle(QStringLiteral("fusion")); }

    // The pictures of the looks and of the flat content are real pictures in their formats: icons,
    // a bitmap and PNGs that Qt reads.
    void pictures_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *name : {"flag.ico", "cross.ico", "letter.ico", "close.ico", "word2000.ico", "logooffice.bmp",
                     "orrivane.png", "logoMSN.png", "titleMSN.png", "closeMSN.png"})
            QTest::newRow(name) << QStringLiteral(":/res/%1").arg(QLatin1String(name));
    }
    void pictures()
    {
        QFETCH(QString, path);
        // QImage picks the decoder and stays null if the resource is absent or no image plugin can
        // read its format, so one check covers both.
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QVERIFY(drawnShare(image) > 0.05); // not one flat colour
    }

    void initialValues()
    {
        PopupDemoDialog d;
        QCOMPARE(d.objectName(), QStringLiteral("PopupDemoDlg"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Vorlin Popup Widget Demo"));
        // A fixed size: the form's 340 x 260, or more where the texts need it.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QVERIFY(d.minimumWidth() >= 340 && d.minimumHeight() >= 260);
        QCOMPARE(d.ui.lookWindow->count(), 5);
        QCOMPARE(d.ui.lookWindow->currentText(), QStringLiteral("System Decoration"));
        // Joins each text with its item data, because position and value differ: "Unfold" sits at
        // index 1 but carries 3. Index 0 is "No animation", which the later tests select by
        // position.
        QStringList animations;
        for (int i = 0; i < d.ui.animationTypeBox->count(); ++i)
            animations << d.ui.animationTypeBox->itemText(i) + QLatin1Char('=')
                            + d.ui.animationTypeBox->itemData(i).toString();
        QCOMPARE(animations, QStringList({"No animation=0", "Unfold=3", "Slide=2", "Fade=1"}));
        QCOMPARE(d.ui.animationTypeBox->currentText(), QStringLiteral("Slide"));
        QCOMPARE(d.ui.animationSpeedBox->value(), 250);
        QCOMPARE(d.ui.displayTimeBox->value(), 2500);
        QCOMPARE(d.ui.displayTimeBox->minimum(), -1);
        QCOMPARE(d.ui.transparencyLabel->text(), QStringLiteral("Transparency: 0%"));
        QCOMPARE(d.ui.transparencylSlider->value(), 255);
        // The form leaves the box unchecked; the dialog checks it.
        QVERIFY(d.ui.allowMoveBox->isChecked());
    }

    // Looks preset the values; the percentage is |alpha × 100 / 255 − 100|.
    void lookPresets_data()
    {
        // Example for the flat row: 200 × 100 / 255 is about 78.4, which is 21.6 below 100 and
        // shows as 22%. At 255 the result is 0%.
        QTest::addColumn<int>("look");
        QTest::addColumn<QString>("animation");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("displayTime");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QString>("label");
        QTest::newRow("compatible") << 1 << "Fade" << 500 << 3000 << 255 << "Transparency: 0%";
        QTest::newRow("flat") << 2 << "Fade" << 500 << 3000 << 200 << "Transparency: 22%";
        QTest::newRow("msn") << 3 << "Slide" << 350 << 3000 << 255 << "Transparency: 0%";
        QTest::newRow("html") << 4 << "Slide" << 250 << 7500 << 255 << "Transparency: 0%";
    }
    void lookPresets()
    {
        QFETCH(int, look);
        QFETCH(QString, animation);
        QFETCH(int, speed);
        QFETCH(int, displayTime);
        QFETCH(int, alpha);
        QFETCH(QString, label);
        PopupDemoDialog d;
        d.ui.lookWindow->setCurrentIndex(look);
        QCOMPARE(d.ui.animationTypeBox->currentText(), animation);
        QCOMPARE(d.ui.animationSpeedBox->value(), speed);
        // The widget and the member are compared separately, since a preset could update one and
        // leave the other behind.
        QCOMPARE(d.m_animationSpeed, speed);
        QCOMPARE(d.ui.displayTimeBox->value(), displayTime);
        QCOMPARE(d.m_displayTime, displayTime);
        QCOMPARE(d.ui.transparencylSlider->value(), alpha);
        QCOMPARE(d.m_transparency, alpha);
        QCOMPARE(d.ui.transparencyLabel->text(), label);
        // No alert shows by choosing a look.
        QVERIFY(d.findChildren<OfficePopupWindow *>().isEmpty());
    }

    // While exactly one alert shows, the controls but "Show Popup" are disabled; they come back when it
    // closes. A second alert leaves them as they are.
    void oneAlertDisablesTheControls()
    {
        PopupDemoDialog d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The look has to be chosen first: its preset sets Fade and 3000 ms, which would overwrite
        // the animation and display time set on the next two lines.
        d.ui.lookWindow->setCurrentIndex(2); // flat
        d.ui.animationTypeBox->setCurrentIndex(0);
        d.ui.displayTimeBox->setValue(-1); // stays until closed
        d.showPopup();
        QTRY_COMPARE(visibleAlerts(d).size(), 1);
        QVERIFY(controlsEnabled(d, false));
        OfficePopupWindow *alert = visibleAlerts(d).first();
        QCOMPARE(alert->animation(), OfficePopupWindow::PopupAnimationNone);
        // The flat content's close button closes the alert.
        auto *close = alert->findChild<QToolButton *>(QStringLiteral("closeButton"));
        QVERIFY(close);
        // A QPointer turns null when its object is destroyed, so the deletion can be observed
        // without touching a dangling pointer.
        QPointer<OfficePopupWindow> guard(alert);
        // Emits the button's released signal by name, without simulating a mouse press. The alert
        // must therefore react to released, not to clicked.
        QMetaObject::invokeMethod(close, "released");
        QTRY_VERIFY(guard.isNull()); // closed alerts delete themselves
        QVERIFY(controlsEnabled(d, true));

        d.showPopup();
        QTRY_COMPARE(visibleAlerts(d).size(), 1);
        // Going from one alert to two and back to one checks that the controls stay disabled
        // throughout, not just when the count first reaches one.
        d.showPopup();
        QTRY_COMPARE(visibleAlerts(d).size(), 2);
        QVERIFY(controlsEnabled(d, false));
        // closePopup is looked up by name at run time. If it were renamed the call would do
        // nothing, and the wait on the next line would time out.
        QMetaObject::invokeMethod(visibleAlerts(d).first(), "closePopup");
        QTRY_COMPARE(visibleAlerts(d).size(), 1);
        QVERIFY(controlsEnabled(d, false));
    }

    // The style made at construction is the application's once installed, and deleted with the dialog
    // when it never was.
    void defaultStyleOwnership()
    {
        // Never installed: no look is chosen, so the dialog's destructor at the end of the block
        // must delete the style.
        QPointer<QStyle> unused;
        {
            PopupDemoDialog d;
            unused = d.m_defaultStyle;
            QVERIFY(unused);
        }
        QVERIFY(unused.isNull());

        QPointer<QStyle> installed;
        {
            PopupDemoDialog d;
            // Look 1 makes the dialog's own style the application's. QApplication owns an
            // installed style, so it must survive the dialog, and it lives until another style
            // replaces it.
            d.ui.lookWindow->setCurrentIndex(1);
            installed = d.m_defaultStyle;
            QCOMPARE(QApplication::style(), installed.data());
        }
        QVERIFY(installed);
        QCOMPARE(QApplication::style(), installed.data());
    }

    // Every text of the dialog shows whole, in each style and at a larger font, and nothing overlaps.
    void labelsFit_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("pointSize"); // 0: the application's own
        // Six styles at two sizes give twelve rows. The empty name stands for installing nothing
        // and is shown as "fusion" in the row's name, for example "fusion 14pt".
        for (const char *style : {"", "AdobePhotoshopGray", "VisualStudioBlue", "Office2013White", "Office2016Colorful",
                     "Microsoft365Dark"}) {
            for (int size : {0, 14})
                QTest::newRow(
                        qPrintable(QStringLiteral("%1 %2pt").arg(QLatin1String(*style ? style : "fusion")).arg(size)))
                        << QString::fromLatin1(style) << size;
        }
    }
    void labelsFit()
    {
        QFETCH(QString, style);
        QFETCH(int, pointSize);
        if (!style.isEmpty()) {
            // The window exists only to install the style and is gone before the dialog is built,
            // so the style has to outlast it.
            Styler styler;
            styler.applyStyleByName(style);
        }
        const QFont appFont = QApplication::font();
        if (pointSize > 0) {
            QFont big = appFont;
            big.setPointSize(pointSize);
            // Set before the dialog is constructed, so that its fixed size is worked out with the
            // larger font.
            QApplication::setFont(big);
        }
        {
            PopupDemoDialog d;
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            for (int value : {255, 0}) { // "Transparency: 0%" and the widest, "Transparency: 100%"
                d.ui.transparencylSlider->setValue(value);
                // Lets the layout react to the label's new text before any geometry is measured.
                QApplication::processEvents();
                QList<QWidget *> texts = {d.ui.label, d.ui.label_2, d.ui.label_4, d.ui.label_5, d.ui.transparencyLabel,
                        d.ui.allowMoveBox, d.ui.showPopupButton, d.ui.lookWindow, d.ui.animationTypeBox,
                        d.ui.animationSpeedBox, d.ui.displayTimeBox, d.ui.transparencylSlider};
                for (QWidget *w : texts) {
                    const QString name = w->objectName();
                    QVERIFY2(w->width() >= w->sizeHint().width(),
                            qPrintable(QStringLiteral("%1 is %2 wide for %3")
                                               .arg(name)
                                               .arg(w->width())
                                               .arg(w->sizeHint().width())));
                    // A widget whose maximum height is below its size hint is held only to that
                    // maximum.
                    QVERIFY2(w->height() >= qMin(w->sizeHint().height(), w->maximumHeight()), qPrintable(name));
                    // geometry() is relative to the parent widget, so this comparison suits
                    // widgets placed directly in the dialog.
                    QVERIFY2(d.rect().contains(w->geometry()), qPrintable(name));
                    if (auto *label = qobject_cast<QLabel *>(w)) {
                        // Measures the text itself against the area inside the label's frame and
                        // margins, independently of the size hint checked above.
                        const int text = label->fontMetrics().horizontalAdvance(label->text());
                        QVERIFY2(label->contentsRect().width() >= text, qPrintable(label->text()));
                    }
                    for (QWidget *other : texts) {
                        if (other != w)
                            QVERIFY2(!w->geometry().intersects(other->geometry()),
                                    qPrintable(name + QStringLiteral(" overlaps ") + other->objectName()));
                    }
                }
            }
            // The dialog must still have its one fixed size after the percentage text has changed.
            QCOMPARE(d.minimumSize(), d.maximumSize());
            QCOMPARE(d.size(), d.minimumSize());
        }
        QApplication::setFont(appFont);
    }

    // The flat look's content holds the sender, the subject and the message whole, with the close
    // button in its corner (the form's message was cut with this machine's fonts).
    void flatLookTextsFit()
    {
        {
            PopupDemoDialog d;
            d.ui.lookWindow->setCurrentIndex(2);
            d.ui.animationTypeBox->setCurrentIndex(0);
            d.ui.displayTimeBox->setValue(-1);
            d.showPopup();
            QTRY_COMPARE(visibleAlerts(d).size(), 1);
            // The lookups below start from the alert's content rather than the dialog, which has a
            // label_2 and label_4 of its own.
            QWidget *content = visibleAlerts(d).first()->centralWidget();
            QVERIFY(content);
            QCOMPARE(content->objectName(), QStringLiteral("Form"));
            QVERIFY(content->width() >= 315);
            QCOMPARE(content->height(), 62);
            // With content 315 wide, the button starts at x = 295 and covers 18 pixels, up to 313,
            // which leaves the 2 pixels at the right.
            auto *close = content->findChild<QToolButton *>(QStringLiteral("closeButton"));
            QVERIFY(close);
            // The button keeps the form's corner: 2 pixels from the right edge, at the top.
            QCOMPARE(close->geometry(), QRect(content->width() - 20, 0, 18, 18));
            for (const char *name : {"label_2", "label_3", "label_4"}) {
                auto *label = content->findChild<QLabel *>(QLatin1String(name));
                QVERIFY(label);
                QVERIFY2(label->width() >= label->sizeHint().width(),
                        qPrintable(QStringLiteral("%1: %2 for %3")
                                           .arg(name)
                                           .arg(label->width())
                                           .arg(label->sizeHint().width())));
                QVERIFY2(content->rect().contains(label->geometry()), name);
                QVERIFY2(!label->geometry().intersects(close->geometry()), name);
            }
            QMetaObject::invokeMethod(visibleAlerts(d).first(), "closePopup");
            QTRY_VERIFY(visibleAlerts(d).isEmpty());
        }
    }

    // The rows must supply a "style" column, which screenshots() fetches.
    void screenshots_data() { addShippedStyleRows(); }
    void screenshots()
    {
        QFETCH(QString, style);
        {
            Styler styler;
            styler.applyStyleByName(style);
        }
        // The dialog is the program's whole window; its alerts' looks come from the Office styles.
        PopupDemoDialog d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        for (int look = 0; look < 5; ++look) {
            d.ui.lookWindow->setCurrentIndex(look);
            // Set after the look, whose preset would bring its animation back. Without animation
            // the alert is not caught halfway through a slide or fade.
            d.ui.animationTypeBox->setCurrentIndex(0);
            d.showPopup();
            QTRY_VERIFY(!visibleAlerts(d).isEmpty());
            OfficePopupWindow *alert = visibleAlerts(d).last();
            // Gives the alert time to paint. It is well below the display times, 2500 ms at the
            // start and 3000 or more from the presets, so the alert is still open for the grab.
            QTest::qWait(50);
            const QImage alertShot = alert->grab().toImage();
            QVERIFY(drawnShare(alertShot) > 0.01);
            // An empty result from saveScreenshot counts as failure. Style and look number are
            // both in the name, so pictures of different rows and looks do not overwrite each
            // other.
            QVERIFY(!SampleHarness::saveScreenshot(
                    alertShot, QStringLiteral("PopupWindowSample-%1-look%2").arg(style).arg(look))
                             .isEmpty());
            // Closing the alert and waiting for it to go means that last() in the next round can
            // only be the new alert.
            QMetaObject::invokeMethod(alert, "closePopup");
            QTRY_VERIFY(visibleAlerts(d).isEmpty());
        }
        // Taken after the last alert has gone, so the picture shows the dialog with its controls
        // enabled.
        const QImage shot = d.grab().toImage();
        QVERIFY(drawnShare(shot) > 0.01);
        QVERIFY(!SampleHarness::saveScreenshot(shot, QStringLiteral("PopupWindowSample-%1").arg(style)).isEmpty());
    }
};

// Generates main() with a QApplication, which the widgets need. The moc include below it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_PopupWindowSample)
#include "tst_popupwindowsample.moc"
