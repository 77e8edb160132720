#ifndef VORLIN_GRIDSUMMARY_H
#define VORLIN_GRIDSUMMARY_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariant>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridModelController;
class GridModelDataBinding;
class GridSummaryPrivate;
class IXmlStreamReader;
class IXmlStreamWriter;
struct GridModelGroup;

// Which summary each column shows in the footer and in group rows, and the values the
// apply pass calculated for them.
class VORLIN_GRID_EXPORT GridSummary : public QObject
{
    Q_OBJECT
public:
    enum SummaryType : int { None = 0, Sum = 1, Min = 2, Max = 4, Count = 8, Avg = 16 };

    struct FooterSetting
    {
        QPointer<GridModelDataBinding> dataBinding;
        Qt::ItemDataRole role = Qt::DisplayRole;
        SummaryType type = None;
    };
    struct GroupSetting
    {
        QPointer<GridModelDataBinding> dataBinding;
        Qt::ItemDataRole role = Qt::DisplayRole;
        SummaryType type = None;
        QPointer<GridModelDataBinding> groupDataBinding;
    };
    struct SummaryValue
    {
        SummaryType type = None;
        Qt::ItemDataRole role = Qt::DisplayRole;
        int count = 0;   // values taken in
        QVariant value;
        // A Sum or Avg of finite values whose total is beyond the largest double (value infinite):
        // the total times 2^-600, from which the average is taken. 0 otherwise.
        double scaledSum = 0;
    };

    explicit GridSummary(GridModelController *controller);
    ~GridSummary() override;

    GridModelController *controller() const;

    void setFooterSetting(GridModelDataBinding *binding, Qt::ItemDataRole role, SummaryType type);
    void setGroupSetting(GridModelDataBinding *groupBinding, GridModelDataBinding *binding, Qt::ItemDataRole role,
                         SummaryType type);
    void setDefaultGroupSetting(GridModelDataBinding *binding, Qt::ItemDataRole role, SummaryType type);
    int footerSettingsCount() const;
    bool footerSettingsExists(GridModelDataBinding *binding) const;
    // Null outside 0..footerSettingsCount()-1.
    const FooterSetting *footerSetting(int i) const;
    int groupSettingsCount(GridModelDataBinding *groupBinding) const;
    int defaultGroupSettingsCount() const;
    // Null when the item or the index does not exist.
    const GroupSetting *groupSetting(GridModelDataBinding *groupBinding, int i) const;
    const GroupSetting *defaultGroupSetting(int i) const;
    bool groupSettingsExists(GridModelDataBinding *binding) const;
    void getGroupSummarySettings(GridModelDataBinding *groupBinding, QList<const GroupSetting *> &settings) const;
    void clear();
    void clearForDataBinding(GridModelDataBinding *binding);
    void markChanged(int modelColumn = -1);
    bool isChanged() const;

    const SummaryValue &getFooterSummaryValue(GridModelDataBinding *binding) const;
    const SummaryValue &getGroupSummaryValue(const GridModelGroup *group, GridModelDataBinding *binding) const;
    // Average of a value: its sum over the values taken in, within range whenever the values are
    // finite; invalid when none was taken in.
    static QVariant average(const SummaryValue &value);

    void calculate();

    bool saveToXML(IXmlStreamWriter *writer);
    bool loadFromXML(IXmlStreamReader *reader);

protected:
    bool do_calculate_summary(GridModelDataBinding *groupBinding, void *progress);

private:
    GridSummaryPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(GridSummary)
    Q_DISABLE_COPY(GridSummary)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDSUMMARY_H
