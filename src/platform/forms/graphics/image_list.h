#pragma once

#include "platform/forms/components/component.h"
#include "platform/forms/graphics/bitmap.h"

namespace System {

PUBLISHED_ENUM(TDrawingStyle, dsNormal, dsTransparent)

/// Pictures of one size, 16 by 16 at first, for menus and buttons.
class FRAMEWORK_API TImageList : public TComponent {
    DECLARE_CLASS(TImageList, TComponent)

    explicit TImageList(TComponent* owner) : TComponent(owner) {}
    TImageList(int width, int height) : TComponent(nullptr), fWidth(width), fHeight(height) {}

    int GetWidth() const { return fWidth; }
    int GetHeight() const { return fHeight; }
    /// Another size clears the list.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, fHeight); }
    void SetHeight(int height) { SetSize(fWidth, height); }
    /// The list has no background colour, so both styles draw alike.
    TDrawingStyle GetDrawingStyle() const { return fDrawingStyle; }
    void SetDrawingStyle(TDrawingStyle style) { fDrawingStyle = style; }

    int GetCount() const { return static_cast<int>(fImages.size()); }
    /// Adds a copy, cut into as many images as fit side by side, and returns the index of the first. White pixels of
    /// `mask`, which may be null, become transparent; so do those that the image itself leaves out. Raises
    /// EInvalidOperation for an image that is too small.
    int Add(const TBitmap* image, const TBitmap* mask);
    void Clear();
    /// Null for an index outside the list.
    const TBitmap* GetImage(int index) const;
    void Draw(TCanvas* canvas, int x, int y, int index, bool enabled = true) const;

    /// Between these two, OnChange is held back.
    void BeginUpdate() { ++fUpdateCount; }
    void EndUpdate();

    TNotifyEvent OnChange;

private:
    void Changed();

    std::vector<std::unique_ptr<TBitmap>> fImages;
    int fWidth = 16;
    int fHeight = 16;
    int fUpdateCount = 0;
    TDrawingStyle fDrawingStyle = dsNormal;
};

} // namespace System
