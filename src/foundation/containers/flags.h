#pragma once

#include "platform/rtl/strings.h"

#include <vector>

namespace UTL {

class CIntVector;

/// A number of flags, packed eight to a byte. A count below 0 means 0; an index is not checked.
class BTL_API CFlags {
public:
    explicit CFlags(int count = 0, bool value = false);
    /// The flags that `other` lacks are false.
    CFlags(const CFlags& other, int count);
    CFlags(const CFlags& other);
    CFlags& operator=(const CFlags& other);
    ~CFlags();

    /// Returns whether anything changed.
    bool Assign(const CFlags& other);
    /// Null clears the flags and keeps their count.
    void Assign(const CFlags* other);
    /// One flag for each item: true unless that is 0.
    void Assign(const CIntVector& values);
    /// Makes the count 0.
    void Clear();
    int getCount() const { return fCount; }
    /// New flags are false.
    void setCount(int count);

    bool getItem(int index) const;
    void setItem(int index, bool value);
    /// These return whether the flag changed.
    bool SetFlag(int index, bool value);
    bool ChangeFlag(int index, bool value);

    void SetFlags();
    void ClearFlags();
    /// These change only the flags that are set in `mask`.
    void SetFlags(const CFlags& mask, bool value);
    void ClearFlags(const CFlags& mask);
    /// Without flags, all are false and not all are true.
    bool AreAllFlagsFalse() const;
    bool AreAllFlagsTrue() const;

    /// Inverts this object itself.
    CFlags& operator~();
    // These work on the bytes that both have, and keep this object's count.
    CFlags& operator&=(const CFlags& other);
    CFlags& operator|=(const CFlags& other);
    CFlags& operator^=(const CFlags& other);
    CFlags operator&(const CFlags& other) const;
    CFlags operator|(const CFlags& other) const;
    CFlags operator^(const CFlags& other) const;
    bool operator==(const CFlags& other) const;
    /// By count, then by bytes.
    bool operator<(const CFlags& other) const;

    /// "1,0,1". On setting, an item that is no integer is false.
    UnicodeString getCommaText() const;
    void setCommaText(UnicodeString text);

private:
    template <typename Operation>
    CFlags& Combine(const CFlags& other, Operation operation);
    void ClearUnusedBits();

    int fCount = 0;
    /// At least one. The bits beyond the count are 0, so that whole bytes can be compared.
    std::vector<unsigned char> fBytes;
};

} // namespace UTL
