#pragma once

#include "platform/rtl/api.h"

#include <utility>

namespace UTL {

/// The base of objects that count their holders. The count belongs to the object and not to its value, so it is never
/// copied. It is not safe between threads.
class BTL_API AAutoObj {
public:
    AAutoObj();
    AAutoObj(const AAutoObj&);
    AAutoObj& operator=(const AAutoObj&);
    virtual ~AAutoObj();

    void Retain();
    /// Deletes the object when this brings the count to exactly 0.
    void Release();

private:
    int fReferenceCount = 0;
};

/// For classes that inherit the count along several paths and must still have only one.
class BTL_API MAutoObj : public virtual AAutoObj {
public:
    MAutoObj();
    ~MAutoObj() override;
};

/// One counted holder of an AAutoObj, or null.
template <typename T>
class GAutoPtr {
public:
    GAutoPtr() = default;
    GAutoPtr(T* object) { Assign(object); }
    GAutoPtr(const GAutoPtr& other) { Assign(other.fObject); }
    ~GAutoPtr() { Assign(nullptr); }

    GAutoPtr& operator=(T* object)
    {
        Assign(object);
        return *this;
    }
    GAutoPtr& operator=(const GAutoPtr& other) { return *this = other.fObject; }

    void Assign(T* object)
    {
        // Retained first: the old object may be the new one's only holder.
        if (object)
            object->Retain();
        if (T* const old = std::exchange(fObject, object))
            old->Release();
    }

    T* get() const { return fObject; }
    T* operator->() const { return fObject; }

private:
    T* fObject = nullptr;
};

} // namespace UTL
