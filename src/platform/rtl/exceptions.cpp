#include "platform/rtl/exceptions.h"

namespace System {

Exception::Exception(UnicodeString message, int helpContext) : Message(std::move(message)), HelpContext(helpContext) {}

Exception::~Exception() = default;

const char* Exception::what() const noexcept
{
    // Converted late, because descendants and handlers change the message.
    try {
        fWhat = UTF8String(Message);
        return fWhat.c_str();
    } catch (const std::exception&) {
        return std::exception::what();
    }
}

} // namespace System
