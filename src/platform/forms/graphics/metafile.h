#pragma once

#include "platform/forms/graphics/graphic.h"

namespace System {

/// Whether the bytes begin with the header record of an enhanced metafile.
FRAMEWORK_API bool HasEnhancedMetafileHeader(std::span<const BYTE> data);
/// Whether the bytes begin with the header of a placeable Windows metafile, with the right checksum.
FRAMEWORK_API bool HasPlaceableMetafileHeader(std::span<const BYTE> data);

/// Recorded drawing commands. Assign() takes another metafile; TMetafileCanvas records a new picture.
class FRAMEWORK_API TMetafile : public TGraphic {
    DECLARE_CLASS(TMetafile, TGraphic)

    void Assign(const TPersistent* source) override;
    int GetWidth() const override { return fSize.cx; }
    int GetHeight() const override { return fSize.cy; }
    /// The area, in pixels, that the next recording covers.
    void SetSize(int width, int height) { fSize = {width, height}; }
    bool IsEmpty() const override { return !fHandle; }
    void Draw(HDC target, const TRect& rect) const override;

    /// Whether it is saved as an enhanced or as a placeable Windows metafile. Loading and Assign() set this.
    bool GetEnhanced() const { return fEnhanced; }
    void SetEnhanced(bool enhanced) { fEnhanced = enhanced; }
    void LoadFromStream(TStream* stream) override;
    /// Raises EInvalidGraphic for an empty metafile.
    void SaveToStream(TStream* stream) const override;

private:
    friend class TMetafileCanvas;
    void Hold(HENHMETAFILE handle);

    // A finished metafile never changes, so copies share it.
    std::shared_ptr<std::remove_pointer_t<HENHMETAFILE>> fHandle;
    SIZE fSize{};
    bool fEnhanced = true;
};

/// Records for the screen's resolution. What was drawn replaces the metafile's picture when the canvas is destroyed.
class FRAMEWORK_API TMetafileCanvas : public TCanvas {
public:
    explicit TMetafileCanvas(TMetafile* metafile);
    ~TMetafileCanvas() override;

private:
    TMetafile* fMetafile;
};

} // namespace System
