/*
 * Declares the widget that holds the groups of one ribbon tab, with the texts and colours that go
 * with that tab. Its state sits in a RibbonPagePrivate behind vln_d_ptr, so fields can change
 * there without changing the layout of this class. Groups are reached by pointer or by index, and
 * the ribbon's own classes get at the protected and private parts as friends.
 */
#ifndef VORLIN_RIBBONPAGE_H
#define VORLIN_RIBBONPAGE_H

#include <QtGui/QIcon>
#include <QtWidgets/QWidget>

#include <VorlinBase/CommonStyle.h>

VORLIN_BEGIN_NAMESPACE

class RibbonBar;
class RibbonGroup;
class RibbonPagePrivate;

// The content under one tab: a row of groups that shrink to fit and scroll when they still do not.
class VORLIN_RIBBON_EXPORT RibbonPage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString contextTitle READ contextTitle WRITE setContextTitle)
    Q_PROPERTY(QString contextGroupName READ contextGroupName WRITE setContextGroupName)
    Q_PROPERTY(QColor contextColor READ contextColor WRITE setContextColor)
    Q_PROPERTY(QColor contextTextColor READ contextTextColor WRITE setContextTextColor)
    Q_PROPERTY(int groupCount READ groupCount)
public:
    explicit RibbonPage(QWidget *parent = nullptr);
    ~RibbonPage() override;

    RibbonBar *ribbonBar() const;
    // QWidget::isVisible() is not virtual, so this hides it instead of overriding it: a call
    // through a QWidget pointer gets the widget's own answer, while setVisible() below is virtual
    // and is reached either way.
    bool isVisible() const;
    void setVisible(bool visible) override;
    QAction *defaultAction() const;

    const QString &title() const;
    const QString &contextTitle() const;
    const QString &contextGroupName() const;
    // Overload for a ContextColor; the contextColor property has type QColor and is written
    // through the slot of the same name.
    void setContextColor(ContextColor color);
    QColor contextColor() const;
    QColor contextTextColor() const;

    int groupCount() const;
    RibbonGroup *group(int index) const;
    int groupIndex(RibbonGroup *group) const;
    // Hands out a reference, not a copy: a loop that adds or removes groups must walk its own copy
    // of the list.
    const QList<RibbonGroup *> &groups() const;

    void addGroup(RibbonGroup *group);
    RibbonGroup *addGroup(const QString &title);
    RibbonGroup *addGroup(const QIcon &icon, const QString &title);
    void insertGroup(int index, RibbonGroup *group);
    RibbonGroup *insertGroup(int index, const QString &title);
    RibbonGroup *insertGroup(int index, const QIcon &icon, const QString &title);
    void removeGroup(RibbonGroup *group);
    void removeGroupByIndex(int index);
    void detachGroup(RibbonGroup *group);
    void detachGroupByIndex(int index);
    void clearGroups();

    void updateLayout();
    QSize sizeHint() const override;

public Q_SLOTS:
    void setTitle(const QString &title);
    void setContextColor(const QColor &color);
    void setContextTextColor(const QColor &color);
    void setContextTitle(const QString &title);
    void setContextGroupName(const QString &groupName);
    void released();
    void actionTriggered(QAction *action);

Q_SIGNALS:
    void titleChanged(const QString &title);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    RibbonPagePrivate *vln_d_ptr;

private:
    friend class RibbonBar;
    friend class RibbonBarPrivate;
    friend class RibbonTabBar;
    friend class RibbonGroup;
    friend class RibbonGroupPrivate;
    Q_DISABLE_COPY(RibbonPage)

public:
    // The library's own classes reach the private object through this.
    VORLIN_DECLARE_PRIVATE(RibbonPage)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONPAGE_H
