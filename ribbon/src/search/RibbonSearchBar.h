#ifndef VORLIN_RIBBONSEARCHBAR_H
#define VORLIN_RIBBONSEARCHBAR_H

#include <QtCore/QList>
#include <QtGui/QIcon>
#include <QtWidgets/QLineEdit>

#include <VorlinGlobal/VorlinGlobal.h>

class QAction;

VORLIN_BEGIN_NAMESPACE

class RibbonBar;
class RibbonSearchBarPrivate;

// The search box of the ribbon's title area: typing lists the ribbon's matching commands in a
// popup below the box, an empty box lists the suggested actions, and a last entry asks for help.
class VORLIN_RIBBON_EXPORT RibbonSearchBar : public QLineEdit
{
    Q_OBJECT
public:
    explicit RibbonSearchBar(RibbonBar *ribbonBar);
    ~RibbonSearchBar() override;

    const QIcon &icon() const;

    bool isHelpEnabled() const;
    void setHelpEnabled(bool enabled);
    // The search stops once this many actions are found; -1 means no limit.
    int maxSearchItemCount() const;
    void setMaxSearchItemCount(int count);

    QList<QAction *> suggestedActions() const;
    void addSuggestedAction(QAction *action);
    void removeSuggestedAction(QAction *action);

    bool isCompact() const;
    void setCompact(bool compact);

    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void showHelp(const QString &help);

public Q_SLOTS:
    void helpClicked();
    void showPopup(const QString &text);
    void closePopup();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    RibbonSearchBarPrivate *vln_d_ptr;

private:
    friend class RibbonSearchBarPopup;
    VORLIN_DECLARE_PRIVATE(RibbonSearchBar)
    Q_DISABLE_COPY(RibbonSearchBar)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONSEARCHBAR_H
