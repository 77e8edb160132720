#include <QtTest/QtTest>

#include <VorlinTestSupport/ShippedStyles.h>
#include <VorlinTestSupport/StyleGallery.h>

#include "GridEditorSheet.h"

namespace {

QRect cellRect(QWidget *sheet, bool editing, int kind)
{
    auto *s = static_cast<EditorSheet *>(sheet);
    const QList<TestEditorSite *> &list = editing ? s->open : s->idle;
    TestEditorSite *site = list.value(kind);
    return site ? QRect(site->mapTo(sheet, QPoint()), site->size()) : QRect();
}

QList<TestSupport::GalleryCase> editorCases()
{
    TestSupport::GalleryCase normal;
    normal.widget = QStringLiteral("GridEditors");
    normal.state = QStringLiteral("normal");
    normal.create = [] { return static_cast<QWidget *>(new EditorSheet); };
    const QList<EditorKind> kinds = editorKinds();
    for (int i = 0; i < kinds.size(); ++i) {
        const QString name = QString::fromLatin1(kinds.at(i).name);
        normal.ink << TestSupport::GalleryInk {
                name + QStringLiteral(" cell"), [i](QWidget *w) { return cellRect(w, false, i); }};
        normal.ink << TestSupport::GalleryInk {
                name + QStringLiteral(" editing"), [i](QWidget *w) { return cellRect(w, true, i); }};
    }
    TestSupport::GalleryCase selected;
    selected.widget = normal.widget;
    selected.state = QStringLiteral("selected");
    selected.create = [] { return static_cast<QWidget *>(new EditorSheet(true)); };
    selected.differs = {{QStringLiteral("normal"), QStringLiteral("selected string cell"),
            [](QWidget *w) { return cellRect(w, false, 0); }}};
    // A Qt item delegate draws the selection itself, under the cell's own background brush.
    for (int i = 0; i < kinds.size(); ++i) {
        if (QLatin1String(kinds.at(i).name) == QLatin1String("delegate adapter"))
            selected.differs.append({QStringLiteral("normal"), QStringLiteral("selected delegated cell"),
                    [i](QWidget *w) { return cellRect(w, false, i); }});
    }
    return {normal, selected};
}

// Looks that are meant to be so.
const QList<TestSupport::GalleryException> exceptions = {
        {"grideditors-VisualStudio2019-Blue-dpr[12]\\|GridEditors\\|[a-z ]+\\|contrast\\|([a-z ]+|Delegated|40%)",
                "Visual Studio 2019 Blue: dark window text #292929 on the blue window #5D6B99 (2.75:1) is the theme's "
                "own palette (the row labels of the sheet, the delegate's cell, which a Qt item delegate fills "
                "with the window colour, and a selected progress bar, which fills its own window)"},
};
// Faults of the styles, to be mended in the styles library; each is expected to show.
const QList<TestSupport::GalleryException> openFaults = {};

} // namespace

// Every cell editor, idle and open for editing, under every shipped style, theme and accent.
class tst_GridEditorsGallery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void styles_data();
    void styles();
    void delegatedCellFill_data();
    void delegatedCellFill();
};

void tst_GridEditorsGallery::styles_data()
{
    TestSupport::addShippedStyleRows();
}

void tst_GridEditorsGallery::styles()
{
    QFETCH(int, index);
    TestSupport::verifyShippedStyleGallery(index, QStringLiteral("grideditors"), editorCases(), exceptions, openFaults);
}

void tst_GridEditorsGallery::delegatedCellFill_data()
{
    TestSupport::addShippedStyleRows();
}

// An idle cell drawn through a Qt item delegate is filled like its plain neighbours: with the
// view's base, not the window colour.
void tst_GridEditorsGallery::delegatedCellFill()
{
    QFETCH(int, index);
    const TestSupport::ShippedStyle style = TestSupport::shippedStyles().value(index);
    TestSupport::installStyle(style);
    EditorSheet sheet;
    sheet.resize(sheet.sizeHint());
    QImage image(sheet.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    sheet.render(&image);
    int delegated = -1;
    const QList<EditorKind> kinds = editorKinds();
    for (int i = 0; i < kinds.size(); ++i) {
        if (QLatin1String(kinds.at(i).name) == QLatin1String("delegate adapter"))
            delegated = i;
    }
    QVERIFY(delegated >= 0);
    // The value is short and starts at the left: the right end of the cell shows only its fill.
    const QRect cell = cellRect(&sheet, false, delegated);
    const QColor fill(image.pixel(cell.right() - 6, cell.center().y()));
    // What the site fills a cell with, as the grid fills its plain cells: the view's base.
    const QColor plain = sheet.idle.at(delegated)->palette().color(QPalette::Active, QPalette::Base);
    QVERIFY2(qAbs(fill.red() - plain.red()) <= 2 && qAbs(fill.green() - plain.green()) <= 2
                    && qAbs(fill.blue() - plain.blue()) <= 2,
            qPrintable(QStringLiteral("%1: delegated cell %2, plain cell %3, window %4")
                               .arg(style.name(), fill.name(), plain.name(),
                                       sheet.palette().color(QPalette::Window).name())));
}

QTEST_MAIN(tst_GridEditorsGallery)
#include "tst_grideditorsgallery.moc"
