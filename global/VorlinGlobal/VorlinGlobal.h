#ifndef VORLIN_GLOBAL_H
#define VORLIN_GLOBAL_H

#include <QtCore/qglobal.h>

// The Designer plug-ins compile the library sources without the namespace,
// so every source opens it through these macros and never spells it out.
#if defined(VORLIN_NO_NAMESPACE)
#define VORLIN_NAMESPACE
#define VORLIN_BEGIN_NAMESPACE
#define VORLIN_END_NAMESPACE
#define VORLIN_USE_NAMESPACE
#define VORLIN_PREPEND_NAMESPACE(name) ::name
#define VORLIN_NAMESPACE_STR ""
#else
#define VORLIN_NAMESPACE Vorlin
#define VORLIN_BEGIN_NAMESPACE namespace Vorlin {
#define VORLIN_END_NAMESPACE }
#define VORLIN_USE_NAMESPACE using namespace ::Vorlin;
#define VORLIN_PREPEND_NAMESPACE(name) ::Vorlin::name
#define VORLIN_NAMESPACE_STR "Vorlin::"
#endif

// One export macro per library. VORLIN_STATIC is set where the sources are
// compiled straight into another binary (the Designer plug-ins).
#if defined(VORLIN_STATIC)
#define VORLIN_DECL_EXPORT
#define VORLIN_DECL_IMPORT
#else
#define VORLIN_DECL_EXPORT Q_DECL_EXPORT
#define VORLIN_DECL_IMPORT Q_DECL_IMPORT
#endif

#if defined(VORLIN_BUILD_BASE)
#define VORLIN_BASE_EXPORT VORLIN_DECL_EXPORT
#else
#define VORLIN_BASE_EXPORT VORLIN_DECL_IMPORT
#endif
#if defined(VORLIN_BUILD_FASTINFOSET)
#define VORLIN_FASTINFOSET_EXPORT VORLIN_DECL_EXPORT
#else
#define VORLIN_FASTINFOSET_EXPORT VORLIN_DECL_IMPORT
#endif
#if defined(VORLIN_BUILD_RIBBON)
#define VORLIN_RIBBON_EXPORT VORLIN_DECL_EXPORT
#else
#define VORLIN_RIBBON_EXPORT VORLIN_DECL_IMPORT
#endif
#if defined(VORLIN_BUILD_STYLE)
#define VORLIN_STYLE_EXPORT VORLIN_DECL_EXPORT
#else
#define VORLIN_STYLE_EXPORT VORLIN_DECL_IMPORT
#endif
#if defined(VORLIN_BUILD_GRID)
#define VORLIN_GRID_EXPORT VORLIN_DECL_EXPORT
#else
#define VORLIN_GRID_EXPORT VORLIN_DECL_IMPORT
#endif
#if defined(VORLIN_BUILD_CHART)
#define VORLIN_CHART_EXPORT VORLIN_DECL_EXPORT
#else
#define VORLIN_CHART_EXPORT VORLIN_DECL_IMPORT
#endif
#if defined(VORLIN_BUILD_DOCKING)
#define VORLIN_DOCKING_EXPORT VORLIN_DECL_EXPORT
#else
#define VORLIN_DOCKING_EXPORT VORLIN_DECL_IMPORT
#endif
#if defined(VORLIN_BUILD_PATHWEAVE)
#define VORLIN_PATHWEAVE_EXPORT VORLIN_DECL_EXPORT
#else
#define VORLIN_PATHWEAVE_EXPORT VORLIN_DECL_IMPORT
#endif

// Private objects. A root public class declares `FooPrivate *vln_d_ptr;`
// (protected) and its private declares `Foo *vln_q_ptr;`; subclasses reuse
// both pointers, their privates deriving from the base's private. The
// names differ from Qt's own d_ptr/q_ptr so that QObject's stay untouched.
#define VORLIN_DECLARE_PRIVATE(Class)                                                                                 \
    inline Class##Private *vln_d_func() { return reinterpret_cast<Class##Private *>(vln_d_ptr); }                    \
    inline const Class##Private *vln_d_func() const                                                                  \
    {                                                                                                                 \
        return reinterpret_cast<const Class##Private *>(vln_d_ptr);                                                   \
    }                                                                                                                 \
    friend class Class##Private;

#define VORLIN_DECLARE_PUBLIC(Class)                                                                                  \
    inline Class *vln_q_func() { return static_cast<Class *>(vln_q_ptr); }                                           \
    inline const Class *vln_q_func() const { return static_cast<const Class *>(vln_q_ptr); }                         \
    friend class Class;

#define VORLIN_D(Class) Class##Private *const d = vln_d_func()
#define VORLIN_Q(Class) Class *const q = vln_q_func()

// Version texts: "major.minor.patch", one per library, passed in by the
// build as VORLIN_<LIB>_VERSION_STR and returned by the get*Version()
// functions.
#define VORLIN_VERSION_CHECK(major, minor, patch) (((major) << 16) | ((minor) << 8) | (patch))

#endif // VORLIN_GLOBAL_H
