#ifndef RIBBONPOPULARPAGE_H
#define RIBBONPOPULARPAGE_H

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <VorlinGlobal/VorlinGlobal.h>

#include "ui_customizePopularPage.h"

class DemoRibbonWindow;

VORLIN_BEGIN_NAMESPACE
class ColorPickerButton;
VORLIN_END_NAMESPACE

// The "Popular" page of the ribbon's customize dialog: the application's style and theme, its
// accent colour and the picture in the ribbon's title area, applied when the dialog is confirmed.
class RibbonPopularPage : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonPopularPage(DemoRibbonWindow *mainWindow, QWidget *parent = nullptr);
    ~RibbonPopularPage() override;

Q_SIGNALS:
    void modified();

public Q_SLOTS:
    void currentThemeChanged(int index);
    void currentBackgroundChanged(int index);
    void accentColorSelected(const QColor &color);
    void accepted();
    void rejected();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void readState();
    void fitToStyle();
    void markPending();

    Ui::customizePopularPage m_ui;
    // -1: the style in force has no entry of its own.
    int m_themeIndex = 0;
    QColor m_accentColor;
    QString m_backgroundName;
    QPointer<DemoRibbonWindow> m_mainWindow;
    VORLIN_PREPEND_NAMESPACE(ColorPickerButton) *m_colorPicker = nullptr;
    bool m_themeChosen = false;
    bool m_accentChosen = false;
    // Choices wait for OK or Cancel; until then switching dialog pages must not drop them.
    bool m_pending = false;
    bool m_reading = false;
    QList<QPair<QPointer<QWidget>, QRect>> m_formGeometry;

    friend class tst_RibbonEditorSample;
};

#endif // RIBBONPOPULARPAGE_H
