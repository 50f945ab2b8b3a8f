#include "ui/forms/form_ini.h"

#include "foundation/containers/component_collections.h"
#include "platform/forms/controls/grids.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/string_list.h"
#include "settings/environment/paths.h"
#include "ui/forms/control_utilities.h"
#include "winservices/errors.h"

namespace BTL {
namespace {

constexpr wchar_t kFormSection[] = L"Form";
constexpr wchar_t kWidthsKey[] = L"ColWidths";

/// Null for anything else; without a name a grid has no section.
TDrawGrid* AsNamedGrid(TComponent* component)
{
    auto* grid = dynamic_cast<TDrawGrid*>(component);
    return grid && !grid->GetName().IsEmpty() ? grid : nullptr;
}

} // namespace

CFormIni::CFormIni(TForm* target, bool grids, UnicodeString fileName)
    : form(target), withGrids(grids), name(std::move(fileName))
{}

UnicodeString CFormIni::GetFormFile() const
{
    return GetUserFormIniPath() + (prefix.IsEmpty() ? prefix : prefix + L"_") +
           (name.IsEmpty() ? form->GetName() : name) + L".ini";
}

void CFormIni::Load()
{
    Init(kFormSection, GetFormFile());
    if (FileExists())
        LoadPlacement();
    LoadGrids();
}

void CFormIni::LoadPlacement()
{
    if (const int state = GetInt(L"WindowState", form->GetWindowState()); state >= wsNormal && state <= wsMaximized)
        form->SetWindowState(static_cast<TWindowState>(state));
    if (form->GetWindowState() == wsNormal) {
        // Windows has 16 bits for each, and a damaged file must not make their sums overflow.
        const auto read = [this](const wchar_t* key, int current) {
            return std::clamp<int>(GetInt(key, current), INT16_MIN, INT16_MAX);
        };
        const bool sizeable = form->GetBorderStyle() == bsSizeable || form->GetBorderStyle() == bsSizeToolWin;
        form->SetPosition(poDesigned);
        form->SetBounds(read(L"Left", form->GetLeft()), read(L"Top", form->GetTop()),
                        sizeable ? read(L"Width", form->GetWidth()) : form->GetWidth(),
                        sizeable ? read(L"Height", form->GetHeight()) : form->GetHeight());
    }
    MakeFullyVisible(form);
}

void CFormIni::Save()
{
    TryWrite(kFormSection, [this] {
        WriteInt(L"Version", 0);
        WriteInt(L"WindowState", form->GetWindowState());
        WriteInt(L"Left", form->GetLeft());
        WriteInt(L"Top", form->GetTop());
        WriteInt(L"Height", form->GetHeight());
        WriteInt(L"Width", form->GetWidth());
    });
    SaveGrids();
}

bool CFormIni::TryWrite(const UnicodeString& section, const std::function<void()>& write)
{
    Init(section, GetFormFile());
    try {
        write();
        return true;
    } catch (const WIN::XWinError&) {
        return false;
    }
}

void CFormIni::LoadGrids()
{
    withGrids = true;
    LoadComponents();
}

void CFormIni::SaveGrids()
{
    withGrids = true;
    SaveComponents();
}

void CFormIni::LoadComponents()
{
    for (TComponent* component : CComponents(form))
        if (AsNamedGrid(component))
            LoadComponent(component);
}

void CFormIni::SaveComponents()
{
    for (TComponent* component : CComponents(form))
        if (AsNamedGrid(component))
            SaveComponent(component);
}

bool CFormIni::LoadComponent(TComponent* component)
{
    TDrawGrid* grid = AsNamedGrid(component);
    if (!grid || !withGrids)
        return false;
    Init(grid->GetName(), GetFormFile());
    TStringList widths;
    widths.SetCommaText(GetCommaText(kWidthsKey, {}));
    if (widths.GetCount() == 0 || widths.GetCount() != grid->GetColCount())
        return false;
    for (int column = 0; column < widths.GetCount(); ++column)
        grid->SetColWidth(column, StrToIntDef(widths.GetString(column), grid->GetColWidth(column)));
    return true;
}

bool CFormIni::SaveComponent(TComponent* component)
{
    const TDrawGrid* grid = AsNamedGrid(component);
    if (!grid || !withGrids)
        return false;
    TStringList widths;
    for (int column = 0; column < grid->GetColCount(); ++column)
        widths.Add(IntToStr(grid->GetColWidth(column)));
    return TryWrite(grid->GetName(), [&] { WriteCommaText(kWidthsKey, widths.GetCommaText()); }) &&
           widths.GetCount() > 0;
}

} // namespace BTL
