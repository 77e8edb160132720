#ifndef VORLIN_RIBBONGROUP_P_H
#define VORLIN_RIBBONGROUP_P_H

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <QtWidgets/QWidgetAction>

#include <VorlinBase/StyleOption.h>

#include "group/RibbonGroup.h"

VORLIN_BEGIN_NAMESPACE

class RibbonGroupOption;
class RibbonGroupScrollButton;
class RibbonGroupPopup;
class RibbonToolBarControl;

class VORLIN_RIBBON_EXPORT RibbonGroupPrivate : public QObject
{
public:
    VORLIN_DECLARE_PUBLIC(RibbonGroup)
    using GS = RibbonControlSizeDefinition;

    explicit RibbonGroupPrivate(RibbonGroup *group);
    ~RibbonGroupPrivate() override;

    void init();
    void relayout();
    void initStyleOption(RibbonGroupStyleOption *option) const;
    int captionHeight() const;
    bool simplified() const;

    // Sizes
    GS::GroupSize currentSize();
    void setCurrentSize(GS::GroupSize size);
    bool isAllowed(int size) const;
    bool canReduce();
    bool canExpand();
    void reduce();
    void expand();
    bool adjustControlsSize(bool expand);

    // Layout and measurement
    void sortedControls(QList<RibbonControl *> &out) const;
    bool isControlVisible(RibbonControl *control, int size) const;
    // With place false the controls are measured only: nothing is moved, shown, hidden or re-parented.
    QSize layoutControls(QWidget *host, int x, int y, bool place = true);
    int layoutColumn(QList<RibbonControl *> &column, int x, int y, int rowHeight, int rows, bool place);
    QSize calculateSizeHint(bool place = true);
    void scanControls();
    int minimumWidth(int size) const;
    QWidget *controlsHost();
    // hostSize: the popup's size when the host is the popup (measured by the caller), else unused.
    void updateOptionButtonLayout(QWidget *host, const QSize &hostSize = QSize());
    QSize contentSize() const { return m_contentSize; }
    // Places the measured controls in the host of that size (the group, or the popup of a reduced group).
    void placeControls(QWidget *host, const QSize &hostSize);
    // A reduced group's controls go to its popup when it opens; until then those still in the group are hidden.
    void parkControls();
    bool hasOverflow() const { return m_hasOverflow; }

    void showPopup();
    RibbonGroupPopup *popup();

    // Scrolling of a group shown as a minimized window wider than the screen.
    void updateScrolling();
    void resetScrolling();
    void pressLeftScrollButton();
    void pressRightScrollButton();
    int scrollStep(int index) const;

    RibbonGroup *vln_q_ptr;
    RibbonGroupOption *m_optionButton = nullptr;
    RibbonGroupScrollButton *m_buttonScrollLeft = nullptr;
    RibbonGroupScrollButton *m_buttonScrollRight = nullptr;
    RibbonGroupPopup *m_popup = nullptr;
    QPointer<RibbonToolBarControl> m_toolBar;
    QList<RibbonControl *> m_controls;
    qint32 m_currentSize = GS::GroupLarge;
    Qt::Alignment m_contentAlignment = Qt::AlignTop;
    Qt::Alignment m_controlsAlignment = Qt::AlignVCenter;
    int m_spacing = 0;
    bool m_optionButtonVisible = false;
    bool m_hasOverflow = false;
    QSize m_contentSize = QSize(0, 0);
    // Width of the last size pass, for the fitting.
    int m_lastWidth = -1;
    // The whole size of that pass, for the placement right after the fitting.
    QSize m_lastHint;
    QPointer<QAction> m_actOption;
    QString m_title;
    QFont m_titleFont;
    QColor m_titleColor;
    QIcon m_icon;
    int m_scrollIndex = 0;
    int m_scrollOffset = 0;
    Qt::TextElideMode m_titleElideMode = Qt::ElideRight;
    GS::GroupSizes m_allowedSizes = GS::GroupSizes(0x3F);
    GS::GroupSizes m_sizeDefinition = GS::GroupSizes(0x3F);

    // Reused between layouts so that a pass allocates nothing per control.
    QList<RibbonControl *> m_sorted;
    QList<RibbonControl *> m_column;
    QList<QSize> m_columnSizes;
};

VORLIN_END_NAMESPACE

// Carries the wanted button look to the control that a group or tool bar makes for it.
class RibbonButtonAction : public QWidgetAction
{
    Q_OBJECT
public:
    RibbonButtonAction(QObject *parent, const QIcon &icon, const QString &text, Qt::ToolButtonStyle style,
                       QMenu *menu, QToolButton::ToolButtonPopupMode mode = QToolButton::InstantPopup);

    Qt::ToolButtonStyle toolButtonStyle() const { return m_style; }
    QToolButton::ToolButtonPopupMode popupMode() const { return m_mode; }

protected:
    QWidget *createWidget(QWidget *parent) override;

private:
    Qt::ToolButtonStyle m_style;
    QToolButton::ToolButtonPopupMode m_mode;
};

#endif // VORLIN_RIBBONGROUP_P_H
