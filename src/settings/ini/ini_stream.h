#pragma once

#include "settings/ini/ini.h"
#include "settings/ini/ini_stream_imp.h"

namespace BTL {

/// How the values of an ini text are encoded.
enum EIniMode : int { kIniAnsi, kIniUTF8 };

/// Settings as ini text on a stream that it does not own; see CIniStreamImp. Choose a section after loading.
class BTL_API CIniStream : public AIni {
public:
    CIniStream();
    CIniStream(TStream* stream, const UnicodeString& file, bool load);
    CIniStream(TStream* stream, EIniMode mode, bool load);
    CIniStream(TStream* stream, bool load);
    ~CIniStream() override;

    void ReadHeadline();
    void SaveAnsi();
    void LoadFromStream(TStream* stream);
    void SaveToStream(TStream* stream);
    int GetItemCount() const;
    int GetItemCount(const UnicodeString& section) const;
    /// 0 without a stream.
    int64_t getStreamSize() const;

    UnicodeString getHeadline() const { return Imp().Headline; }
    void setHeadline(const UnicodeString& headline) { Imp().Headline = headline; }
    CIniStreamImp::NameEvent getOnReadHeadline() const { return Imp().OnReadHeadline; }
    void setOnReadHeadline(CIniStreamImp::NameEvent handler) { Imp().OnReadHeadline = std::move(handler); }
    CIniStreamImp::LoadSectionEvent getOnLoadSection() const { return Imp().OnLoadSection; }
    void setOnLoadSection(CIniStreamImp::LoadSectionEvent handler) { Imp().OnLoadSection = std::move(handler); }
    CIniStreamImp::KeyEvent getOnLoadKey() const { return Imp().OnLoadKey; }
    void setOnLoadKey(CIniStreamImp::KeyEvent handler) { Imp().OnLoadKey = std::move(handler); }
    CIniStreamImp::NameEvent getOnSaveSection() const { return Imp().OnSaveSection; }
    void setOnSaveSection(CIniStreamImp::NameEvent handler) { Imp().OnSaveSection = std::move(handler); }
    CIniStreamImp::KeyEvent getOnSaveKey() const { return Imp().OnSaveKey; }
    void setOnSaveKey(CIniStreamImp::KeyEvent handler) { Imp().OnSaveKey = std::move(handler); }

protected:
    CIniStreamImp& Imp() const { return dynamic_cast<CIniStreamImp&>(*GetImp()); }
};

/// The same on a stream of its own.
class BTL_API CIniStreamEx : public CIniStream {
public:
    CIniStreamEx();
    /// Creates the file, or empties it.
    CIniStreamEx(const UnicodeString& file, const UnicodeString& section);
    /// Without these, a literal section name would be taken for the flag of the constructor for a text.
    CIniStreamEx(const UnicodeString& file, const wchar_t* section);
    CIniStreamEx(const UnicodeString& file, const char* section) : CIniStreamEx(file, UnicodeString(section)) {}
    CIniStreamEx(const UnicodeString& file, uint16_t mode, bool load);
    /// Takes the stream over.
    CIniStreamEx(TStream* stream, bool load);
    CIniStreamEx(const UnicodeString& text, bool load);
    ~CIniStreamEx() override;

    /// Replaces the content by the file's; a missing file has none. It is opened for reading, so Save raises.
    void setFile(const UnicodeString& file);

private:
    void Attach(std::unique_ptr<TStream> stream, bool load);

    std::unique_ptr<TStream> fStream;
};

/// The same on a text, which is loaded at once.
class BTL_API CIniStringStream : public CIniStream {
public:
    CIniStringStream();
    explicit CIniStringStream(const UnicodeString& text);
    ~CIniStringStream() override;

private:
    TStringStream fStream;
};

} // namespace BTL
