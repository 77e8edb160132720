#ifndef VORLIN_GRIDCELLTEXT_P_H
#define VORLIN_GRIDCELLTEXT_P_H

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPalette>

#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// The text a cell showed last, elided to its room: a cell repaints its own value again and again,
// so it keeps the answer rather than looking it up among every cell's.
struct GridElidedTextMemo
{
    QFont font;
    int dpi = -1;
    int mode = -1;
    int width = -1;
    QString text;
    QString shown;
};

// Icon and elided text of an editor cell in one rectangle; occurrences of findText are
// backed by the palette's highlight. Returns whether the text fitted without eliding.
bool vln_editorDrawCellText(QPainter *painter, Qt::LayoutDirection direction, const QPalette &palette,
        const QRect &rect, const QIcon &icon, const QSize &iconSize, bool enabled, Qt::Alignment iconAlignment,
        const QString &text, Qt::Alignment textAlignment, Qt::TextElideMode elideMode, int spacing,
        const QString &findText = QString(), Qt::CaseSensitivity findCase = Qt::CaseInsensitive,
        GridElidedTextMemo *memo = nullptr);

// QFontMetrics::elidedText of the painter's font, kept for the texts painted last: a scroll paints
// the same captions, titles and values again, and measuring them was most of a card's painting.
// The answer is keyed by everything it depends on (font, resolution, mode, width and text).
VORLIN_GRID_EXPORT QString vln_paintedElidedText(const QPainter *painter, const QString &text, Qt::TextElideMode mode, int width,
        GridElidedTextMemo *memo = nullptr);

// While open, the plain text an editor draws on painter leaves the painter's pen and font as it
// set them: the cell's caller puts the painter back, and nothing of the cell comes after the text.
class GridCellTextLastScope
{
public:
    explicit GridCellTextLastScope(const QPainter *painter);
    ~GridCellTextLastScope();
    GridCellTextLastScope(const GridCellTextLastScope &) = delete;
    GridCellTextLastScope &operator=(const GridCellTextLastScope &) = delete;
    static bool holds(const QPainter *painter);

private:
    const QPainter *m_previous;
};

// The colour an editor button's glass shows in its middle when tinted with color.
VORLIN_GRID_EXPORT QColor vln_editorButtonFill(const QColor &color);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCELLTEXT_P_H
