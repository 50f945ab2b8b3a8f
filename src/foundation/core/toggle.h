#pragma once

namespace UTL {

/// Inverts a flag, and again when the scope is left.
class [[nodiscard]] CToggle {
public:
    explicit CToggle(bool& flag) : fFlag(flag) { fFlag = !fFlag; }
    CToggle(const CToggle&) = delete;
    CToggle& operator=(const CToggle&) = delete;
    ~CToggle() { fFlag = !fFlag; }

private:
    bool& fFlag;
};

} // namespace UTL
