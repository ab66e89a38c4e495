// The key/value pair, and the identifiers by which the shared contracts are asked for.
#include "common/CommonTypes.h"
#include "common/GUIControlsIntf.h"
#include "runtime/FailureKinds.h"
#include "runtime/LiveObjects.h"

#include <gtest/gtest.h>

namespace quenby {
namespace {

// Checks the life and independence of TSSKeyValue pairs, then which contracts an object admits to
// when queried. Lifetime is judged by the live-object count for the class, taken before and after
// a scope, so pairs alive elsewhere do not disturb the result. The query tests use a real pair and
// a stub edit adapter, and the last test pins the identifiers those queries rely on.
int32_t LivePairs() { return TLiveObjects::Live(typeid(TSSKeyValue)); }

TEST(KeyValue, CreateNewSetsKeyAndValue)
{
    const Ref<ISSKeyValue> Pair = TSSKeyValue::CreateNew(u"+", u"Add");
    EXPECT_EQ(Pair->GetKey(), u"+");
    EXPECT_EQ(Pair->GetValue(), u"Add");
    const Ref<ISSKeyValue> Blank = TSSKeyValue::CreateNew(u"", u"");
    EXPECT_EQ(Blank->GetKey(), u"");
    EXPECT_EQ(Blank->GetValue(), u"");
}

TEST(KeyValue, CallerHoldsTheOnlyReference)
{
    const int32_t Before = LivePairs();
    {
        const Ref<ISSKeyValue> Pair = TSSKeyValue::CreateNew(u"+", u"Add");
        // A count of 2 after one AddRef shows that Pair held the only reference. The Release must
        // follow, or the pair would outlive the scope and the final count would be one too high.
        EXPECT_EQ(Pair->AddRef(), 2);
        EXPECT_EQ(Pair->Release(), 1);
        EXPECT_EQ(LivePairs(), Before + 1);
    }
    EXPECT_EQ(LivePairs(), Before);
}

TEST(KeyValue, PairsWithTheSameKeyAreDistinct)
{
    const Ref<ISSKeyValue> First = TSSKeyValue::CreateNew(u"+", u"Add");
    const Ref<ISSKeyValue> Second = TSSKeyValue::CreateNew(u"+", u"Add");
    EXPECT_NE(First, Second);
    // Changing Second must leave First at its old key and value, which would fail if CreateNew
    // handed out one shared pair per key.
    Second->SetKey(u"-");
    Second->SetValue(u"Sub");
    EXPECT_EQ(First->GetKey(), u"+");
    EXPECT_EQ(First->GetValue(), u"Add");
    EXPECT_EQ(Second->GetKey(), u"-");
    EXPECT_EQ(Second->GetValue(), u"Sub");
}

TEST(KeyValue, AnswersForItsContractOnly)
{
    const Ref<ISSKeyValue> Pair = TSSKeyValue::CreateNew(u"+", u"Add");
    void* Raw = nullptr;
    // An assertion that stops the test, since the manual Release below is only right once the
    // query has succeeded.
    ASSERT_EQ(Pair->QueryInterface("{F1765157-12BA-4477-8787-1E7498EAEF49}"_guid, &Raw), HResult::Ok);
    EXPECT_EQ(Raw, Pair.Get());
    // Gives back the reference the successful query added for Raw, which no Ref owns. Pair keeps
    // its own, so the object is still alive for the queries that follow.
    Pair->Release();
    EXPECT_NE(TryQuery<IInterface>(Pair), nullptr);
    EXPECT_EQ(TryQuery<IGUIEdit>(Pair), nullptr);
    EXPECT_EQ(TryQuery<IGUIBaseInterface>(Pair), nullptr);
}

// The shape of a widget adapter: it names IGUIEdit, whose base is IGUIBaseInterface.
class TEditLike final : public TInterfaced<IGUIEdit> {
public:
    TEditLike() = default;

private:
    // These bodies only make the class concrete; the test below queries the object and calls none
    // of them.
    void SetText(const std::u16string&) override {}
    std::u16string GetText() override { return {}; }
    int32_t GetAsInteger() override { return 0; }
    long double GetAsFloat() override { return 0; }
    void SetReadOnly(bool) override {}
    void SetVisible(bool) override {}
    int32_t GetTextAsInteger() override { return 0; }
    void SetTextAsinteger(int32_t) override {}
    long double GetTextAsFloat() override { return 0; }
};

TEST(WidgetContracts, AdapterIsNotFoundByItsBase)
{
    const Ref<IGUIEdit> Edit = Make<TEditLike>();
    EXPECT_NE(TryQuery<IGUIEdit>(Edit), nullptr);
    EXPECT_NE(TryQuery<IInterface>(Edit), nullptr);
    // Deriving from IGUIBaseInterface is not enough to be found by it: the adapter answers for
    // IGUIEdit, the contract named to TInterfaced, and for IInterface.
    EXPECT_EQ(TryQuery<IGUIBaseInterface>(Edit), nullptr);
    EXPECT_EQ(TryQuery<IGUISelectableList>(Edit), nullptr);
    // The same missing contract gives null from TryQuery but an exception from Query.
    EXPECT_THROW((void)Query<IGUIBaseInterface>(Edit), EIntfCastError);
}

TEST(WidgetContracts, IdentifiersAreTheRegisteredOnes)
{
    EXPECT_EQ(ISSKeyValue::IID.ToString(), "{F1765157-12BA-4477-8787-1E7498EAEF49}");
    EXPECT_EQ(IGUIBaseInterface::IID.ToString(), "{F0B7F031-9302-415E-8545-1FE20A365840}");
    EXPECT_EQ(IGUIEdit::IID.ToString(), "{FE2D56FB-0CFB-4B33-9B56-0A523B235D37}");
    EXPECT_EQ(IGUISelectableList::IID.ToString(), "{EEFE5C52-94C3-464B-80F2-05E443B0F0F6}");
}

} // namespace
} // namespace quenby
