/*
 * Holds the state and slots behind the quick access customize page. The widget pointers stay null
 * until setupUi() fills them. Command rows are tied to their actions through a pair of maps, while
 * the bar's rows rely on their index matching the manager's list.
 */
#ifndef VORLIN_RIBBONQUICKACCESSBARCUSTOMIZEPAGE_P_H
#define VORLIN_RIBBONQUICKACCESSBARCUSTOMIZEPAGE_P_H

#include "customize/RibbonQuickAccessBarCustomizePage.h"

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtWidgets/QListWidgetItem>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QToolBar;
class QToolButton;
class QVBoxLayout;

VORLIN_BEGIN_NAMESPACE

class RibbonCustomizeManager;

class RibbonQuickAccessBarCustomizePagePrivate : public QObject
{
    Q_OBJECT
public:
    explicit RibbonQuickAccessBarCustomizePagePrivate(RibbonQuickAccessBarCustomizePage *page) : vln_q_ptr(page) { }
    void setupUi();
    void refresh();
    void fillCommands(const QList<QAction *> &actions);
    void fillQuickAccessList();
    void updateButtons();
    QToolBar *quickAccessBar() const;
    RibbonCustomizeManager *manager() const;
    QListWidgetItem *makeBarRow(QAction *action) const;
    void moveRow(int step);
    void watch(QAction *action);

public Q_SLOTS:
    void setCurrentCategoryText(const QString &category);
    void currentCommandChanged(QListWidgetItem *current);
    void currentQTCommandChanged(QListWidgetItem *current);
    void addClicked();
    void removeClicked();
    void resetClicked();
    void upClicked();
    void downClicked();
    void commandDestroyed(QObject *object);

public:
    RibbonQuickAccessBarCustomizePage *vln_q_ptr;
    // The form, by object name.
    QHBoxLayout *horizontalLayout = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QLabel *labelCommandsFrom = nullptr;
    QComboBox *comboBoxSourceCategory = nullptr;
    QLabel *labelCommands = nullptr;
    QListWidget *commandsList = nullptr;
    QCheckBox *checkBoxQATOn = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *removeButton = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QListWidget *quickAccessBarList = nullptr;
    QPushButton *pushButtonReset = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QToolButton *upButton = nullptr;
    QToolButton *downButton = nullptr;

    // Guarded, so it turns null if the ribbon bar is deleted before the page.
    QPointer<RibbonBar> m_ribbonBar;
    QStringList m_categories;
    QString m_separatorText;
    QString m_separatorCategory;
    // The last category shown, put back when the user picks the separator category.
    QString m_currentCategory;
    // Null or a row held in m_commandOfRow; it must be cleared before that row is deleted.
    QListWidgetItem *m_currentCommand = nullptr;
    // The null key stands for the separator; a command listed twice has only its last row here.
    QMap<QAction *, QListWidgetItem *> m_rowOfCommand;
    // Has an entry for each command row, so this is the map to search when a command is deleted.
    QMap<QListWidgetItem *, QAction *> m_commandOfRow;
    VORLIN_DECLARE_PUBLIC(RibbonQuickAccessBarCustomizePage)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONQUICKACCESSBARCUSTOMIZEPAGE_P_H
