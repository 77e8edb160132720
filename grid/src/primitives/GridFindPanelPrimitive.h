#ifndef VORLIN_GRIDFINDPANELPRIMITIVE_H
#define VORLIN_GRIDFINDPANELPRIMITIVE_H

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QTime>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <VorlinGrid/EmbedGraphicPrimitive.h>
#include <VorlinGrid/GridCheckBox.h>
#include <VorlinGrid/GridGroupPanelToolButton.h>
#include <VorlinGrid/GridFilterCondition.h>
#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/GridRow.h>

QT_BEGIN_NAMESPACE
class QLineEdit;
class QTimer;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridCloseButtonPrimitive;
class GridColumn;
class GridEditorRepository;
class GridFindPanelPrimitive;
class GridModelDataBinding;
class GridPersistentRow;
class GridTextMatcher;
class GridViewBase;

// The row of controls inside the find panel.
class VORLIN_GRID_EXPORT GridFindPanelWidget : public QWidget
{
    Q_OBJECT
public:
    GridFindPanelWidget(GridFindPanelPrimitive *panel, GridViewBase *view);
    ~GridFindPanelWidget() override;

    QLineEdit *editor() const { return m_editor; }
    GridGroupPanelToolButton *backButton() const { return m_back; }
    GridGroupPanelToolButton *forwardButton() const { return m_forward; }
    GridCheckBox *caseBox() const { return m_case; }
    GridCheckBox *filterBox() const { return m_filter; }
    QStringList &searchedTexts() { return m_searched; }

private:
    // Handed to the layout and the panel: the application may delete any of them.
    QPointer<QLineEdit> m_editor;
    QPointer<GridGroupPanelToolButton> m_back;
    QPointer<GridGroupPanelToolButton> m_forward;
    QPointer<GridCheckBox> m_case;
    QPointer<GridCheckBox> m_filter;
    QStringList m_searched;
};

// The strip that slides in above the rows and searches the grid for a text.
class VORLIN_GRID_EXPORT GridFindPanelPrimitive : public QObject, public EmbedGraphicPrimitive
{
    Q_OBJECT
public:
    GridFindPanelPrimitive(GraphicPrimitive *parent, GridViewBase *view);
    ~GridFindPanelPrimitive() override;

    GridViewBase *view() const { return m_view; }
    GridFindPanelWidget *findWidget() const { return m_widget; }
    GridCloseButtonPrimitive *closeButton() const { return m_close; }
    QTimer *animationTimer() const { return m_timer; }

    void setPanelVisible(bool show);
    bool isPanelVisible() const { return m_shown; }
    bool hasEditFocus() const;
    void find(const QString &text, Qt::CaseSensitivity sensitivity, bool filter);
    void findNext() { forwardClicked(); }
    void findPrevious() { backClicked(); }
    void clearText();
    QString findText() const { return m_findText; }
    Qt::CaseSensitivity caseSensitivity() const { return m_sensitivity; }
    void setCaseSensitivity(Qt::CaseSensitivity value);
    bool isFilterByMatches() const;
    void setFilterByMatches(bool on);
    bool isSearchColumn(GridModelDataBinding *binding) const;
    // Whether a value's text holds the find text, as the search and the find filter test it.
    bool matches(GridColumn *column, const QVariant &value, const QString &text) const;
    bool matchesText(GridEditorRepository *repository, bool hooked, const QVariant &value, const QString &text) const;
    // Whether the application rewrites cell texts through the view's hook.
    bool textHookListened() const;
    void updateAppearance();
    // Typing searches in slices, so a long search never holds the event loop for long.
    void setFindText(const QString &text, bool sliced = false);
    bool isSearching() const { return m_pending; }
    int currentHeight() const { return m_height; }
    int animationLength() const { return m_length; }

    QSize sizeHint() const override;
    void resizeEvent(const QRect &rect) override;
    void mousePressEvent(const QPoint &pos, QMouseEvent *event) override;

    // Test seam: the clock the slide reads; null restores the real one.
    static void setClock(QTime (*clock)());

public Q_SLOTS:
    void textChanged(const QString &text);
    void caseSensitiveClicked(bool checked);
    void filterClicked(bool checked);
    void backClicked();
    void forwardClicked();
    void updateLayoutTimeout();

private:
    friend class FindFilterCondition;
    struct SearchState
    {
        QString text;
        bool forward = true;
        int row = 0;
        int pos = 0;
        bool isGroup = false;
        GridRow current;
        int startRow = 0;
        int startPos = 0;
        bool checkFirst = true;
    };
    struct FilterColumns;
    // The matcher of the find text under the case sensitivity, made again only when either changes.
    const GridTextMatcher &findMatcher() const;
    bool rowMatches(const QModelIndex &index);
    void rebuildSearchColumns();
    void search(const QString &text, bool forward, bool sliced = false);
    bool stepSearch();
    void runSearch(int budgetMs);
    int groupPosition(const GridRow &row) const;
    QTime now() const;

    QPointer<GridViewBase> m_view;
    bool m_shown = false;
    QString m_findText;
    QPointer<GridFindPanelWidget> m_widget;
    GridCloseButtonPrimitive *m_close = nullptr;
    QTimer *m_timer = nullptr;
    QTime m_start;
    int m_length = 150;
    int m_height = 0;
    QList<QPointer<GridColumn>> m_dataColumns;
    QList<QPointer<GridColumn>> m_groupColumns;
    QSet<GridModelDataBinding *> m_bindings;
    GridPersistentRow *m_remembered = nullptr;
    int m_rememberedColumn = -1;
    Qt::CaseSensitivity m_sensitivity = Qt::CaseInsensitive;
    SearchState m_search;
    bool m_pending = false;
    QTimer *m_sliceTimer = nullptr;
    mutable GridTextMatcher *m_matcher = nullptr;
    FilterColumns *m_filterColumns = nullptr;
    int m_searchGeneration = 0;
};

// The find filter's condition: keeps the rows with a match in a searched column.
class VORLIN_GRID_EXPORT FindFilterCondition : public GridFilterCondition
{
public:
    FindFilterCondition(GridFilter *filter, GridFindPanelPrimitive *panel);
    ~FindFilterCondition() override;
    bool isTrue(const QModelIndex &index) override;
    GridFilterCondition *clone() const override;
    QString createPresentation() const override;
    int conditionCount() const override;
    bool saveToXML(IXmlStreamWriter *writer) override;
    bool loadFromXML(IXmlStreamReader *reader) override;
    GridFindPanelPrimitive *panel() const { return m_panel; }

private:
    // The panel lives in the view's tree and may go before a clone of this condition.
    QPointer<GridFindPanelPrimitive> m_panel;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDFINDPANELPRIMITIVE_H
