/*
 * Declares repositories and editors for date-time, date and time cells. The date-time classes
 * carry the settings and the whole editing sequence; the date and time classes derive from them
 * and override a few virtual methods. Each repository creates the editor that matches it, and that
 * editor reads its settings back from the repository, so the two must be used as a pair.
 */
#ifndef VORLIN_GRIDDATETIMEEDITOR_H
#define VORLIN_GRIDDATETIMEEDITOR_H

#include <QtCore/QDateTime>

#include <VorlinGrid/GridEditorBase.h>
#include <VorlinGrid/GridEditorRepository.h>

// Qt's namespace macros keep this forward declaration correct when Qt itself is built inside a
// namespace.
QT_BEGIN_NAMESPACE
class QDateTimeEdit;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridDateTimeEditorPrivate;
class GridDateTimeEditorRepositoryPrivate;

// Date-time cells in the locale's short format, edited in a QDateTimeEdit with a calendar.
class VORLIN_GRID_EXPORT GridDateTimeEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridDateTimeEditorRepository();
    ~GridDateTimeEditorRepository() override;

    GridEditor *createEditor() override;
    QString convertToText(const QVariant &value) override;

    // The settings below belong to the repository, so editors created by it share them. Each
    // setter calls changed().
    bool calendarPopup() const;
    void setCalendarPopup(bool enable);
    QDateTime maximumDateTime() const;
    void setMaximumDateTime(const QDateTime &dt);
    QDate maximumDate() const;
    void setMaximumDate(const QDate &date);
    QTime maximumTime() const;
    void setMaximumTime(const QTime &time);
    QDateTime minimumDateTime() const;
    void setMinimumDateTime(const QDateTime &dt);
    QDate minimumDate() const;
    void setMinimumDate(const QDate &date);
    QTime minimumTime() const;
    void setMinimumTime(const QTime &time);
    Qt::TimeSpec timeSpec() const;
    void setTimeSpec(Qt::TimeSpec zone);
    QString displayFormat() const;
    // Takes a Qt date-time format string, used both for the cell's text and for the edit widget.
    void setDisplayFormat(const QString &format);
    // Returns the two limits through the parameters, as the other range getters do.
    void getDateRange(QDate &minimum, QDate &maximum) const;
    void setDateRange(const QDate &minimum, const QDate &maximum);
    void getDateTimeRange(QDateTime &minimum, QDateTime &maximum) const;
    void setDateTimeRange(const QDateTime &minimum, const QDateTime &maximum);
    void getTimeRange(QTime &minimum, QTime &maximum) const;
    void setTimeRange(const QTime &minimum, const QTime &maximum);

private:
    VORLIN_DECLARE_PRIVATE(GridDateTimeEditorRepository)
    Q_DISABLE_COPY(GridDateTimeEditorRepository)
};

// Inherits the limits and format handling, and differs in its defaults, its text conversion and
// the editor it creates.
class VORLIN_GRID_EXPORT GridTimeEditorRepository : public GridDateTimeEditorRepository
{
    Q_OBJECT
public:
    GridTimeEditorRepository();
    GridEditor *createEditor() override;
    QString convertToText(const QVariant &value) override;
};

class VORLIN_GRID_EXPORT GridDateEditorRepository : public GridDateTimeEditorRepository
{
    Q_OBJECT
public:
    GridDateEditorRepository();
    GridEditor *createEditor() override;
    QString convertToText(const QVariant &value) override;
};

class VORLIN_GRID_EXPORT GridDateTimeEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridDateTimeEditor();
    ~GridDateTimeEditor() override;

    void updateContext(const QVariant &value) override;
    QWidget *getCellWidget() override;
    void repositoryUpdated() override;
    void focusInEvent(QFocusEvent *event) override;

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;
    // Must return a new widget; the caller takes it over and connects it.
    virtual QDateTimeEdit *createDateTimeWidget();

protected Q_SLOTS:
    // Virtual so that subclasses can report a narrower type than QDateTime.
    virtual void dateTimeChanged(const QDateTime &dateTime);

private:
    VORLIN_DECLARE_PRIVATE(GridDateTimeEditor)
    Q_DISABLE_COPY(GridDateTimeEditor)
};

class VORLIN_GRID_EXPORT GridTimeEditor : public GridDateTimeEditor
{
    Q_OBJECT
protected:
    QDateTimeEdit *createDateTimeWidget() override;
    void dateTimeChanged(const QDateTime &dateTime) override;
};

class VORLIN_GRID_EXPORT GridDateEditor : public GridDateTimeEditor
{
    Q_OBJECT
protected:
    QDateTimeEdit *createDateTimeWidget() override;
    void dateTimeChanged(const QDateTime &dateTime) override;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDDATETIMEEDITOR_H
