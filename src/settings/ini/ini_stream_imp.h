#pragma once

#include "platform/rtl/streams.h"
#include "settings/ini/ini_imp.h"

#include <functional>
#include <map>

namespace BTL {

/// Settings that are kept in memory between Load and Save, as ini text on a stream that it does not own.
///
/// Names are case-sensitive, are written in sorted order, and are in the system code page. Values are UTF-8 or, with
/// the "Ansi" functions, in the system code page too; a file that begins with a byte-order mark is read as the mark
/// says. Loading leaves no section current: until SetSection, reads give their defaults and writes are dropped. The
/// functions that fill a list append to it.
class BTL_API CIniStreamImp : public AIniImp {
public:
    using CSection = std::map<UnicodeString, UnicodeString>;
    using CSections = std::map<UnicodeString, CSection>;

    using NameEvent = std::function<void(const AnsiString& name)>;
    using LoadSectionEvent = std::function<void(const AnsiString& name, int position)>;
    /// `number` is the stream's position on loading, and the key's index in the whole text on saving.
    using KeyEvent = std::function<void(const AnsiString& key, const AnsiString& value, int number)>;

    CIniStreamImp(const UnicodeString& file, int64_t userId);
    explicit CIniStreamImp(TStream* stream);
    CIniStreamImp(TStream* stream, const UnicodeString& file, int64_t userId);
    ~CIniStreamImp() override;

    void SetStream(TStream* stream);
    TStream* GetStream() const { return fStream; }

    // Without a stream, loading does nothing and saving raises EStreamError.
    void Load() override;
    void LoadAnsi() override;
    void Save() override;
    void SaveAnsi();
    void LoadFromStream(TStream* stream);
    void LoadAnsiFromStream(TStream* stream);
    void SaveToStream(TStream* stream);
    void SaveAnsiToStream(TStream* stream);

    // The headline is the first line, unless that begins a section. These leave the stream behind it.
    void ReadHeadline();
    /// The same as ReadHeadline.
    void SkipHeadline();
    void ReadHeadlineFromStream(TStream* stream);
    void SkipHeadlineFromStream(TStream* stream);

    /// Creates the section; one without keys is listed, but not written. An empty name makes none current.
    void SetSection(const UnicodeString& section) override;
    /// True without a file name.
    bool FileExists() override;
    bool SectionExists(const UnicodeString& section) override;
    bool KeyExists(const UnicodeString& section, const UnicodeString& key) override;
    bool KeyExists2(const UnicodeString& key) override;
    void ReadSections(TStrings* sections) override;
    void ReadKeys(const UnicodeString& section, TStrings* keys) override;
    void ReadValues(const UnicodeString& section, TStrings* values) override;
    void EraseSection(const UnicodeString& section) override;
    void DeleteKey(const UnicodeString& key) override;
    UnicodeString ReadString(const UnicodeString& key, const UnicodeString& def) override;
    /// The key is trimmed. What would not read back as written raises EIniFileException: a line break, which would add
    /// keys of its own, and a key that holds "=" or begins with "[" or ";".
    void WriteString(const UnicodeString& key, const UnicodeString& value) override;

    /// The content as lines of text, without the headline.
    void GetStrings(TStrings* lines) const;
    /// Replaces the content. Values are taken as they stand, with their blanks and quotes.
    void SetStrings(const TStrings* lines);
    /// The number of keys.
    int GetItemCount() const;
    int GetItemCount(const UnicodeString& section) const;

    /// Written in front of the first section. Loading replaces it only when it is not empty.
    UnicodeString Headline;
    NameEvent OnReadHeadline;
    LoadSectionEvent OnLoadSection;
    KeyEvent OnLoadKey;
    NameEvent OnSaveSection;
    KeyEvent OnSaveKey;

private:
    const CSection& SectionOrEmpty(const UnicodeString& name) const;
    void DropContent();
    void LoadText(TStream* stream, unsigned valueCodePage);
    void SaveText(TStream* stream, unsigned valueCodePage);

    CSections fSections;
    CSection* fCurrent = nullptr;
    TStream* fStream = nullptr;
};

} // namespace BTL
