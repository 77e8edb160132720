#ifndef VORLIN_GRIDCOMPARE_H
#define VORLIN_GRIDCOMPARE_H

#include <QtCore/QVariant>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// Three-way comparison of two values; only the sign counts. A total order over every value:
// invalid values first, then NaN, then by kind (bool, numbers, characters, texts, dates,
// times, date-times, other types), values of one kind by their natural order. Numbers of
// different types compare by value.
VORLIN_GRID_EXPORT int vln_compareVariant(const QVariant &a, const QVariant &b,
                                          Qt::CaseSensitivity cs = Qt::CaseSensitive, bool localeAware = false);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCOMPARE_H
