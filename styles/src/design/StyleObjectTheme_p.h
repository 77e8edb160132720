/*
 * Keeps a document's resources in ordered lists, with hashes that turn an id into a position in
 * those lists. A lookup goes from id to position to resource, so each hash has to agree with its
 * list after every change to it. The objects that use resources are tracked apart from this, in a
 * set of plain pointers. The table points back to the object tree that creates and deletes it, and
 * a whole-document copy assigns one table to another.
 */
#ifndef VORLIN_STYLEOBJECTTHEME_P_H
#define VORLIN_STYLEOBJECTTHEME_P_H

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include "DesignValues_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

struct StyleColorValue
{
    StyleFill fill;
    bool exclusive = false;
};

struct StyleColorResource
{
    QString name;
    QUuid uid;
    QList<StyleColorValue> values;
};

struct DC_EXPORT StyleFontValue
{
    StyleFont font;
    StyleFill fill;
    bool isEmpty() const;
};

struct StyleFontResource
{
    QString name;
    QUuid uid;
    QList<StyleFontValue> values;
};

// An image resource holds a single image, not a list of values, and the image methods take no
// theme. Its uid comes before its name, the reverse of the colour and font structs, which matters
// for positional brace initialisation.
struct StyleImageResource
{
    QUuid uid;
    QString name;
    QImage image;
    QByteArray data;
    int format = 0;
};

// The theme table of a design document: theme names, the current theme and
// the colour, font and image resources that fills and fonts link to by id.
class DC_EXPORT StyleObjectTheme
{
public:
    explicit StyleObjectTheme(StyleObjectTree *tree);
    virtual ~StyleObjectTheme();
    // Used by StyleObjectTree::copyDocumentFrom() to replace the whole table, whereas
    // copyThemeFrom() goes through copyUsedResources().
    StyleObjectTheme &operator=(const StyleObjectTheme &other);

    StyleObjectTree *tree() const { return m_tree; }

    // Themes
    int currentTheme() const { return m_currentTheme; }
    int themeCount() const { return m_themeNames.size(); }
    // The index must lie in 0 to themeCount() - 1, because at() does no recovery; the initial
    // currentTheme() of -1 must not be passed here.
    QString themeName(int index) const { return m_themeNames.at(index); }
    const QStringList &themeNames() const { return m_themeNames; }
    int indexOfTheme(const QString &name) const;
    void setCurrentThemeIndex(int index);
    bool setCurrentTheme(const QString &text);
    void insertTheme(const QString &name, int index = -1);
    void removeTheme(int index);
    void renameTheme(int index, const QString &name);
    void clear();

    // Colour resources
    int colorResourceCount() const { return m_colorResources.size(); }
    const StyleColorResource &colorResource(int index) const { return m_colorResources.at(index); }
    int indexOfColorResource(const QString &name) const;
    // Gives -1 for an unknown id, so check the result before handing it to colorResource(), which
    // needs a valid position.
    int indexOfColorResourceById(const QUuid &id) const { return m_colorIndex.value(id, -1); }
    const StyleColorResource *colorResourceById(const QUuid &id) const;
    const StyleFill &colorValue(int index, int theme = -1) const;
    const StyleFill &colorValueById(const QUuid &id) const;
    void setColorValue(int index, const StyleFill &fill, int theme = -1);
    int insertColorResource(const StyleColorResource &resource, int index = -1);
    int addColorResource(const QString &name, const QUuid &uid, const StyleFill &fill, int index = -1);
    void renameColorResource(int index, const QString &name);
    void removeColorResource(int index);
    void moveColorResource(int from, int to);

    // Font resources
    int fontResourceCount() const { return m_fontResources.size(); }
    const StyleFontResource &fontResource(int index) const { return m_fontResources.at(index); }
    int indexOfFontResource(const QString &name) const;
    int indexOfFontResourceById(const QUuid &id) const { return m_fontIndex.value(id, -1); }
    const StyleFontResource *fontResourceById(const QUuid &id) const;
    const StyleFontValue &fontValue(int index, int theme = -1) const;
    const StyleFontValue &fontValueById(const QUuid &id) const;
    // The theme comes second here and has no default, while setFont() and setColorValue() take it
    // last.
    void setFontValue(int index, int theme, const StyleFontValue &value);
    void setFont(int index, const StyleFont &font, int theme = -1);
    void setFontResource(int index, const StyleFontResource &resource);
    int insertFontResource(const StyleFontResource &resource, int index = -1);
    int addFontResource(const QString &name, const QUuid &uid, const StyleFont &font, int index = -1);
    void renameFontResource(int index, const QString &name);
    void removeFontResource(int index);
    void moveFontResource(int from, int to);

    // Image resources
    int imageResourceCount() const { return m_imageResources.size(); }
    const StyleImageResource &imageResource(int index) const { return m_imageResources.at(index); }
    // Looks up by id, although the similarly named colour and font methods look up by name.
    int indexOfImageResource(const QUuid &id) const { return m_imageIndex.value(id, -1); }
    int insertImageResource(const StyleImageResource &resource, int index = -1);
    void setImageResource(int index, const StyleImageResource &resource);
    void renameImageResource(int index, const QString &name);
    void removeImageResource(int index);
    void moveImageResource(int from, int to);

    // Objects that use resources
    void registerObject(StyleObject *object);
    void unregisterObject(StyleObject *object);
    bool isRegistered(StyleObject *object) const { return m_linkedObjects.contains(object); }
    // This is the live set, so a loop that may register or unregister objects should run over a
    // copy.
    const QSet<StyleObject *> &linkedObjects() const { return m_linkedObjects; }
    void releaseResource(const QUuid &id);
    void invalidateLinkedPaintInfos();
    void copyUsedResources(const StyleObjectTheme &source);

    static const StyleFill &emptyColorValue();
    static const StyleFontValue &emptyFontValue();

private:
    void rebuildColorIndex();
    void rebuildFontIndex();
    void rebuildImageIndex();

    StyleObjectTree *m_tree;
    int m_currentTheme = -1;
    QStringList m_themeNames;
    QList<StyleColorResource> m_colorResources;
    QList<StyleFontResource> m_fontResources;
    QList<StyleImageResource> m_imageResources;
    // Plain pointers that must be unregistered before their objects are destroyed. A set holds an
    // object once, so it does not count how many resources the object uses.
    QSet<StyleObject *> m_linkedObjects;
    // Positions in m_colorResources by id. They shift with the list: after the first of three
    // resources is removed, the ids stored as 1 and 2 must read 0 and 1.
    QHash<QUuid, int> m_colorIndex;
    QHash<QUuid, int> m_fontIndex;
    QHash<QUuid, int> m_imageIndex;
};

} // namespace dc
VORLIN_END_NAMESPACE

#endif
