#include "foundation/twins.h"
#include "foundation/variants/typed_variant.h"
#include "foundation/variants/variant_conversion.h"
#include "platform/rtl/exceptions.h"
#include "settings/streams/character_streams.h"

namespace {

using UTL::CVariant;

constexpr int kRefused = -77;
constexpr __int64 kLarge = (1LL << 32) + 5;
const TDateTime kMoment = 44990.75; // 5 March 2023, 18:00

CVariant ArrayOf(std::initializer_list<CVariant> items)
{
    CVariant array;
    array.CreateArray();
    for (const CVariant& item : items)
        array.AddItem(item);
    return array;
}

Variant VariantArray(int low, std::initializer_list<Variant> elements)
{
    Variant array = VarArrayCreate({low, low + static_cast<int>(elements.size()) - 1}, varVariant);
    for (const Variant& element : elements)
        VarArrayPut(array, element, low++);
    return array;
}

AnsiString Written(const CVariant& value)
{
    BTL::COutStream stream;
    value.WriteTo(stream);
    return stream.str(0);
}

template <typename Action>
void ExpectVariantError(Action action, const char* message)
{
    EXPECT_THAT(action, testing::ThrowsMessage<EVariantError>(testing::StrEq(message)));
}

TEST(TypedVariant, ConvertsBetweenTheKinds)
{
    const ScopedLocale locale(ScopedLocale::kGerman);
    const struct {
        CVariant value;
        std::optional<bool> asBool;
        int asInt;
        __int64 asInt64;
        double asDouble;
        double asDate;
        const wchar_t* asText;
        const char* written;
    } cases[] = {
        {{}, false, 0, 0, 0, 0, L"", "NULL"},
        {true, true, 1, 1, 1, kRefused, L"1", "1"},
        {-3, true, -3, -3, -3, -3, L"-3", "-3"},
        {kLarge, true, 5, kLarge, kLarge, kLarge, L"4294967301", "4294967301"},
        {-2.7, true, -2, -2, -2.7, -2.7, L"-2,7", "-2.7"},
        {1e30, true, kRefused, kRefused, 1e30, 1e30, L"1E30", "1E30"},
        {kMoment, true, 44990, 44990, kMoment, kMoment, L"05.03.2023 18:00:00", "05.03.2023 18:00:00"},
        {"0", false, 0, 0, 0, 0, L"0", "\"0\""},
        {"1.5", {}, 1, 1, 1.5, 1.5, L"1.5", "\"1.5\""},
        {L"5.3.2023 18:00", {}, 5, 5, kRefused, kMoment, L"5.3.2023 18:00", "\"5.3.2023 18:00\""},
        {L"\u00E4", {}, kRefused, kRefused, kRefused, kRefused, L"\u00E4", "\"\xE4\""},
        {ArrayOf({1}), true, 1, 1, 1, kRefused, L"1", "[[1]]"},
        {ArrayOf({1, "a", {}}), {}, kRefused, kRefused, kRefused, kRefused, L"?", "[[1,\"a\",NULL]]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        bool flag = false;
        EXPECT_EQ(c.value.ToValue(flag) ? std::optional(flag) : std::nullopt, c.asBool);
        EXPECT_EQ(c.value.ToIntDef(kRefused), c.asInt);
        EXPECT_EQ(c.value.ToInt64Def(kRefused), c.asInt64);
        EXPECT_EQ(c.value.ToDoubleDef(kRefused), c.asDouble);
        EXPECT_EQ(c.value.ToDateTimeDef(kRefused).Val, c.asDate);
        EXPECT_EQ(c.value.ToStringDef(L"?"), c.asText);
        EXPECT_EQ(c.value.ToStringDefA("?"), AnsiString(c.asText));
        EXPECT_EQ(Written(c.value), c.written);
    }
}

TEST(TypedVariant, ChangesItsKindOrStaysAsItIs)
{
    CVariant value = L"7";
    value.ChangeType(UTL::vdtInt);
    value.ChangeType(UTL::vdtVariants);
    EXPECT_EQ(Written(value), "[[7]]");
    EXPECT_FALSE(value.IsDouble());
    ExpectVariantError([&] { value.ChangeType(UTL::vdtDateTime); }, "TDateTime conversion error");
    EXPECT_THROW(value.ChangeType(static_cast<UTL::EVariantDataType>(9)), EVariantError);
    EXPECT_THROW(value.GetItem(1), EVariantError);
    EXPECT_EQ(Written(value), "[[7]]");

    ExpectVariantError([] { CVariant(1).GetItem(0); }, "Invalid AVariantImp::GetItem call");
    ExpectVariantError([] { CVariant("x").ToInt(); }, "Int conversion error");
    EXPECT_EQ(CVariant(static_cast<const char*>(nullptr)).Type(), UTL::vdtNull);
    EXPECT_EQ(CVariant(AnsiString()).Type(), UTL::vdtAString);
}

TEST(TypedVariant, CopiesAreDeepAndMayComeFromInside)
{
    CVariant value = ArrayOf({ArrayOf({"a", L"b"})});
    const CVariant copy = value;
    value = value.GetItem(0);
    value.SetItem(0, value);
    value.AddItem(value.GetItem(1));
    EXPECT_EQ(Written(value), R"([[[["a","b"]],"b","b"]])");
    value = value.GetItem(1);
    EXPECT_EQ(Written(value), R"("b")");
    EXPECT_EQ(Written(copy), R"([[[["a","b"]]]])");

    const int numbers[] = {1, 2};
    UTL::CVariants list(numbers, 2);
    list << copy << "x";
    EXPECT_EQ(list.get_DebugInfo(), L"[4]; 1; 2; ?; x");
}

TEST(TypedVariant, CrossesToTheFrameworksVariantAndBack)
{
    const std::tuple<Variant, UTL::EVariantDataType, Variant> cases[] = {
        {{}, UTL::vdtNull, Null()},
        {short{-2}, UTL::vdtInt, -2},
        {true, UTL::vdtBool, 1},
        {2.75f, UTL::vdtDouble, 2.75},
        {Currency::FromScaled(12500), UTL::vdtDouble, 1.25},
        {VarFromDecimal(-125, 2), UTL::vdtDouble, -1.25},
        {VarFromDecimal(-kLarge * 10, 1), UTL::vdtInt64, -kLarge},
        {kMoment, UTL::vdtDateTime, kMoment},
        {"a", UTL::vdtWString, L"a"},
        {VariantArray(5, {1, L"b"}), UTL::vdtVariants, VariantArray(0, {1, L"b"})},
        {VariantArray(0, {}), UTL::vdtVariants, VariantArray(0, {})},
    };
    for (const auto& [source, kind, back] : cases) {
        SCOPED_TRACE(testing::PrintToString(source));
        const CVariant value = source;
        EXPECT_EQ(value.Type(), kind);
        EXPECT_EQ(value.ToVariant().Type(), back.Type());
        EXPECT_TRUE(BTL::AreEqual(value.ToVariant(), back));
    }

    CVariant value = "old";
    ExpectVariantError([&] { value = Variant(Byte{1}); }, "Unsupported Variant Type.");
    EXPECT_EQ(value.Type(), UTL::vdtNull);
}

TEST(VariantConversion, ConvertsByType)
{
    const ScopedLocale locale(ScopedLocale::kGerman);
    const struct {
        Variant value;
        __int64 asInt64;
        double asDouble;
        double asCurrency;
        double asDate;
        const wchar_t* asText;
        const wchar_t* asSql;
    } cases[] = {
        {Null(), 0, kRefused, kRefused, kRefused, L"?", L"NULL"},
        {-3, -3, -3, -3, -3, L"-3", L"-3"},
        {true, -1, -1, -1, -1, L"?", L""},
        {2.75f, 3, 2.75, 2.75, 2.75, L"2,75", L"2.75"},
        {5e9 + 0.25, 5'000'000'000, 5e9 + 0.25, 5e9 + 0.25, 5e9 + 0.25, L"5000000000,25", L"5000000000.25"},
        {FloatToCurr(5e9), 5'000'000'000, 5e9, 5e9, 5e9, L"5000000000", L"5000000000"},
        {VarFromDecimal(-75, 2), -1, -0.75, -0.75, -0.75, L"-0,75", L"-0.75"},
        {kLarge, kLarge, kLarge, kLarge, kLarge, L"4294967301", L"4294967301"},
        {kMoment, kRefused, kMoment, kRefused, kMoment, L"05.03.2023", L"'2023-3-5'"},
        {Word{1}, kRefused, kRefused, kRefused, kRefused, L"?", L""},
        {4'000'000'000u, 4'000'000'000, kRefused, kRefused, kRefused, L"?", L""},
        {"2.5", 2, 2.5, 2.5, 2.5, L"2.5", L"'2.5'"},
        {L"5.3.2023 18:00", 5, kRefused, kRefused, kMoment, L"5.3.2023 18:00", L"'5.3.2023 18:00'"},
        {L"O'Neil", kRefused, kRefused, kRefused, kRefused, L"O'Neil", L"'O''Neil'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.value));
        EXPECT_EQ(BTL::ToInt64Def(c.value, kRefused), c.asInt64);
        EXPECT_EQ(BTL::VarToDoubleDef(c.value, kRefused), c.asDouble);
        EXPECT_EQ(BTL::VarToCurrencyDef(c.value, kRefused), FloatToCurr(c.asCurrency));
        EXPECT_EQ(BTL::VarToDateTimeDef(c.value, kRefused).Val, c.asDate);
        EXPECT_EQ(BTL::VarToStrDef(c.value, L"?"), c.asText);
        EXPECT_EQ(BTL::VarToSqlValue(c.value), c.asSql);
    }
    EXPECT_EQ(BTL::ToInt(kLarge), 5);
    EXPECT_EQ(BTL::ToInt(L"12abc"), 12);
    EXPECT_EQ(BTL::ToInt(2.5), 2);
    EXPECT_TRUE(BTL::ToBoolDef(true, false));
    EXPECT_THAT([] { BTL::ToInt(kMoment); },
                testing::ThrowsMessage<EConvertError>(testing::StrEq("Variant-To-Int-Convert-Error, invalid type.")));
}

TEST(VariantConversion, StoredTextsReadBackInAnotherLocale)
{
    const std::tuple<Variant, const wchar_t*, TVarType> cases[] = {
        {{}, L"0:", varEmpty},
        {Null(), L"1:", varNull},
        {true, L"11:-1", varInteger},
        {1.5, L"5:1,5", varDouble},
        {Currency::FromScaled(12500), L"6:1.25", varCurrency},
        {kMoment, L"7:44990.75", varDate},
        {VarFromDecimal(-5, 2), L"14:-0.05", varDecimal},
        {VarFromDecimal(-kLarge, 0), L"14:-4294967301", varInt64},
        {L"a:\n", L"258:a:\1+", varString},
    };
    for (const auto& [value, text, type] : cases) {
        const ScopedLocale writer(ScopedLocale::kGerman);
        EXPECT_EQ(BTL::VarToVStr(value), text);
        const ScopedLocale reader(ScopedLocale::kAmerican);
        EXPECT_EQ(BTL::VStrToVar(text), value);
        EXPECT_EQ(BTL::VStrToVar(text).Type(), type) << text;
    }
    EXPECT_TRUE(BTL::VStrToVar(L"42").IsNull());
    EXPECT_TRUE(BTL::VStrToVar(L"x:42").IsNull());
    EXPECT_THROW(BTL::VStrToVar(L"3:abc"), EConvertError);
}

TEST(VariantConversion, FindsTheBestTypeForAText)
{
    const std::pair<const wchar_t*, Variant> cases[] = {
        {L" -12", -12},     {L"2147483648", 2147483648LL}, {L"1,5", 1.5},      {L"", Null()}, {L"$1F", L"$1F"},
        {L"0x1F", L"0x1F"}, {L"12abc", L"12abc"},          {L"True", L"True"}, {L"true", 1},  {L"null", Null()},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(BTL::StringToBestPropertyValue(text), expected);
        EXPECT_EQ(BTL::StringToBestPropertyValue(text).Type(), expected.Type()) << text;
    }
    EXPECT_EQ(BTL::StringToBestVariant(L"true").Type(), varUString);
    EXPECT_EQ(BTL::ToPropertyIntDef(L"true", 7), 1);
    EXPECT_EQ(BTL::ToPropertyIntDef(L"yes", 7), 7);
}

TEST(VariantConversion, ComparesValuesAndArrays)
{
    EXPECT_EQ(BTL::Compare(Null(), -5), -1);
    EXPECT_EQ(BTL::Compare(Null(), Null()), 0);
    EXPECT_EQ(BTL::Compare(2.5, 2), 1);
    EXPECT_FALSE(BTL::AreEqual(VariantArray(0, {1, 2}), VariantArray(1, {1, 2})));
    EXPECT_FALSE(BTL::AreEqual(BTL::BytesToVar({1, 2}), BTL::BytesToVar({1, 3})));
    EXPECT_EQ(BTL::VarToBytes(BTL::BytesToVar({0, 255})), (TBytes{0, 255}));
    EXPECT_TRUE(BTL::BytesToVar({}).IsNull());
    EXPECT_TRUE(BTL::VarToBytes(VariantArray(0, {1})).empty());
    EXPECT_EQ(BTL::ForEeachVar_Sum(VariantArray(1, {1, 2, 0.5})), Variant(3.5));
    EXPECT_EQ(BTL::ForEeachVar_Sum(VariantArray(0, {})), Variant(0));
}

} // namespace
