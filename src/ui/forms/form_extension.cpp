#include "ui/forms/form_extension.h"

#include "platform/data/controls/db_grid.h"
#include "platform/data/data_edit.h"
#include "settings/environment/application_ini.h"
#include "ui/forms/form_ini.h"
#include "ui/forms/help.h"
#include "ui/forms/menu_utilities.h"
#include "winservices/shell/shell.h"

namespace BTL {
namespace {

template <typename Element>
void Wire(Element*& member, Element* element, TNotifyEvent handler)
{
    member = element;
    if (element)
        element->OnClick = handler;
}

void SetGridFontSize(TCustomDBGrid& grid, int size)
{
    std::vector<TFont*> fonts{grid.GetTitleFont(), grid.GetFont()};
    for (TColumn* column : grid.GetColumns())
        fonts.push_back(column->GetTitleFont());
    std::erase_if(fonts, [size](const TFont* font) { return font->GetSize() == size; });
    for (TFont* font : fonts)
        font->SetSize(size);
    if (!fonts.empty())
        grid.Refresh();
}

} // namespace

int CFormExtension::smResizeFactor = 1000;
int CFormExtension::smFontSize = 8;

CFormExtension::CFormExtension(TCustomForm* extended)
    : form(extended), initialWidth(extended->GetWidth()), initialHeight(extended->GetHeight())
{}

CFormExtension* CFormExtension::Create(TCustomForm* form)
{
    return new CFormExtension(form);
}

void CFormExtension::Free()
{
    delete this;
}

void CFormExtension::LoadIni(bool withGrids, UnicodeString name)
{
    CFormIni(&dynamic_cast<TForm&>(*form), withGrids, name).Load();
}

void CFormExtension::SaveIni(bool withGrids, UnicodeString name)
{
    CFormIni(&dynamic_cast<TForm&>(*form), withGrids, name).Save();
}

void CFormExtension::LoadGrids(UnicodeString name)
{
    CFormIni(&dynamic_cast<TForm&>(*form), true, name).LoadGrids();
}

// The caption

void CFormExtension::SetInfoCaption(const UnicodeString& info)
{
    infoCaption = info;
    SetCaptionLine();
}

void CFormExtension::ExtendCaption1(const UnicodeString& first)
{
    captionExtension1 = first;
    SetCaptionLine();
}

void CFormExtension::ExtendCaption2(const UnicodeString& first, const UnicodeString& second)
{
    captionExtension2 = second;
    ExtendCaption1(first);
}

void CFormExtension::ExtendCaption3(const UnicodeString& first, const UnicodeString& second, const UnicodeString& third)
{
    captionExtension3 = third;
    ExtendCaption2(first, second);
}

void CFormExtension::SetDbAndUserCaption(const UnicodeString& database, const UnicodeString& user)
{
    dbCaption = database;
    userCaption = user;
    SetCaptionLine();
}

void CFormExtension::ClearCaptionExtensions()
{
    infoCaption = dbCaption = userCaption = UnicodeString();
    ExtendCaption3({}, {}, {});
}

UnicodeString CFormExtension::getOriginalCaption()
{
    if (originalCaption.IsEmpty())
        originalCaption = form->GetCaption();
    return originalCaption;
}

void CFormExtension::setOriginalCaption(UnicodeString caption)
{
    if (std::exchange(originalCaption, caption) != caption)
        SetCaptionLine();
}

void CFormExtension::SetCaptionLine()
{
    UnicodeString line = getOriginalCaption();
    if (line.IsEmpty())
        return;
    const UnicodeString login =
        dbCaption.IsEmpty() || userCaption.IsEmpty() ? UnicodeString() : dbCaption + L", " + userCaption;
    for (const UnicodeString& part : {infoCaption, captionExtension1, captionExtension2, captionExtension3, login})
        if (!part.IsEmpty())
            line += L" [" + part + L"]";
    form->SetCaption(line);
}

// Controls and menu items

void CFormExtension::AddCloseControl(TControl* control)
{
    closeControls.Add(control);
    control->OnClick = Bind<&CFormExtension::DoOnCloseClick>(this);
}

void CFormExtension::AddHelpControl(TControl* control)
{
    helpControls.Add(control);
    control->OnClick = Bind<&CFormExtension::DoOnHelpClick>(this);
}

void CFormExtension::AddCloseMenuItem(TMenuItem* item)
{
    closeMenuItems.Add(item);
    if (!item->OnClick)
        item->OnClick = Bind<&CFormExtension::DoOnCloseClick>(this);
}

void CFormExtension::setCloseControl(TControl* control)
{
    Wire(closeControl, control, Bind<&CFormExtension::DoOnCloseClick>(this));
}

void CFormExtension::setCloseMenuItem(TMenuItem* item)
{
    Wire(closeMenuItem, item, Bind<&CFormExtension::DoOnCloseClick>(this));
}

void CFormExtension::setHelpControl(TControl* control)
{
    Wire(helpControl, control, Bind<&CFormExtension::DoOnHelpClick>(this));
}

void CFormExtension::setHelpMenuItem(TMenuItem* item)
{
    Wire(helpMenuItem, item, Bind<&CFormExtension::DoOnHelpClick>(this));
}

void CFormExtension::setInfoMenuItem(TMenuItem* item)
{
    Wire(infoMenuItem, item, Bind<&CFormExtension::DoOnInfoClick>(this));
}

void CFormExtension::ActivateCloseMenu(TMenuItem* item)
{
    closeMenuItems.ClearShortCutForAll();
    closeMenuItems.HideAndDisableForAll();
    closeMenuItems.HideAndDisableParentForAll();
    item->SetShortCut(closeShortCut);
    ShowEnableMenuItem(item, true);
    if (item->GetParent())
        ShowEnableMenuItem(item->GetParent(), true);
}

template <UnicodeString CApplicationIni::*Address>
void CFormExtension::OpenAddress(TObject*)
{
    ExecHttp(CApplicationIni::Get().*Address);
}

template <UnicodeString CApplicationIni::*Address>
void CFormExtension::SetLinkItem(TMenuItem*& member, TMenuItem* item)
{
    Wire(member, item, Bind<&CFormExtension::OpenAddress<Address>>(this));
    if (item)
        item->SetVisible(!(CApplicationIni::Get().*Address).IsEmpty());
}

void CFormExtension::setHomePageMenuItem(TMenuItem* item)
{
    SetLinkItem<&CApplicationIni::HomePageURL>(homePageMenuItem, item);
}

void CFormExtension::setNewsMenuItem(TMenuItem* item)
{
    SetLinkItem<&CApplicationIni::NewsURL>(newsMenuItem, item);
}

void CFormExtension::setForumMenuItem(TMenuItem* item)
{
    SetLinkItem<&CApplicationIni::ForumURL>(forumMenuItem, item);
}

void CFormExtension::setSupportMenuItem(TMenuItem* item)
{
    SetLinkItem<&CApplicationIni::SupportURL>(supportMenuItem, item);
}

void CFormExtension::setExtraURLMenuItem(TMenuItem* item)
{
    SetLinkItem<&CApplicationIni::ExtraURL>(extraURLMenuItem, item);
    if (item)
        item->SetCaption(CApplicationIni::Get().Extra + L"...");
}

void CFormExtension::setVendorURLMenuItem(TMenuItem* item)
{
    SetLinkItem<&CApplicationIni::VendorURL>(vendorURLMenuItem, item);
    if (!item)
        return;
    const CApplicationIni& settings = CApplicationIni::Get();
    item->SetCaption(settings.VendorEx + L"...");
    if (settings.VendorURL == settings.HomePageURL)
        item->SetVisible(false);
}

void CFormExtension::DoOnCloseClick(TObject*)
{
    form->Close();
}

void CFormExtension::DoOnHelpClick(TObject*)
{
    ExecHelp(0);
}

void CFormExtension::ExecHelp(int helpContext)
{
    if (helpPageControl && helpPageControl->GetActivePage() && helpContextStep != 0)
        helpContext = helpPageControl->GetActivePageIndex() * helpContextStep + form->GetHelpContext();
    BTL::ExecHelp(form, helpContext);
}

void CFormExtension::UpdateControls()
{
    const bool on = form->GetHelpContext() > 0;
    helpControls.setEnabled(on);
    if (helpControl) {
        helpControl->SetEnabled(on);
        helpControl->SetHelpContext(form->GetHelpContext());
    }
    if (helpMenuItem)
        helpMenuItem->SetEnabled(on);
    ResizeForm();
}

// Sizes

int CFormExtension::GetResizeFactor()
{
    return smResizeFactor;
}

void CFormExtension::SetResizeFactor(int factor)
{
    smResizeFactor = factor;
}

int CFormExtension::GetFontSize()
{
    return smFontSize;
}

void CFormExtension::SetFontSize(int size)
{
    smFontSize = size;
}

void CFormExtension::ResizeForm()
{
    if (smResizeFactor != 0 && smResizeFactor != resizeFactor)
        DoResizeForm(smResizeFactor, smFontSize);
    else if (smFontSize != 0 && smFontSize != fontSize)
        DoSetFontSize(smFontSize);
}

void CFormExtension::DoResizeForm(int factor, int size)
{
    resizeFactor = factor;
    DoSetFontSize(size);
}

void CFormExtension::DoSetFontSize(int size)
{
    for (TComponent* component : CComponents(form))
        if (auto* grid = dynamic_cast<TCustomDBGrid*>(component))
            SetGridFontSize(*grid, size);
    fontSize = smFontSize;
}

CFormResizer* CFormExtension::getFormResizer()
{
    InitFormResizer();
    return formResizer;
}

// Hiding, and the active control

void CFormExtension::BeginHideTemp()
{
    ++hideCount;
    if (form->GetVisible()) {
        DoBefore_BeginHideTemp();
        form->Hide();
    }
}

void CFormExtension::EndHideTemp()
{
    hideCount = std::max(hideCount - 1, 0);
    if (hideCount == 0 && !form->GetVisible()) {
        form->Show();
        DoAfter_EndHideTemp();
    }
}

void CFormExtension::DoAfter_EndHideTemp()
{
    if (form->GetVisible() && form->GetEnabled())
        ReenterActiveControl();
}

void CFormExtension::ReenterActiveControl()
{
    TWinControl* active = form->GetActiveControl();
    if (!active)
        return;
    form->SetActiveControl(nullptr);
    if (active->CanFocus())
        form->SetActiveControl(active);
}

void CFormExtension::UpdateDbFieldOfActiveControl()
{
    const auto* edit = dynamic_cast<TDBEdit*>(form->GetActiveControl());
    if (!edit)
        return ReenterActiveControl();
    TDataSet* dataSet = edit->GetDataSource() ? edit->GetDataSource()->GetDataSet() : nullptr;
    if (edit->GetModified() && dataSet && (dataSet->GetState() == dsEdit || dataSet->GetState() == dsInsert))
        dataSet->UpdateRecord();
}

} // namespace BTL
