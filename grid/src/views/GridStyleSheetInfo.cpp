#include "GridStyleSheetInfo.h"
#include "GridStyleSheetInfo_p.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

VORLIN_BEGIN_NAMESPACE

GridStyleSheetInfo::GridStyleSheetInfo()
{
    clear();
}

GridStyleSheetInfo::~GridStyleSheetInfo() = default;

QVariant GridStyleSheetInfo::value(int slot) const
{
    if (slot < 0 || slot >= m_values.size())
        return QVariant();
    return m_values.at(slot);
}

void GridStyleSheetInfo::setValue(int slot, const QVariant &value)
{
    if (slot < 0 || slot >= m_values.size()) {
        qWarning("GridStyleSheetInfo::setValue: slot %d out of range", slot);
        return;
    }
    m_values[slot] = value;
}

void GridStyleSheetInfo::clear()
{
    m_values.clear();
    m_values.resize(SlotCount);
}

int GridStyleSheetInfo::solidBorderStyleValue()
{
    // The number the style-sheet engine hands a qproperty- declaration for "solid" differs between
    // Qt versions (24 in some, 25 in others); ask the engine once instead of trusting a constant.
    static int solid = -1;
    if (solid < 0) {
        solid = 24;
        if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
            GridBorderStyleProbe probe;
            probe.setStyleSheet(QStringLiteral("* { qproperty-borderStyleProbe: solid; }"));
            probe.ensurePolished();
            if (probe.borderStyleProbe() > 0)
                solid = probe.borderStyleProbe();
        }
    }
    return solid;
}

Qt::PenStyle GridStyleSheetInfo::penStyle(int borderStyle)
{
    // The engine's identifiers follow solid: dotted, dashed, dot-dash, dot-dot-dash.
    switch (borderStyle - solidBorderStyleValue() + 24) {
    case 25:
        return Qt::DotLine;
    case 26:
        return Qt::DashLine;
    case 27:
        return Qt::DashDotLine;
    case 28:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

VORLIN_END_NAMESPACE
