#pragma once

#include "exchange/tester/columns.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/memory.h"

#include <array>
#include <deque>
#include <map>
#include <memory_resource>

namespace CVAPP {

/// Whether a file may lack a column (see columns.h).
enum class ColumnNeed { Required, Optional };

#define TESTER_MEMBER(name, declaredType, Form, need) Form name{};
#define TESTER_VISIT(name, declaredType, Form, need) visit(row.name);
#define TESTER_NAME(name, declaredType, Form, need) L"" #name,
#define TESTER_TYPE(name, declaredType, Form, need) L"" declaredType,
#define TESTER_NEED(name, declaredType, Form, need) ColumnNeed::need,

/// Defines a table's arrays of column names and declared types, and its row type with one member for each column.
#define TESTER_TABLE(Name, Row)                                                                                        \
    inline constexpr const wchar_t* Name##Columns[] = {COLUMNS_OF_tbl##Name(TESTER_NAME)};                             \
    inline constexpr const wchar_t* Name##ColumnTypes[] = {COLUMNS_OF_tbl##Name(TESTER_TYPE)};                         \
    inline constexpr ColumnNeed Name##ColumnNeeds[] = {COLUMNS_OF_tbl##Name(TESTER_NEED)};                             \
    struct Row {                                                                                                       \
        static constexpr const wchar_t* kTable = L"tbl" #Name;                                                         \
        static constexpr auto& kColumns = Name##Columns;                                                               \
        static constexpr auto& kColumnTypes = Name##ColumnTypes;                                                       \
        static constexpr auto& kColumnNeeds = Name##ColumnNeeds;                                                       \
        bool operator==(const Row&) const = default;                                                                   \
        /* Calls `visit` with each member, in the order of kColumns. */                                                \
        static void ForEachMember(auto& row, auto visit){COLUMNS_OF_tbl##Name(TESTER_VISIT)} COLUMNS_OF_tbl            \
            ##Name(TESTER_MEMBER)                                                                                      \
    }

TESTER_TABLE(Company, CCompany);
TESTER_TABLE(Customer, CCustomer);
TESTER_TABLE(IDNumbers, CDevice);
TESTER_TABLE(ResultsHeader, CResultHeader);
TESTER_TABLE(Results, CResult);

#undef TESTER_TABLE
#undef TESTER_NEED
#undef TESTER_TYPE
#undef TESTER_NAME
#undef TESTER_VISIT
#undef TESTER_MEMBER

/// A device is its ID number at its customer: 12 at customer 3 is not 1 at customer 23. Keys are ordered by the ID
/// number followed by the customer number, which is the order of an export.
class CDeviceKey {
public:
    CDeviceKey(const UnicodeString& idNumber, const UnicodeString& customerNumber)
        : fJoined(idNumber + customerNumber), fIdLength(idNumber.Length())
    {}

    /// The device of a device row, a test or a result.
    static CDeviceKey Of(const auto& row) { return {row.IDNumber, row.CustomerNumber}; }

    auto operator<=>(const CDeviceKey&) const = default;

private:
    UnicodeString fJoined;
    int fIdLength;
};

/// What tells one test of a tester file from all others.
struct CTestKey {
    static CTestKey Of(const CResultHeader& test) { return {CDeviceKey::Of(test), test.TestNumber, test.TestDate}; }
    auto operator<=>(const CTestKey&) const = default;

    CDeviceKey device;
    int testNumber;
    double testDate;
};

/// By customer number.
using CCustomerMap = std::map<UnicodeString, CCustomer>;
using CDeviceMap = std::pmr::map<CDeviceKey, CDevice>;
// A run reads tens of thousands of tests and their steps into these.
using CHeaderList = std::deque<CResultHeader, ManagedAllocator<CResultHeader>>;
using CResultList = std::deque<CResult, ManagedAllocator<CResult>>;

} // namespace CVAPP
