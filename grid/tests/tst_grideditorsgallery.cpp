#include <QtTest/QtTest>

#include <VorlinTestSupport/ShippedStyles.h>
#include <VorlinTestSupport/StyleGallery.h>

#include "GridEditorSheet.h"

namespace {

QWidget *siteOf(QWidget *sheet, bool editing, int kind)
{
    auto *s = static_cast<EditorSheet *>(sheet);
    return (editing ? s->open : s->idle).value(kind);
}

QRect cellRect(QWidget *sheet, bool editing, int kind)
{
    QWidget *site = siteOf(sheet, editing, kind);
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
        // Each cell draws itself (its edit widget with it) over the sheet: measured against the sheet.
        normal.ink << TestSupport::GalleryInk {name + QStringLiteral(" cell"),
                [i](QWidget *w) { return cellRect(w, false, i); }, false, 0, [i](QWidget *w) { return siteOf(w, false, i); }};
        normal.ink << TestSupport::GalleryInk {name + QStringLiteral(" editing"),
                [i](QWidget *w) { return cellRect(w, true, i); }, false, 0, [i](QWidget *w) { return siteOf(w, true, i); }};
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

QTEST_MAIN(tst_GridEditorsGallery)
#include "tst_grideditorsgallery.moc"
