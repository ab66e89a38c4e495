// Counting and queries: the construction protocol of Make, destruction at the last reference,
// the non-counting base, Ref's ownership rules and what QueryInterface answers for.
#include "runtime/FailureKinds.h"
#include "runtime/InterfacedObject.h"
#include "runtime/LiveObjects.h"
#include "runtime/NoRefCountObject.h"
#include "runtime/Ref.h"
#include "tests/support/RefCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace quenby {
namespace {

class IProbe : public IInterface {
public:
    static constexpr TGUID IID = "{3C0A4B52-7E0D-4D0B-9D5E-1A2B3C4D5E6F}"_guid;
    virtual int32_t Answer() = 0;

protected:
    // Protected and non-virtual: nobody can delete an object through the contract, so its holders
    // have to let go with Release.
    ~IProbe() = default;
};

class IOther : public IInterface {
public:
    static constexpr TGUID IID = "{6A1F2E3D-4C5B-4A69-8778-96A5B4C3D2E1}"_guid;
    virtual int32_t Other() = 0;

protected:
    ~IOther() = default;
};

// Derives from IProbe, the way the widget adapters derive from their common base.
class IDerivedProbe : public IProbe {
public:
    // A contract has its own identifier even when it derives from another, and queries go by
    // identifier, not by C++ inheritance.
    static constexpr TGUID IID = "{9B8C7D6E-5F4A-4B3C-AD2E-1F0A9B8C7D6E}"_guid;

protected:
    ~IDerivedProbe() = default;
};

// Names two unrelated contracts, so tests can cross from one to the other. The overrides are
// private, which leaves the contracts as the way to call them.
class TProbe final : public TInterfaced<IProbe, IOther> {
public:
    TProbe() = default;

private:
    int32_t Answer() override { return 42; }
    int32_t Other() override { return 7; }
};

// Names IDerivedProbe alone. It is an IProbe in C++ but does not answer a query for one.
class TDerivedProbe final : public TInterfaced<IDerivedProbe> {
public:
    TDerivedProbe() = default;

private:
    int32_t Answer() override { return 1; }
};

// Hands a reference to itself out of its constructor and drops a temporary one, as the
// presenter does with SetPresenter(this); optionally fails afterwards, taking it back first.
class TSelfHanding final : public TInterfaced<IProbe> {
public:
    TSelfHanding(Ref<IProbe>& Holder, bool Fail)
    {
        // Holder's reference outlives the constructor. The temporary on the next line is released
        // while construction is still running, and that release must not be taken for the last
        // one.
        Holder = Ref<IProbe>(this);
        (void)Ref<IProbe>(this);
        if (Fail) {
            // Has to come before the throw: the object ceases to exist when its constructor fails,
            // and Holder would be left pointing at it.
            Holder = nullptr;
            throw Exception(u"failed after handing out a reference");
        }
    }

private:
    int32_t Answer() override
    {
        // Raises the count and lowers it again, so the result is the number of references held by
        // others: with one holder it goes 1, 2, 1 and answers 1.
        AddRef();
        return Release();
    }
};

class TUncounted final : public TNoRefCount<IProbe> {
public:
    int32_t Answer() override { return 3; }
};

template <class T>
int32_t Live()
{
    // Counts are looked up by exact class, so a TDerivedProbe is not counted as a TProbe.
    return TLiveObjects::Live(typeid(T));
}

TEST(Lifetime, DestroyedWithTheLastReference)
{
    Ref<TProbe> Probe = Make<TProbe>();
    EXPECT_EQ(RefCountOf(Probe), 1);
    EXPECT_EQ(Live<TProbe>(), 1);
    {
        // Converting to another contract while copying still adds one reference to the same
        // object.
        const Ref<IProbe> Copy = Probe;
        EXPECT_EQ(RefCountOf(Probe), 2);
    }
    EXPECT_EQ(RefCountOf(Probe), 1);
    // A move hands the reference over, so the object stays alive with Probe emptied.
    const Ref<IProbe> Moved = std::move(Probe);
    // cppcheck-suppress accessMoved
    EXPECT_EQ(Probe, nullptr); // NOLINT(bugprone-use-after-move): a moved-from Ref is empty
    EXPECT_EQ(Moved->Answer(), 42);
    EXPECT_EQ(Live<TProbe>(), 1);
}

TEST(Lifetime, LastReleaseDestroysAndLeavesNothingLive)
{
    // The total covers all classes, so the test compares it with its starting value and does not
    // assume zero.
    const int32_t Before = TLiveObjects::Total();
    {
        Ref<IProbe> First = Make<TProbe>();
        Ref<IProbe> Second = First;
        First = nullptr;
        EXPECT_EQ(Live<TProbe>(), 1);
        Ref<IProbe>& Same = Second;
        // Second holds the last reference here, so an assignment that released the old pointer
        // before counting the new one would destroy the object it is about to keep.
        Second = Same; // self-assignment keeps the reference
        EXPECT_EQ(Second->Answer(), 42);
    }
    EXPECT_EQ(Live<TProbe>(), 0);
    EXPECT_EQ(TLiveObjects::Total(), Before);
}

TEST(Lifetime, ConstructorMayHandOutAReference)
{
    Ref<IProbe> Holder;
    Ref<TSelfHanding> Created = Make<TSelfHanding>(Holder, false);
    // The creator's reference and the one the constructor handed out, nothing else.
    EXPECT_EQ(RefCountOf(Created), 2);
    // Drops the creator's reference, leaving the object alive through Holder alone; that is why
    // Answer gives 1 below.
    Created = nullptr;
    EXPECT_EQ(Live<TSelfHanding>(), 1);
    EXPECT_EQ(Holder->Answer(), 1);
    Holder = nullptr;
    EXPECT_EQ(Live<TSelfHanding>(), 0);
}

TEST(Lifetime, FailedConstructorLeavesNothing)
{
    Ref<IProbe> Holder;
    // The exception must pass through Make unchanged, and the live count must return to zero
    // although the object was never completed.
    EXPECT_THROW((void)Make<TSelfHanding>(Holder, true), Exception);
    EXPECT_EQ(Holder, nullptr);
    EXPECT_EQ(Live<TSelfHanding>(), 0);
}

TEST(Lifetime, DetachAndAdoptHandOverWithoutCounting)
{
    Ref<IProbe> Probe = Make<TProbe>();
    // From here the raw pointer carries the one reference, and nothing would release it until
    // Adopt takes it back.
    IProbe* Raw = Probe.Detach();
    EXPECT_EQ(Probe, nullptr);
    const Ref<IProbe> Adopted = Ref<IProbe>::Adopt(Raw);
    // The answer 2 shows that Adopt added nothing: had it counted, this would be 3. The Release
    // that follows restores the balance.
    EXPECT_EQ(Raw->AddRef(), 2);
    EXPECT_EQ(Raw->Release(), 1);
    EXPECT_EQ(Live<TProbe>(), 1);
}

TEST(Lifetime, NonCountingObjectAnswersMinusOne)
{
    // The object lives on the stack, so a release that deleted it would be fatal. Its count is
    // always reported as -1, even after more releases than additions.
    TUncounted Uncounted;
    EXPECT_EQ(Uncounted.AddRef(), -1);
    EXPECT_EQ(Uncounted.Release(), -1);
    EXPECT_EQ(Uncounted.Release(), -1);
    {
        const Ref<IProbe> Probe(&Uncounted);
        const Ref<IInterface> Root = Query<IInterface>(Probe);
        EXPECT_EQ(Probe->Answer(), 3);
    }
    // Dropping every reference left the object alone.
    EXPECT_EQ(Uncounted.Answer(), 3);
    EXPECT_EQ(TryQuery<IOther>(&Uncounted), nullptr);
}

TEST(Lifetime, ReachingThroughAnEmptyReferenceIsAFailure)
{
    const Ref<IProbe> Empty;
    // The arrow operator checks for emptiness and raises a catchable exception, where a bare null
    // pointer would give undefined behaviour. Get, at the end, hands out the null without raising.
    try {
        (void)Empty->Answer();
        FAIL() << "a call through an empty reference went through";
    } catch (const EAccessViolation& Failure) {
        EXPECT_EQ(Failure.Message(), u"Access violation: empty reference");
    }
    EXPECT_THROW((void)(*Empty).Answer(), EExternal);
    EXPECT_EQ(Empty.Get(), nullptr);
}

TEST(Query, AnswersForTheNamedContractsAndIInterface)
{
    const Ref<TProbe> Probe = Make<TProbe>();
    void* Raw = nullptr;
    ASSERT_EQ(Probe->QueryInterface(IOther::IID, &Raw), HResult::Ok);
    // The pointer returned must be that of the IOther base, because a void pointer carries no type
    // and the caller can cast it back only to the contract it asked for.
    EXPECT_EQ(Raw, static_cast<IOther*>(Probe.Get()));
    EXPECT_EQ(RefCountOf(Probe), 2);
    // QueryInterface has already counted the reference it returned in Raw, and no Ref owns it, so
    // it is released by hand.
    static_cast<IOther*>(Raw)->Release();

    EXPECT_EQ(Query<IProbe>(Probe)->Answer(), 42);
    EXPECT_EQ(Query<IOther>(Probe)->Other(), 7);
    // IInterface names the object: the same pointer whichever contract asks.
    EXPECT_EQ(Query<IInterface>(Query<IProbe>(Probe)), Query<IInterface>(Query<IOther>(Probe)));
    // The references made by the queries above were temporaries, gone at the end of their
    // statements, so Probe is again the sole holder.
    EXPECT_EQ(RefCountOf(Probe), 1);
}

TEST(Query, RefusesUnnamedContractsAndUnnamedBases)
{
    const Ref<TProbe> Probe = Make<TProbe>();
    // Starts as a non-null address, so the check below proves that a refusal clears the pointer.
    void* Raw = &Raw;
    EXPECT_EQ(Probe->QueryInterface(IDerivedProbe::IID, &Raw), HResult::NoInterface);
    EXPECT_EQ(Raw, nullptr);
    EXPECT_EQ(RefCountOf(Probe), 1);

    const Ref<TDerivedProbe> Derived = Make<TDerivedProbe>();
    EXPECT_NE(TryQuery<IDerivedProbe>(Derived), nullptr);
    EXPECT_EQ(TryQuery<IProbe>(Derived), nullptr);
    EXPECT_NE(TryQuery<IInterface>(Derived), nullptr);
    EXPECT_EQ(RefCountOf(Derived), 1);
}

TEST(Query, LoudFormRaisesQuietFormGivesEmpty)
{
    // The variable's type is IProbe, but the query is answered by the object, which lacks IOther.
    const Ref<IProbe> Probe = Make<TDerivedProbe>();
    EXPECT_EQ(TryQuery<IOther>(Probe), nullptr);
    try {
        (void)Query<IOther>(Probe);
        FAIL() << "Query answered for a contract the object lacks";
    } catch (const EIntfCastError& Failure) {
        // The message must name the contract that was asked for, here the identifier of IOther.
        EXPECT_NE(Failure.Message().find(u"{6A1F2E3D-4C5B-4A69-8778-96A5B4C3D2E1}"), std::u16string::npos);
    }
    const Ref<IProbe> Empty;
    EXPECT_EQ(TryQuery<IOther>(Empty), nullptr);
    // On an empty reference the loud query reports a failed cast, not an access violation; the raw
    // null pointer below is treated the same.
    EXPECT_THROW((void)Query<IOther>(Empty), EIntfCastError);
    EXPECT_THROW((void)Query<IOther>(static_cast<IProbe*>(nullptr)), EIntfCastError);
}

TEST(LiveObjectsReport, NamesTheClassesAlive)
{
    const Ref<IProbe> Probe = Make<TProbe>();
    const auto Snapshot = TLiveObjects::Snapshot();
    // Searches for part of the name because the text from typeid may be decorated. "TDerivedProbe"
    // does not contain "TProbe", so it cannot match by accident.
    const auto Entry = std::find_if(Snapshot.begin(), Snapshot.end(),
                                    [](const auto& Item) { return Item.first.find("TProbe") != std::string::npos; });
    // Must stop the test if nothing was found, since the next line dereferences the iterator.
    ASSERT_NE(Entry, Snapshot.end());
    EXPECT_EQ(Entry->second, 1);
}

} // namespace
} // namespace quenby
