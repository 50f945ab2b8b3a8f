#include "settings/ini/ini_stream.h"

#include "platform/rtl/files.h"

namespace BTL {

CIniStream::CIniStream() : CIniStream(nullptr, false) {}

CIniStream::CIniStream(TStream* stream, const UnicodeString& file, bool load) : AIni(new CIniStreamImp(stream, file, 0))
{
    if (load)
        Load();
}

CIniStream::CIniStream(TStream* stream, EIniMode mode, bool load) : CIniStream(stream, load && mode != kIniAnsi)
{
    if (load && mode == kIniAnsi)
        LoadAnsi();
}

CIniStream::CIniStream(TStream* stream, bool load) : CIniStream(stream, UnicodeString(), load) {}

CIniStream::~CIniStream() = default;

// clang-format off
void CIniStream::ReadHeadline() { Imp().ReadHeadline(); }
void CIniStream::SaveAnsi() { Imp().SaveAnsi(); }
void CIniStream::LoadFromStream(TStream* stream) { Imp().LoadFromStream(stream); }
void CIniStream::SaveToStream(TStream* stream) { Imp().SaveToStream(stream); }
int CIniStream::GetItemCount() const { return Imp().GetItemCount(); }
int CIniStream::GetItemCount(const UnicodeString& section) const { return Imp().GetItemCount(section); }
// clang-format on

int64_t CIniStream::getStreamSize() const
{
    TStream* const stream = Imp().GetStream();
    return stream ? stream->GetSize() : 0;
}

CIniStreamEx::CIniStreamEx() = default;

CIniStreamEx::CIniStreamEx(const UnicodeString& file, const UnicodeString& section)
    : CIniStreamEx(file, fmCreate, false)
{
    setSection(section);
}

CIniStreamEx::CIniStreamEx(const UnicodeString& file, const wchar_t* section)
    : CIniStreamEx(file, UnicodeString(section))
{}

CIniStreamEx::CIniStreamEx(const UnicodeString& file, uint16_t mode, bool load) : CIniStream(nullptr, file, false)
{
    Attach(std::make_unique<TFileStream>(file, mode), load);
}

CIniStreamEx::CIniStreamEx(TStream* stream, bool load)
{
    Attach(std::unique_ptr<TStream>(stream), load);
}

CIniStreamEx::CIniStreamEx(const UnicodeString& text, bool load)
{
    Attach(std::make_unique<TStringStream>(text, TEncoding::UTF8()), load);
}

CIniStreamEx::~CIniStreamEx() = default;

void CIniStreamEx::setFile(const UnicodeString& file)
{
    Attach(nullptr, false);
    const TStringList nothing;
    Imp().SetStrings(&nothing);
    AIni::setFile(file);
    if (System::FileExists(file))
        Attach(std::make_unique<TFileStream>(file, fmOpenRead | fmShareDenyNone), true);
}

void CIniStreamEx::Attach(std::unique_ptr<TStream> stream, bool load)
{
    fStream = std::move(stream);
    Imp().SetStream(fStream.get());
    if (load)
        Load();
}

CIniStringStream::CIniStringStream() : CIniStringStream(UnicodeString()) {}

CIniStringStream::CIniStringStream(const UnicodeString& text) : fStream(text, TEncoding::UTF8())
{
    Imp().SetStream(&fStream);
    Load();
}

CIniStringStream::~CIniStringStream() = default;

} // namespace BTL
