#pragma once

#include "ui/progress/progress_info.h"
#include "winservices/system/shared_memory.h"

#include <memory>

namespace BTL {

/// The record that processes of either width share. A text that is too long for its field is cut.
class BTL_API CSharedProgressInfoData {
public:
    void Clear();

    UnicodeString getCaption() const;
    void setCaption(UnicodeString text);
    UnicodeString getText1() const;
    void setText1(UnicodeString text);
    UnicodeString getText2() const;
    void setText2(UnicodeString text);
    UnicodeString getTextLines() const;
    void setTextLines(UnicodeString text);
    UnicodeString getMessage() const;
    void setMessage(UnicodeString text);
    UnicodeString getCommandLine() const;
    void setCommandLine(UnicodeString text);

    std::uint32_t ProcessId = 0;
    std::uint32_t Reserved1 = 0;
    alignas(8) double StartTime = 0; ///< A TDateTime, in local time.
    std::int64_t Max = 0;
    std::int64_t Position = 0;
    // The last unit of each text is never written.
    wchar_t Caption[101] = {};
    wchar_t Text1[101] = {};
    wchar_t Text2[101] = {};
    wchar_t TextLines[101] = {};
    wchar_t Message[513] = {};
    wchar_t CommandLine[1025] = {};
    std::uint32_t Reserved2 = 0;
};

/// Publishes progress in named shared memory, or reads it from there. Nothing is locked, so a reader may see a value
/// while it is being rewritten. The setters of a reader raise EInvalidOperation; one that found no block reads zeros.
class BTL_API CSharedProgressInfo : public AProgressInfo {
public:
    explicit CSharedProgressInfo(const UnicodeString& name);
    /// The name is the prefix and the id in decimal. The id 0 stands for this process.
    CSharedProgressInfo(const UnicodeString& prefix, unsigned long processId);
    CSharedProgressInfo(bool readOnly, const UnicodeString& prefix, unsigned long processId);

    /// Only the writer that makes the block fills in the process id, the start time and the command line.
    void InitSharedMemory(bool readOnly, const UnicodeString& name, unsigned long processId);
    /// The live record; a copy of it is a snapshot.
    const CSharedProgressInfoData& getData() const;

    std::int64_t getMax() const override;
    void setMax(std::int64_t value) override;
    std::int64_t getPosition() const override;
    void setPosition(std::int64_t value) override;
    UnicodeString getCaption() const override;
    void setCaption(UnicodeString text) override;
    UnicodeString getText1() const override;
    void setText1(UnicodeString text) override;
    UnicodeString getText2() const override;
    void setText2(UnicodeString text) override;
    UnicodeString getTextLines() const override;
    void setTextLines(UnicodeString text) override;
    UnicodeString getMessage() const override;
    void setMessage(UnicodeString text) override;
    void IncPosition() override;
    void SetProgressEndPosition() override;

private:
    CSharedProgressInfoData& Writable();

    std::unique_ptr<WIN::CSharedMemory> fMemory;
    CSharedProgressInfoData* fData = nullptr;
    bool fReadOnly = false;
};

} // namespace BTL
