/*
 * Declares the main window class whose menu widget is the ribbon bar, plus a function returning
 * the library version as text.
 */
#ifndef VORLIN_RIBBONMAINWINDOW_H
#define VORLIN_RIBBONMAINWINDOW_H

#include <QtWidgets/QMainWindow>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class RibbonBar;

// A main window that carries a ribbon as its menu widget.
class VORLIN_RIBBON_EXPORT RibbonMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit RibbonMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~RibbonMainWindow() override;

    // Never creates a second bar: one is made only while the menu widget slot is empty. May return
    // null.
    RibbonBar *ribbonBar() const;
    void setRibbonBar(RibbonBar *ribbonBar);

    using QMainWindow::setCentralWidget;
    void setCentralWidget(QStyle *style);

protected:
    void paintEvent(QPaintEvent *event) override;
};

VORLIN_RIBBON_EXPORT const char *getRibbonVersion();

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONMAINWINDOW_H
