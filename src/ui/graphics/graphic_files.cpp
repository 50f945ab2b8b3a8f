/*
 * Recognises, creates, loads and saves pictures, with EGraphicType as the link between file
 * extensions, leading bytes and graphic classes. Loading first finds the type, from the name for a
 * file and from the content for a stream or buffer, then has CreateGraphic make an empty object
 * that reads the data itself. Saving compares the graphic's type with that of the name and
 * converts only where they differ. A new type needs an entry in the extension table, the signature
 * table and the switch in CreateGraphic, as well as a class that GetGraphicType recognises.
 */
#include "ui/graphics/graphic_files.h"

#include "foundation/variants/variant_conversion.h"
#include "platform/rtl/files.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/text_utils.h"
#include "ui/graphics/graphic_conversion.h"
#include "winservices/library_text.h"

namespace BTL {
namespace {

using namespace std::string_view_literals;
using Bytes = std::span<const BYTE>;
using GraphicPtr = std::unique_ptr<TGraphic>;

/// A type's first entry is the one that is written.
constexpr std::pair<EGraphicType, const wchar_t*> kExtensions[] = {
    {kGT_Bmp, L"bmp"}, {kGT_Jpg, L"jpg"}, {kGT_Jpg, L"jpeg"}, {kGT_Emf, L"emf"}, {kGT_Wmf, L"wmf"},
    {kGT_Ico, L"ico"}, {kGT_Png, L"png"}, {kGT_Tif, L"tif"},  {kGT_Tif, L"tiff"}};

// Data shorter than `start` simply does not match. Starts that contain a zero byte need the sv
// suffix, as a plain literal would end at that byte.
bool StartsWith(Bytes bytes, std::string_view start)
{
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()).starts_with(start);
}

struct Signature {
    EGraphicType type;
    /// More bytes than this must remain.
    std::size_t size;
    bool (*matches)(Bytes head);
};

// GetGraphicType reads one byte more than this, because a signature matches only when more bytes
// than its size are there.
constexpr std::size_t kLongestSignature = 108;

/// Tried in this order.
constexpr Signature kSignatures[] = {
    {kGT_Bmp, 2, [](Bytes head) { return StartsWith(head, "BM"); }},
    {kGT_Jpg, 2, [](Bytes head) { return StartsWith(head, "\xFF\xD8"); }},
    {kGT_Emf, kLongestSignature, [](Bytes head) { return HasEnhancedMetafileHeader(head); }},
    {kGT_Wmf, 22, [](Bytes head) { return HasPlaceableMetafileHeader(head); }},
    {kGT_Ico, 6, [](Bytes head) { return head[2] <= 1 && head[3] == 0; }},
    {kGT_Png, 4, [](Bytes head) { return StartsWith(head, "\x89PNG"); }},
    {kGT_Tif, 4, [](Bytes head) { return StartsWith(head, "II*\0"sv) || StartsWith(head, "MM\0*"sv); }}};

// Formats without a type of their own give kGT_None, and SaveGraphic refuses such an image.
EGraphicType TypeOf(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Bmp: return kGT_Bmp;
    case ImageFormat::Png: return kGT_Png;
    case ImageFormat::Jpeg:
    case ImageFormat::Gif: return kGT_Jpg;
    case ImageFormat::Tiff: return kGT_Tif;
    default: return kGT_None;
    }
}

} // namespace

EGraphicType GetGraphicType(TGraphic* graphic)
{
    if (dynamic_cast<TBitmap*>(graphic))
        return kGT_Bmp;
    if (const auto* image = dynamic_cast<TEncodedImage*>(graphic))
        return TypeOf(image->GetImageFormat());
    if (const auto* metafile = dynamic_cast<TMetafile*>(graphic))
        return metafile->GetEnhanced() ? kGT_Emf : kGT_Wmf;
    return dynamic_cast<TIcon*>(graphic) ? kGT_Ico : kGT_None;
}

EGraphicType GetGraphicType(const UnicodeString& fileName)
{
    // The extension comes with its dot, so "Photo.JPG" gives "JPG". A name without one gives an
    // empty text, which matches no entry.
    const UnicodeString given = ExtractFileExt(fileName).SubString(2);
    for (const auto& [type, extension] : kExtensions)
        if (SameText(given, extension))
            return type;
    return kGT_None;
}

EGraphicType GetGraphicType(TStream* stream)
{
    if (!stream)
        return kGT_None;
    const std::int64_t start = stream->GetPosition();
    // Puts the position back even when reading throws. LoadGraphic relies on this, since the
    // graphic has to be read from the same byte.
    const ScopeExit restore([&] { stream->SetPosition(start); });
    // Short data is read as far as it goes: of 10 bytes all 10 are taken, enough to test for PNG
    // but not for a placeable metafile. A position behind the end gives a negative rest, which is
    // clamped to 0, and then nothing matches.
    std::vector<BYTE> head(std::clamp<std::int64_t>(stream->GetSize() - start, 0, kLongestSignature + 1));
    stream->ReadBuffer(head.data(), static_cast<int>(head.size()));

    // The order matters, as the icon test looks at two bytes only. An enhanced metafile starts
    // with 01 00 00 00 and would pass it too, so its stricter test comes first.
    for (const Signature& signature : kSignatures)
        if (head.size() > signature.size && signature.matches(head))
            return signature.type;
    return kGT_None;
}

UnicodeString GraphicExtension(EGraphicType type)
{
    // The first match wins, so kGT_Jpg gives "jpg" and never "jpeg". kGT_None has no entry and
    // gives an empty text.
    for (const auto& [known, extension] : kExtensions)
        if (known == type)
            return extension;
    return {};
}

TGraphic* CreateGraphic(EGraphicType type)
{
    switch (type) {
    case kGT_Bmp: return new TBitmap;
    case kGT_Jpg: return new TJPEGImage;
    case kGT_Ico: return new TIcon;
    case kGT_Png: return new TPngImage;
    case kGT_Emf:
    case kGT_Wmf: {
        auto* metafile = new TMetafile;
        // Both metafile types share one class, and this flag alone tells them apart, here and in
        // GetGraphicType.
        metafile->SetEnhanced(type == kGT_Emf);
        return metafile;
    }
    case kGT_Tif: {
        auto* image = new TWICImage;
        // The class serves several formats, so it has to be told which one to write.
        image->SetImageFormat(ImageFormat::Tiff);
        return image;
    }
    default: return nullptr;
    }
}

TGraphic* LoadGraphic(TStream* stream)
{
    // The smart pointer frees the graphic if loading throws; release hands it to the caller only
    // after success. An unknown type gives null without reading further.
    GraphicPtr graphic(CreateGraphic(GetGraphicType(stream)));
    if (graphic)
        graphic->LoadFromStream(stream);
    return graphic.release();
}

TGraphic* LoadGraphic(const UnicodeString& fileName)
{
    // The extension alone decides the class here; the file's content is not examined beforehand.
    GraphicPtr graphic(CreateGraphic(GetGraphicType(fileName)));
    if (graphic)
        graphic->LoadFromFile(fileName);
    return graphic.release();
}

TGraphic* LoadGraphicFromBuffer(const DynamicArray<unsigned char>& bytes)
{
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), bytes.GetLength());
    // Writing leaves the position at the end, where no bytes remain and the type would come out as
    // unknown.
    stream.SetPosition(0);
    return LoadGraphic(&stream);
}

TGraphic* LoadGraphicFromBuffer(const Variant& value)
{
    return LoadGraphicFromBuffer(VarToBytes(value));
}

void LoadGraphic(TPicture* picture, const UnicodeString& fileName)
{
    // The temporary pointer owns the graphic until the assignment is over and then frees it.
    picture->Assign(GraphicPtr(LoadGraphic(fileName)).get());
}

void LoadBitmapW(TPicture* picture, const UnicodeString& fileName)
{
    TBitmap bitmap;
    // For an unknown type the pointer is null. ConvertGraphic2Bitmap accepts that, since its casts
    // find no class to draw, and assigns null to the bitmap.
    ConvertGraphic2Bitmap(GraphicPtr(LoadGraphic(fileName)).get(), &bitmap);
    picture->Assign(&bitmap);
}

void LoadBitmapFromResource(TPicture* picture, HINSTANCE instance, const UnicodeString& name)
{
    if (FindResourceW(instance, name.c_str(), RT_BITMAP))
        picture->GetBitmap()->LoadFromResourceName(instance, name);
}

void SaveGraphic(TGraphic* graphic, const UnicodeString& fileName)
{
    // A null graphic also comes out as kGT_None, so it raises before a file is touched.
    const EGraphicType ownType = GetGraphicType(graphic);
    const EGraphicType fileType = GetGraphicType(fileName);
    if (ownType == kGT_None)
        throw Exception(I18N_Value(kLibrarySection, L"kIDS_Image_InvalidGraphicType"));

    // A PNG image saved as "photo.v2" goes to "photo.v2.png", because "v2" is no known extension.
    if (fileType == kGT_None) {
        graphic->SaveToFile(fileName + L"." + GraphicExtension(ownType));
    } else if (fileType == ownType) {
        graphic->SaveToFile(fileName);
    } else {
        // The conversion works on a new object, so the caller's graphic keeps its class and
        // content. An icon made here gets the size that a new TIcon has.
        const GraphicPtr converted(CreateGraphic(fileType));
        ConvertGraphic2Graphic(graphic, converted.get());
        // Assignment carries the source's file form over, where the two are of one class.
        if (auto* metafile = dynamic_cast<TMetafile*>(converted.get()))
            metafile->SetEnhanced(fileType == kGT_Emf);
        else if (auto* image = dynamic_cast<TWICImage*>(converted.get()))
            image->SetImageFormat(ImageFormat::Tiff);
        // Comes after the format has been set, because that setting decides what is written.
        converted->SaveToFile(fileName);
    }
}

} // namespace BTL
