#pragma once

#include "host/protocol/host_block.h"

namespace AW {

/// The host's interface of a function tester. No class of ours implements it; the add-in only forwards the host's
/// calls to such an object, so the order of the operations is the host's.
class AM_FunctionTester {
public:
    virtual HostValue IsResultDrawable(HostValue) = 0;
    virtual HostValue ExecuteResultDialog(HostValue, HostValue, HostValue) = 0;
    virtual HostValue DrawResult(HostValue, HostValue, HostValue, HostValue, HostValue) = 0;
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual HostValue IsConvertibleToChart(HostValue) = 0;
    virtual HostValue ConvertToChart(HostValue, HostValue, HostValue, HostValue) = 0;

protected:
    ~AM_FunctionTester() = default;
};

} // namespace AW
