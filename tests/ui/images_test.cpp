/*
 * Loads icons from resources and files into bitmaps, image lists and buttons, and checks that they
 * follow the light or dark design of the current style. IconPixels is the yardstick: it loads one
 * icon directly in a given design, and the tests compare its pixels with what a list or button
 * holds after a style change. Styles are registered by the fixture, since SetMasterStyle finds
 * them by name.
 */
#include "ui/controls/image_list.h"

#include "ui/controls/bitmap_button.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit.h"
#include "ui/controls/label.h"
#include "ui/form_fixture.h"
#include "ui/styles/styles.h"

using BTL::EIcon;

namespace {

class Images : public FormFixture {
protected:
    Images() { VclStyles::RegisterDefaultMasterStyles(); }

    // Passing 24 as the width cuts off the right half of the 48 pixels, which leaves the one
    // picture an image list holds for the icon. The check inside is an EXPECT because ASSERT needs
    // a function that returns void.
    static std::vector<std::uint32_t> IconPixels(EIcon icon, bool dark, int width = 48)
    {
        TBitmap bitmap;
        EXPECT_EQ(BTL::LoadIconFromResource(&bitmap, icon, dark), 2);
        bitmap.SetWidth(width);
        return bitmap.GetBlendedPixels();
    }
};

} // namespace

TEST_F(Images, EveryIconHasPicturesOfItsOwn)
{
    // A set drops equal entries, so 50 icons in 2 designs give 100 only when no two pictures are
    // alike.
    std::set<std::vector<std::uint32_t>> pictures;
    for (int value = 1; value <= 50; ++value) {
        for (const bool dark : {false, true})
            pictures.insert(IconPixels(static_cast<EIcon>(value), dark));
    }
    EXPECT_EQ(pictures.size(), 100u);

    // Starts with a size, so that the later check proves that None empties the bitmap.
    TBitmap bitmap(4, 4);
    EXPECT_EQ(BTL::LoadIconFromResource(&bitmap, EIcon::None), 1);
    EXPECT_TRUE(bitmap.IsEmpty());
    EXPECT_EQ(BTL::GetIconResourceName(EIcon::SaveAs), L"BTL_ICON2_SAVE_AS");
    // The name depends on the current style, so the light name has to be checked before this
    // switch.
    VclStyles::SetMasterStyle(L"Carbon");
    EXPECT_EQ(BTL::GetIconResourceName(EIcon::FindRepeat), L"BTL_ICON2_FIND_REPEAT_DARK");
}

TEST_F(Images, SharedListsReloadOnlyWhenTheDesignFlips)
{
    TCTL_ImageList* icons = BTL::GetIconsImageList();
    EXPECT_EQ(icons, BTL::GetIconsImageList());
    EXPECT_EQ(icons->GetCount(), 51);
    EXPECT_EQ(icons->GetImage(0)->GetBlendedPixels(), IconPixels(EIcon::KL, false, 24));
    EXPECT_EQ(BTL::GetIcons16x16ImageList()->GetCount(), 56);

    int reloads = 0;
    const auto count = [&](TObject*) { ++reloads; };
    // The handler refers to locals of this test, while the list is shared; the delete further down
    // ends the list before they go.
    icons->OnChange = Bind(count);
    // Luna is light like the start, Carbon turns dark and Jet stays dark, so one of the three
    // changes causes a reload.
    for (const wchar_t* style : {L"Luna", L"Carbon", L"Jet"})
        VclStyles::SetMasterStyle(style);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(icons->GetImage(13)->GetBlendedPixels(), IconPixels(EIcon::Find, true, 24));

    delete icons; // As the application does at its end.
    // Asking again must build a new list, which requires that the deleted one has cleared the
    // shared pointer.
    EXPECT_EQ(BTL::GetIconsImageList()->GetCount(), 51);
}

TEST_F(Images, AListRetriesAFailedResourceAndGivesUpItsNameInLight)
{
    TCTL_ImageList list(nullptr, L"BTL_MENU_ICONS");
    const std::vector<std::uint32_t> light = list.GetImage(2)->GetBlendedPixels();
    VclStyles::SetMasterStyle(L"Carbon");
    EXPECT_NE(list.GetImage(2)->GetBlendedPixels(), light);

    EXPECT_THROW(list.setResourceName(L"MISSING"), EResNotFound);
    // The failed name is kept, so loading again tries it again and fails in the same way.
    EXPECT_THROW(list.DoLoadImages(), EResNotFound);
    list.setResourceName(L"BTL_MENU_ICONS");
    list.setResourceName(L"");
    VclStyles::SetMasterStyle(L"Jet");
    EXPECT_EQ(list.GetImage(2)->GetBlendedPixels(), light);
}

TEST_F(Images, PicturesAreCutIntoMaskedTiles)
{
    const TempFolder folder;
    // Paints one red pixel in the top row, whose position later tells which tile or file an image
    // came from.
    const auto save = [&](const wchar_t* name, int width, int height, int dotX) {
        TBitmap bitmap(width, height);
        bitmap.GetPixels()[dotX] = 0xFF0000;
        bitmap.SaveToFile(folder / name);
        return folder / name;
    };
    TCTL_ImageList list(16, 16);
    // 64 by 32 gives 4 * 2 = 8 tiles. The dot at x = 17 falls into tile 1 at column 17 - 16 = 1,
    // and the background around it becomes transparent.
    EXPECT_EQ(list.LoadImagesFromFile(save(L"grid.img", 64, 32, 17)), 8);
    EXPECT_EQ(list.GetImage(1)->GetBlendedPixels()[1], 0xFFFF0000);
    EXPECT_EQ(list.GetImage(1)->GetBlendedPixels()[0], 0u);
    // 40 is not a multiple of 16, so the picture is taken as a single image instead of being cut;
    // the same goes for one smaller than a tile.
    EXPECT_EQ(list.LoadImagesFromFile(save(L"odd.img", 40, 16, 0)), 1);
    EXPECT_EQ(list.LoadImagesFromFile(save(L"small.img", 4, 4, 0)), 1);

    // Written in reverse order to show that the directory is read sorted by name. Image 1 has its
    // dot at 2 and so is b.bmp, which also proves that the earlier images were replaced and not
    // added to.
    save(L"b.bmp", 16, 16, 2);
    save(L"a.bmp", 16, 16, 1);
    TStringList names;
    EXPECT_EQ(list.LoadImagesFromDirectory(folder.Path(), L"*.bmp", &names), 2);
    EXPECT_EQ(names.GetString(0), folder / L"a.bmp");
    EXPECT_EQ(AreaOf(*list.GetImage(1), 0xFF0000), Bounds(2, 0, 1, 1));
    EXPECT_EQ(list.LoadImagesFromDirectory(folder / L"missing"), 0);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(Images, ButtonsOnAFormFollowTheStyle)
{
    form->SetBounds(0, 0, 300, 170);
    auto* edit = Add<TCTL_Edit>(10, 10);
    edit->SetText(L"#sb12#r k\\W");
    edit->setTextHasAttributes(true);
    edit->setVisibleButtons(TControlButtons::FromInt(0x7F));
    Add<TCTL_ComboBox>(10, 40)->SetText(L"Choice");
    auto* label = Add<TCTL_Label>(120, 44);
    label->SetTextHasAttributes(true);
    label->SetCaption(L"#siR#r = #cr0.3#r \\W");
    auto* button = Add<TCTL_BitBtn>(10, 75, 100, 32);
    button->SetCaption(L"Open");
    button->setIcon(EIcon::Open);
    EXPECT_EQ(button->getKind2(), EBitBtnKind::Icon);
    auto* standard = Add<TCTL_BitBtn>(120, 75, 100, 32);
    standard->SetCaption(L"Save");
    standard->setIcon(EIcon::Save);
    // Choosing a standard kind after the icon ends the link to the style: the glyph remains, but
    // stays the light one in the dark style too.
    standard->SetKind(bkOK);
    standard->SetEnabled(false);
    form->Show();

    for (const auto& [style, dark] : {std::pair(L"Windows", false), {L"Luna", false}, {L"Carbon", true}}) {
        // Stops at an unknown style, because the comparisons below would then run against the
        // previous one.
        ASSERT_TRUE(VclStyles::SetMasterStyle(style));
        button->SetFocus();
        EXPECT_EQ(button->GetGlyph()->GetBlendedPixels(), IconPixels(EIcon::Open, dark));
        EXPECT_EQ(standard->GetGlyph()->GetBlendedPixels(), IconPixels(EIcon::Save, false));
        EXPECT_EQ(GetRValue(ColorToRGB(form->GetColor())) < 100, dark);
        SaveScreenshot(form.get(), UnicodeString(L"library_controls_") + style);
    }
}
