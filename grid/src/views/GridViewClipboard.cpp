// Copy and paste of a view.
#include "GridViewBase.h"
#include "GridViewBase_p.h"

#include <algorithm>

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

#include <VorlinGrid/GridSelection.h>

#include "GridBase.h"
#include "GridColumn.h"
#include "editors/GridEditorRepository.h"
#include "editors/GridStringEditor.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// The text a cell shows: password columns give their mask, as painted, never the clear text.
QString cellText(GridViewBase *view, GridColumn *column, const QModelIndex &index)
{
    GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
    GridEditorRepository *repository = column ? column->editorRepository() : nullptr;
    if (!binding || !repository)
        return QString();
    QVariant value;
    binding->getValue(index, binding->displayRole(), value);
    QString text = repository->valueToText(value);
    if (auto *s = qobject_cast<GridStringEditorRepository *>(repository)) {
        const QLineEdit::EchoMode mode = s->echoMode();
        if (mode == QLineEdit::NoEcho) {
            text.clear();
        } else if (mode == QLineEdit::Password || mode == QLineEdit::PasswordEchoOnEdit) {
            QWidget *grid = view->grid();
            const QStyle *style = grid ? grid->style() : QApplication::style();
            QStyleOption option;
            if (grid)
                option.initFrom(grid);
            text = QString(text.size(), QChar(style->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &option, grid)));
        }
    }
    return text;
}
} // namespace

void GridViewBase::addTextToMimeData(QMimeData *mimeData, const QList<QModelIndex> &indexes)
{
    if (!mimeData)
        return;
    QString html = QStringLiteral("<html><style>br{mso-data-placement:same-cell;}</style><table><tr><td>");
    QString text;
    const bool vertical = layout() && layout()->orientation() == 2;
    QList<QModelIndex> cells = indexes;
    if (vertical) {
        std::stable_sort(cells.begin(), cells.end(), [](const QModelIndex &a, const QModelIndex &b) {
            return a.column() != b.column() ? a.column() < b.column() : a.row() < b.row();
        });
    }
    if (!cells.isEmpty()) {
        int prevRow = cells.first().row();
        int prevColumn = cells.first().column();
        // Reserve roughly: large copies would otherwise grow the strings many times.
        html.reserve(int(cells.size()) * 16);
        text.reserve(int(cells.size()) * 8);
        GridColumn *column = nullptr;
        int columnOf = -2;
        for (const QModelIndex &index : std::as_const(cells)) {
            const int major = vertical ? index.column() : index.row();
            const int prevMajor = vertical ? prevColumn : prevRow;
            const int minor = vertical ? index.row() : index.column();
            const int prevMinor = vertical ? prevRow : prevColumn;
            if (major != prevMajor) {
                html += QLatin1String("</td></tr><tr><td>");
                text += QLatin1Char('\n');
            } else if (minor != prevMinor) {
                html += QLatin1String("</td><td>");
                text += QLatin1Char('\t');
            }
            prevRow = index.row();
            prevColumn = index.column();
            if (index.column() != columnOf) {
                columnOf = index.column();
                column = columnByModelColumn(columnOf);
            }
            // Cells of model columns the view does not show are left empty.
            const QString value = column ? cellText(this, column, index) : QString();
            text += value;
            // Escaped first, so that the breaks we add stay markup.
            QString escaped = value.toHtmlEscaped();
            escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
            html += escaped;
        }
    }
    html += QLatin1String("</td></tr>");
    mimeData->setHtml(html);
    mimeData->setText(text);
}

void GridViewBase::copy()
{
    GridModelController *c = modelController();
    GridSelection *s = c ? c->selection() : nullptr;
    if (!s)
        return;
    const QModelIndexList indexes = s->selectedIndexes();
    if (indexes.isEmpty())
        return;
    QMimeData *data = c->createMimeData(indexes);
    // A model without drag data of its own still copies its texts.
    if (!data)
        data = new QMimeData;
    addTextToMimeData(data, indexes);
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void GridViewBase::paste()
{
    GridModelController *c = modelController();
    QAbstractItemModel *m = model();
    if (!c || !m)
        return;
    const QModelIndex focused = c->focusedRow().modelIndex(0);
    const int targetRow = focused.isValid() ? focused.row() + 1 : 0;
    const QModelIndex parent = focused.isValid() ? focused.parent() : QModelIndex();
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (mime && (m->supportedDropActions() & Qt::CopyAction)
        && m->canDropMimeData(mime, Qt::CopyAction, targetRow, 0, parent)) {
        m->dropMimeData(mime, Qt::CopyAction, targetRow, 0, parent);
        m->submit();
        return;
    }
    QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    if (text.isEmpty())
        return;
    // Lines may end in CRLF or CR; a final line break ends the last line, it adds none.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    if (!m->insertRows(targetRow, int(lines.size()), parent)) {
        raiseError(vln_gridViewText("Data Error"), vln_gridViewText("Can't insert rows into the model."));
        return;
    }
    int failed = 0;
    int row = targetRow;
    for (const QString &line : std::as_const(lines)) {
        const QStringList pieces = line.split(QLatin1Char('\t'), Qt::KeepEmptyParts);
        for (int j = 0; j < pieces.size(); ++j) {
            GridColumn *column = columnByModelColumn(j);
            GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
            if (!binding || binding->isAutoValue() || j >= m->columnCount(parent))
                continue;
            if (!m->setData(m->index(row, j, parent), QVariant(pieces.at(j)), Qt::EditRole))
                ++failed;
        }
        ++row;
    }
    const bool submitted = m->submit();
    if (failed > 0)
        raiseError(vln_gridViewText("Data Error"), vln_gridViewText("Can't set value to model."));
    else if (!submitted)
        raiseError(vln_gridViewText("Data Error"), vln_gridViewText("Can't submit row data to model."));
}

VORLIN_END_NAMESPACE
