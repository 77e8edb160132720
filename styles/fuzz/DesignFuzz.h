#ifndef DESIGNFUZZ_H
#define DESIGNFUZZ_H

// Shared by the two design document programs: the reader refuses a document
// with a reason, or gives a tree whose themes and resources all answer and
// whose components lay out and paint in every state without crash or hang.

#include "VorlinFuzz.h"
#include "design/StyleComponent_p.h"
#include "design/StyleObjectPainter_p.h"
#include "design/StyleObjectReader_p.h"
#include "design/StyleObjectTheme_p.h"
#include "design/StyleObjectTree_p.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

VORLIN_USE_NAMESPACE

namespace DesignFuzz {

// Lays out and paints the components of a tree, each state at a small odd size and
// at its own size, as a style does with the instances it makes.
inline void paintComponents(dc::StyleObjectTree &tree, dc::StyleObject *object, int &budget)
{
    using namespace dc;
    if (!object || budget <= 0)
        return;
    if (StyleComponent *c = asStyleComponent(object)) {
        StyleObjectPainter painter(&tree);
        QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < c->stateCount() && i < 8 && budget > 0; ++i, --budget) {
            c->setCurrentState(i);
            for (const QRectF &frame : { QRectF(0, 0, 37, 23), QRectF(QPointF(0, 0), c->canonicalSize()) }) {
                c->setFrameRect(frame, 2);
                image.fill(Qt::transparent);
                QPainter p(&image);
                painter.paint(&p, c, QRegion(0, 0, 24, 24));
            }
        }
    }
    if (IStyleObjectContainer *container = asObjectContainer(object)) {
        for (int i = 0; i < container->childCount() && budget > 0; ++i)
            paintComponents(tree, container->childAt(i), budget);
    }
}

inline int run(const QByteArray &input)
{
    using namespace dc;
    StyleObjectTree tree;
    StyleObjectReader reader(&tree);
    QBuffer buffer;
    buffer.setData(input);
    buffer.open(QIODevice::ReadOnly);
    if (!reader.load(&buffer, QStringLiteral("fuzz.design"))) {
        VORLIN_FUZZ_CHECK(!reader.errorString().isEmpty(), QStringLiteral("a refused design gave no reason"));
        return 0;
    }
    StyleObjectTheme *theme = tree.theme();
    VORLIN_FUZZ_CHECK(theme, QStringLiteral("a loaded design has no theme"));
    for (int t = 0; t < theme->themeCount(); ++t) {
        theme->setCurrentThemeIndex(t);
        for (int i = 0; i < theme->colorResourceCount(); ++i)
            theme->colorValue(i, t);
        for (int i = 0; i < theme->fontResourceCount(); ++i)
            theme->fontValue(i, t);
    }
    tree.hitTest(QPointF(10, 10), nullptr, nullptr, 0);
    int budget = 64;
    paintComponents(tree, tree.root(), budget);
    return 0;
}

} // namespace DesignFuzz

#endif // DESIGNFUZZ_H
