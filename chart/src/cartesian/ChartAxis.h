/*
 * Declares the model of a Cartesian chart axis: an abstract axis with one concrete class for
 * arguments and one for values, plus the objects for its label, title, tick marks, grid lines and
 * range. A caller gets these parts from the axis as pointers and configures them there, or uses
 * the axis's own accessors. The label, title, tick marks and axis keep their state behind a
 * private pointer, while grid lines and range expose plain fields. The axis also holds constant
 * lines, streaks and custom labels, and converts between values and pixel positions in both
 * directions.
 */
#ifndef VORLIN_CHARTAXIS_H
#define VORLIN_CHARTAXIS_H

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <VorlinChart/ChartObject.h>

VORLIN_BEGIN_NAMESPACE

class ChartView;
// Forward declarations are enough because these types appear below only as pointers, references or
// friends. Code that dereferences one of them must include its full definition.
class ChartView2D;
class ChartAxisItem;
class ChartAxisPrivate;
class ChartAxisLabelPrivate;
class ChartAxisTitlePrivate;
class ChartAxisTickMarksPrivate;
class ChartLineDrawHelper;
class ChartAxisConstantLine;
class ChartAxisIntervalStreak;
class ChartAxisCustomLabel;

class VORLIN_CHART_EXPORT ChartAxisLabel : public ChartObject
{
    Q_OBJECT
public:
    explicit ChartAxisLabel(QObject *parent = nullptr);
    ~ChartAxisLabel() override;

    QFont font() const;
    void setFont(const QFont &font);
    int angle() const;
    void setAngle(int angle);
    bool antialiasing() const;
    void setAntialiasing(bool antialiasing);
    bool isVisible() const;
    void setVisible(bool visible);
    QString format() const;
    void setFormat(const QString &format);
    QColor textColor() const;
    void setTextColor(const QColor &color);

private:
    // The label's own private object; title and tick marks each declare a separate pointer of the
    // same name, so none of them shares state through it.
    ChartAxisLabelPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(ChartAxisLabel)
};

class VORLIN_CHART_EXPORT ChartAxisTitle : public ChartObject
{
    Q_OBJECT
public:
    explicit ChartAxisTitle(QObject *parent = nullptr);
    ~ChartAxisTitle() override;

    QString text() const;
    void setText(const QString &text);
    QFont font() const;
    void setFont(const QFont &font);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    bool isVisible() const;
    void setVisible(bool visible);
    bool antialiasing() const;
    void setAntialiasing(bool antialiasing);
    QColor textColor() const;
    void setTextColor(const QColor &color);

private:
    ChartAxisTitlePrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(ChartAxisTitle)
};

class VORLIN_CHART_EXPORT ChartAxisTickMarks : public ChartObject
{
    Q_OBJECT
public:
    explicit ChartAxisTickMarks(QObject *parent = nullptr);
    ~ChartAxisTickMarks() override;

    bool isVisible() const;
    void setVisible(bool visible);
    bool isMinorVisible() const;
    void setMinorVisible(bool visible);
    bool isCrossAxis() const;
    void setCrossAxis(bool cross);
    int thickness() const;
    void setThickness(int thickness);
    int minorThickness() const;
    void setMinorThickness(int thickness);
    int length() const;
    void setLength(int length);
    int minorLength() const;
    void setMinorLength(int length);

private:
    ChartAxisTickMarksPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(ChartAxisTickMarks)
};

// Has no Q_OBJECT, so it cannot declare signals or slots of its own, and its meta-object is that
// of the base class.
class VORLIN_CHART_EXPORT ChartAxisGridLines : public ChartObject
{
public:
    explicit ChartAxisGridLines(QObject *parent = nullptr);
    ~ChartAxisGridLines() override;

    // Plain public fields: assigning to one runs no code, so the assignment alone neither notifies
    // anyone nor asks for a redraw.
    bool visible = true;
    bool minorVisible = false;
    // A default-constructed QColor is invalid, so isValid() tells an unassigned colour from a
    // chosen one, black included.
    QColor color;
    QColor minorColor;
    ChartLineDrawHelper *lineStyle;
    ChartLineDrawHelper *minorLineStyle;
};

// Range and visible window of an axis.
class VORLIN_CHART_EXPORT ChartAxisRange : public QObject
{
public:
    // The parent has no default, so the creator must state who owns the range, even when passing
    // null.
    explicit ChartAxisRange(QObject *parent);
    // The item is passed on every call because the range has no field that remembers it.
    void calculateAutoRange(ChartAxisItem *item);
    void adjustRange(ChartAxisItem *item);

    // Full extent of the axis, starting as 0 to 1 with autoRange on. As with the grid lines,
    // writing these fields directly triggers nothing.
    double min = 0.0;
    double max = 1.0;
    bool sideMargins = true;
    bool showZeroLevel = false;
    bool autoRange = true;
    // The visible window is stored apart from the full range and has its own automatic flag. With
    // min 0 and max 1, a window of 0.2 to 0.6 shows part of the range and leaves min and max
    // untouched.
    double viewMin = 0.0;
    double viewMax = 1.0;
    bool viewAutoRange = true;
    double zoomLimit = 0.1;
};

// One side of a Cartesian diagram: its parts, range, window and the value/pixel conversion.
class VORLIN_CHART_EXPORT ChartAxis : public QObject
{
    Q_OBJECT
public:
    // Within ChartAxis this name hides Qt::Alignment, which the title uses; write Qt::Alignment in
    // full where the Qt flags are meant.
    enum Alignment { AlignNear = 0, AlignFar = 1 };

    explicit ChartAxis(ChartView *view);
    ~ChartAxis() override;

    // The three pure virtuals are answered by the concrete axis. Its overrides are not yet in
    // effect while a ChartAxis constructor runs, so neither that constructor nor anything it calls
    // may rely on them.
    virtual bool isVertical() const = 0;
    virtual bool isValuesAxis() const = 0;
    virtual double calcSideMarginsValue(double min, double max) const = 0;
    // Not pure, unlike the three above: a subclass may leave the base version in place, though
    // both axes below override it.
    virtual ChartAxis *perpendecularAxis() const;
    virtual void updateAxisPos(const QRect &rect);

    ChartView *view() const;
    ChartAxisLabel *label() const;
    ChartAxisTitle *title() const;
    ChartAxisTickMarks *tickMarks() const;
    ChartAxisGridLines *gridLines() const;
    ChartAxisRange *range() const;

    bool isVisible() const;
    void setVisible(bool visible);
    QColor color() const;
    void setColor(const QColor &color);
    int thickness() const;
    void setThickness(int thickness);
    int minorCount() const;
    void setMinorCount(int count);
    Alignment alignment() const;
    void setAlignment(Alignment alignment);
    bool isInterlaced() const;
    void setInterlaced(bool interlaced);
    bool isReversed() const;
    void setReversed(bool reversed);
    bool isSecondary() const;
    int axisID() const;
    bool gridSpacingAuto() const;
    void setGridSpacingAuto(bool automatic);
    double gridSpacing() const;
    void setGridSpacing(double spacing);
    bool isAllowZoom() const;
    void setAllowZoom(bool allow);
    bool isLogarithmic() const;
    void setLogarithmic(bool logarithmic);
    double logarithmicBase() const;
    void setLogarithmicBase(double base);
    double minValue() const;
    void setMinValue(double value);
    double maxValue() const;
    void setMaxValue(double value);
    // Takes both ends together. Moving from 0..1 to 5..10 with two separate setters could pass
    // through a state where min is 5 and max still 1.
    void setFixedRange(double min, double max);
    void setAutoRange(bool automatic);
    double viewMinValue() const;
    double viewMaxValue() const;
    void setFixedViewRange(double min, double max);
    bool isViewAutoRange() const;
    void setViewAutoRange(bool automatic);
    bool sideMargins() const;
    void setSideMargins(bool margins);
    bool showZeroLevel() const;
    void setShowZeroLevel(bool show);
    double zoomLimit() const;
    void setZoomLimit(double limit);
    bool isGridLinesVisible() const;
    void setGridLinesVisible(bool visible);
    bool isMinorGridLinesVisible() const;
    void setMinorGridLinesVisible(bool visible);
    QColor gridLinesColor() const;
    QColor minorGridLinesColor() const;
    QColor interlacedColor() const;
    QColor interlacedColor2() const;
    int scaleType() const;
    // Returned by reference, so copy the rectangle if the value must be kept beyond the axis's
    // lifetime or a later change.
    const QRect &boundingRect() const;

    // Constant lines and interval strips; the axis takes ownership and forgets those that are deleted.
    void addConstantLine(ChartAxisConstantLine *line);
    void removeConstantLine(ChartAxisConstantLine *line);
    // The list is returned by value, so lines can be removed from the axis while a caller walks
    // it. Its pointers still refer to the axis's own objects, and one deleted meanwhile dangles in
    // the copy.
    QList<ChartAxisConstantLine *> constantLines() const;
    void addIntervalStreak(ChartAxisIntervalStreak *streak);
    void removeIntervalStreak(ChartAxisIntervalStreak *streak);
    QList<ChartAxisIntervalStreak *> intervalStreaks() const;
    // Custom labels are kept with the axis like constant lines; the axis band does not show them.
    void addCustomLabel(ChartAxisCustomLabel *label);
    void removeCustomLabel(ChartAxisCustomLabel *label);
    QList<ChartAxisCustomLabel *> customLabels() const;
    // A position given as text through the axis's scale: a category, a number or a date.
    double textToValue(const QString &text) const;
    bool isScrollBarVisible() const;

    double valueToPoint(double value) const;
    // Unlike valueToPoint, this and valueFromPoint are not const, so they cannot be called through
    // a const ChartAxis.
    double pointFromValue(double value);
    double valueFromPoint(const QPoint &point);
    // The axis value of a value on this axis: itself, or its logarithm on a logarithmic axis.
    double transformValue(double value) const;
    // Opposite direction to transformValue. On a logarithmic axis with base 10, the value 1000 has
    // axis value 3, and 3 leads back to 1000. Zero and negative values have no real logarithm.
    double untransformValue(double value) const;
    void updateRange(ChartAxisItem *item);

protected:
    // Lets a subclass supply its own object derived from ChartAxisPrivate, so the whole hierarchy
    // shares the single vln_d_ptr below.
    ChartAxis(ChartAxisPrivate &d, ChartView *view);
    // UpdateOptions is nested in ChartObject, which is why that header is included in full; a
    // nested type cannot be named through a forward declaration.
    void requestUpdate(ChartObject::UpdateOptions option);
    ChartAxisPrivate *vln_d_ptr;

private:
    void init();
    VORLIN_DECLARE_PRIVATE(ChartAxis)
    friend class ChartView2D;
    friend class ChartView2DPrivate;
    friend class Chart2DViewItem;
    friend class Chart2DViewAxisItem;
    friend class ChartAxisItem;
    // Has no forward declaration above; the friend declaration itself introduces the name into the
    // enclosing namespace.
    friend struct ChartAxisPixelMap;
    Q_DISABLE_COPY(ChartAxis)
};

// Takes a ChartView2D where the base takes a ChartView. The conversion needs the complete view
// type, so the constructor body cannot be written inline here.
class VORLIN_CHART_EXPORT ChartAxisX : public ChartAxis
{
    Q_OBJECT
public:
    explicit ChartAxisX(ChartView2D *view);
    bool isVertical() const override;
    // Fixed by the class, whereas isVertical() is defined out of line; use this one to tell
    // argument axes from value axes, and not the orientation.
    bool isValuesAxis() const override { return false; }
    double calcSideMarginsValue(double min, double max) const override;
    ChartAxis *perpendecularAxis() const override;
};

// Value-axis counterpart of ChartAxisX: it overrides the same four virtuals, adds no state, and
// differs inline only in answering true to isValuesAxis().
class VORLIN_CHART_EXPORT ChartAxisY : public ChartAxis
{
    Q_OBJECT
public:
    explicit ChartAxisY(ChartView2D *view);
    bool isVertical() const override;
    bool isValuesAxis() const override { return true; }
    double calcSideMarginsValue(double min, double max) const override;
    ChartAxis *perpendecularAxis() const override;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTAXIS_H
