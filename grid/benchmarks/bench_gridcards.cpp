// The card view against a QListView in icon mode on the same 100,000-record, 6-column model at
// 1600 x 900: one page of scrolling with its layout and repaint. The list view paints each item
// as a card of the same size (a title and one caption and value line per column), so both sides
// draw the same text. Several shapes of data; best of several rounds after a warm-up round, the
// cold round printed separately.
#include <QtCore/QAbstractTableModel>
#include <QtCore/QElapsedTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>

#include <VorlinGrid/CardGrid.h>
#include <VorlinGrid/GridCardView.h>
#include <VorlinGrid/GridCardViewPrimitive.h>
#include <VorlinGrid/GridViewOptions.h>

#include <cstdio>
#include <functional>

using namespace Vorlin;

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 6;
constexpr int kRounds = 15;
const QSize kViewport(1600, 900);

class ShapeModel : public QAbstractTableModel
{
public:
    enum Shape { DistinctShort, RepeatingShort, DistinctLong };
    explicit ShapeModel(Shape shape) : m_shape(shape) { }
    int rowCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : kRows; }
    int columnCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : kColumns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        const int r = index.row();
        const int c = index.column();
        switch (m_shape) {
        case DistinctShort:
            return QStringLiteral("%1-%2").arg(r).arg(c);
        case RepeatingShort:
            return QStringLiteral("v%1").arg((r + c) % 10);
        case DistinctLong:
            return QStringLiteral("Customer %1 ordered item %2 for the north-east warehouse").arg(r).arg(c);
        }
        return QVariant();
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole)
            return QStringLiteral("Field %1").arg(section);
        return QAbstractTableModel::headerData(section, o, role);
    }
    static const char *name(Shape s)
    {
        static const char *names[] = {"distinct short", "repeating short", "distinct long"};
        return names[s];
    }

private:
    Shape m_shape;
};

// Paints a list item as a card: a body, a title, then caption and value per column.
class CardDelegate : public QStyledItemDelegate
{
public:
    CardDelegate(QSize card, int line) : m_card(card), m_line(line) { }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return m_card; }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect r = option.rect.adjusted(10, 10, -10, -10);
        painter->fillRect(r, option.palette.alternateBase());
        painter->drawText(QRect(r.left() + 5, r.top() + 5, r.width() - 10, 30), Qt::AlignVCenter,
                QStringLiteral("Record %1").arg(index.row()));
        const QAbstractItemModel *model = index.model();
        int y = r.top() + 35;
        for (int c = 0; c < kColumns; ++c) {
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
    for (int i = 0; i < kRounds; ++i)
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
    for (ShapeModel::Shape shape : {ShapeModel::DistinctShort, ShapeModel::RepeatingShort, ShapeModel::DistinctLong}) {
        ShapeModel model(shape);
        const char *name = ShapeModel::name(shape);

        CardGrid grid;
        grid.resize(kViewport);
        grid.setViewType(CardGrid::CardView);
        grid.rootView()->setModel(&model);
        grid.rootView()->options()->setGroupsHeader(false);
        grid.rootView()->options()->setCellWidth(150);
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
        list.setItemDelegate(new CardDelegate(card, root->lineHeight()));
        list.setModel(&model);
        list.show();
        QCoreApplication::processEvents();
        list.viewport()->repaint();

        // A page: the lines that fit, each of cardsPerLine records; scrolled forward and back so
        // the position stays in the middle of the data.
        const int linesPerPage = qMax(1, root->scrollableRowsRect().height() / qMax(1, card.height()));
        const int pageRecords = linesPerPage * perLine;
        QScrollBar *gridBar = grid.verticalScrollBar();
        gridBar->setValue(gridBar->maximum() / 2 / 24 * 24);
        root->updateRowsScrollTimeout();
        int gridRound = 0;
        const Figure gridScroll = measure([&] {
            QElapsedTimer t;
            t.start();
            const int step = pageRecords * GridViewPrimitiveBase::ScrollUnitsPerRow;
            gridBar->setValue(gridBar->value() + (gridRound++ % 2 ? -step : step));
            // The coalescing timer's pass, run at once.
            root->updateRowsScrollTimeout();
            grid.viewport()->grab();
            return msSince(t);
        });
        QScrollBar *listBar = list.verticalScrollBar();
        listBar->setValue(listBar->maximum() / 2);
        int listRound = 0;
        const Figure peerScroll = measure([&] {
            QElapsedTimer t;
            t.start();
            listBar->setValue(listBar->value() + (listRound++ % 2 ? -1 : 1) * linesPerPage * card.height());
            list.viewport()->grab();
            return msSince(t);
        });
        std::printf("%-26s %-16s cards %3d/line  grid %8.3f ms (cold %8.3f)  QListView %8.3f ms (cold %8.3f)  "
                    "ratio %.2fx  goal < 16 ms\n",
                "one page scroll + repaint", name, perLine, gridScroll.best, gridScroll.cold, peerScroll.best,
                peerScroll.cold, peerScroll.best > 0 ? gridScroll.best / peerScroll.best : 0.0);
        std::fflush(stdout);
    }
    return 0;
}
