// Identifiers: parsed at compile time from their text, and written back the same way.
#include "runtime/GUID.h"
#include "runtime/Interface.h"

#include <gtest/gtest.h>

namespace quenby {
namespace {

constexpr TGUID KeyValueId = "{F1765157-12BA-4477-8787-1E7498EAEF49}"_guid;
// The first three groups are read as whole numbers. D4 holds the remaining bytes in text order: 87
// 87 from the fourth group, then the last group, ending in 49.
static_assert(KeyValueId.D1 == 0xF1765157U && KeyValueId.D2 == 0x12BA && KeyValueId.D3 == 0x4477);
static_assert(KeyValueId.D4[0] == 0x87 && KeyValueId.D4[1] == 0x87 && KeyValueId.D4[7] == 0x49);

TEST(GUID, ParsesAndPrintsTheRegistryForm)
{
    const char* const Texts[] = {"{F1765157-12BA-4477-8787-1E7498EAEF49}", "{F0B7F031-9302-415E-8545-1FE20A365840}",
                                 "{FE2D56FB-0CFB-4B33-9B56-0A523B235D37}", "{EEFE5C52-94C3-464B-80F2-05E443B0F0F6}",
                                 "{471E3657-C6CE-49A3-BCB4-8FA6AF611DAD}", "{11A1B1FE-FFFD-4F17-96E3-FC16DA6B398B}",
                                 "{AFBF5C89-AFCA-4A5E-85A2-C4EAEF70D50E}", "{00000000-0000-0000-C000-000000000046}"};
    for (const char* Text : Texts) {
        // The length is 32 hex digits, four hyphens and two braces, 38 in all.
        EXPECT_EQ(TGUID::Parse(Text, 38).ToString(), Text);
    }
    // This is the identifier COM gives IUnknown.
    EXPECT_EQ(IInterface::IID.ToString(), "{00000000-0000-0000-C000-000000000046}");
}

TEST(GUID, ReadsLowerCaseAndComparesEveryByte)
{
    EXPECT_EQ("{f1765157-12ba-4477-8787-1e7498eaef49}"_guid, KeyValueId);
    // Differs from KeyValueId in the last byte alone; the next text differs only in D4[0], 88
    // against 87.
    EXPECT_NE("{F1765157-12BA-4477-8787-1E7498EAEF48}"_guid, KeyValueId);
    EXPECT_NE("{F1765157-12BA-4477-8887-1E7498EAEF49}"_guid, KeyValueId);
}

TEST(GUID, RefusesMalformedTextAtRunTime)
{
    // The length given is the text's true one, so the refusal comes from the missing braces. The
    // next two keep 38 characters and spoil a hyphen and a digit.
    EXPECT_ANY_THROW(TGUID::Parse("F1765157-12BA-4477-8787-1E7498EAEF49", 36));
    EXPECT_ANY_THROW(TGUID::Parse("{F1765157+12BA-4477-8787-1E7498EAEF49}", 38));
    EXPECT_ANY_THROW(TGUID::Parse("{G1765157-12BA-4477-8787-1E7498EAEF49}", 38));
}

} // namespace
} // namespace quenby
