#ifndef DESIGNFUZZ_H
#define DESIGNFUZZ_H

// Shared by the two design document programs: the reader refuses a document
// with a reason, or gives a tree whose themes and resources all answer.

#include "VorlinFuzz.h"
#include "design/StyleObjectReader_p.h"
#include "design/StyleObjectTheme_p.h"
#include "design/StyleObjectTree_p.h"

#include <QtCore/QBuffer>

VORLIN_USE_NAMESPACE

namespace DesignFuzz {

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
    return 0;
}

} // namespace DesignFuzz

#endif // DESIGNFUZZ_H
