/*
 * Supplies the parts that the customize pages share: a sorted command list, the two button
 * columns, their icons, a minimum page size and the filling of the category box. The functions
 * keep no state. The column builders hand their buttons back through pointer parameters, and
 * customizeSetButtonIcons() takes those same buttons. customizeFitMinimumSize() measures the
 * finished page, so it belongs after the layout and the texts are in place.
 */
#ifndef VORLIN_CUSTOMIZEPAGESHARED_P_H
#define VORLIN_CUSTOMIZEPAGESHARED_P_H

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtGui/QAction>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include <VorlinBase/FluentIcons.h>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// Commands ordered for the customize pages: by text without "&", case-sensitive; among equal texts
// the command given later comes first.
inline QList<QPair<QString, QAction *>> customizeCommandOrder(const QList<QAction *> &actions)
{
    QList<QPair<QString, QAction *>> list;
    list.reserve(actions.size());
    // Walking backwards and then sorting stably puts the later of two equal texts first. Cut,
    // &Copy and a second Cut are collected as second Cut, Copy, Cut and end as Copy, second Cut,
    // Cut. A null action gets an empty text and so sorts to the front.
    for (int i = actions.size() - 1; i >= 0; --i) {
        QAction *action = actions.at(i);
        list.append(qMakePair(action ? QString(action->text()).remove(QLatin1Char('&')) : QString(), action));
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const QPair<QString, QAction *> &a, const QPair<QString, QAction *> &b) { return a.first < b.first; });
    return list;
}

// The column of Add and Remove between two spacers; the third item stretches.
inline QVBoxLayout *customizeAddRemoveColumn(QWidget *page, const char *layoutName, QSizePolicy::Policy spacer,
                                             const QString &addText, const QString &removeText, QPushButton **add,
                                             QPushButton **remove)
{
    // The layout has no parent yet, so the caller has to add it to one. The buttons belong to the
    // page from the start.
    auto *layout = new QVBoxLayout();
    layout->setObjectName(QLatin1String(layoutName));
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, spacer));
    *add = new QPushButton(addText, page);
    (*add)->setObjectName(QStringLiteral("addButton"));
    *remove = new QPushButton(removeText, page);
    (*remove)->setObjectName(QStringLiteral("removeButton"));
    for (QPushButton *button : {*add, *remove}) {
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        layout->addWidget(button);
    }
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, spacer));
    // Counting from 0, the top spacer and Add come first, so index 2 is Remove. Its Fixed policy
    // still keeps the button at its own height.
    layout->setStretch(2, 1);
    return layout;
}

// The column of the Up and Down tool buttons between two spacers.
inline QVBoxLayout *customizeUpDownColumn(QWidget *page, QToolButton **up, QToolButton **down, const QSize &maximum)
{
    auto *layout = new QVBoxLayout();
    layout->setObjectName(QStringLiteral("verticalLayout_4"));
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    *up = new QToolButton(page);
    (*up)->setObjectName(QStringLiteral("upButton"));
    *down = new QToolButton(page);
    (*down)->setObjectName(QStringLiteral("downButton"));
    for (QToolButton *button : {*up, *down}) {
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setMinimumSize(0, 0);
        // The Fixed policy holds each button at its size hint, and the caller's maximum caps that.
        button->setMaximumSize(maximum);
        layout->addWidget(button);
    }
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return layout;
}

// All four buttons must exist. Up and Down lose their text and show the icon alone, while Add and
// Remove keep their captions.
inline void customizeSetButtonIcons(QToolButton *up, QToolButton *down, QPushButton *add, QPushButton *remove)
{
    up->setIcon(FluentIconsBold::icon(FluentIconsBold::IconSymbol(1914), QColor()));
    down->setIcon(FluentIconsBold::icon(FluentIconsBold::IconSymbol(1908), QColor()));
    add->setIcon(FluentIconsBold::icon(FluentIconsBold::IconSymbol(1912), QColor()));
    remove->setIcon(FluentIconsBold::icon(FluentIconsBold::IconSymbol(1910), QColor()));
    up->setText(QString());
    down->setText(QString());
}

// The form's minimum is 600 x 380; a translation whose texts need more widens it rather than clip them.
inline void customizeFitMinimumSize(QWidget *page)
{
    // The page must already have a layout. Width and height are compared separately, so a layout
    // needing 640 x 300 gives 640 x 380.
    page->setMinimumSize(page->layout()->minimumSize().expandedTo(QSize(600, 380)));
}

// Refills the category combo box without its signal, then shows the first category explicitly.
template <typename ShowCategory>
inline void customizeFillCategories(QComboBox *combo, const QStringList &categories, ShowCategory show)
{
    // Filling the box would otherwise emit index changes, and a connected slot could show a
    // category in addition to the explicit call below.
    combo->blockSignals(true);
    combo->clear();
    combo->addItems(categories);
    // With no categories the box stays empty and show is not called, so the caller has to clear
    // any old contents itself.
    if (!categories.isEmpty()) {
        combo->setCurrentIndex(0);
        show(categories.first());
    }
    combo->blockSignals(false);
}

VORLIN_END_NAMESPACE

#endif // VORLIN_CUSTOMIZEPAGESHARED_P_H
