// The card view against a QListView in icon mode on the same model at 1600 x 900: one page of
// scrolling with its layout and repaint. The list view paints each item as a card of the same size
// (a title and one caption and value line per column), so both sides draw the same text. Several
// shapes of data: short and long texts, few and many columns, repeated values, auto-height cards
// whose memo values have one to four lines, check boxes, 10 and 100,000 records; pages scrolled
// forward and back, or forward only onto records not shown before. Best of several rounds after a
// warm-up round, the cold round printed separately. With VORLIN_BENCH_PICTURES set to a folder,
// each shape's last grid page is saved there, to compare pictures between builds. An argument
// runs only the shapes whose name contains it (for a profiler). QT_SCALE_FACTOR=2 runs every
// shape at device pixel ratio 2 (both sides render twice the pixels of the same layout).
#include <QtCore/QAbstractTableModel>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>

#include <VorlinGrid/CardGrid.h>
#include <VorlinGrid/GridCardView.h>
#include <VorlinGrid/GridCardViewPrimitive.h>
#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridEditor.h>
#include <VorlinGrid/GridViewOptions.h>

#include <cstdio>
#include <functional>

using namespace Vorlin;

namespace {

// VORLIN_BENCH_ROUNDS gives more rounds, for a profiler.
int rounds()
{
    const int n = qEnvironmentVariableIntValue("VORLIN_BENCH_ROUNDS");
    return n > 0 ? n : 15;
}
const QSize kViewport(1600, 900);

enum class Text { DistinctShort, RepeatingShort, DistinctLong, MemoLines, Checks };

struct Shape
{
    const char *name;
    Text text;
    int rows;
    int columns;
    bool forwardOnly;
};

class ShapeModel : public QAbstractTableModel
{
public:
    explicit ShapeModel(const Shape &shape) : m_shape(shape) { }
    int rowCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : m_shape.rows; }
    int columnCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : m_shape.columns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        const int r = index.row();
        const int c = index.column();
        switch (m_shape.text) {
        case Text::DistinctShort:
            return QStringLiteral("%1-%2").arg(r).arg(c);
        case Text::RepeatingShort:
            return QStringLiteral("v%1").arg((r + c) % 10);
        case Text::DistinctLong:
            return QStringLiteral("Customer %1 ordered item %2 for the north-east warehouse").arg(r).arg(c);
        case Text::MemoLines: {
            // One to four lines, so that the cards of a line differ in height.
            QString text = QStringLiteral("Note %1.%2").arg(r).arg(c);
            for (int i = 0; i < (r + c) % 4; ++i)
                text += QStringLiteral("\nline %1 of record %2").arg(i + 2).arg(r);
            return text;
        }
        case Text::Checks:
            if (c % 2)
                return (r + c) % 3 == 0;
            return QStringLiteral("Item %1-%2").arg(r).arg(c);
        }
        return QVariant();
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole)
            return QStringLiteral("Field %1").arg(section);
        return QAbstractTableModel::headerData(section, o, role);
    }

private:
    Shape m_shape;
};

// Paints a list item as a card: a body, a title, then caption and value per column.
class CardDelegate : public QStyledItemDelegate
{
public:
    CardDelegate(QSize card, int line, int columns) : m_card(card), m_line(line), m_columns(columns) { }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return m_card; }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect r = option.rect.adjusted(10, 10, -10, -10);
        painter->fillRect(r, option.palette.alternateBase());
        painter->drawText(QRect(r.left() + 5, r.top() + 5, r.width() - 10, 30), Qt::AlignVCenter,
                QStringLiteral("Record %1").arg(index.row()));
        const QAbstractItemModel *model = index.model();
        int y = r.top() + 35;
        for (int c = 0; c < m_columns; ++c) {
            const QRect line(r.left() + 5, y, r.width() - 10, m_line);
            painter->drawText(line, Qt::AlignVCenter, model->headerData(c, Qt::Horizontal).toString());
            const QString value = model->index(index.row(), c).data().toString();
            painter->drawText(line.adjusted(line.width() / 3, 0, 0, 0), Qt::AlignVCenter,
                    option.fontMetrics.elidedText(value, Qt::ElideRight, line.width() * 2 / 3));
            y += m_line;
        }
    }

private:
    QSize m_card;
    int m_line;
    int m_columns;
};

struct Figure
{
    double cold = 0;
    double best = 1e300;
};

Figure measure(const std::function<double()> &round)
{
    Figure f;
    f.cold = round();
    for (int i = 0, n = rounds(); i < n; ++i)
        f.best = qMin(f.best, round());
    return f;
}

double msSince(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    // Headless unless the caller chose a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString pictures = qEnvironmentVariable("VORLIN_BENCH_PICTURES");
    if (!pictures.isEmpty())
        QDir().mkpath(pictures);
    const Shape shapes[] = {
            {"distinct short", Text::DistinctShort, 100000, 6, false},
            {"repeating short", Text::RepeatingShort, 100000, 6, false},
            {"distinct long", Text::DistinctLong, 100000, 6, false},
            {"distinct long, fwd", Text::DistinctLong, 100000, 6, true},
            {"short, 2 columns", Text::DistinctShort, 100000, 2, false},
            {"long, 16 columns", Text::DistinctLong, 100000, 16, false},
            {"memo, auto height", Text::MemoLines, 100000, 6, false},
            {"check boxes", Text::Checks, 100000, 6, false},
            {"long, 10 records", Text::DistinctLong, 10, 6, false},
    };
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    for (const Shape &shape : shapes) {
        ShapeModel model(shape);
        const char *name = shape.name;
        if (!only.isEmpty() && !QString::fromLatin1(name).contains(only))
            continue;

        CardGrid grid;
        grid.resize(kViewport);
        grid.setViewType(CardGrid::CardView);
        grid.rootView()->setModel(&model);
        grid.rootView()->options()->setGroupsHeader(false);
        grid.rootView()->options()->setCellWidth(150);
        if (shape.text == Text::MemoLines) {
            grid.rootView()->options()->setRowAutoHeight(true);
            for (int c = 0; c < grid.rootView()->columnCount(); ++c)
                if (auto *column = qobject_cast<GridColumn *>(grid.rootView()->column(c)))
                    column->setEditorType(GridEditor::Memo);
        } else if (shape.text == Text::Checks) {
            for (int c = 1; c < grid.rootView()->columnCount(); c += 2)
                if (auto *column = qobject_cast<GridColumn *>(grid.rootView()->column(c)))
                    column->setEditorType(GridEditor::CheckBox);
        }
        grid.show();
        QCoreApplication::processEvents();
        grid.viewport()->repaint();
        auto *root = qobject_cast<GridCardViewPrimitive *>(grid.rootView()->layout());
        const QSize card(root->cardWidth(), root->cardHeight(GridRow()));
        const int perLine = root->cardsPerLine();

        QListView list;
        list.resize(kViewport);
        list.setViewMode(QListView::IconMode);
        list.setMovement(QListView::Static);
        list.setResizeMode(QListView::Adjust);
        list.setUniformItemSizes(true);
        list.setLayoutMode(QListView::Batched);
        list.setGridSize(card);
        list.setItemDelegate(new CardDelegate(card, root->lineHeight(), shape.columns));
        list.setModel(&model);
        list.show();
        QCoreApplication::processEvents();
        list.viewport()->repaint();

        // A page: the lines that fit, each of cardsPerLine records; scrolled forward and back so
        // the position stays in the middle of the data, or forward only from near the start.
        const int linesPerPage = qMax(1, root->scrollableRowsRect().height() / qMax(1, card.height()));
        const int pageRecords = linesPerPage * perLine;
        QScrollBar *gridBar = grid.verticalScrollBar();
        gridBar->setValue(shape.forwardOnly ? 0 : gridBar->maximum() / 2 / 24 * 24);
        root->updateRowsScrollTimeout();
        int gridRound = 0;
        QImage last;
        const Figure gridScroll = measure([&] {
            QElapsedTimer t;
            t.start();
            const int step = pageRecords * GridViewPrimitiveBase::ScrollUnitsPerRow;
            gridBar->setValue(gridBar->value() + (!shape.forwardOnly && gridRound++ % 2 ? -step : step));
            // The coalescing timer's pass, run at once.
            root->updateRowsScrollTimeout();
            const QPixmap page = grid.viewport()->grab();
            const double ms = msSince(t);
            if (!pictures.isEmpty())
                last = page.toImage();
            return ms;
        });
        if (!pictures.isEmpty())
            last.save(QStringLiteral("%1/%2.png").arg(pictures, QString::fromLatin1(name).replace(QLatin1Char(' '), QLatin1Char('_'))));
        QScrollBar *listBar = list.verticalScrollBar();
        listBar->setValue(shape.forwardOnly ? 0 : listBar->maximum() / 2);
        int listRound = 0;
        const Figure peerScroll = measure([&] {
            QElapsedTimer t;
            t.start();
            listBar->setValue(listBar->value()
                    + (!shape.forwardOnly && listRound++ % 2 ? -1 : 1) * linesPerPage * card.height());
            list.viewport()->grab();
            return msSince(t);
        });
        std::printf("%-26s %-20s cards %3d/line  grid %8.3f ms (cold %8.3f)  QListView %8.3f ms (cold %8.3f)  "
                    "ratio %.2fx  goal < 16 ms\n",
                "one page scroll + repaint", name, perLine, gridScroll.best, gridScroll.cold, peerScroll.best,
                peerScroll.cold, peerScroll.best > 0 ? gridScroll.best / peerScroll.best : 0.0);
        std::fflush(stdout);
    }
    return 0;
}
