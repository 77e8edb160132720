#ifndef VORLIN_GRIDFILTERVALUECONDITION_P_H
#define VORLIN_GRIDFILTERVALUECONDITION_P_H

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>

#include "filter/GridFilterValueCondition.h"

VORLIN_BEGIN_NAMESPACE

// "*text*" as a wildcard pattern, any case. Patterns of plain text, * and ? are matched
// without building a regular expression; the rest go through one.
class GridWildcardMatcher
{
public:
    explicit GridWildcardMatcher(const QString &value);
    bool matches(const QString &text) const;

private:
    bool matchesPlain(const QString &text) const;
    QList<QString> m_segments;   // case-folded pieces between the stars
    QString m_pattern;
    mutable QRegularExpression m_expression;   // compiled on first need
    bool m_plain = true;
};

class GridFilterValueConditionPrivate
{
public:
    int modelColumn = -1;
    Qt::ItemDataRole modelRole = Qt::DisplayRole;
    GridFilterCondition::ValueOperator valueOperator = GridFilterCondition::ValueOperator(-1);
    QList<QVariant> values;
    QMultiHash<size_t, int> index;   // text hash of a value -> its position, for sets past the scan limit only
    bool hasBlank = false;
    mutable QList<GridWildcardMatcher> matchers;   // built on first use
    mutable bool matchersReady = false;

    bool contains(const QVariant &value) const;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDFILTERVALUECONDITION_P_H
