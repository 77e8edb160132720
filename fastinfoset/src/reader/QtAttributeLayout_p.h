#ifndef VORLIN_QTATTRIBUTELAYOUT_P_H
#define VORLIN_QTATTRIBUTELAYOUT_P_H

// The one place that knows how Qt lays out a QString, a QList and a QXmlStreamAttribute. The
// reader writes its attribute lists through it while decoding, borrowing the strings of its
// tables without a reference count per string. It is compiled only for the Qt release it was
// checked against; any other release, or VORLIN_FASTINFOSET_PUBLIC_QT_ONLY, builds every list
// through Qt's public API instead, and the reader can be told to do that at run time as well.

#include <QtCore/QString>
#include <QtCore/QXmlStreamAttributes>
#include <VorlinGlobal/VorlinGlobal.h>
#include <cstring>

#if QT_VERSION == QT_VERSION_CHECK(6, 4, 2) && !defined(VORLIN_FASTINFOSET_PUBLIC_QT_ONLY)
#define VORLIN_FASTINFOSET_QT_LAYOUT 1
#else
#define VORLIN_FASTINFOSET_QT_LAYOUT 0
#endif

VORLIN_BEGIN_NAMESPACE

namespace QtAttributeLayout {

// A QString: its shared block, its first character and its size.
struct StringImage
{
    void *header;
    const char16_t *characters;
    qsizetype size;
};

// A QXmlStreamAttribute: name, namespace URI, qualified name and value, then the default flag.
struct AttributeImage
{
    StringImage name;
    StringImage namespaceUri;
    StringImage qualifiedName;
    StringImage value;
    quint64 flags;
};

#if VORLIN_FASTINFOSET_QT_LAYOUT

// A QList: its shared block, its first entry and its own size (the size is not shared).
struct ListImage
{
    void *header;
    QXmlStreamAttribute *entries;
    qsizetype size;
};

static_assert(sizeof(StringImage) == sizeof(QString), "a QString is its data pointer");
static_assert(sizeof(AttributeImage) == sizeof(QXmlStreamAttribute), "four strings and a flag");
static_assert(sizeof(ListImage) == sizeof(QXmlStreamAttributes), "a QList is its data pointer");

// Every access goes through memcpy: the bytes are reached under another type.
inline ListImage imageOf(const QXmlStreamAttributes &list)
{
    ListImage image;
    std::memcpy(&image, static_cast<const void *>(&list), sizeof image);
    return image;
}

inline void setImage(QXmlStreamAttributes &list, const ListImage &image)
{
    std::memcpy(static_cast<void *>(&list), &image, sizeof image);
}

inline void setSize(QXmlStreamAttributes &list, qsizetype size)
{
    ListImage image = imageOf(list);
    image.size = size;
    setImage(list, image);
}

inline AttributeImage *entriesOf(const QXmlStreamAttributes &list)
{
    return reinterpret_cast<AttributeImage *>(imageOf(list).entries);
}

inline StringImage imageOf(const QString &string)
{
    StringImage image;
    std::memcpy(&image, static_cast<const void *>(&string), sizeof image);
    return image;
}

// A part of a block string: it shares the block's count, so a copy keeps the whole block alive.
inline StringImage imageOf(const QString &block, const QChar *characters, qsizetype size)
{
    StringImage image = imageOf(block);
    image.characters = reinterpret_cast<const char16_t *>(characters);
    image.size = size;
    return image;
}

// True while nobody but the reader holds the list's block.
inline bool soleHolder(const QXmlStreamAttributes &list)
{
    const ListImage image = imageOf(list);
    return image.header && static_cast<QArrayData *>(image.header)->ref_.loadRelaxed() == 1;
}

// A copy of a list the reader alone holds: no other thread can reach the count, so it is raised
// without a locked instruction.
inline QXmlStreamAttributes lend(const QXmlStreamAttributes &list)
{
    QXmlStreamAttributes copy;
    const ListImage held = imageOf(list);
    static_cast<QArrayData *>(held.header)->ref_.storeRelaxed(2);
    setImage(copy, held);
    return copy;
}

// Checked once against an attribute Qt builds itself; should the layout ever differ, the lists are
// built entry by entry through Qt instead. (That constructor leaves the default flag unset, so the
// flag is not compared; the images clear it.)
inline bool matchesQt()
{
    static const bool match = [] {
        const QString uri = QStringLiteral("u");
        const QString qualified = QStringLiteral("q");
        const QString value = QStringLiteral("v");
        const QXmlStreamAttribute attribute(uri, qualified, value);
        AttributeImage image;
        std::memcpy(&image, static_cast<const void *>(&attribute), sizeof image);
        QXmlStreamAttributes list;
        list.resize(3);
        if (imageOf(list).size != 3 || imageOf(list).entries != list.constData())
            return false;
        auto at = [](const QString &s) { return static_cast<const void *>(s.constData()); };
        return image.name.characters == at(qualified) && image.name.size == 1
                && image.namespaceUri.characters == at(uri) && image.qualifiedName.characters == at(qualified)
                && image.value.characters == at(value) && image.value.size == 1;
    }();
    return match;
}

#else

// Never reached: without the layout the reader takes the public way only.
inline AttributeImage *entriesOf(const QXmlStreamAttributes &)
{
    return nullptr;
}
inline void setSize(QXmlStreamAttributes &, qsizetype) { }
inline StringImage imageOf(const QString &)
{
    return StringImage {};
}
inline StringImage imageOf(const QString &, const QChar *, qsizetype)
{
    return StringImage {};
}
inline bool soleHolder(const QXmlStreamAttributes &list)
{
    return list.isDetached();
}
inline QXmlStreamAttributes lend(const QXmlStreamAttributes &list)
{
    return list;
}
inline bool matchesQt()
{
    return false;
}

#endif

} // namespace QtAttributeLayout

VORLIN_END_NAMESPACE

#endif // VORLIN_QTATTRIBUTELAYOUT_P_H
