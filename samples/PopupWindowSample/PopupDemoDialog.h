/*
 * Declares a dialog that keeps the settings for a popup window in plain members, beside the slots
 * that take new values for them. There is one setup method per look, and each gets the popup to
 * work on as a pointer.
 */
#ifndef POPUPDEMODIALOG_H
#define POPUPDEMODIALOG_H

#include <QtCore/QPointer>
#include <QtWidgets/QDialog>

#include <VorlinGlobal/VorlinGlobal.h>

#include "ui_popupdemodlg.h"

// A forward declaration is enough here, because the header uses the class only through pointers.
VORLIN_BEGIN_NAMESPACE
class OfficePopupWindow;
VORLIN_END_NAMESPACE

// The desktop alert window in five looks, with its animation, timing, opacity and drag settings.
class PopupDemoDialog : public QDialog
{
    Q_OBJECT
public:
    PopupDemoDialog();
    ~PopupDemoDialog() override;

protected:
    void changeEvent(QEvent *event) override;

protected Q_SLOTS:
    void currentIndexChangedStyle(int index);
    void showPopup();
    void displayTime(int time);
    void animationSpeed(int speed);
    void transparencylSlider(int value);
    void allowMove(bool allow);
    void aboutToShowPopup();
    void aboutToHidePopup();

private:
    void initControls();
    void layOutForm();
    void fitToTexts();
    void applyLookPreset(int look);
    void setControlsEnabled(bool enable);
    void setupSystemPopup(VORLIN_PREPEND_NAMESPACE(OfficePopupWindow) * popup);
    void setupCompatiblePopup(VORLIN_PREPEND_NAMESPACE(OfficePopupWindow) * popup);
    void setupFlatPopup(VORLIN_PREPEND_NAMESPACE(OfficePopupWindow) * popup);
    void setupMsnPopup(VORLIN_PREPEND_NAMESPACE(OfficePopupWindow) * popup);
    void setupHtmlPopup(VORLIN_PREPEND_NAMESPACE(OfficePopupWindow) * popup);
    static int transparencyPercent(int alpha);
    static int animationEntry(int animation);

    friend class tst_PopupWindowSample;

    // Made at construction; the application owns it once it is installed, else we delete it.
    QPointer<QStyle> m_defaultStyle;
    // Tells which side must delete m_defaultStyle: the dialog while this is false, the application
    // once it is true. The QPointer reads null after the style has been destroyed, whoever did it.
    bool m_defaultStyleInstalled = false;
    Ui_PopupDemoDlg ui;
    int m_animation = 2;
    int m_animationSpeed = 250;
    int m_displayTime = 2500;
    int m_transparency = 255;
    bool m_allowMove = true;
};

#endif // POPUPDEMODIALOG_H
