#pragma once

#include "platform/forms/graphics/canvas.h"
#include "platform/rtl/streams.h"

#include <memory>

namespace System {

/// Data that is no picture, or a damaged one.
DECLARE_EXCEPTION(EInvalidGraphic, Exception);

/// A picture of some format. Assign(nullptr) empties it. Derived classes need a metaclass and a default constructor,
/// with which a TPicture makes its copy.
class FRAMEWORK_API TGraphic : public TPersistent {
    DECLARE_CLASS(TGraphic, TPersistent)

    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual bool IsEmpty() const { return GetWidth() == 0 || GetHeight() == 0; }
    /// Stretches the picture into `rect`.
    virtual void Draw(HDC target, const TRect& rect) const = 0;

    /// Reads from the stream's position to its end. After an error the picture is as it was.
    virtual void LoadFromStream(TStream* stream) = 0;
    virtual void SaveToStream(TStream* stream) const = 0;
    void LoadFromFile(const UnicodeString& fileName);
    void SaveToFile(const UnicodeString& fileName) const;

    /// For a bitmap: whether pixels of the colour of the bottom-left one are left out.
    bool GetTransparent() const { return fTransparent; }
    void SetTransparent(bool transparent);

    TNotifyEvent OnChange;

protected:
    void Changed() { OnChange(this); }

private:
    bool fTransparent = false;
};

class FRAMEWORK_API TIcon : public TGraphic {
    DECLARE_CLASS(TIcon, TGraphic)

    void Assign(const TPersistent* source) override;
    /// An empty icon has the size that was set, at first the system's icon size.
    int GetWidth() const override { return fSize.cx; }
    int GetHeight() const override { return fSize.cy; }
    /// The size that loading prefers.
    void SetSize(int width, int height) { fSize = {width, height}; }
    bool IsEmpty() const override { return !fHandle; }
    void Draw(HDC target, const TRect& rect) const override;
    void LoadFromStream(TStream* stream) override;
    void SaveToStream(TStream* stream) const override;

    HICON GetHandle() const { return fHandle.get(); }
    /// The icon takes over the handle, which may be null, and destroys it in the end.
    void SetHandle(HICON handle);

private:
    UniqueIcon fHandle;
    SIZE fSize{GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)};
};

class TBitmap;

/// Holds one graphic of any class, or none. Assign() takes a picture, a graphic or null.
class FRAMEWORK_API TPicture : public TPersistent {
    DECLARE_CLASS(TPicture, TPersistent)

    void Assign(const TPersistent* source) override;
    TGraphic* GetGraphic() const { return fGraphic.get(); }
    /// Keeps a copy.
    void SetGraphic(const TGraphic* graphic);
    /// These two replace a graphic of another class by an empty one of their own.
    TBitmap* GetBitmap();
    TIcon* GetIcon();
    int GetWidth() const { return fGraphic ? fGraphic->GetWidth() : 0; }
    int GetHeight() const { return fGraphic ? fGraphic->GetHeight() : 0; }

    /// An icon file gives an icon; every format that Windows decodes gives a bitmap.
    void LoadFromFile(const UnicodeString& fileName);
    void LoadFromStream(TStream* stream);

    TNotifyEvent OnChange;

private:
    template <typename Graphic>
    Graphic* Require();
    void Hold(std::unique_ptr<TGraphic> graphic);
    void GraphicChanged(TObject*) { OnChange(this); }

    std::unique_ptr<TGraphic> fGraphic;
};

} // namespace System
