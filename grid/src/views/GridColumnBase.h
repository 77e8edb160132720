/*
 * Declares the common base of columns and bands: header settings, many of them exposed as Qt
 * properties, with virtual hooks for derived classes. Setters written out inline store their value
 * and start no layout, while the caption and geometry setters defined elsewhere also tell the
 * view. Limits and extra width are in units of zoom factor 1, whereas width and setWidth speak
 * on-screen pixels. initialize and finalize bracket the column's time in its view.
 */
#ifndef VORLIN_GRIDCOLUMNBASE_H
#define VORLIN_GRIDCOLUMNBASE_H

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPen>

#include <VorlinGlobal/VorlinGlobal.h>
#include <VorlinGrid/GridTypes.h>

QT_BEGIN_NAMESPACE
class QMouseEvent;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridColumnEditor;
class GridHeaderStyleOption;
class GridViewBase;

// A column or band of a view. The view owns it and deletes it itself; its Qt parent is the
// grid widget.
class VORLIN_GRID_EXPORT GridColumnBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int index READ index)
    Q_PROPERTY(int visualIndex READ visualIndex WRITE setVisualIndex)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QString htmlCaption READ htmlCaption WRITE setHtmlCaption)
    Q_PROPERTY(bool captionVisible READ isCaptionVisible WRITE setCaptionVisible)
    Q_PROPERTY(QColor decorationColor READ decorationColor WRITE setDecorationColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QFont font READ font WRITE setFont)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(int minWidth READ minWidth WRITE setMinWidth)
    Q_PROPERTY(int maxWidth READ maxWidth WRITE setMaxWidth)
    Q_PROPERTY(bool hidingEnabled READ isHidingEnabled WRITE setHidingEnabled)
    Q_PROPERTY(bool movingEnabled READ isMovingEnabled WRITE setMovingEnabled)
    Q_PROPERTY(bool menuButtonVisible READ isMenuButtonVisible WRITE setMenuButtonVisible)
public:
    // Input to setIconApperance, which turns it into icon, caption and alignment settings; there
    // is no getter because the value is not kept.
    enum IconApperance { IconNone = 0, IconOnly = 1, IconAlignLeft = 2, IconAlignRight = 3 };
    Q_ENUM(IconApperance)

    ~GridColumnBase() override;

    virtual void initialize();
    virtual void finalize();

    GridViewBase *view() const { return m_view; }
    GridViewBase *viewBase() const { return m_view; }
    int index() const;
    // Makes the next index() ask the view again; -1 marks the cache as empty.
    void resetIndexCache() { m_indexCache = -1; }
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QString htmlCaption() const { return m_htmlCaption; }
    void setHtmlCaption(const QString &text);
    bool isCaptionVisible() const { return m_captionVisible; }
    void setCaptionVisible(bool visible);

    // Geometry wishes read by the column header layout; widths at zoom factor 1.
    int minWidth() const { return m_minWidth; }
    void setMinWidth(int width);
    int maxWidth() const { return m_maxWidth; }
    void setMaxWidth(int width);
    // Room the header needs beyond its text and icon.
    virtual int extraWidth() const;
    void setExtraWidth(int width);
    bool autoWidth() const { return m_autoWidth; }
    void setAutoWidth(bool on);
    ItemPosition fixedPosition() const { return m_fixedPosition; }
    virtual void setFixedPosition(ItemPosition position);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isHorSizingEnabled() const { return m_horSizingEnabled; }
    void setHorSizingEnabled(bool on) { m_horSizingEnabled = on; }
    bool isHidingEnabled() const { return m_hidingEnabled; }
    void setHidingEnabled(bool on) { m_hidingEnabled = on; }
    bool isMovingEnabled() const { return m_movingEnabled; }
    void setMovingEnabled(bool on) { m_movingEnabled = on; }
    bool isMenuButtonVisible() const { return m_menuButtonVisible; }
    void setMenuButtonVisible(bool visible);
    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon &icon) { m_icon = icon; }
    void setIconApperance(IconApperance apperance);
    // Without a text of its own the tool tip is the caption at the time of the call, so it follows
    // later caption changes.
    QString toolTip() const { return m_toolTip.isEmpty() ? m_caption : m_toolTip; }
    void setToolTip(const QString &text) { m_toolTip = text; }
    QFont font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    QPen pen() const { return m_pen; }
    void setPen(const QPen &pen) { m_pen = pen; }
    // The text colour lives in the pen, so setPen replaces it, while setTextColor leaves the pen's
    // width and style alone.
    QColor textColor() const { return m_pen.color(); }
    void setTextColor(const QColor &color) { m_pen.setColor(color); }
    Qt::Alignment textAlignment() const { return m_textAlignment; }
    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment iconAlignment() const { return m_iconAlignment; }
    void setIconAlignment(Qt::Alignment alignment) { m_iconAlignment = alignment; }
    Qt::TextElideMode textElideMode() const { return m_elideMode; }
    void setTextElideMode(Qt::TextElideMode mode) { m_elideMode = mode; }
    Qt::Orientation textOrientation() const { return m_textOrientation; }
    void setTextOrientation(Qt::Orientation orientation) { m_textOrientation = orientation; }
    // One stored colour serves both; the decoration keeps a light alpha.
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &color) { m_background = color; }
    QColor decorationColor() const { return m_background; }
    void setDecorationColor(const QColor &color);
    // On-screen width through the view's header layout; -1 without one.
    int width() const;
    // Takes on-screen pixels and may resize neighbours; without a header layout the call has no
    // effect.
    void setWidth(int width);
    int visualIndex() const;
    void setVisualIndex(int index);
    bool isShowingFirst() const;
    bool isShowingLast() const;
    // At most one editor under the caption; not owned, the application may delete it.
    GridColumnEditor *columnEditor() const;
    // Passing null detaches the current editor, which is not deleted.
    void setColumnEditor(GridColumnEditor *editor);

    // Returns without writing anything when there is no grid widget, so the caller cannot count on
    // the option being filled.
    virtual void initStyleOption(GridHeaderStyleOption *option) const;
    // A click on the header.
    virtual void click(QMouseEvent *event);
    virtual QString getToolTipText() const;

protected:
    // Protected, so columns are made through derived classes. The view may be null, in which case
    // the column gets no Qt parent.
    GridColumnBase(GridViewBase *view, const QString &caption);
    // The extra width as it was set, without the menu button's room that extraWidth() may add;
    // useful to an override of extraWidth().
    int storedExtraWidth() const { return m_extraWidth; }

private:
    // Set at construction and not reset by this class, so the view has to exist for as long as the
    // column's methods are used.
    GridViewBase *m_view;
    QString m_caption;
    QString m_htmlCaption;
    QString m_toolTip;
    // Becomes null by itself when the application deletes the editor. It holds a QObject because
    // GridColumnEditor is just forward declared here; columnEditor() casts back.
    QPointer<QObject> m_columnEditor;
    QIcon m_icon;
    QFont m_font;
    QPen m_pen;
    QColor m_background = Qt::transparent;
    Qt::Alignment m_textAlignment = Qt::AlignRight | Qt::AlignVCenter;
    Qt::Alignment m_iconAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::TextElideMode m_elideMode = Qt::ElideRight;
    Qt::Orientation m_textOrientation = Qt::Horizontal;
    // Last place found by index(), which is const and so needs it mutable; a hint to be verified,
    // not a fact.
    mutable int m_indexCache = -1;
    // Limits at zoom factor 1; the setters keep the minimum from exceeding the maximum.
    int m_minWidth = 20;
    int m_maxWidth = 10000;
    int m_extraWidth = 0;
    ItemPosition m_fixedPosition = ItemPositionNone;
    bool m_autoWidth = true;
    bool m_visible = true;
    bool m_horSizingEnabled = true;
    bool m_hidingEnabled = true;
    bool m_movingEnabled = true;
    bool m_menuButtonVisible = false;
    bool m_captionVisible = true;
    Q_DISABLE_COPY(GridColumnBase)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCOLUMNBASE_H
