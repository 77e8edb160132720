#ifndef VORLIN_RIBBONTABBAR_P_H
#define VORLIN_RIBBONTABBAR_P_H

#include <QtCore/QPointer>
#include <QtWidgets/QWidgetAction>

#include <VorlinBase/AbstractTabBar.h>
#include <VorlinBase/StyleOption.h>

VORLIN_BEGIN_NAMESPACE

class RibbonBar;
class RibbonPage;
class RibbonTab;
class RibbonTabPrivate;

// One contextual tab group: a run of neighbouring tabs whose pages share a group name.
class VORLIN_RIBBON_EXPORT ContextualTab
{
public:
    ContextualTab(RibbonBar *bar, RibbonTab *tab);
    virtual ~ContextualTab();

    QString title() const;
    QString groupName() const;
    QColor color() const;
    QColor textColor() const;
    QRect rect(const QWidget *titleAreaWidget) const;
    void initStyleOption(RibbonContextualTabOption *option, const QWidget *titleAreaWidget) const;

    RibbonBar *ribbonBar;
    QPointer<RibbonTab> firstTab;
    QPointer<RibbonTab> lastTab;
    // Every tab given this record; each forgets it when the record goes.
    QList<QPointer<RibbonTab>> members;

private:
    RibbonPage *firstPage() const;
};

class VORLIN_RIBBON_EXPORT RibbonTabBar : public AbstractTabBar
{
    Q_OBJECT
public:
    explicit RibbonTabBar(RibbonBar *bar);

    RibbonBar *ribbonBar() const { return m_bar; }
    RibbonTab *ribbonTab(int index) const;

    QAction *addAction(QAction *action, Qt::ToolButtonStyle style);
    QAction *addAction(const QIcon &icon, const QString &text, Qt::ToolButtonStyle style, QMenu *menu = nullptr);
    QMenu *addMenu(const QString &title);

    // Walks the tabs and groups neighbours with the same context title and group name.
    QList<ContextualTab *> buildContextualTabs() const;

    QSize sizeHint() const override;

protected:
    AbstractTab *createTab(const QIcon &icon, const QString &text, QObject *object) override;
    int overlapping() const override;
    void paintTabBarBase(QPainter *painter, QStyleOptionTabBarBase *option) override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    RibbonBar *m_bar;
};

class VORLIN_RIBBON_EXPORT RibbonTab : public AbstractTab
{
    Q_OBJECT
public:
    RibbonTab(RibbonTabBar *bar, const QString &text);
    ~RibbonTab() override;

    void setText(const QString &text) override;
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    ContextualTab *contextualTab() const;
    void setContextualTab(ContextualTab *tab);
    QWidgetAction *defaultAction() const;
    RibbonPage *page() const;
    RibbonBar *ribbonBar() const;

    void initStyleOption(StyleOptionTab *option) const override;
    void paint(QPainter *painter, const StyleOptionTab *option) override;
    QSize sizeHint() const override;

public Q_SLOTS:
    void clicked() override;
    void dblClicked() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateSizePolicy();
    RibbonTabPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(RibbonTab)
};

class RibbonTabPrivate : public QObject
{
public:
    VORLIN_DECLARE_PUBLIC(RibbonTab)
    explicit RibbonTabPrivate(RibbonTab *tab);

    RibbonTab *vln_q_ptr;
    int textFlags = Qt::AlignCenter;
    ContextualTab *contextualTab = nullptr;
    QWidgetAction *action = nullptr;
    bool textChanged = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONTABBAR_P_H
