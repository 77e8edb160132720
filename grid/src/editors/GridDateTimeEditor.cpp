/*
 * Edits date-time, date and time cells with one shared implementation on top of QDateTimeEdit. The
 * repository holds the limits, the display format and the calendar setting, and its setters call
 * changed(); repositoryUpdated() copies these settings into the live widget. The date and time
 * variants replace only the widget type, the text conversion, the defaults and the type of the
 * reported value. Values enter through updateContext() and setValueToWidget(), and user edits
 * leave through the virtual dateTimeChanged(). Widget changes made by the code run inside a
 * GridEditorUpdateScope, so that they don't come back as edits.
 */
#include "editors/GridDateTimeEditor.h"

#include <QtGui/QFocusEvent>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QTimeEdit>

#include <VorlinBase/StyleOption.h>

#include "editors/GridEditorBase_p.h"
#include "editors/GridEditorRepository_p.h"
#include "editors/GridEditorSite.h"

VORLIN_BEGIN_NAMESPACE

class GridDateTimeEditorRepositoryPrivate : public GridEditorRepositoryPrivate
{
public:
    bool calendarPopup = true;
    QDateTime maximumDateTime {QDate(7999, 12, 31), QTime(23, 59, 59, 999)};
    QDate maximumDate {7999, 12, 31};
    QTime maximumTime {23, 59, 59, 999};
    QDateTime minimumDateTime {QDate(1752, 9, 14), QTime(0, 0)};
    QDate minimumDate {1752, 9, 14};
    QTime minimumTime {0, 0};
    Qt::TimeSpec timeSpec = Qt::LocalTime;
    QString displayFormat;
};

class GridDateTimeEditorPrivate : public GridEditorBasePrivate
{
public:
    // Set only in edit mode. QPointer covers the case where the parent widget destroys the edit
    // before this editor does.
    QPointer<QDateTimeEdit> edit;
};

GridDateTimeEditorRepository::GridDateTimeEditorRepository()
    : GridEditorRepository(*new GridDateTimeEditorRepositoryPrivate)
{
    setEditorActivationPolicy(GridEditor::ActivationPolicy(0x03FF));
    // Derived constructors run after this one and replace the format and both defaults with their
    // own, so a time column ends up with the locale's short time format.
    setDisplayFormat(locale().dateTimeFormat(QLocale::ShortFormat));
    // The variant itself is valid and typed, but holds an invalid QDateTime, which converts to
    // empty text.
    setDefaultDisplayValue(QVariant(QDateTime()));
    setDefaultEditValue(QVariant(QDateTime()));
}

GridDateTimeEditorRepository::~GridDateTimeEditorRepository() = default;
GridEditor *GridDateTimeEditorRepository::createEditor()
{
    return new GridDateTimeEditor;
}

QString GridDateTimeEditorRepository::convertToText(const QVariant &value)
{
    // A value that can't be converted becomes an invalid QDateTime, and so an empty string rather
    // than an error.
    return value.toDateTime().toString(vln_d_func()->displayFormat);
}

// Generates a getter and a setter for one field. This form passes the value by copy, for bool and
// the enum; the second form below takes a const reference for the Qt classes. The signatures must
// match the header's declarations, which is why there are two. A setter calls changed() even when
// the new value equals the old one.
#define VLN_DATE_SETTING(Type, getter, setter, field)                                                                  \
    Type GridDateTimeEditorRepository::getter() const                                                                  \
    {                                                                                                                  \
        return vln_d_func()->field;                                                                                    \
    }                                                                                                                  \
    void GridDateTimeEditorRepository::setter(Type value)                                                              \
    {                                                                                                                  \
        vln_d_func()->field = value;                                                                                   \
        changed();                                                                                                     \
    }
VLN_DATE_SETTING(bool, calendarPopup, setCalendarPopup, calendarPopup)
VLN_DATE_SETTING(Qt::TimeSpec, timeSpec, setTimeSpec, timeSpec)
#undef VLN_DATE_SETTING
#define VLN_DATE_SETTING(Type, getter, setter, field)                                                                  \
    Type GridDateTimeEditorRepository::getter() const                                                                  \
    {                                                                                                                  \
        return vln_d_func()->field;                                                                                    \
    }                                                                                                                  \
    void GridDateTimeEditorRepository::setter(const Type &value)                                                       \
    {                                                                                                                  \
        vln_d_func()->field = value;                                                                                   \
        changed();                                                                                                     \
    }
VLN_DATE_SETTING(QDateTime, maximumDateTime, setMaximumDateTime, maximumDateTime)
VLN_DATE_SETTING(QDate, maximumDate, setMaximumDate, maximumDate)
VLN_DATE_SETTING(QTime, maximumTime, setMaximumTime, maximumTime)
VLN_DATE_SETTING(QDateTime, minimumDateTime, setMinimumDateTime, minimumDateTime)
VLN_DATE_SETTING(QDate, minimumDate, setMinimumDate, minimumDate)
VLN_DATE_SETTING(QTime, minimumTime, setMinimumTime, minimumTime)
VLN_DATE_SETTING(QString, displayFormat, setDisplayFormat, displayFormat)
#undef VLN_DATE_SETTING

void GridDateTimeEditorRepository::getDateRange(QDate &minimum, QDate &maximum) const
{
    // Both out parameters are overwritten whatever they held before.
    minimum = vln_d_func()->minimumDate;
    maximum = vln_d_func()->maximumDate;
}
void GridDateTimeEditorRepository::setDateRange(const QDate &minimum, const QDate &maximum)
{
    vln_d_func()->minimumDate = minimum;
    changed();
    vln_d_func()->maximumDate = maximum;
    changed();
}
void GridDateTimeEditorRepository::getDateTimeRange(QDateTime &minimum, QDateTime &maximum) const
{
    minimum = vln_d_func()->minimumDateTime;
    maximum = vln_d_func()->maximumDateTime;
}
void GridDateTimeEditorRepository::setDateTimeRange(const QDateTime &minimum, const QDateTime &maximum)
{
    vln_d_func()->minimumDateTime = minimum;
    changed();
    vln_d_func()->maximumDateTime = maximum;
    changed();
}
void GridDateTimeEditorRepository::getTimeRange(QTime &minimum, QTime &maximum) const
{
    minimum = vln_d_func()->minimumTime;
    maximum = vln_d_func()->maximumTime;
}
void GridDateTimeEditorRepository::setTimeRange(const QTime &minimum, const QTime &maximum)
{
    vln_d_func()->minimumTime = minimum;
    changed();
    vln_d_func()->maximumTime = maximum;
    changed();
}

// The base constructor has already set the date-time format and defaults; these calls override
// them, with an invalid QTime as the empty value.
GridTimeEditorRepository::GridTimeEditorRepository()
{
    setDisplayFormat(locale().timeFormat(QLocale::ShortFormat));
    setDefaultDisplayValue(QVariant(QTime()));
    setDefaultEditValue(QVariant(QTime()));
}
GridEditor *GridTimeEditorRepository::createEditor()
{
    return new GridTimeEditor;
}
QString GridTimeEditorRepository::convertToText(const QVariant &value)
{
    // toTime() also accepts a QDateTime, so a model that stores full timestamps shows just the
    // time part: 2024-03-05 14:30 is formatted from 14:30.
    return value.toTime().toString(displayFormat());
}

// Same pattern as the time repository: the short date format and an invalid QDate take the place
// of the date-time settings.
GridDateEditorRepository::GridDateEditorRepository()
{
    setDisplayFormat(locale().dateFormat(QLocale::ShortFormat));
    setDefaultDisplayValue(QVariant(QDate()));
    setDefaultEditValue(QVariant(QDate()));
}
GridEditor *GridDateEditorRepository::createEditor()
{
    return new GridDateEditor;
}
QString GridDateEditorRepository::convertToText(const QVariant &value)
{
    // A QDateTime value loses its time here, and an invalid date gives empty text.
    return value.toDate().toString(displayFormat());
}

GridDateTimeEditor::GridDateTimeEditor() : GridEditorBase(*new GridDateTimeEditorPrivate) { }
GridDateTimeEditor::~GridDateTimeEditor()
{
    delete vln_d_func()->edit.data();
}

// The widget is filled only in edit mode, but the base class gets the value in both modes. The
// scope spans both steps.
void GridDateTimeEditor::updateContext(const QVariant &value)
{
    GridEditorUpdateScope scope(this);
    if (isEditMode())
        setValueToWidget(value);
    GridEditorBase::updateContext(value);
}

QWidget *GridDateTimeEditor::getCellWidget()
{
    return vln_d_func()->edit.data();
}

// Runs once from createEditModeContext() on a new widget and can run again while the widget is
// open; without a widget or a matching repository it does nothing. Most settings are compared
// first, so a widget that already agrees is left alone.
void GridDateTimeEditor::repositoryUpdated()
{
    VORLIN_D(GridDateTimeEditor);
    QDateTimeEdit *edit = d->edit.data();
    auto *r = qobject_cast<GridDateTimeEditorRepository *>(editorRepository());
    if (!edit || !r)
        return;
    // Narrowing a limit can make QDateTimeEdit clamp its value and emit dateTimeChanged. The scope
    // keeps that from being reported as the user's edit.
    GridEditorUpdateScope scope(this);
    GridEditorStyleOption option;
    if (site())
        site()->initStyleOption(&option);
    edit->setAttribute(Qt::WA_NoSystemBackground, r->transparentBackground());
    if (edit->calendarPopup() != r->calendarPopup())
        edit->setCalendarPopup(r->calendarPopup());
    if (edit->maximumDateTime() != r->maximumDateTime())
        edit->setMaximumDateTime(r->maximumDateTime());
    if (edit->maximumDate() != r->maximumDate())
        edit->setMaximumDate(r->maximumDate());
    if (edit->maximumTime() != r->maximumTime())
        edit->setMaximumTime(r->maximumTime());
    if (edit->minimumDateTime() != r->minimumDateTime())
        edit->setMinimumDateTime(r->minimumDateTime());
    if (edit->minimumDate() != r->minimumDate())
        edit->setMinimumDate(r->minimumDate());
    if (edit->minimumTime() != r->minimumTime())
        edit->setMinimumTime(r->minimumTime());
    if (edit->timeSpec() != r->timeSpec())
        edit->setTimeSpec(r->timeSpec());
    // The same format string drives convertToText(), so a cell reads the same way in and out of
    // edit mode.
    if (edit->displayFormat() != r->displayFormat())
        edit->setDisplayFormat(r->displayFormat());
    if (edit->alignment() != option.decorationAlignment)
        edit->setAlignment(option.decorationAlignment);
}

void GridDateTimeEditor::focusInEvent(QFocusEvent *event)
{
    VORLIN_D(GridDateTimeEditor);
    // When focus returns only because the window was activated, the user's selection and cursor
    // stay as they were.
    if (!event || event->reason() == Qt::ActiveWindowFocusReason || !d->edit)
        return;
    GridEditorRepository *r = editorRepository();
    if (r && r->autoSelect())
        d->edit->selectAll();
    else
        d->edit->setSelectedSection(QDateTimeEdit::NoSection);
}

// The point where subclasses choose the widget. It is called only from createEditModeContext(),
// which keeps the result; with no site the widget has no parent, and the editor's own delete is
// what frees it.
QDateTimeEdit *GridDateTimeEditor::createDateTimeWidget()
{
    return new QDateTimeEdit(site() ? site()->parentWidget() : nullptr);
}

void GridDateTimeEditor::createEditModeContext()
{
    VORLIN_D(GridDateTimeEditor);
    d->edit = createDateTimeWidget();
    // The slot is virtual, so a call through this pointer reaches the override in GridTimeEditor
    // or GridDateEditor. The connection already exists when repositoryUpdated() runs, which is why
    // that method needs its update scope.
    connect(d->edit.data(), &QDateTimeEdit::dateTimeChanged, this, &GridDateTimeEditor::dateTimeChanged);
    repositoryUpdated();
}

void GridDateTimeEditor::destroyEditModeContext()
{
    VORLIN_D(GridDateTimeEditor);
    // Deleting the widget also drops its signal connection, so no dateTimeChanged can arrive after
    // this.
    delete d->edit.data();
    d->edit = nullptr;
}

void GridDateTimeEditor::setValueToWidget(const QVariant &value)
{
    VORLIN_D(GridDateTimeEditor);
    QDateTimeEdit *edit = d->edit.data();
    if (!edit)
        return;
    GridEditorUpdateScope scope(this);
    GridWidgetUpdatesOff off(edit);
    // The type decides which part is written. setDate() keeps the widget's time and setTime()
    // keeps its date; sending a QTime through toDateTime() would give an invalid value instead.
    // QDateTimeEdit ignores invalid input, so an empty cell leaves the widget's value unchanged.
    if (value.metaType().id() == QMetaType::QDate)
        edit->setDate(value.toDate());
    else if (value.metaType().id() == QMetaType::QTime)
        edit->setTime(value.toTime());
    else
        edit->setDateTime(value.toDateTime());
}

void GridDateTimeEditor::dateTimeChanged(const QDateTime &dateTime)
{
    // Only changes made outside an update scope count as edits.
    if (!isContextUpdating())
        editingValueUpdated(QVariant(dateTime), true);
}

QDateTimeEdit *GridTimeEditor::createDateTimeWidget()
{
    return new QTimeEdit(site() ? site()->parentWidget() : nullptr);
}

void GridTimeEditor::dateTimeChanged(const QDateTime &dateTime)
{
    // The widget always works with a full date-time. Reporting just the time keeps the widget's
    // unrelated date out of the cell: 2000-01-01 08:15 becomes 08:15.
    if (!isContextUpdating())
        editingValueUpdated(QVariant(dateTime.time()), true);
}

QDateTimeEdit *GridDateEditor::createDateTimeWidget()
{
    return new QDateEdit(site() ? site()->parentWidget() : nullptr);
}

void GridDateEditor::dateTimeChanged(const QDateTime &dateTime)
{
    // The counterpart for dates: the time part is dropped, so the cell receives a QDate and not a
    // QDateTime.
    if (!isContextUpdating())
        editingValueUpdated(QVariant(dateTime.date()), true);
}

VORLIN_END_NAMESPACE
