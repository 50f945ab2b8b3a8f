#pragma once

#include "platform/forms/graphics/imaging.h"

namespace System {

/// A picture that is saved in one of the formats of the Windows codecs. It loads all of them, and Assign() takes any
/// graphic. A picture that was loaded in its own format is saved byte for byte, so that it loses no quality.
class FRAMEWORK_API TEncodedImage : public TGraphic {
    DECLARE_CLASS(TEncodedImage, TGraphic)

    void Assign(const TPersistent* source) override;
    int GetWidth() const override { return fBitmap.GetWidth(); }
    int GetHeight() const override { return fBitmap.GetHeight(); }
    void Draw(HDC target, const TRect& rect) const override { fBitmap.Draw(target, rect); }
    void LoadFromStream(TStream* stream) override;
    void SaveToStream(TStream* stream) const override;

    /// The format in which the picture is saved.
    virtual ImageFormat GetImageFormat() const = 0;

protected:
    ImageFormat GetLoadedFormat() const { return fLoadedFormat; }

private:
    TBitmap fBitmap;
    std::vector<BYTE> fLoaded;
    ImageFormat fLoadedFormat = ImageFormat::Other;
};

class FRAMEWORK_API TJPEGImage : public TEncodedImage {
    DECLARE_CLASS(TJPEGImage, TEncodedImage)

    ImageFormat GetImageFormat() const override { return ImageFormat::Jpeg; }
};

class FRAMEWORK_API TPngImage : public TEncodedImage {
    DECLARE_CLASS(TPngImage, TEncodedImage)

    ImageFormat GetImageFormat() const override { return ImageFormat::Png; }
};

/// Takes its format from what it loads, and from another of its class that is assigned to it. At first a bitmap.
class FRAMEWORK_API TWICImage : public TEncodedImage {
    DECLARE_CLASS(TWICImage, TEncodedImage)

    void Assign(const TPersistent* source) override;
    void LoadFromStream(TStream* stream) override;
    ImageFormat GetImageFormat() const override { return fFormat; }
    void SetImageFormat(ImageFormat format) { fFormat = format; }

private:
    ImageFormat fFormat = ImageFormat::Bmp;
};

} // namespace System
