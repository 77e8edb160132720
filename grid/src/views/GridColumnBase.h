#ifndef VORLIN_GRIDCOLUMNBASE_H
#define VORLIN_GRIDCOLUMNBASE_H

#include <QtCore/QObject>
#include <QtCore/QString>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridViewBase;

// A column or band of a view. The view owns it and deletes it itself; its Qt parent is the
// grid widget. Holds only what the view core needs so far.
class VORLIN_GRID_EXPORT GridColumnBase : public QObject
{
    Q_OBJECT
public:
    ~GridColumnBase() override;

    GridViewBase *view() const { return m_view; }
    int index() const;
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }

protected:
    GridColumnBase(GridViewBase *view, const QString &caption);

private:
    GridViewBase *m_view;
    QString m_caption;
    Q_DISABLE_COPY(GridColumnBase)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCOLUMNBASE_H
