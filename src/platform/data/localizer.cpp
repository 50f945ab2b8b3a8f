#include "platform/data/localizer.h"

#include "platform/rtl/encoding.h"
#include "platform/rtl/ini_files.h"
#include "platform/rtl/numbers.h"

namespace System {

namespace {

const TLocalizer* gActiveLocalizer = nullptr;

} // namespace

DEFINE_CLASS(TLocalizer) {}

TLocalizer::TLocalizer(TComponent* owner) : TComponent(owner) {}

TLocalizer::~TLocalizer()
{
    SetActive(false);
}

bool TLocalizer::GetActive() const
{
    return gActiveLocalizer == this;
}

void TLocalizer::SetActive(bool active)
{
    if (active) {
        fTexts = std::make_unique<TMemIniFile>(fFileName, TEncoding::UTF8());
        gActiveLocalizer = this;
    } else if (GetActive()) {
        gActiveLocalizer = nullptr;
    }
}

UnicodeString TLocalizer::Text(const UnicodeString& key)
{
    return gActiveLocalizer ? gActiveLocalizer->fTexts->ReadString(IntToStr(gActiveLocalizer->fLocale), key, key) : key;
}

} // namespace System
