// Full paint and hit testing of a primitive tree against a QGraphicsScene holding the same rectangles.
// Run pinned: taskset -c N build/benchmarks/bench_gridgraphics
#include <QtCore/QElapsedTimer>
#include <QtCore/QRandomGenerator>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QGraphicsScene>

#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/GraphicPrimitive.h>

#include <algorithm>
#include <cstdio>
#include <functional>

// For each shape, main fills the primitive tree and the scene in one loop, then runs three
// workloads on both and prints best, cold and worst times against a goal ratio. Both sides paint
// into one image and take the same point lists, so the figures compare like with like. The tree
// gets its layoutUpdated call once it is complete and before the first paint. Last, the clip pass
// is timed by itself, with the counters in Cell showing how much of the first row it reached.
VORLIN_USE_NAMESPACE

namespace {

const QPen kPen(QColor(180, 180, 180), 1.0);
const QBrush kBrush(QColor(250, 250, 240));

// A cell painted with the same painter calls a QGraphicsRectItem makes.
class Cell : public GraphicPrimitive
{
public:
    using GraphicPrimitive::GraphicPrimitive;
    // Calls of updateClip since the last reset; main zeroes it before the measured move, so
    // earlier passes do not count.
    int clips = 0;
    void paintEvent(QPainter &p) override
    {
        p.setPen(kPen);
        p.setBrush(kBrush);
        p.drawRect(QRectF(0, 0, width(), height()));
    }
    void updateClip(const QRegion &) override { ++clips; }
};

class Host : public GraphicControl
{
public:
    // Runs before the base destructor, so the root is detached while the control is still whole.
    ~Host() override { setRoot(nullptr); }
};

struct Shape
{
    const char *name;
    int rows;
    int cols;
    bool shuffled; // cells of a row kept in random order
};

const int kCellW = 20;
const int kCellH = 10;

// The list must not be empty, since the result of min_element is dereferenced.
double best(const QList<double> &v) { return *std::min_element(v.begin(), v.end()); }

// Nanoseconds are divided by 1e6 to keep fractions: 2,500,000 ns gives 2.5 ms.
double timeMs(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const Shape shapes[] = { { "200x50 sorted", 200, 50, false },
                             { "200x50 shuffled", 200, 50, true },
                             { "20x50 small", 20, 50, false },
                             { "1000x50 huge", 1000, 50, true } };
    const int rounds = 7;
    std::printf("best of %d rounds after a warm-up; cold = first round; sides alternate each round\n", rounds);
    for (const Shape &shape : shapes) {
        // Seeded afresh per shape, so every run sees the same cell order and the same hit points.
        QRandomGenerator rng(35);
        const QSize size(shape.cols * kCellW, shape.rows * kCellH);

        Host host;
        host.resize(size);
        auto *root = new GraphicPrimitive(&host, nullptr);
        host.setRoot(root);
        QGraphicsScene scene(QRectF(QPointF(0, 0), QSizeF(size)));
        QList<Cell *> firstRow;
        for (int r = 0; r < shape.rows; ++r) {
            auto *row = new GraphicPrimitive(root);
            row->setRect(QRect(0, r * kCellH, size.width(), kCellH));
            QList<int> order;
            for (int c = 0; c < shape.cols; ++c)
                order << c;
            if (shape.shuffled)
                std::shuffle(order.begin(), order.end(), rng);
            for (int c : order) {
                auto *cell = new Cell(row);
                // The row already carries the vertical offset, so y is 0 here, while the scene
                // item needs the full position: row 3, column 2 is (40, 0) in its row and (40, 30)
                // in the scene.
                cell->setRect(QRect(c * kCellW, 0, kCellW, kCellH));
                // The scene owns the item, so nothing here deletes it.
                auto *item = scene.addRect(QRectF(c * kCellW, r * kCellH, kCellW, kCellH), kPen, kBrush);
                Q_UNUSED(item);
                // Kept in creation order, so in a shuffled shape the first entry need not be
                // column 0.
                if (r == 0)
                    firstRow << cell;
            }
        }
        // Done ahead of all timing, so its cost stays out of the cold figures.
        host.layoutUpdated();

        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        auto paintTree = [&] {
            image.fill(Qt::white);
            QPainter p(&image);
            root->paint(&p, 0, 0, 0, 0, 1.0, QRegion(image.rect()));
        };
        auto paintScene = [&] {
            image.fill(Qt::white);
            QPainter p(&image);
            // Source and target are the same rectangle, so the scene is drawn unscaled.
            scene.render(&p, QRectF(image.rect()), QRectF(image.rect()));
        };
        QList<QPoint> distinct;
        for (int i = 0; i < 1000; ++i)
            distinct << QPoint(rng.bounded(size.width()), rng.bounded(size.height()));
        // Cycles through the first ten points, each used 100 times.
        QList<QPoint> repeating;
        for (int i = 0; i < 1000; ++i)
            repeating << distinct.at(i % 10);
        // Summing the returned pointers gives the hit tests a result that is used, so the
        // optimiser cannot drop them; unsigned wraparound is harmless.
        quintptr sink = 0;
        auto hitTree = [&](const QList<QPoint> &points) {
            for (const QPoint &p : points)
                sink += quintptr(host.hitTest(p));
        };
        auto hitScene = [&](const QList<QPoint> &points) {
            for (const QPoint &p : points)
                sink += quintptr(scene.itemAt(QPointF(p), QTransform()));
        };

        struct Pair
        {
            const char *what;
            std::function<void()> tree;
            std::function<void()> scene;
            double goal;
        };
        const Pair pairs[] = {
            { "full paint", paintTree, paintScene, 1.0 },
            { "1000 hit tests, distinct points", [&] { hitTree(distinct); }, [&] { hitScene(distinct); }, 0.5 },
            { "1000 hit tests, 10 points repeating", [&] { hitTree(repeating); }, [&] { hitScene(repeating); }, 0.5 },
        };
        std::printf("\n%s: %d primitives\n", shape.name, shape.rows * shape.cols);
        for (const Pair &pair : pairs) {
            // The cold runs also serve as the warm-up and stay out of the lists.
            const double coldTree = timeMs(pair.tree);
            const double coldScene = timeMs(pair.scene);
            QList<double> t, s;
            for (int i = 0; i < rounds; ++i) {
                // Even rounds start with the tree and odd ones with the scene, so neither side
                // always runs on caches the other left behind.
                if (i % 2) {
                    s << timeMs(pair.scene);
                    t << timeMs(pair.tree);
                } else {
                    t << timeMs(pair.tree);
                    s << timeMs(pair.scene);
                }
            }
            // Below 1 the tree is faster: 2 ms against 4 ms gives 0.5, which still meets a goal of
            // 0.5.
            const double ratio = best(t) / best(s);
            std::printf("  %-38s tree %9.3f ms  scene %9.3f ms  ratio %.3f (goal <= %.1f) %s | cold tree %.3f scene "
                        "%.3f | worst tree %.3f scene %.3f\n",
                        pair.what, best(t), best(s), ratio, pair.goal, ratio <= pair.goal ? "ok" : "MISSED", coldTree,
                        coldScene, *std::max_element(t.begin(), t.end()), *std::max_element(s.begin(), s.end()));
        }

        // The clip pass after one cell moves visits that cell's row alone.
        for (Cell *c : std::as_const(firstRow))
            c->clips = 0;
        firstRow.first()->setRect(firstRow.first()->rect().translated(1, 0));
        const double moved = timeMs([&] { host.layoutUpdated(); });
        int visited = 0;
        for (Cell *c : std::as_const(firstRow))
            visited += c->clips;
        // Called outside the timer and after the visits are summed, so it affects neither the
        // count nor the first figure.
        host.changed();
        const double whole = timeMs([&] { host.layoutUpdated(); });
        std::printf("  clip pass after one move: %d cells of its row visited, %.3f ms; whole tree %.3f ms\n", visited,
                    moved, whole);
        if (sink == 1)
            std::printf("%zu\n", size_t(sink));
    }
    return 0;
}
