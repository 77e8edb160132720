/*
 * Declares the tree of theme values for a chart: ChartTheme owns the area, frame, series, pie and
 * palette parts, and some of these own further parts. The parts are created in the constructors
 * and never replaced, so a pointer from a getter stays the same while a load changes the values
 * behind it. An invalid QColor from a part means that the theme gave no usable colour. No part
 * announces a change, so code that copies a colour has to ask again after a new theme is loaded.
 */
#ifndef VORLIN_CHARTTHEME_P_H
#define VORLIN_CHARTTHEME_P_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtGui/QColor>
#include <QtGui/QPalette>
#include <VorlinGlobal/VorlinGlobal.h>

class QDomElement;

VORLIN_BEGIN_NAMESPACE

class ChartFillDrawHelper;

// Colour syntaxes of the theme document: "#RRGGBB", "#AARRGGBB"; pairs split at ';'.
VORLIN_CHART_EXPORT QColor vln_chartHexColor(const QString &text);
VORLIN_CHART_EXPORT bool vln_chartHexColorPair(const QString &text, QColor *first, QColor *second);
// Gives 0 for text it cannot convert, so a caller cannot tell that from a real "0".
VORLIN_CHART_EXPORT int vln_chartDecimal(const QString &text);

// Holds one colour, invalid until load finds a Color element with text.
class VORLIN_CHART_EXPORT ChartTitleTheme : public QObject
{
public:
    explicit ChartTitleTheme(QObject *parent) : QObject(parent) { }
    void reset() { m_textColor = QColor(); }
    void load(const QDomElement &element);
    QColor textColor() const { return m_textColor; }

private:
    QColor m_textColor;
};

// Belongs to the frame theme, which resets and loads it; ChartTheme does not reach it directly.
class VORLIN_CHART_EXPORT ChartLegendTheme : public QObject
{
public:
    explicit ChartLegendTheme(QObject *parent);
    void reset();
    void load(const QDomElement &element);
    QColor textColor() const { return m_textColor; }
    ChartFillDrawHelper *background() const { return m_background; }
    QColor borderColor() const { return m_borderColor; }
    int borderRounded() const { return m_borderRounded; }

private:
    QColor m_textColor;
    ChartFillDrawHelper *m_background;
    QColor m_borderColor;
    // 0 stands both for no rounding given and for a value that is not a number.
    int m_borderRounded = 0;
};

// Covers the chart's own background and border, and passes the Title and Legend child elements on
// to its two nested parts.
class VORLIN_CHART_EXPORT ChartFrameTheme : public QObject
{
public:
    explicit ChartFrameTheme(QObject *parent);
    void reset();
    void load(const QDomElement &element);
    ChartFillDrawHelper *background() const { return m_background; }
    QColor borderColor() const { return m_borderColor; }
    int borderRounded() const { return m_borderRounded; }
    ChartTitleTheme *titleTheme() const { return m_titleTheme; }
    ChartLegendTheme *legendTheme() const { return m_legendTheme; }

private:
    ChartFillDrawHelper *m_background;
    QColor m_borderColor;
    int m_borderRounded = 0;
    ChartTitleTheme *m_titleTheme;
    ChartLegendTheme *m_legendTheme;
};

// The interlaced and strip colours are pairs read from one text split at ';', so the second of a
// pair can be invalid while the first is set.
class VORLIN_CHART_EXPORT ChartAxisTheme : public QObject
{
public:
    explicit ChartAxisTheme(QObject *parent);
    void reset();
    void load(const QDomElement &element);
    QColor color() const { return m_color; }
    QColor interlacedColor1() const { return m_interlacedColor1; }
    QColor interlacedColor2() const { return m_interlacedColor2; }
    ChartFillDrawHelper *interlacedFill() const { return m_interlacedFill; }
    QColor gridLinesColor() const { return m_gridLinesColor; }
    QColor minorGridLinesColor() const { return m_minorGridLinesColor; }
    QColor labelTextColor() const { return m_labelTextColor; }
    QColor titleTextColor() const { return m_titleTextColor; }
    QColor constantLineColor() const { return m_constantLineColor; }
    QColor constantLineTextColor() const { return m_constantLineTextColor; }
    QColor stripColor1() const { return m_stripColor1; }
    QColor stripColor2() const { return m_stripColor2; }

private:
    QColor m_color;
    QColor m_interlacedColor1;
    QColor m_interlacedColor2;
    ChartFillDrawHelper *m_interlacedFill;
    QColor m_gridLinesColor;
    QColor m_minorGridLinesColor;
    QColor m_labelTextColor;
    QColor m_titleTextColor;
    QColor m_constantLineColor;
    QColor m_constantLineTextColor;
    QColor m_stripColor1;
    QColor m_stripColor2;
};

// Passes reset and load on to the axis part, so ChartTheme has to deal only with this one.
class VORLIN_CHART_EXPORT ChartAreas2DTheme : public QObject
{
public:
    explicit ChartAreas2DTheme(QObject *parent);
    void reset();
    void load(const QDomElement &element);
    QColor borderColor() const { return m_borderColor; }
    ChartFillDrawHelper *background() const { return m_background; }
    ChartAxisTheme *axisTheme() const { return m_axisTheme; }

private:
    QColor m_borderColor;
    ChartFillDrawHelper *m_background;
    ChartAxisTheme *m_axisTheme;
};

class VORLIN_CHART_EXPORT ChartSeriesLabelTheme : public QObject
{
public:
    explicit ChartSeriesLabelTheme(QObject *parent) : QObject(parent) { }
    void reset();
    void load(const QDomElement &element);
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor textColor() const { return m_textColor; }
    QColor borderColor() const { return m_borderColor; }
    QColor connectorColor() const { return m_connectorColor; }

private:
    // Opacity is part of the stored colour, so whoever paints with it needs no separate alpha
    // value.
    QColor m_backgroundColor;
    QColor m_textColor;
    QColor m_borderColor;
    QColor m_connectorColor;
};

// Holds nothing but the label part; the series colours themselves are in ChartPalette.
class VORLIN_CHART_EXPORT ChartSeriesTheme : public QObject
{
public:
    explicit ChartSeriesTheme(QObject *parent);
    void reset();
    void load(const QDomElement &element);
    ChartSeriesLabelTheme *labelTheme() const { return m_labelTheme; }

private:
    ChartSeriesLabelTheme *m_labelTheme;
};

class VORLIN_CHART_EXPORT ChartPieSeriesTheme : public QObject
{
public:
    explicit ChartPieSeriesTheme(QObject *parent) : QObject(parent) { }
    void reset() { m_borderColor = QColor(); }
    void load(const QDomElement &element);
    QColor borderColor() const { return m_borderColor; }

private:
    QColor m_borderColor;
};

// Series colours: pairs of start (light) and final (dark) colours, indexed modulo their count.
class VORLIN_CHART_EXPORT ChartPalette : public QObject
{
public:
    explicit ChartPalette(QObject *parent) : QObject(parent) { }
    QColor lightColor(int index) const;
    QColor darkColor(int index) const;
    // Indexes from this count on start over: with 6 entries, index 6 gives the first one again.
    int count() const { return int(entries.size()); }
    // Replaces the whole list instead of adding to it, which is why this part needs no reset.
    void load(const QDomElement &element);

    // Each entry uses a QPalette as a pair: the Light role holds the start colour and the Dark
    // role the final one. The getters read no other role.
    QList<QPalette> entries;
};

class VORLIN_CHART_EXPORT ChartTheme : public QObject
{
public:
    // The chart becomes the QObject parent and with that the owner; if it is a widget, it is also
    // what loadTheme repaints.
    explicit ChartTheme(QObject *chart);
    ~ChartTheme() override;

    // Does nothing when the number is already the current one. loadTheme leaves the number alone,
    // so theme() tells the last number set, not which document was loaded by path.
    void setTheme(int theme);
    int theme() const { return m_theme; }
    // Loads a theme document; false with a reason when it cannot be opened or read.
    bool loadTheme(const QString &path, QString *errorMessage = nullptr);
    // Clears the parts but not the palette, and asks for no repaint by itself.
    void resetParts();

    ChartAreas2DTheme *area2DTheme() const { return m_area2DTheme; }
    ChartFrameTheme *frameTheme() const { return m_frameTheme; }
    ChartSeriesTheme *seriesTheme() const { return m_seriesTheme; }
    ChartPieSeriesTheme *pieSeriesTheme() const { return m_pieSeriesTheme; }
    ChartPalette *palette() const { return m_palette; }

    static ChartTheme *themeOf(const QObject *object);
    static QString resourceOf(int theme);

private:
    // Holds a number other than 0 until the constructor has asked for theme 0.
    int m_theme = 7;
    // These parts are children of this object and are deleted by QObject, so the destructor has
    // nothing to delete.
    ChartAreas2DTheme *m_area2DTheme;
    ChartFrameTheme *m_frameTheme;
    ChartSeriesTheme *m_seriesTheme;
    ChartPieSeriesTheme *m_pieSeriesTheme;
    ChartPalette *m_palette;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTTHEME_P_H
