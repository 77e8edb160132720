#ifndef MAINDIALOG_H
#define MAINDIALOG_H

#include <QtCore/QPointer>
#include <QtWidgets/QDialog>

#include <VorlinRibbon/RibbonBar.h>

// A ribbon bar at the top of an ordinary dialog with the suite's title bar.
class MainDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MainDialog(QWidget *parent = nullptr);

    VORLIN_PREPEND_NAMESPACE(RibbonBar) * ribbonBar() const { return m_ribbonBar; }

private:
    QPointer<VORLIN_PREPEND_NAMESPACE(RibbonBar)> m_ribbonBar;
};

#endif // MAINDIALOG_H
