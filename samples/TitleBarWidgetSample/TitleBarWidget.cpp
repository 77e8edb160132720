/*
 * Builds a browser-like bar from a generated form: it fills the address box, evens out the button
 * sizes, sets the icons and appends an Options tool bar to the form's layout. The form must be set
 * up first, as every later step works on its widgets.
 */
#include "TitleBarWidget.h"
#include "ui_titlebar.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolBar>

TitleBarWidget::TitleBarWidget(QWidget *parent) : QWidget(parent), ui(new Ui::TitleBar)
{
    // Neither Qt's automatic fill nor the system background is painted, so what lies behind the
    // bar can show through.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    setFont(QApplication::font("QDockWidgetTitle"));
    ui->setupUi(this);

    ui->labelCaption->setText(QCoreApplication::organizationName());
    ui->labelCaption->setAlignment(Qt::AlignCenter);
    ui->labelCaption->setMinimumHeight(style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4);

    ui->comboBox->addItem(QStringLiteral("https://www.orrisfield.example/"));
    ui->comboBox->addItem(QStringLiteral("https://www.example.org/"));
    ui->comboBox->addItem(QStringLiteral("https://www.example.net/news"));
    ui->comboBox->addItem(QStringLiteral("https://www.example.com/search"));

    // The address box sets the least height of the buttons. Back also gets it as least width, so
    // it is never narrower than that.
    const int h = ui->comboBox->sizeHint().height();
    ui->searchButton->setMinimumHeight(h);
    ui->refreshButton->setMinimumHeight(h);
    ui->stopButton->setMinimumHeight(h);
    ui->goto_forward->setMinimumHeight(h);
    ui->goto_back->setMinimumHeight(h);
    ui->goto_back->setMinimumWidth(h);
    ui->searchButton->setIcon(QIcon(QStringLiteral(":/res/lens.png")));
    ui->refreshButton->setIcon(QIcon(QStringLiteral(":/res/refresh.png")));
    ui->stopButton->setIcon(QIcon(QStringLiteral(":/res/stop.png")));
    ui->goto_forward->setIcon(QIcon(QStringLiteral(":/res/forward.png")));
    ui->goto_back->setIcon(QIcon(QStringLiteral(":/res/back.png")));

    QMenu *menu = new QMenu(this);
    menu->addAction(tr("Item 1"));
    menu->addAction(tr("Item 2"));
    menu->addAction(tr("Item 3"));
    menu->addAction(tr("Item 4"));
    ui->searchButton->setMenu(menu);

    createOptionsToolBar();
}

TitleBarWidget::~TitleBarWidget()
{
    // Frees only the form object that holds the pointers; the widgets are children of this widget.
    delete ui;
}

void TitleBarWidget::createOptionsToolBar()
{
    QToolBar *toolBar = new QToolBar(this);
    QAction *options = toolBar->addAction(tr("Options"));
    QMenu *menu = new QMenu(this);
    menu->addAction(tr("Style"));
    menu->addAction(tr("Animation"));
    menu->addAction(tr("Font"));
    options->setMenu(menu);
    // The tool bar makes a button for the action, and only that button knows the popup mode: a
    // separate arrow opens the menu.
    if (QToolButton *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(options)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
    ui->horizontalLayout->addWidget(toolBar, 0, Qt::AlignLeft | Qt::AlignVCenter);
}
