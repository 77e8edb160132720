/*
 * Builds a widget that lays out a set of editors, with one row per editor kind. editorKinds()
 * supplies a name, a repository factory and a value for each kind. EditorSheet makes two hosts
 * from each entry, attaches a fresh repository to each, loads the value and opens the second host
 * for editing. The hosts share one model index, and they are collected in two parallel lists for a
 * test to read.
 */
#ifndef GRIDEDITORSHEET_H
#define GRIDEDITORSHEET_H

#include <QtCore/QBuffer>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyledItemDelegate>

#include <functional>

#include <VorlinGrid/GridCheckBoxEditor.h>
#include <VorlinGrid/GridColorEditor.h>
#include <VorlinGrid/GridComboBoxEditor.h>
#include <VorlinGrid/GridDateTimeEditor.h>
#include <VorlinGrid/GridDelegateAdapterEditor.h>
#include <VorlinGrid/GridMemoEditor.h>
#include <VorlinGrid/GridNumericEditor.h>
#include <VorlinGrid/GridPictureEditor.h>
#include <VorlinGrid/GridProgressEditor.h>
#include <VorlinGrid/GridStringEditor.h>
#include <VorlinGrid/GridTableEditor.h>

#include "GridEditorTestSite.h"

VORLIN_USE_NAMESPACE

namespace {

// One editor kind shown in a cell, with its value.
struct EditorKind
{
    const char *name;
    // Makes a new repository without a parent at each call; the caller takes ownership.
    std::function<GridEditorRepository *()> make;
    QVariant value;
};

// Encodes a plain coloured image as PNG bytes, the form in which the picture editors get their
// value.
QByteArray pngOf(const QColor &color, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    // The buffer writes straight into bytes, so the array holds the encoded image once save()
    // returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QList<EditorKind> editorKinds()
{
    return {
            {"string", [] { return new GridStringEditorRepository; }, QStringLiteral("Text value")},
            {"memo",
                    [] {
                        auto *r = new GridMemoEditorRepository;
                        r->setHTML(true);
                        return r;
                    },
                    QStringLiteral("<b>Bold</b> memo")},
            {"numeric",
                    [] {
                        auto *r = new GridNumericEditorRepository;
                        r->setPrefix(QStringLiteral("$"));
                        return r;
                    },
                    QVariant(1234.5)},
            {"progress", [] { return new GridProgressEditorRepository; }, QVariant(40)},
            {"check box", [] { return new GridCheckBoxEditorRepository; }, QVariant(true)},
            {"colour", [] { return new GridColorEditorRepository; }, QVariant(QColor(30, 120, 200))},
            {"date", [] { return new GridDateEditorRepository; }, QVariant(QDate(2024, 3, 9))},
            {"combo box", [] { return new GridComboBoxEditorRepository; }, QStringLiteral("Second")},
            {"table", [] { return new GridTableEditorRepository; }, QVariant(1)},
            {"picture", [] { return new GridPictureEditorRepository; }, pngOf(QColor(200, 60, 60), QSize(40, 20))},
            {"picture combo box", [] { return new GridPictureComboBoxEditorRepository; },
                    pngOf(QColor(60, 160, 60), QSize(16, 16))},
            {"binary data", [] { return new GridBlobEditorRepository; }, QByteArray("bytes")},
            {"delegate adapter",
                    [] {
                        auto *r = new GridDelegateAdapterEditorRepository;
                        // The repository is the delegate's parent, so the delegate is deleted
                        // along with it.
                        r->setDelegate(new QStyledItemDelegate(r));
                        return r;
                    },
                    QStringLiteral("Delegated")},
    };
}

// Every editor kind in a cell of its own, idle on the left and open for editing on the right.
class EditorSheet : public QWidget
{
public:
    explicit EditorSheet(bool selected = false)
    {
        model = new QStandardItemModel(1, 1, this);
        // Every site points at this one index, so an editor that reads ComboBoxRole finds these
        // three entries; the combo box kind's value, "Second", is among them.
        model->setData(model->index(0, 0), QStringList {"First", "Second", "Third"}, ComboBoxRole);
        auto *layout = new QGridLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->setHorizontalSpacing(6);
        layout->setVerticalSpacing(3);
        int row = 0;
        for (const EditorKind &kind : editorKinds()) {
            auto *label = new QLabel(QString::fromLatin1(kind.name), this);
            layout->addWidget(label, row, 0);
            for (int column = 1; column <= 2; ++column) {
                GridEditorRepository *repository = kind.make();
                // The idle and the open cell each get their own repository, and the sheet becomes
                // its owner.
                repository->setParent(this);
                auto *site = new TestEditorSite(this);
                // Only the idle column can look selected; the open one stays unselected whatever
                // the argument.
                site->selected = selected && column == 1;
                site->index = model->index(0, 0);
                site->setFixedSize(150, 24);
                // Has to come before load() and setEditing(), which both use the editor that
                // attach() creates.
                site->attach(repository);
                site->load(kind.value);
                if (column == 2)
                    site->setEditing(true);
                // A row as high as the edit widget needs, as the grid's rows are for their editors.
                if (QWidget *w = site->editor->getCellWidget()) {
                    // Kept between 24 and 32 pixels: a hint of 18 gives 24, 28 stays 28 and 60
                    // gives 32.
                    site->setFixedHeight(qBound(24, w->sizeHint().height(), 32));
                    // Repeated after the height change, because embed() gives the edit widget the
                    // site's current rectangle.
                    site->embed();
                }
                layout->addWidget(site, row, column);
                (column == 1 ? idle : open) << site;
            }
            ++row;
        }
    }
    QStandardItemModel *model;
    // Filled in the same order as open, so one position in both lists means the same editor kind.
    QList<TestEditorSite *> idle;
    QList<TestEditorSite *> open;
};

} // namespace

#endif // GRIDEDITORSHEET_H
