// The style gallery's two tables. Each row's pattern is a regular expression
// matched against "<style>-<theme>-<accent>-dpr<N>|<widget>|<state>|<check>|<subject>".
#ifndef STYLEGALLERY_TABLES_H
#define STYLEGALLERY_TABLES_H

#include <VorlinTestSupport/StyleGallery.h>

using Vorlin::TestSupport::GalleryException;

// Looks that are meant to be so.
static const QList<GalleryException> galleryExceptions = {
    {"Common-dpr[12]\\|RibbonMainWindow\\|pressed\\|contrast\\|Paste",
        "Common: a pressed ribbon button draws its text in the text colour over the darkened highlight \"Paste\""},
    {"(Office2013-Gray-Lime-dpr[12]|Office2013-Gray-Pink-dpr[12]|Office2013-White-Lime-dpr[12]|Office2013-White-Pink-dpr[12])\\|RibbonMainWindow\\|backstage\\|contrast\\|Save",
        "Office2013: white text on the Lime or Pink accent, as the theme colours it \"Save\""},
    {"(Office2013-Gray-Lime-dpr[12]|Office2013-White-Lime-dpr[12])\\|RibbonMainWindow\\|contextual tab\\|contrast\\|FILE",
        "Office2013: white text on the Lime or Pink accent, as the theme colours it \"FILE\""},
    {"(Office2013-Gray-Lime-dpr[12]|Office2013-White-Lime-dpr[12])\\|RibbonMainWindow\\|hover\\|contrast\\|FILE",
        "Office2013: white text on the Lime or Pink accent, as the theme colours it \"FILE\""},
    {"(Office2013-Gray-Lime-dpr[12]|Office2013-White-Lime-dpr[12])\\|RibbonMainWindow\\|(normal|status message)\\|contrast\\|FILE",
        "Office2013: white text on the Lime or Pink accent, as the theme colours it \"FILE\""},
    {"(Office2013-Gray-Lime-dpr[12]|Office2013-White-Lime-dpr[12])\\|RibbonMainWindow\\|pressed\\|contrast\\|FILE",
        "Office2013: white text on the Lime or Pink accent, as the theme colours it \"FILE\""},
    {"(Office2013-Gray-Lime-dpr[12]|Office2013-White-Lime-dpr[12])\\|RibbonMainWindow\\|simplified\\|contrast\\|FILE",
        "Office2013: white text on the Lime or Pink accent, as the theme colours it \"FILE\""},
    {"(Office2016-Colorful-Lime-dpr[12]|Office2016-Colorful-Pink-dpr[12]|Office2016-White-Lime-dpr[12]|Office2016-White-Pink-dpr[12])\\|RibbonMainWindow\\|backstage\\|contrast\\|Save",
        "Office2016: white text on the Lime or Pink accent, as the theme colours it \"Save\""},
    {"(Office2016-Colorful-Lime-dpr[12]|Office2016-White-Lime-dpr[12])\\|RibbonMainWindow\\|contextual tab\\|contrast\\|File",
        "Office2016: white text on the Lime or Pink accent, as the theme colours it \"File\""},
    {"(Office2016-Colorful-Lime-dpr[12]|Office2016-Colorful-Pink-dpr[12])\\|RibbonMainWindow\\|contextual tab\\|contrast\\|RibbonMainWindow · contextual tab",
        "Office2016: white text on the Lime or Pink accent, as the theme colours it \"RibbonMainWindow · contextual tab\""},
    {"(Office2016-Colorful-Lime-dpr[12]|Office2016-Colorful-Pink-dpr[12])\\|RibbonMainWindow\\|contextual tab\\|contrast\\|Simplified Ribbon",
        "Office2016: white text on the Lime or Pink accent, as the theme colours it \"Simplified Ribbon\""},
    {"(Office2016-Colorful-Lime-dpr[12]|Office2016-White-Lime-dpr[12])\\|RibbonMainWindow\\|hover\\|contrast\\|File",
        "Office2016: white text on the Lime or Pink accent, as the theme colours it \"File\""},
    {"(Office2016-Colorful-Lime-dpr[12]|Office2016-Colorful-Pink-dpr[12])\\|RibbonMainWindow\\|hover\\|contrast\\|RibbonMainWindow · hover",
        "Office2016: white text on the Lime or Pink accent, as the theme colours it \"RibbonMainWindow · hover\""},
    {"(Office2016-Colorful-Lime-dpr[12]|Office2016-Colorful-Pink-dpr[12])\\|RibbonMainWindow\\|hover\\|contrast\\|Simplified Ribbon",
        "Office2016: white text on the Lime or Pink accent, as the theme colours it \"Simplified Ribbon\""},
    {"(Office2016-Colorful-Lime-dpr[12]|Office2016-White-Lime-dpr[12])\\|RibbonMainWindow\\|(normal|status message)\\|contrast\\|File",
        "Office2016: white text on the Lime or Pink accent, as the theme colours it \"File\""},
    {"(Office2016-Colorful-Lime-dpr[12]|Office2016-Colorful-Pink-dpr[12])\\|RibbonMainWindow\\|(normal|status message)\\|contrast\\|RibbonMainWindow · (normal|status message)",
        "Office2016: white text on the Lime or Pink accent, as the theme colours it \"RibbonMainWindow · normal\""},
    {"(Office2016-Colorful-Lime-dpr[12]|Office2016-Colorful-Pink-dpr[12])\\|RibbonMainWindow\\|(normal|status message)\\|contrast\\|Simplified Ribbon",
        "Office2016: white text on the Lime or Pink accent, as the theme colours it \"Simplified Ribbon\""},
    {"(Office2016-Colorful-Lime-dpr[12]|Office2016-White-Lime-dpr[12])\\|RibbonMainWindow\\|pressed\\|contrast\\|File",
        "Office2016: white text on the Lime or Pink accent, as the theme colours it \"File\""},
    {"(Office2016-Colorful-Lime-dpr[12]|Office2016-Colorful-Pink-dpr[12])\\|RibbonMainWindow\\|pressed\\|contrast\\|RibbonMainWindow · pressed",
        "Office2016: white text on the Lime or Pink accent, as the theme colours it \"RibbonMainWindow · pressed\""},
    {"(Office2016-Colorful-Lime-dpr[12]|Office2016-Colorful-Pink-dpr[12])\\|RibbonMainWindow\\|pressed\\|contrast\\|Simplified Ribbon",
        "Office2016: white text on the Lime or Pink accent, as the theme colours it \"Simplified Ribbon\""},
    {"(Office2016-Colorful-Lime-dpr[12]|Office2016-White-Lime-dpr[12])\\|RibbonMainWindow\\|simplified\\|contrast\\|File",
        "Office2016: white text on the Lime or Pink accent, as the theme colours it \"File\""},
    {"(Office2016-Colorful-Lime-dpr[12]|Office2016-Colorful-Pink-dpr[12])\\|RibbonMainWindow\\|simplified\\|contrast\\|RibbonMainWindow · simplified",
        "Office2016: white text on the Lime or Pink accent, as the theme colours it \"RibbonMainWindow · simplified\""},
    {"(Office2016-Colorful-Lime-dpr[12]|Office2016-Colorful-Pink-dpr[12])\\|RibbonMainWindow\\|simplified\\|contrast\\|Simplified Ribbon",
        "Office2016: white text on the Lime or Pink accent, as the theme colours it \"Simplified Ribbon\""},
    {"Photoshop-.*-dpr[12]\\|QCheckBox\\|hover\\|differs\\|hover",
        "Photoshop: the check box has no hover look; the theme draws it the same under the mouse"},
    {"Photoshop-.*-dpr[12]\\|QRadioButton\\|hover\\|differs\\|hover",
        "Photoshop: the radio button has no hover look; the theme draws it the same under the mouse"},
    {"Photoshop-.*-dpr[12]\\|QScrollBar\\|hover\\|differs\\|hovered slider",
        "Photoshop: the scroll bar thumb has no hover look; the theme draws it the same under the mouse"},
    {"Photoshop-.*-dpr[12]\\|QScrollBar vertical\\|hover\\|differs\\|hovered slider",
        "Photoshop: the scroll bar thumb has no hover look; the theme draws it the same under the mouse"},
    {"(VisualStudio2019-Blue-dpr[12])\\|(QCheckBox|QRadioButton|QGroupBox|QLabel|QProgressBar|QDockWidget|RibbonMainWindow|"
     "QCommandLinkButton|QToolBox|QMdiArea)"
     "\\|[a-z ]+\\|contrast\\|(Check box|Radio button|Group box|Label in a group|Plain label text|0%|50%|60%|Central widget|"
     "Document|Document content|Command link|What the command|does|First page|Second page)",
        "VisualStudio2019 Blue: dark window text #292929 on the blue window #5D6B99 (2.75:1) is the theme's "
        "own palette"},
    {"(VisualStudio2019-Dark-dpr[12]|VisualStudio2019-Light-dpr[12])\\|QTabWidget( west)?\\|normal\\|ink\\|close button of other tab",
        "VisualStudio2019: the close glyph shows only on the current tab and the tab under the mouse"},
    {"Common-dpr[12]\\|QTabWidget( west)?\\|normal\\|faint\\|close button of other tab",
        "Parts 1.141 and 1.101: the plain common style declines Qt's tab close button, and the wrapped Qt style "
        "draws the close mark of a tab that is not current in its disabled icon mode (2.1:1 on the tab)"},
    // The plain common style draws check boxes, radio buttons, menu-bar titles and
    // tabs through the Qt style it wraps (its own operations for them decline), and
    // that style gives these four no hover look.
    {"Common-dpr[12]\\|(QCheckBox|QRadioButton)\\|hover\\|differs\\|hover",
        "Common: check box and radio button hover come from the wrapped Qt style, which draws none"},
    {"Common-dpr[12]\\|QMenuBar\\|hover\\|differs\\|hovered title",
        "Common: menu-bar title hover comes from the wrapped Qt style, which draws none"},
    {"Common-dpr[12]\\|QTabWidget( west)?\\|hover\\|differs\\|hovered tab",
        "Common: tab hover comes from the wrapped Qt style, which draws none"},
    {"(Office2013-Gray-Lime-dpr[12]|Office2013-White-Lime-dpr[12])\\|RibbonSystemMenu\\|open\\|contrast\\|FILE",
        "Office2013: white text on the Lime or Pink accent, as the theme colours it \"FILE\""},
    {"(Office2016-Colorful-Lime-dpr[12]|Office2016-White-Lime-dpr[12])\\|RibbonSystemMenu\\|open\\|contrast\\|File",
        "Office2016: white text on the Lime or Pink accent, as the theme colours it \"File\""},
    {"Office2016-DarkGray-[A-Za-z]+-dpr[12]\\|QCalendarWidget\\|normal\\|faint\\|(previous|next) month arrow",
        "Office2016 DarkGray: the calendar's month buttons show Qt's own green discs, whose white arrows read on the disc"},
    {"Office2016-Colorful-Lime-dpr[12]\\|QMdiArea\\|normal\\|contrast\\|Document title",
        "Office2016: white text on the Lime or Pink accent, as the theme colours it \"Document title\""},
};

// Faults being mended now; each is expected to show (QEXPECT_FAIL), so the fix
// turns into an unexpected pass that asks for the row to go.
static const QList<GalleryException> galleryOpenFaults = {
};

#endif
