/*
 * Saves, recognises, loads, scales and tiles pictures, and compares the results with a known
 * sample. Sample draws one picture in a bitmap and converts it to the wanted type; ExpectSample
 * draws what was loaded into a new bitmap and probes three points, so types that store their
 * pixels differently are judged by what they show. Files go into the fixture's temporary folder.
 * The last two tests stay in memory and measure coloured areas with AreaOf.
 */
#include "foundation/variants/variant_conversion.h"
#include "platform/rtl/files.h"
#include "support/thrown.h"
#include "ui/form_fixture.h"
#include "ui/graphics/graphic_conversion.h"
#include "ui/graphics/graphic_files.h"
#include "ui/graphics/graphic_layout.h"

using namespace BTL;
using namespace std::string_literals;

namespace {

using GraphicPtr = std::unique_ptr<TGraphic>;

// kGT_None is left out, because the tests save and load a file for each entry.
constexpr EGraphicType kTypes[] = {kGT_Bmp, kGT_Jpg, kGT_Emf, kGT_Wmf, kGT_Ico, kGT_Png, kGT_Tif};

void Fill(TBitmap& bitmap, const TRect& rect, TColor color)
{
    bitmap.GetCanvas()->GetBrush()->SetColor(color);
    bitmap.GetCanvas()->FillRect(rect);
}

/// 32 by 32: red at the top left, blue at the top right, white below.
GraphicPtr Sample(EGraphicType type)
{
    // Just the upper half is painted below; the white part is the bitmap's initial colour.
    TBitmap bitmap(32, 32);
    Fill(bitmap, {0, 0, 16, 16}, clRed);
    Fill(bitmap, {16, 0, 32, 16}, clBlue);
    GraphicPtr graphic(CreateGraphic(type));
    // An icon needs its size before the conversion, while the other types end up at 32 by 32
    // without this step.
    if (auto* icon = dynamic_cast<TIcon*>(graphic.get()))
        icon->SetSize(32, 32);
    ConvertGraphic2Graphic(&bitmap, graphic.get());
    return graphic;
}

// A channel may differ by 24, which leaves room for the loss in a JPEG. The probes keep a distance
// of about 10 pixels from the borders between the colours, where that loss is greatest.
void ExpectSample(TGraphic* graphic)
{
    ASSERT_NE(graphic, nullptr);
    // The new bitmap is white, so transparent parts of an icon pass as the white area.
    TBitmap seen(graphic->GetWidth(), graphic->GetHeight());
    seen.GetCanvas()->Draw(0, 0, graphic);
    ASSERT_EQ(TPoint(seen.GetWidth(), seen.GetHeight()), TPoint(32, 32));
    for (const auto& [x, y, color] : {std::tuple(6, 6, clRed), {26, 6, clBlue}, {16, 26, clWhite}})
        for (const int shift : {0, 8, 16})
            EXPECT_NEAR(seen.GetCanvas()->GetPixel(x, y) >> shift & 0xFF, color >> shift & 0xFF, 24) << x << ", " << y;
}

/// The 108 bytes of an enhanced metafile's header record: its type, and its signature at offset 40.
std::string EnhancedHeader()
{
    std::string header(108, '\0');
    // The record type is a 32-bit little-endian number and EMR_HEADER is 1, so setting the lowest
    // byte of the zeroed record is enough.
    header[0] = EMR_HEADER;
    header.replace(40, 4, " EMF");
    return header;
}

class Graphics : public FormFixture {
protected:
    TempFolder folder;
};

} // namespace

TEST_F(Graphics, EveryTypeIsSavedAsEveryOtherAndLoadsAgain)
{
    for (const EGraphicType from : kTypes) {
        for (const EGraphicType to : kTypes) {
            SCOPED_TRACE(testing::Message() << "from " << from << " to " << to);
            // The upper-case extension shows that the type is chosen from the file name without
            // regard to case.
            const UnicodeString file = folder / (L"picture." + GraphicExtension(to).UpperCase());
            SaveGraphic(Sample(from).get(), file);

            TFileStream stream(file, fmOpenRead);
            EXPECT_EQ(GetGraphicType(&stream), to);
            // This works on the same stream because GetGraphicType puts the position back after
            // looking at the first bytes.
            const GraphicPtr loaded(LoadGraphic(&stream));
            EXPECT_EQ(GetGraphicType(loaded.get()), to);
            ExpectSample(loaded.get());
        }
    }
}

TEST_F(Graphics, PicturesAndBuffersLoadEveryType)
{
    for (const EGraphicType type : kTypes) {
        SCOPED_TRACE(type);
        // The name has no extension here; SaveGraphic appends the one that belongs to the type,
        // and the next line relies on it.
        SaveGraphic(Sample(type).get(), folder / L"picture");
        const UnicodeString file = folder / (L"picture." + GraphicExtension(type));
        TPicture picture;
        LoadGraphic(&picture, file);
        EXPECT_EQ(GetGraphicType(picture.GetGraphic()), type);
        ExpectSample(picture.GetGraphic());
        // Unlike LoadGraphic, this call turns whatever type the file has into a bitmap.
        BTL::LoadBitmapW(&picture, file);
        EXPECT_EQ(GetGraphicType(picture.GetGraphic()), kGT_Bmp);
        ExpectSample(picture.GetGraphic());

        const DynamicArray<unsigned char> bytes(TFileStream(file, fmOpenRead).ReadToEnd());
        ExpectSample(GraphicPtr(LoadGraphicFromBuffer(BytesToVar(bytes))).get());
    }
}

TEST_F(Graphics, ALoadedJpegIsSavedWithoutAnotherLoss)
{
    SaveGraphic(Sample(kGT_Bmp).get(), folder / L"first.jpeg");
    // The extra bytes after the image mark this very file. Decoding and encoding again would drop
    // them, so finding them in the second file proves that the loaded bytes were written back
    // unchanged.
    const UnicodeString first = folder.Write(L"first.jpeg", folder.Read(L"first.jpeg") + "trailer");
    SaveGraphic(GraphicPtr(LoadGraphic(first)).get(), folder / L"second.jpg");
    EXPECT_EQ(folder.Read(L"second.jpg"), folder.Read(L"first.jpeg"));
}

TEST_F(Graphics, AnIconKeepsItsTransparencyInAPng)
{
    SaveGraphic(Sample(kGT_Ico).get(), folder / L"icon.png");
    TBitmap loaded;
    loaded.LoadFromFile(folder / L"icon.png");
    // Pixels are held as alpha, red, green, blue: the first is opaque red. The last lies in the
    // white area, which the icon stores as transparent, so it is 0 in all four channels.
    EXPECT_EQ(loaded.GetPixels().front(), 0xFFFF0000);
    EXPECT_EQ(loaded.GetPixels().back(), 0u);
}

TEST_F(Graphics, StreamsAreRecognisedByTheBytesThatRemain)
{
    // A signature alone is not enough, at least one byte must follow it: "BM" gives kGT_None and
    // "BMx" gives kGT_Bmp. An icon directory needs more than six bytes. The s suffix keeps the
    // zero bytes inside a literal, which would otherwise end the string.
    const std::pair<std::string, EGraphicType> cases[] = {{"", kGT_None},
                                                          {"BM", kGT_None},
                                                          {"BMx", kGT_Bmp},
                                                          {"\xFF\xD8x", kGT_Jpg},
                                                          {"\x89PNG", kGT_None},
                                                          {"\x89PNGx", kGT_Png},
                                                          {"MM\0*x"s, kGT_Tif},
                                                          {"\0\0\1\0xx"s, kGT_None},
                                                          {"\0\0\0\0xxx"s, kGT_Ico},
                                                          {"\xD7\xCD\xC6\x9A and a wrong checksum", kGT_None},
                                                          {EnhancedHeader(), kGT_Ico}, // too short, and so a directory
                                                          {EnhancedHeader() + "x", kGT_Emf}};
    for (const auto& [bytes, type] : cases) {
        TMemoryStream stream;
        // The 200 bytes in front must not count. With "BM" the stream is 202 bytes long, but only
        // 2 remain from the position, and that decides the result.
        stream.SetSize(200);
        stream.SetPosition(200);
        stream.WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
        stream.SetPosition(200);
        EXPECT_EQ(GetGraphicType(&stream), type) << bytes;
        EXPECT_EQ(stream.GetPosition(), 200);
    }
}

TEST_F(Graphics, OnlyAResourceThatExistsReplacesThePicture)
{
    const HMODULE library = GetModuleHandleW(L"AddIn_Quillon.dll");
    TPicture picture;
    picture.SetGraphic(Sample(kGT_Png).get());
    // A name that is not found leaves the picture as it was, so the sample must still be there.
    LoadBitmapFromResource(&picture, library, L"MISSING");
    ExpectSample(picture.GetGraphic());
    LoadBitmapFromResource(&picture, library, L"BTL_ICON2_FILTER");
    EXPECT_EQ(picture.GetWidth(), 48);
}

TEST_F(Graphics, UnknownTypesLoadAsNothingAndAreNotSaved)
{
    TPicture picture;
    picture.SetGraphic(Sample(kGT_Bmp).get());
    // In contrast to a missing resource, a file with an unknown extension clears the picture, and
    // it does so without an exception.
    LoadGraphic(&picture, folder / L"missing.gif");
    EXPECT_EQ(picture.GetGraphic(), nullptr);
    // The variant holds text instead of a byte array, so it is refused although it begins like a
    // bitmap.
    EXPECT_EQ(LoadGraphicFromBuffer(Variant(L"BM, but a text")), nullptr);

    TWICImage unknown;
    unknown.SetImageFormat(ImageFormat::Other);
    EXPECT_EQ(Thrown<Exception>([&] { SaveGraphic(&unknown, folder / L"a.bmp"); }).Message,
              L"Pictures of this type cannot be saved.");
    // The type must be checked before the file is created, or a refused save would leave an empty
    // file behind.
    EXPECT_FALSE(FileExists(folder / L"a.bmp"));
}

TEST_F(Graphics, DamagedFilesRaise)
{
    for (const EGraphicType type : kTypes) {
        const UnicodeString name = L"picture." + GraphicExtension(type);
        SaveGraphic(Sample(type).get(), folder / name);
        const std::string whole = folder.Read(name);
        // Covers an empty file, one cut off inside its headers or early data, and one without a
        // known signature.
        for (const std::string& damaged : {""s, whole.substr(0, 30), std::string(500, 'x')})
            EXPECT_THROW(LoadGraphic(folder.Write(name, damaged)), EInvalidGraphic) << type << ", " << damaged.size();
        if (type == kGT_Emf || type == kGT_Wmf) {
            // The first 110 bytes keep the 108-byte enhanced header whole, so recognition succeeds
            // and the error has to come from playing the records. The sample files must be longer
            // than 110 bytes, since the subtraction is unsigned.
            const std::string withoutRecords = whole.substr(0, 110) + std::string(whole.size() - 110, '\xFF');
            EXPECT_THROW(LoadGraphic(folder.Write(name, withoutRecords)), EInvalidGraphic) << type;
        }
    }
}

TEST_F(Graphics, APictureIsFittedIntoAControl)
{
    auto* control = Add<TImage>(0, 0, 100, 100);
    TPicture picture;
    // A width of 0 must not cause a division by zero; the height then becomes 50 * 100 = 5000,
    // beyond the control. For 97 by 194 the height is the limit and 97 * 100 / 194 is exactly 50,
    // so a factor that is slightly too small and then truncated would show up as 49. For 200 by
    // 100 the width is the limit.
    for (const auto& [size, fitted] :
         {std::pair<TPoint, TPoint>({0, 50}, {0, 5000}), {{97, 194}, {50, 100}}, {{200, 100}, {100, 50}}}) {
        picture.GetBitmap()->SetSize(size.x, size.y);
        int width = 0;
        int height = 0;
        GetKeepAspectRatioWidthHeight(&picture, control, width, height);
        EXPECT_EQ(TPoint(width, height), fitted);
    }

    // The bitmap still has the 200 by 100 size of the last case, which is drawn as 100 by 50.
    Fill(*picture.GetBitmap(), {0, 0, 200, 100}, clRed);
    for (const bool center : {false, true}) {
        TBitmap target(100, 100);
        KeepAspectRatioDraw(&picture, control, target.GetCanvas(), center);
        // Centred, the free height is split evenly: (100 - 50) / 2 = 25.
        EXPECT_EQ(AreaOf(target, 0xFF0000), Bounds(0, center ? 25 : 0, 100, 50));
    }
}

TEST_F(Graphics, AStripLaysImagesOutInRows)
{
    TImageList images(16, 16);
    for (const TColor color : {clRed, clRed, clRed, clRed, clBlue}) {
        TBitmap image(16, 16);
        Fill(image, {0, 0, 16, 16}, color);
        images.Add(&image, nullptr);
    }
    TBitmap strip;
    strip.GetCanvas()->GetBrush()->SetColor(clBlack);
    BuildStripImage(&strip, &images);
    // Five images make a grid of three columns and two rows. The blue one has index 4, so it lands
    // in column 4 % 3 = 1 and row 4 / 3 = 1, at (16, 16). The sixth cell has no image and shows
    // the strip's own brush, black.
    EXPECT_EQ(AreaOf(strip, 0x0000FF), Bounds(16, 16, 16, 16));
    EXPECT_EQ(AreaOf(strip, 0), Bounds(32, 16, 16, 16));

    images.Clear();
    // An empty list must also remove the picture of the previous call.
    BuildStripImage(&strip, &images);
    EXPECT_TRUE(strip.IsEmpty());
}
