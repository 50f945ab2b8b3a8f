/*
 * Checks a combo box whose items carry 64-bit ids, a page control, and text with mark-up. The
 * controls stand on the fixture's form. The text needs no window: it is stripped to a plain string
 * or drawn into a bitmap, where the font left behind or the painted area shows what was done.
 */
#include "foundation/containers/string_maps.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/page_control.h"
#include "ui/form_fixture.h"
#include "ui/text/attributed_text.h"

using LibraryControls = FormFixture;

TEST_F(LibraryControls, ComboBoxItemsKeepTheirIds)
{
    // The lower 32 bits are 17, the id of "small", so an id that is cut short would be taken for
    // that one.
    constexpr std::uint64_t kLarge = 0x1'0000'0011;
    auto* box = Add<TCTL_ComboBox>();
    BTL::CI64StrMap map;
    map.Add(0, L"none");
    map.Add(17, L"small");
    map.Add(kLarge, L"large");
    box->SetStringIdPairs(&map);
    EXPECT_EQ(box->GetItems()->GetCommaText(), L"none,small,large");
    EXPECT_EQ(box->getItemId(), 0u);
    // No item is selected yet, so there is nothing that could carry the id.
    EXPECT_THROW(box->setItemId(1), EListError);
    EXPECT_TRUE(box->getValue(0).IsEmpty());

    box->SetItemIndex(1);
    EXPECT_EQ(box->getItemId(), 17u);
    // Item 2 moves up to index 1 and has to bring its id along. Setting an id twice must replace
    // it.
    box->DeleteSelected();
    box->setId(0, 5);
    box->setId(0, 6);
    EXPECT_EQ(box->getId(0), 6u);
    EXPECT_EQ(box->getId(1), kLarge);
}

TEST_F(LibraryControls, PageControlIgnoresIndexesOutsideItsPages)
{
    auto* pages = Add<TCTL_PageControl>();
    for (int i = 0; i < 3; ++i)
        NewComponent<TTabSheet>(pages)->SetPageControl(pages);
    // 2 is the last page; 3 and -1 lie outside and must leave it active.
    for (const int index : {2, 3, -1}) {
        pages->SetTabIndex(index);
        EXPECT_EQ(pages->GetActivePageIndex(), 2);
    }
}

TEST(AttributedText, StripsItsMarkUp)
{
    // #y takes the next character with it, digit or not, so "#y9ab" and "#yxab" both leave "ab".
    // Within a text, ## stands for one #. A mark that ends the text loses just its sign: "ab#r"
    // gives "abr".
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"100 V", L"100 V"},  {L"#sbOn#r off", L"On off"}, {L"5\\W", L"5W"}, {L"a##b", L"a#b"}, {L"#y3a#cX", L"a#cX"},
        {L"#y9ab", L"ab"},     {L"#yxab", L"ab"},           {L"ab##", L"ab"}, {L"ab#r", L"abr"}, {L"x\\", L"x"},
        {L"#cRtext", L"text"}, {L"#q1#Y#z", L"#z"}};
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(BTL::GetPlainText(text), plain);
        EXPECT_EQ(BTL::StrHasAttributes(text), UnicodeString(text) != plain);
    }
}

TEST(AttributedText, LeavesTheFontThatItEndsIn)
{
    // The font starts italic and navy. #sb adds bold to that, #sx removes the italic of the start
    // as well, and #r brings back both style and color.
    const struct {
        const wchar_t* text;
        TFontStyles style;
        TColor color;
    } cases[] = {
        {L"#sb#cr#cRa", {fsItalic, fsBold}, clRed}, {L"#sbA#sxB\\W", {}, clNavy}, {L"#su#cga#rb", {fsItalic}, clNavy}};
    for (const auto& item : cases) {
        TBitmap picture(80, 20);
        TFont* font = picture.GetCanvas()->GetFont();
        font->SetStyle({fsItalic});
        font->SetColor(clNavy);
        BTL::DrawTextW(picture.GetCanvas(), {0, 0, 80, 20}, item.text, taLeftJustify, true);
        EXPECT_EQ(font->GetStyle(), item.style);
        EXPECT_EQ(font->GetColor(), item.color);
        EXPECT_EQ(font->GetName(), L"Tahoma");
    }
}

TEST(AttributedText, AlignsFillsAndClips)
{
    // Blanks on a solid brush paint exactly the box of the text.
    const auto paintedArea = [](auto draw, const UnicodeString& text, TAlignment alignment, bool transparent) {
        TBitmap picture(200, 60);
        picture.GetCanvas()->GetBrush()->SetColor(clBlue);
        draw(picture.GetCanvas(), {10, 10, 110, 40}, text, alignment, transparent);
        return AreaOf(picture, 0x0000FF);
    };
    const auto [width, height] = TCanvas().TextExtent(L"    ");
    // Without its mark this is four blanks, the same text that was measured above.
    const UnicodeString text = L"  #cr  ";
    // For a text 12 wide and 14 high, the box starts at 98 and 18: flush right, and centered in
    // the height of 30.
    EXPECT_EQ(paintedArea(BTL::DrawTextW, text, taRightJustify, true),
              Bounds(110 - width, 10 + (30 - height) / 2, width, height));
    EXPECT_EQ(paintedArea(BTL::DrawLineText, text, taCenter, true), Bounds(11 + (96 - width) / 2, 11, width, height));
    // When it is not transparent, even an empty text fills its field.
    EXPECT_EQ(paintedArea(BTL::DrawCellText, L"", taLeftJustify, false), TRect(12, 12, 107, 40));
    const UnicodeString tooLong = UnicodeString::StringOfChar(L' ', 50) + text;
    // The blanks are wider than the field, and painting has to end at its right edge, 110.
    EXPECT_EQ(paintedArea(BTL::DrawCellText, tooLong, taLeftJustify, true), TRect(12, 10, 110, 40));
}
