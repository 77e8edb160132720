#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QStyleOptionButton>

#include <VorlinBase/ColorButton.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/TextLinkButton.h>

VORLIN_USE_NAMESPACE

namespace {
// Answers the next colour dialog: a colour to accept, or an invalid one to cancel.
void answerDialog(const QColor &color)
{
    QTimer::singleShot(0, [color]() {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (color.isValid()) {
            dialog->setCurrentColor(color);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}
} // namespace

class tst_ColorButtons : public QObject
{
    Q_OBJECT
private slots:
    void setColorSignals();
    void paintsBrushAndText_data();
    void paintsBrushAndText();
    void pickerNamesBrush_data();
    void pickerNamesBrush();
    void pickerSizeHint();
    void pickerDialog_data();
    void pickerDialog();
    void linkButton();
    void linkComboBox();
};

void tst_ColorButtons::setColorSignals()
{
    ColorButton button(Qt::red);
    QCOMPARE(button.color(), QColor(Qt::red));
    QCOMPARE(button.brush().style(), Qt::SolidPattern);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(button.palette().color(QPalette::Disabled, QPalette::Light), QColor(Qt::white));
    QCOMPARE(button.sizeHint(), vln_DPIScaled(QSize(40, 40), &button));
    QSignalSpy changed(&button, &ColorButton::colorChanged);
    button.setColor(Qt::red);
    QCOMPARE(changed.count(), 0);
    button.setColor(Qt::blue);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor(Qt::blue));
    button.setBrush(QBrush(Qt::green, Qt::Dense4Pattern));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(button.brush().style(), Qt::Dense4Pattern);
    button.setToolTip(QStringLiteral("Pen colour"));
    QCOMPARE(button.toolTip(), QStringLiteral("Pen colour"));
}

void tst_ColorButtons::paintsBrushAndText_data()
{
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light fill, black text") << QColor(Qt::yellow) << QColor(Qt::black);
    QTest::newRow("dark fill, white text") << QColor(Qt::darkBlue) << QColor(Qt::white);
}

void tst_ColorButtons::paintsBrushAndText()
{
    QFETCH(QColor, fill);
    QFETCH(QColor, text);
    ColorButton button(fill);
    button.setText(QStringLiteral("WWWW"));
    button.resize(80, 40);
    const QImage image = button.grab().toImage();
    QCOMPARE(image.pixelColor(3, 3), fill);
    QCOMPARE(image.pixelColor(0, 20).rgb(), fill.darker(150).rgb()); // the outline
    bool textSeen = false;
    for (int x = 10; x < 70 && !textSeen; ++x)
        for (int y = 10; y < 30 && !textSeen; ++y)
            textSeen = image.pixelColor(x, y) == text;
    QVERIFY(textSeen);
}

void tst_ColorButtons::pickerNamesBrush_data()
{
    QTest::addColumn<QBrush>("brush");
    QTest::addColumn<QString>("text");
    QPixmap texture(4, 4);
    texture.fill(Qt::gray);
    QTest::newRow("solid") << QBrush(Qt::red) << QStringLiteral("#ff0000");
    QTest::newRow("pattern") << QBrush(QColor(0, 128, 255), Qt::CrossPattern) << QStringLiteral("#0080ff");
    QTest::newRow("radial") << QBrush(QRadialGradient(QPointF(5, 5), 5)) << QStringLiteral("[Gradient]");
    QTest::newRow("linear") << QBrush(QLinearGradient(0, 0, 1, 1)) << QStringLiteral("[Gradient]");
    QTest::newRow("texture") << QBrush(texture) << QStringLiteral("[Texture]");
}

void tst_ColorButtons::pickerNamesBrush()
{
    QFETCH(QBrush, brush);
    QFETCH(QString, text);
    ColorPickerButton picker(Qt::white);
    QVERIFY(picker.text().isEmpty());
    picker.setBrush(brush);
    QCOMPARE(picker.text(), text);
    QCOMPARE(picker.brush(), brush);
    picker.setText(QStringLiteral("kept"));
    picker.setBrush(brush); // the same brush changes nothing
    QCOMPARE(picker.text(), QStringLiteral("kept"));
}

void tst_ColorButtons::pickerSizeHint()
{
    ColorPickerButton picker(Qt::white);
    QCOMPARE(picker.minimumWidth(), 50);
    QStyleOptionButton option;
    option.initFrom(&picker);
    const QSize xxxx = picker.fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral("XXXX"));
    QCOMPARE(picker.sizeHint(), picker.style()->sizeFromContents(QStyle::CT_ComboBox, &option, xxxx, &picker));
    picker.setColor(Qt::red); // names itself
    const QSize named = picker.fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral("#ff0000"));
    QCOMPARE(picker.sizeHint(), picker.style()->sizeFromContents(QStyle::CT_ComboBox, &option, named, &picker));
}

void tst_ColorButtons::pickerDialog_data()
{
    QTest::addColumn<QColor>("answer");
    QTest::addColumn<int>("emitted");
    QTest::newRow("new colour") << QColor(Qt::green) << 1;
    QTest::newRow("same colour") << QColor(Qt::red) << 0;
    QTest::newRow("cancel") << QColor() << 0;
}

void tst_ColorButtons::pickerDialog()
{
    QFETCH(QColor, answer);
    QFETCH(int, emitted);
    ColorPickerButton picker(Qt::red);
    QSignalSpy selected(&picker, &ColorPickerButton::colorSelected);
    QSignalSpy changed(&picker, &ColorButton::colorChanged);
    answerDialog(answer);
    picker.click();
    QCOMPARE(selected.count(), emitted);
    QCOMPARE(changed.count(), emitted);
    QCOMPARE(picker.color(), emitted ? answer : QColor(Qt::red));
}

void tst_ColorButtons::linkButton()
{
    TextLinkButton button;
    button.setText(QStringLiteral("Edit"));
    QCOMPARE(button.paintText(), QStringLiteral("[Edit]"));
    // Measured in the bold font it is painted in.
    QFont bold = button.font();
    bold.setWeight(QFont::Bold);
    QCOMPARE(button.sizeHint(), QFontMetrics(bold).boundingRect(QStringLiteral("[Edit]")).size() + QSize(4, 0));
    QVERIFY(button.cursor().shape() != Qt::PointingHandCursor);
    {
        // At its size hint a long bold text is whole: the outer columns carry no ink.
        TextLinkButton wide;
        wide.setText(QStringLiteral("Edit the properties of the selected records"));
        wide.setTextColor(Qt::red);
        wide.resize(wide.sizeHint());
        const QImage image = wide.grab().toImage();
        auto columnInk = [&image](int x) {
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 120)
                    return true;
            }
            return false;
        };
        QVERIFY(!columnInk(0));
        QVERIFY(!columnInk(image.width() - 1));
    }
    button.setWebStyle(true);
    QVERIFY(button.isWebStyle());
    QCOMPARE(button.paintText(), QStringLiteral("Edit"));
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    button.setTextColor(Qt::red);
    QCOMPARE(button.palette().color(QPalette::Inactive, QPalette::ButtonText), QColor(Qt::red));
    // Drawn in the text colour.
    button.resize(button.sizeHint() + QSize(10, 10));
    const QImage image = button.grab().toImage();
    bool red = false;
    for (int y = 0; y < image.height() && !red; ++y)
        for (int x = 0; x < image.width() && !red; ++x)
            red = image.pixelColor(x, y) == QColor(Qt::red);
    QVERIFY(red);
}

void tst_ColorButtons::linkComboBox()
{
    TextLinkComboBox box;
    box.addItems({QStringLiteral("Ascending"), QStringLiteral("Descending")});
    QCOMPARE(box.paintText(), QStringLiteral("Ascending"));
    box.setUseQuotes(true);
    QVERIFY(box.useQuotes());
    QCOMPARE(box.paintText(), QStringLiteral("'Ascending'"));
    QCOMPARE(box.cursor().shape(), Qt::PointingHandCursor);
    box.setCurrentIndex(1);
    QCOMPARE(box.sizeHint(), box.fontMetrics().boundingRect(QStringLiteral("'Descending'")).size() + QSize(4, 0));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.showPopup();
    QWidget *container = box.view()->parentWidget();
    QCOMPARE(container->minimumWidth(), qMin(box.QComboBox::sizeHint().width(), 250));
    box.hidePopup();
}

QTEST_MAIN(tst_ColorButtons)
#include "tst_colorbuttons.moc"
