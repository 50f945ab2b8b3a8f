#include "winservices/system/shared_memory.h"

#include "winservices/errors.h"

namespace WIN {
namespace {

/// Security attributes that admit the process's user and nobody else.
class UserOnlySecurity {
public:
    /// Null for a failure, with the reason in the last error. Valid as long as this object.
    SECURITY_ATTRIBUTES* Build()
    {
        DWORD size = 0;
        const bool built = ::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, fToken.put()) &&
                           ::GetTokenInformation(fToken.get(), TokenUser, &fUser, sizeof fUser, &size) &&
                           ::InitializeAcl(&fAccess.header, sizeof fAccess, ACL_REVISION) &&
                           ::AddAccessAllowedAce(&fAccess.header, ACL_REVISION, GENERIC_ALL, fUser.header.User.Sid) &&
                           ::InitializeSecurityDescriptor(&fDescriptor, SECURITY_DESCRIPTOR_REVISION) &&
                           ::SetSecurityDescriptorDacl(&fDescriptor, TRUE, &fAccess.header, FALSE);
        return built ? &fAttributes : nullptr;
    }

private:
    UniqueHandle fToken;
    struct {
        TOKEN_USER header;
        BYTE sid[SECURITY_MAX_SID_SIZE];
    } fUser{};
    struct {
        ACL header;
        ACCESS_ALLOWED_ACE entry;
        BYTE sid[SECURITY_MAX_SID_SIZE];
    } fAccess{};
    SECURITY_DESCRIPTOR fDescriptor{};
    SECURITY_ATTRIBUTES fAttributes{sizeof(SECURITY_ATTRIBUTES), &fDescriptor, FALSE};
};

} // namespace

CSharedMemory::CSharedMemory(const UnicodeString& name, unsigned size) : fName(name), fSize(size) {}

CSharedMemory::~CSharedMemory()
{
    if (fView)
        ::UnmapViewOfFile(fView);
}

void CSharedMemory::CreateOrOpen()
{
    if (fMapping || fSize == 0 || fName.IsEmpty())
        return;
    UserOnlySecurity security;
    SECURITY_ATTRIBUTES* const attributes = security.Build();
    if (!attributes) {
        ThrowLastError();
        return;
    }
    UniqueHandle mapping(
        ::CreateFileMappingW(INVALID_HANDLE_VALUE, attributes, PAGE_READWRITE, 0, fSize, fName.c_str()));
    if (!mapping) {
        ThrowLastError();
        return;
    }
    const bool existed = ::GetLastError() == ERROR_ALREADY_EXISTS;
    fExisted = Map(std::move(mapping), FILE_MAP_ALL_ACCESS) && existed;
}

bool CSharedMemory::Open()
{
    return Open(kSharedMemoryAll);
}

bool CSharedMemory::Open(ESharedMemoryAccess access)
{
    return Open(static_cast<unsigned long>(access));
}

bool CSharedMemory::Open(unsigned long access)
{
    if (fSize == 0 || fName.IsEmpty())
        return false;
    if (fView)
        return true;
    UniqueHandle mapping(::OpenFileMappingW(access, FALSE, fName.c_str()));
    if (!mapping) {
        if (::GetLastError() != ERROR_FILE_NOT_FOUND)
            ThrowLastError();
        return false;
    }
    return Map(std::move(mapping), access);
}

void CSharedMemory::Close()
{
    fExisted = false;
    UniqueHandle mapping = std::move(fMapping);
    void* const view = std::exchange(fView, nullptr);
    if (view && !(::UnmapViewOfFile(view) && ::CloseHandle(mapping.release())))
        ThrowLastError();
}

bool CSharedMemory::Map(UniqueHandle mapping, unsigned long access)
{
    fView = ::MapViewOfFile(mapping.get(), access, 0, 0, fSize);
    if (!fView) {
        ThrowLastError();
        return false;
    }
    fMapping = std::move(mapping);
    return true;
}

} // namespace WIN
