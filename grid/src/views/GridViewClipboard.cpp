// Copy and paste of a view.
#include "GridViewBase.h"
#include "GridViewBase_p.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtCore/QVarLengthArray>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

#include <VorlinGrid/GridSelection.h>

#include "controller/GridSelection_p.h"

#include "GridBase.h"
#include "GridColumn.h"
#include "editors/GridEditorRepository.h"
#include "editors/GridEditorRepository_p.h"
#include "editors/GridStringEditor.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// How one model column's cells become text, worked out once per copy rather than once per cell.
struct CopyColumn
{
    bool known = false;
    GridModelDataBinding *binding = nullptr;
    GridEditorRepository *repository = nullptr;
    Qt::ItemDataRole role = Qt::DisplayRole;
    bool plain = false; // a QString value is shown as it is
    bool hidden = false; // no-echo password column
    QChar mask; // password column: every char painted as this one
};

CopyColumn copyColumnOf(GridViewBase *view, GridColumn *column)
{
    CopyColumn c;
    c.known = true;
    c.binding = column ? column->dataBinding() : nullptr;
    c.repository = column ? column->editorRepository() : nullptr;
    if (!c.binding || !c.repository)
        return c;
    c.role = c.binding->displayRole();
    c.plain = !view->isValueToTextHandled() && vln_repositoryShowsStringsAsIs(c.repository);
    // Password columns give their mask, as painted, never the clear text.
    if (auto *s = qobject_cast<GridStringEditorRepository *>(c.repository)) {
        const QLineEdit::EchoMode mode = s->echoMode();
        if (mode == QLineEdit::NoEcho) {
            c.hidden = true;
        } else if (mode == QLineEdit::Password || mode == QLineEdit::PasswordEchoOnEdit) {
            QWidget *grid = view->grid();
            const QStyle *style = grid ? grid->style() : QApplication::style();
            QStyleOption option;
            if (grid)
                option.initFrom(grid);
            c.mask = QChar(style->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &option, grid));
        }
    }
    return c;
}

// The text a cell shows. A string shown as it is stays in the variant; `holder` keeps any other text.
QStringView cellText(
        GridViewBase *view, const CopyColumn &c, const QModelIndex &index, QVariant &value, QString &holder)
{
    if (!c.binding || !c.repository || c.hidden)
        return QStringView();
    value.clear();
    c.binding->getValue(index, c.role, value);
    QStringView text;
    if (c.plain && value.typeId() == QMetaType::QString) {
        text = *static_cast<const QString *>(value.constData());
    } else {
        // Without a handler of the text signal the repository's own text is the answer.
        holder = view->isValueToTextHandled() ? c.repository->valueToText(value) : c.repository->convertToText(value);
        text = holder;
    }
    if (!c.mask.isNull()) {
        holder = QString(text.size(), c.mask);
        text = holder;
    }
    return text;
}
// The cells of the blocks as one list, in selectedIndexes() order.
QModelIndexList vln_gridSelectionIndexes(const std::vector<GridSelectionBlock> &blocks)
{
    QModelIndexList indexes;
    qsizetype total = 0;
    for (const GridSelectionBlock &block : blocks)
        total += qsizetype(block.rows.size()) * block.columns.size();
    indexes.reserve(total);
    for (const GridSelectionBlock &block : blocks)
        for (size_t r = 0; r < block.rows.size(); ++r)
            for (qsizetype c = 0; c < block.columns.size(); ++c)
                indexes.append(vln_gridSelectionCell(block, r, c));
    return indexes;
}

// The copied cells: the text at once, kept as UTF-8, and the HTML made from it when a reader asks
// for it; the model's own drag formats likewise only when asked for. Serialising every cell's item
// data for a large selection costs seconds, a second copy of every text in UTF-16 doubles the
// memory, and most pastes read one format. The HTML comes from the texts taken at the copy, so it
// stays what was copied; the deferred model formats are given up as soon as the model changes.
class GridCopyMimeData : public QMimeData
{
public:
    GridCopyMimeData(GridModelController *controller, const std::vector<GridSelectionBlock> &blocks)
        : m_controller(controller), m_model(controller ? controller->model() : nullptr), m_blocks(blocks)
    {
        if (QAbstractItemModel *m = m_model.data()) {
            m_modelFormats = m->mimeTypes();
            const auto stale = [this] { m_stale = true; };
            QObject::connect(m, &QAbstractItemModel::dataChanged, this, stale);
            QObject::connect(m, &QAbstractItemModel::layoutChanged, this, stale);
            QObject::connect(m, &QAbstractItemModel::modelReset, this, stale);
            QObject::connect(m, &QAbstractItemModel::rowsInserted, this, stale);
            QObject::connect(m, &QAbstractItemModel::rowsRemoved, this, stale);
            QObject::connect(m, &QAbstractItemModel::rowsMoved, this, stale);
            QObject::connect(m, &QAbstractItemModel::columnsInserted, this, stale);
            QObject::connect(m, &QAbstractItemModel::columnsRemoved, this, stale);
            QObject::connect(m, &QAbstractItemModel::columnsMoved, this, stale);
        }
    }
    // The text of the cells in UTF-8 with their separators; per cell where its text ends and what
    // came before it (0 nothing, 1 a tab, 2 a line feed).
    void setCells(const QByteArray &text, std::vector<quint32> &&ends, QByteArray &&separators)
    {
        m_text = text;
        m_ends = std::move(ends);
        m_separators = std::move(separators);
        m_htmlPending = true;
        setData(QStringLiteral("text/plain"), text);
    }
    QStringList formats() const override
    {
        QStringList list = QMimeData::formats();
        if (m_htmlPending && !list.contains(htmlFormat()))
            list.append(htmlFormat());
        if (!m_stale && m_model) {
            for (const QString &f : m_modelFormats) {
                if (!list.contains(f))
                    list.append(f);
            }
        }
        return list;
    }
    bool hasFormat(const QString &format) const override { return formats().contains(format); }

protected:
    QVariant retrieveData(const QString &format, QMetaType type) const override
    {
        if (m_htmlPending && format == htmlFormat())
            const_cast<GridCopyMimeData *>(this)->makeHtml();
        else if (!QMimeData::formats().contains(format) && m_modelFormats.contains(format))
            const_cast<GridCopyMimeData *>(this)->resolve();
        return QMimeData::retrieveData(format, type);
    }

private:
    static QString htmlFormat() { return QStringLiteral("text/html"); }
    void makeHtml();
    void resolve()
    {
        if (m_resolved)
            return;
        m_resolved = true;
        if (m_stale || !m_controller || !m_model || m_controller->model() != m_model)
            return;
        QScopedPointer<QMimeData> built(m_controller->createMimeData(vln_gridSelectionIndexes(m_blocks)));
        m_blocks = std::vector<GridSelectionBlock>();
        if (!built)
            return;
        for (const QString &f : built->formats()) {
            if (!QMimeData::formats().contains(f))
                setData(f, built->data(f));
        }
    }
    QPointer<GridModelController> m_controller;
    QPointer<QAbstractItemModel> m_model;
    std::vector<GridSelectionBlock> m_blocks; // the copied cells, for the model's formats
    QStringList m_modelFormats;
    QByteArray m_text;
    std::vector<quint32> m_ends;
    QByteArray m_separators;
    bool m_htmlPending = false;
    bool m_stale = false;
    bool m_resolved = false;
};

const char kHtmlHead[] = "<html><style>br{mso-data-placement:same-cell;}</style><table><tr><td>";
const char kHtmlCell[] = "</td><td>";
const char kHtmlRow[] = "</td></tr><tr><td>";
const char kHtmlEnd[] = "</td></tr>";

// The cell text as HTML: escaped first, so that the breaks we add stay markup (the same as
// toHtmlEscaped() followed by line feeds turned into <br>, without two copies per cell).
void appendHtmlCell(QString &html, QStringView value)
{
    const QChar *begin = value.data();
    const QChar *end = begin + value.size();
    const QChar *run = begin;
    for (const QChar *p = begin; p != end; ++p) {
        const char16_t c = p->unicode();
        QStringView replacement;
        switch (c) {
        case u'<':
            replacement = u"&lt;";
            break;
        case u'>':
            replacement = u"&gt;";
            break;
        case u'&':
            replacement = u"&amp;";
            break;
        case u'"':
            replacement = u"&quot;";
            break;
        case u'\n':
            replacement = u"<br>";
            break;
        default:
            continue;
        }
        html.append(run, p - run);
        html.append(replacement);
        run = p + 1;
    }
    html.append(run, end - run);
}

// The same escaping on UTF-8: every byte it replaces is ASCII, which UTF-8 never uses inside a
// longer sequence.
void appendHtmlCell(QByteArray &html, const char *begin, const char *end)
{
    const char *run = begin;
    for (const char *p = begin; p != end; ++p) {
        const char *replacement;
        switch (*p) {
        case '<':
            replacement = "&lt;";
            break;
        case '>':
            replacement = "&gt;";
            break;
        case '&':
            replacement = "&amp;";
            break;
        case '"':
            replacement = "&quot;";
            break;
        case '\n':
            replacement = "<br>";
            break;
        default:
            continue;
        }
        html.append(run, p - run);
        html.append(replacement);
        run = p + 1;
    }
    html.append(run, end - run);
}

// A cell's text in UTF-8; ASCII, by far the most text, goes over unit by unit.
void appendUtf8(QByteArray &out, QStringView text)
{
    const char16_t *p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && p[i] < 0x80)
        ++i;
    if (i == n) {
        const qsizetype at = out.size();
        out.resize(at + n);
        char *dst = out.data() + at;
        for (qsizetype k = 0; k < n; ++k)
            dst[k] = char(p[k]);
        return;
    }
    out.append(text.toUtf8());
}
} // namespace

void GridCopyMimeData::makeHtml()
{
    m_htmlPending = false;
    QByteArray html(kHtmlHead);
    // Tags and escapes make the HTML somewhat longer than the text.
    html.reserve(m_text.size() + qsizetype(m_ends.size()) * 10 + 64);
    const char *text = m_text.constData();
    quint32 start = 0;
    for (size_t i = 0; i < m_ends.size(); ++i) {
        const char separator = m_separators.at(qsizetype(i));
        if (separator == 2)
            html.append(kHtmlRow);
        else if (separator == 1)
            html.append(kHtmlCell);
        if (separator != 0)
            ++start; // the tab or line feed in the text
        appendHtmlCell(html, text + start, text + m_ends[i]);
        start = m_ends[i];
    }
    html.append(kHtmlEnd);
    m_text = QByteArray();
    m_ends = std::vector<quint32>();
    m_separators = QByteArray();
    setData(htmlFormat(), html);
}

namespace {

// Walks the copied cells in copy order: per cell the separator before it (0 none, 1 next cell,
// 2 next row or, in a vertical layout, next column) and the text it shows. `forEachIndex(visit)`
// hands over the cells' indexes in that order, `total` of them. `sizeHint` is called once, after a
// sample of cells, with the factor by which the whole copy outgrows the sample.
template<typename ForEachIndex, typename Cell, typename SizeHint>
void walkCells(GridViewBase *view, qsizetype total, ForEachIndex &&forEachIndex, Cell &&cell, SizeHint &&sizeHint)
{
    const bool vertical = view->layout() && view->layout()->orientation() == 2;
    bool first = true;
    int prevRow = -1;
    int prevColumn = -1;
    QVarLengthArray<CopyColumn, 32> columns;
    QVariant value;
    QString holder;
    qsizetype done = 0;
    forEachIndex([&](const QModelIndex &index) {
        // Large copies would otherwise grow their buffers many times: once a sample of cells shows
        // the average size, room is made for all of them.
        if (++done == 256 && total > 1024)
            sizeHint(double(total) / 256.0 * 1.1);
        int separator = 0;
        if (!first) {
            const int major = vertical ? index.column() : index.row();
            const int prevMajor = vertical ? prevColumn : prevRow;
            const int minor = vertical ? index.row() : index.column();
            const int prevMinor = vertical ? prevRow : prevColumn;
            separator = major != prevMajor ? 2 : (minor != prevMinor ? 1 : 0);
        }
        first = false;
        prevRow = index.row();
        prevColumn = index.column();
        // Invalid indexes (cells of rows or columns that went) copy as empty cells.
        const int modelColumn = index.column();
        if (modelColumn < 0) {
            cell(separator, QStringView());
            return;
        }
        if (modelColumn >= columns.size())
            columns.resize(modelColumn + 1);
        CopyColumn &column = columns[modelColumn];
        if (!column.known)
            column = copyColumnOf(view, view->columnByModelColumn(modelColumn));
        // Cells of model columns the view does not show are left empty.
        cell(separator, cellText(view, column, index, value, holder));
    });
}

// The cells of a list of indexes; a vertical layout copies them ordered by column, then row.
template<typename Cell, typename SizeHint>
void walkCopiedCells(GridViewBase *view, const QList<QModelIndex> &indexes, Cell &&cell, SizeHint &&sizeHint)
{
    const bool vertical = view->layout() && view->layout()->orientation() == 2;
    QList<QModelIndex> cells = indexes;
    if (vertical) {
        std::stable_sort(cells.begin(), cells.end(), [](const QModelIndex &a, const QModelIndex &b) {
            return a.column() != b.column() ? a.column() < b.column() : a.row() < b.row();
        });
    }
    walkCells(
            view, cells.size(),
            [&](auto &&visit) {
                for (const QModelIndex &index : std::as_const(cells))
                    visit(index);
            },
            cell, sizeHint);
}

// The selection's cells in selectedIndexes() order, made one at a time.
template<typename Visit>
void forEachBlockCell(const std::vector<GridSelectionBlock> &blocks, Visit &&visit)
{
    for (const GridSelectionBlock &block : blocks)
        for (size_t r = 0; r < block.rows.size(); ++r)
            for (qsizetype c = 0; c < block.columns.size(); ++c)
                visit(vln_gridSelectionCell(block, r, c));
}

qsizetype blockCellCount(const std::vector<GridSelectionBlock> &blocks)
{
    qsizetype total = 0;
    for (const GridSelectionBlock &block : blocks)
        total += qsizetype(block.rows.size()) * block.columns.size();
    return total;
}

} // namespace

void GridViewBase::addTextToMimeData(QMimeData *mimeData, const QList<QModelIndex> &indexes)
{
    if (!mimeData)
        return;
    QString html = QLatin1String(kHtmlHead);
    QString text;
    walkCopiedCells(
            this, indexes,
            [&](int separator, QStringView shown) {
                if (separator == 2) {
                    html += QLatin1String(kHtmlRow);
                    text += u'\n';
                } else if (separator == 1) {
                    html += QLatin1String(kHtmlCell);
                    text += u'\t';
                }
                text += shown;
                appendHtmlCell(html, shown);
            },
            [&](double scale) {
                text.reserve(qsizetype(text.size() * scale) + 64);
                html.reserve(qsizetype(html.size() * scale) + 64);
            });
    html += QLatin1String(kHtmlEnd);
    mimeData->setHtml(html);
    mimeData->setText(text);
}

void GridViewBase::copy()
{
    GridModelController *c = modelController();
    GridSelection *s = c ? c->selection() : nullptr;
    if (!s)
        return;
    // The selection as rows and columns: its cells are made one at a time, never held in a list.
    std::vector<GridSelectionBlock> blocks;
    vln_gridSelectionBlocks(s, blocks);
    const qsizetype total = blockCellCount(blocks);
    if (total == 0)
        return;
    auto *data = new GridCopyMimeData(c, blocks);
    QByteArray text;
    std::vector<quint32> ends;
    QByteArray separators;
    ends.reserve(size_t(total));
    separators.reserve(total);
    bool fits = true;
    const auto cell = [&](int separator, QStringView shown) {
        if (separator == 2)
            text += '\n';
        else if (separator == 1)
            text += '\t';
        appendUtf8(text, shown);
        // Offsets are kept in 32 bits: a copy beyond 4 GB of text gets its HTML at once.
        fits = fits && quint64(text.size()) <= quint64(std::numeric_limits<quint32>::max());
        ends.push_back(quint32(text.size()));
        separators.append(char(separator));
    };
    const auto sizeHint = [&](double scale) { text.reserve(qsizetype(text.size() * scale) + 64); };
    const bool vertical = layout() && layout()->orientation() == 2;
    if (vertical) {
        // Ordered by column first: that order needs the whole list.
        const QModelIndexList indexes = vln_gridSelectionIndexes(blocks);
        walkCopiedCells(this, indexes, cell, sizeHint);
    } else {
        walkCells(
                this, total, [&](auto &&visit) { forEachBlockCell(blocks, visit); }, cell, sizeHint);
    }
    if (fits) {
        data->setCells(text, std::move(ends), std::move(separators));
    } else {
        ends = std::vector<quint32>();
        separators = QByteArray();
        text = QByteArray();
        addTextToMimeData(data, vln_gridSelectionIndexes(blocks));
    }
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
