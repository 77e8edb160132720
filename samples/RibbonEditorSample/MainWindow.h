/*
 * Declares a ribbon window built around a single QTextEdit. Its slots take commands and change
 * notifications, its create functions are split by ribbon page and group, and private functions
 * cover loading, writing and saving under another name. These parts meet in the members: the
 * editor, the file name and the action pointers. The pointers start out null, so whatever creates
 * an object has to run before the code that uses it.
 */
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QtCore/QPointer>
#include <QtGui/QTextCharFormat>

#include "DemoRibbonWindow.h"

class QComboBox;
class QFontComboBox;
class QPrinter;
class QTextEdit;
class QToolButton;

// The library types are named through VORLIN_PREPEND_NAMESPACE below, so including this header
// does not pull the library's names into other files.
VORLIN_BEGIN_NAMESPACE
class PopupColorButton;
class RibbonGallery;
class RibbonGalleryGroup;
class RibbonGroup;
class RibbonPage;
VORLIN_END_NAMESPACE

// A word processor on the ribbon: one rich-text document, its file and print commands.
class MainWindow : public DemoRibbonWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Qt closes the window unless this handler ignores the event, so this is where closing can
    // still be refused.
    void closeEvent(QCloseEvent *event) override;

protected Q_SLOTS:
    void fileNew();
    void fileOpen();
    // The bool matters only to direct callers; a signal connected to this slot discards it.
    bool fileSave();
    bool fileSaveAs();
    void filePrint();
    void filePrintPreview();
    void filePrintPdf();
    void textBold();
    void textUnderline();
    void textItalic();
    void textFamily(const QString &family);
    // The size arrives as text, while QTextCharFormat stores a point size as a number, so a
    // conversion lies between them.
    void textSize(const QString &pointSize);
    void textStyle(int styleIndex);
    void textColor(const QColor &color);
    void setColorText();
    void textAlign(QAction *action);
    void selectAll();
    void optionParagraph();
    void optionClipboard();
    void showHideMarks();
    void optionFont();
    void fullScreen(bool checked);
    void stateStatusBar(int state);
    void currentCharFormatChanged(const QTextCharFormat &format);
    void cursorPositionChanged();
    void clipboardDataChanged();
    void printPreview(QPrinter *printer);
    void selectionChanged();
    void zoomSliderScroll(int value);
    void showRibbonContextMenu(QMenu *menu, QContextMenuEvent *event) override;
    void showCompanyWebSite();

private:
    void createActions();
    void createSystemMenu();
    void createQuickAccessBar();
    void createRibbon();
    void createStatusBar();
    void createDockWindows();

    // These builders take a page, while the last three take a group, which therefore has to exist
    // before they are called.
    void createClipboardGroup(VORLIN_PREPEND_NAMESPACE(RibbonPage) *page);
    void createFontGroup(VORLIN_PREPEND_NAMESPACE(RibbonPage) *page);
    void createParagraphGroup(VORLIN_PREPEND_NAMESPACE(RibbonPage) *page);
    void createStylesGroup(VORLIN_PREPEND_NAMESPACE(RibbonPage) *page);
    void createEditingGroup(VORLIN_PREPEND_NAMESPACE(RibbonPage) *page);
    void createDocumentViewsGroup(VORLIN_PREPEND_NAMESPACE(RibbonGroup) *group);
    void createShowHideGroup(VORLIN_PREPEND_NAMESPACE(RibbonGroup) *group);
    void createZoomGroup(VORLIN_PREPEND_NAMESPACE(RibbonGroup) *group);

    void mergeTextFormat(const QTextCharFormat &format);
    void updateFontControls(const QFont &font);
    void setDocumentFileName(const QString &fileName);
    bool querySaveChanges();
    bool loadDocument(const QString &fileName);
    bool writeDocument(const QString &fileName, QString *error);
    // The name is passed by value, so the function can alter its copy without touching the
    // caller's string.
    bool saveDocumentAs(QString fileName);
    bool isUntitled() const;
    void reportPrintFailure(const QPrinter &printer, const QString &what);

    QTextEdit *m_textEdit = nullptr;
    QString m_fileName;
    // Holds a set of flags, so maximized and full screen can be recorded together; the empty value
    // equals Qt::WindowNoState.
    Qt::WindowStates m_savedWindowState = {};

    QAction *m_actionFileNew = nullptr;
    QAction *m_actionOpenFile = nullptr;
    QAction *m_actionSaveFile = nullptr;
    QAction *m_actionPrint = nullptr;
    QAction *m_actionPrintSetup = nullptr;
    QAction *m_actionPrintPreview = nullptr;
    QAction *m_actionUndo = nullptr;
    QAction *m_actionRedo = nullptr;
    QAction *m_actionCut = nullptr;
    QAction *m_actionCopy = nullptr;
    // Two separate QAction objects: enabling or disabling one does not carry over to the other.
    QAction *m_actionPaste1 = nullptr;
    QAction *m_actionPaste2 = nullptr;
    QAction *m_actionFormatPointer = nullptr;
    QAction *m_actionTextBold = nullptr;
    QAction *m_actionTextItalic = nullptr;
    QAction *m_actionTextUnderline = nullptr;
    QAction *m_actionTextColor = nullptr;
    QAction *m_actionAlignLeft = nullptr;
    QAction *m_actionAlignCenter = nullptr;
    QAction *m_actionAlignRight = nullptr;
    QAction *m_actionAlignJustify = nullptr;
    QAction *m_actionSelectAll = nullptr;
    QAction *m_actionPrintLayout = nullptr;
    QAction *m_actionFullScreen = nullptr;
    QAction *m_actionWebLayout = nullptr;
    QAction *m_actionOutline = nullptr;
    QAction *m_actionDraft = nullptr;
    // A QPointer turns null when its widget is destroyed, where a raw pointer would dangle, so
    // test it before use.
    QPointer<QFontComboBox> m_comboFont;
    QPointer<QComboBox> m_comboSize;
    QPointer<VORLIN_PREPEND_NAMESPACE(PopupColorButton)> m_colorButton;
    VORLIN_PREPEND_NAMESPACE(RibbonGalleryGroup) *m_styleGalleryGroup = nullptr;
    // A destroyed gallery leaves a null entry behind and the list keeps its length, so loops have
    // to skip nulls.
    QList<QPointer<VORLIN_PREPEND_NAMESPACE(RibbonGallery)>> m_styleGalleries;
    VORLIN_PREPEND_NAMESPACE(RibbonPage) *m_pageHome = nullptr;
    VORLIN_PREPEND_NAMESPACE(RibbonPage) *m_pageInsert = nullptr;
    VORLIN_PREPEND_NAMESPACE(RibbonPage) *m_pageLayout = nullptr;
    VORLIN_PREPEND_NAMESPACE(RibbonPage) *m_pageReferences = nullptr;
    VORLIN_PREPEND_NAMESPACE(RibbonPage) *m_pageView = nullptr;
    VORLIN_PREPEND_NAMESPACE(RibbonPage) *m_pagePictureFormat = nullptr;
    QPointer<QToolButton> m_zoomPercentage;
    QFont m_shownFont;
    // A default QFont is the application's font, not an empty value, so a separate flag is needed
    // to tell whether m_shownFont holds anything.
    bool m_shownFontValid = false;

    friend class tst_RibbonEditorSample;
    // The benchmark uses m_textEdit, m_pagePictureFormat and loadDocument() directly, so renaming
    // them breaks it.
    friend class RibbonEditorBench;
};

#endif // MAINWINDOW_H
