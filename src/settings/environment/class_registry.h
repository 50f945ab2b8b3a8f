#pragma once

#include "foundation/core/auto_object.h"
#include "platform/rtl/string_list.h"

#include <map>

// Finds framework classes by name, for code that does not link against them. Nothing is ever removed, so a module whose
// classes are registered must stay loaded. Class names are case-sensitive; module names are not.
//
// The lists that are filled here get a name as each line's text, and the module or class as its object. A class is no
// TObject: cast it back with reinterpret_cast, and use a list that does not own its objects.

namespace System {
class TMetaClass;
}

namespace BTL {

class BTL_API CClasses {
public:
    CClasses();
    explicit CClasses(const UnicodeString& name);

    /// Replaces a class of the same name. The ancestors end below TForm and TDataModule.
    void Add(TMetaClass* cls, bool withAncestors);
    TMetaClass* FindClass(const UnicodeString& name) const;
    /// False when another class is stored under this one's name.
    bool CheckClass(TMetaClass* cls) const;
    void GetClasses(TStrings* list) const;
    void AddClassesTo(TStrings* list) const;

    const UnicodeString& getName() const { return fName; }

private:
    std::map<UnicodeString, TMetaClass*> fClasses;
    UnicodeString fName;
};

/// The registered classes of one program or DLL.
class BTL_API CClassModule : public TObject, public UTL::AAutoObj {
public:
    CClassModule(const UnicodeString& name, const UnicodeString& path);

    TMetaClass* FindClass(const UnicodeString& className) const;
    CClasses& getClasses();
    /// The module's file, without and with its folder.
    const UnicodeString& getName() const { return fClasses.getName(); }
    const UnicodeString& getPath() const { return fPath; }

private:
    UnicodeString fPath;
    CClasses fClasses;
};

struct BTL_API CClassModuleLess {
    bool operator()(const UnicodeString& a, const UnicodeString& b) const;
};

class BTL_API CClassModules {
public:
    /// The class, and each ancestor, goes to the module whose image holds it.
    void AddClass(TMetaClass* cls, bool withAncestors);
    CClassModule* FindClassModule(const UnicodeString& name) const;
    void GetClassModules(TStrings* list) const;
    void GetClasses(TStrings* list) const;

private:
    std::map<UnicodeString, UTL::GAutoPtr<CClassModule>, CClassModuleLess> fModules;
};

// The process-wide table of component classes.
BTL_API void RegisterComponentClass(TMetaClass* cls);
BTL_API TMetaClass* GetComponentClass(const UnicodeString& name);

// The process-wide classes by module. Each Register function ignores what does not descend from its kind of class.
BTL_API void RegisterFormClass(TMetaClass* cls);
BTL_API void RegisterFrameClass(TMetaClass* cls);
BTL_API void RegisterDataModuleClass(TMetaClass* cls);
BTL_API TMetaClass* FindClass(const UnicodeString& module, const UnicodeString& className);
BTL_API void GetClassModules(TStrings* list);
BTL_API void GetClasses(const UnicodeString& module, TStrings* list);
BTL_API void GetClasses(TStrings* list);

/// The class and its ancestors below TForm and TDataModule, nearest first.
BTL_API void GetClasses(TMetaClass* cls, TStrings* list);
/// Whether the class or an ancestor has this name.
BTL_API bool InheritsFrom(TMetaClass* cls, const UnicodeString& className);

} // namespace BTL
