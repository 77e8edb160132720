#ifndef VORLIN_RIBBONCONTROL_H
#define VORLIN_RIBBONCONTROL_H

#include <QtWidgets/QWidget>

#include <VorlinGlobal/VorlinGlobal.h>

class QAction;

VORLIN_BEGIN_NAMESPACE

class RibbonGroup;
class RibbonControl;
class RibbonControlPrivate;
class RibbonControlSizeDefinitionPrivate;

// How a control looks in one of the six group sizes.
class VORLIN_RIBBON_EXPORT RibbonControlSizeDefinition : public QObject
{
    Q_OBJECT
public:
    enum GroupSize : int {
        GroupLarge = 0x01,
        GroupMedium = 0x02,
        GroupSmall = 0x04,
        GroupPopup = 0x08,
        GroupSimplified = 0x10,
        GroupSimplifiedOverflow = 0x20
    };
    Q_DECLARE_FLAGS(GroupSizes, GroupSize)
    Q_FLAG(GroupSizes)

    enum ControlImageSize : int { ImageNone = 0, ImageLarge = 1, ImageSmall = 2 };
    Q_ENUM(ControlImageSize)

    RibbonControlSizeDefinition(RibbonControl *control, GroupSize size);
    ~RibbonControlSizeDefinition() override;

    ControlImageSize imageSize() const;
    void setImageSize(ControlImageSize size);
    bool isLabelVisible() const;
    void setLabelVisible(bool visible);
    bool wordWrap() const;
    void setWordWrap(bool wrap);

    bool isPopup() const;
    void setPopup(bool popup);
    bool showSeparator() const;
    void setShowSeparator(bool show);
    bool isVisible() const;
    void setVisible(bool visible);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isStretchable() const;
    void setStretchable(bool stretchable);
    int visualIndex() const;
    void setVisualIndex(int index);
    int minimumItemCount() const;
    void setMinimumItemCount(int count);
    int maximumItemCount() const;
    void setMaximumItemCount(int count);

protected:
    RibbonControlSizeDefinitionPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(RibbonControlSizeDefinition)
    Q_DISABLE_COPY(RibbonControlSizeDefinition)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RibbonControlSizeDefinition::GroupSizes)

// One unit of a group's layout; the group tells it its size.
class VORLIN_RIBBON_EXPORT RibbonControl : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonControl(RibbonGroup *parent = nullptr);
    ~RibbonControl() override;

    RibbonGroup *parentGroup() const;
    QAction *defaultAction() const;
    void setDefaultAction(QAction *action);

    RibbonControlSizeDefinition *sizeDefinition(RibbonControlSizeDefinition::GroupSize size) const;
    RibbonControlSizeDefinition::GroupSize currentSize() const;

    virtual bool adjustCurrentSize(bool expand);
    virtual void sizeChanged(RibbonControlSizeDefinition::GroupSize size);
    virtual void actionChanged();
    virtual void updateLayout();
    virtual void setDirty();

    static QSize getBoundedSizeHint(const QWidget *widget);

protected:
    RibbonControl(RibbonControlPrivate &d, RibbonGroup *parent);
    void paintEvent(QPaintEvent *event) override;

    RibbonControlPrivate *vln_d_ptr;

private:
    friend class RibbonGroup;
    friend class RibbonGroupPrivate;
    Q_DISABLE_COPY(RibbonControl)

public:
    // The library's own classes reach the private object through this.
    VORLIN_DECLARE_PRIVATE(RibbonControl)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONCONTROL_H
