/*
 * Tests the calls to COM objects and the retrying of calls that a busy server refuses. The first
 * half registers Spy as a server in this process, creates it by program ID and watches lookups,
 * references and heap use. The second half fetches the message filter that BusyCallRetries
 * installs and calls it directly, with made-up refusals and ages of a call.
 */
#include "platform/automation.h"
#include "tests/windows/test_key.h"

#include <gmock/gmock.h>

#include <vector>

namespace sumlark {
namespace {

using namespace std::chrono_literals;

constexpr UINT bigTextLength = 100'000; // Too long for OLE's cache of freed strings.

// An object in this process, and its own factory. What its members do depends on their initials.
// The calls that a sheet really makes are judged by the stand-in, in the end-to-end tests.
class Spy final : public IDispatch, public IClassFactory {
public:
    // Release never deletes, because the fixture owns the Spy; the count is there for TearDown to
    // check.
    ULONG references = 0;
    std::vector<std::wstring> lookups;

    STDMETHODIMP QueryInterface(REFIID wanted, void** object) noexcept override {
        *object = nullptr;
        // Both bases derive from IUnknown, so the casts pick the right table of functions.
        // IUnknown is answered through IDispatch each time, since COM compares that pointer to
        // tell objects apart.
        if (wanted == IID_IClassFactory) {
            *object = static_cast<IClassFactory*>(this);
        } else if (wanted == IID_IDispatch || wanted == IID_IUnknown) {
            *object = static_cast<IDispatch*>(this);
        } else {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() noexcept override { return ++references; }
    STDMETHODIMP_(ULONG) Release() noexcept override { return --references; }
    STDMETHODIMP LockServer(BOOL) noexcept override { return S_OK; }
    STDMETHODIMP GetTypeInfoCount(UINT*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept override { return E_NOTIMPL; }

    STDMETHODIMP CreateInstance(IUnknown*, REFIID wanted, void** object) noexcept override {
        return QueryInterface(wanted, object);
    }

    // The initial of the name becomes its ID, which Invoke then switches on. The name is recorded
    // even if the lookup fails.
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* id) noexcept override {
        *id = lookups.emplace_back(*names).front();
        return *id == L'U' ? DISP_E_UNKNOWNNAME : S_OK;
    }

    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result,
                        EXCEPINFO* error, UINT*) noexcept override {
        const auto bigText = [] { return SysAllocStringLen(nullptr, bigTextLength); };
        switch (member) {
        case L'S': // Self
            result->vt = VT_DISPATCH;
            return QueryInterface(IID_PPV_ARGS(&result->pdispVal));
        case L'N': // Nothing
            result->vt = VT_DISPATCH;
            result->pdispVal = nullptr;
            return S_OK;
        case L'T': // Text
            result->vt = VT_BSTR;
            result->bstrVal = bigText();
            return S_OK;
        default:
            // The caller owns these three strings once the call has failed, and each is big enough
            // to show up if it isn't freed.
            error->bstrSource = bigText();
            error->bstrDescription = bigText();
            error->bstrHelpFile = bigText();
            return DISP_E_EXCEPTION;
        }
    }
};

class Automation : public testing::Test {
protected:
    void SetUp() override {
        const wchar_t* classText = L"{0C5A7E31-52B4-4D0F-A7C8-91E6B3F04D22}";
        programId_.Set(L"", classText);
        CLSID classId{};
        CLSIDFromString(classText, &classId);
        // The class must be registered before the object is created, as COM finds the factory in
        // this process by the class ID that the program ID leads to.
        CoRegisterClassObject(classId, static_cast<IClassFactory*>(&spy), CLSCTX_LOCAL_SERVER,
                              REGCLS_MULTIPLEUSE, &registration_);
        object = CreateServerObject("Sumlark.Spy");
        ASSERT_TRUE(object);
    }

    void TearDown() override {
        // The object and the registration both hold references to the Spy, so the count can reach
        // zero only after both are gone.
        ReleaseObject(object);
        CoRevokeClassObject(registration_);
        EXPECT_EQ(spy.references, 0U);
    }

    Spy spy;
    ComObject object;

private:
    TestKey programId_{HKEY_CLASSES_ROOT, LR"(Sumlark.Spy\CLSID)"};
    DWORD registration_ = 0;
};

TEST_F(Automation, FailsQuietly) {
    EXPECT_FALSE(CreateServerObject("Sumlark.Unregistered"));
    // An empty object fails like a refused call. "Nothing" returns a null object and "Text" a
    // string, so neither counts as an object property.
    EXPECT_FALSE(CallObjectMethod({}, "Self"));
    EXPECT_FALSE(CallObjectMethod(object, "Unknown"));
    EXPECT_FALSE(PutObjectProperty(object, "Error", true));
    EXPECT_FALSE(GetObjectProperty(object, "Nothing"));
    EXPECT_FALSE(GetObjectProperty(object, "Text"));
}

TEST_F(Automation, LooksANameUpOnceAndReleasesWhatItGets) {
    EXPECT_TRUE(CallObjectMethod(object, "Self"));
    EXPECT_TRUE(GetObjectProperty(object, "Self"));
    // Two calls by the same name cost one lookup, so the ID is remembered.
    EXPECT_THAT(spy.lookups, testing::ElementsAre(L"Self"));
}

std::size_t HeapInUse() {
    std::size_t bytes = 0;
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(GetProcessHeap(), &entry);) {
        // Free blocks and the heap's own bookkeeping entries are left out of the sum.
        bytes += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0 ? entry.cbData : 0;
    }
    return bytes;
}

TEST_F(Automation, FreesArgumentsResultsAndErrorTexts) {
    const std::string argument(bigTextLength, 'x');
    // Measured after the argument was made, so that its own memory isn't taken for a leak.
    const std::size_t before = HeapInUse();
    EXPECT_TRUE(CallObjectMethod(object, "Text", {argument}));
    EXPECT_FALSE(CallObjectMethod(object, "Error", {argument}));
    // A string of 100,000 wide characters takes 200,000 bytes. The limit is half of that, so a
    // single leak is noticed while small allocations are tolerated.
    EXPECT_LT(HeapInUse(), before + bigTextLength);

    const win32::OwnedString oneLeak{SysAllocStringLen(nullptr, bigTextLength)};
    EXPECT_GE(HeapInUse(), before + bigTextLength) << "the measure is blind";
}

// Wine never consults a client's filter, so these tests play the part of COM.
win32::OwnedInterface<IMessageFilter> CurrentFilter() {
    IMessageFilter* filter = nullptr;
    // COM gives out the current filter only in exchange for another, so it is taken out and put
    // back at once. The pointer received is a reference to release, hence the owning return type.
    CoRegisterMessageFilter(nullptr, &filter);
    CoRegisterMessageFilter(filter, nullptr);
    return win32::OwnedInterface<IMessageFilter>{filter};
}

// COM takes -1 as the order to cancel the call, and a value from 100 up as the milliseconds to
// wait before the next try.
constexpr DWORD giveUp = static_cast<DWORD>(-1);
constexpr DWORD retryDelayMs = 100;

TEST(BusyCallRetries, AreForBothKindsOfRefusalAndOnlyWhileWanted) {
    {
        const BusyCallRetries retries{30s};
        const auto filter = CurrentFilter();
        ASSERT_TRUE(filter);
        EXPECT_EQ(filter->RetryRejectedCall(nullptr, 0, SERVERCALL_REJECTED), retryDelayMs);
        EXPECT_EQ(filter->RetryRejectedCall(nullptr, 0, SERVERCALL_RETRYLATER), retryDelayMs);
    }
    // The filter went with the end of the block above, so later calls are no longer retried.
    EXPECT_FALSE(CurrentFilter());
}

TEST(BusyCallRetries, ShareOneBudgetThatOnlyWaitingUsesUp) {
    const BusyCallRetries retries{850ms};
    const auto filter = CurrentFilter();
    const auto rejectedAfter = [&](DWORD idleMs, DWORD callAgeMs, SERVERCALL answer) {
        // Sleeps through the idle time, the last retry delay and the age of the call, so that the
        // clock agrees with the age reported. The 40 ms put the start of the call clearly after
        // the delay.
        Sleep(idleMs + retryDelayMs + callAgeMs + 40);
        return filter->RetryRejectedCall(nullptr, callAgeMs, answer);
    };
    // Waiting and delay cost 200 + 100 = 300 ms a time: 300 and 600 fit into 850, 900 doesn't. The
    // 900 ms of idling are free, or the first call would already be given up.
    EXPECT_NE(rejectedAfter(900, 200, SERVERCALL_REJECTED), giveUp);
    EXPECT_NE(rejectedAfter(0, 200, SERVERCALL_RETRYLATER), giveUp);
    EXPECT_EQ(rejectedAfter(0, 200, SERVERCALL_REJECTED), giveUp);
}

TEST(BusyCallRetries, CountTheWaitOfOneCallOnce) {
    const BusyCallRetries retries{2500ms};
    const auto filter = CurrentFilter();
    Sleep(1000);
    for (int rejection = 0; rejection < 3; ++rejection) {
        // The three refusals concern one call that is 1000 ms old. Counted once, they cost 1000 +
        // 3 * 100 = 1300 of 2500 ms; counted each time, the third would come to 3300.
        EXPECT_NE(filter->RetryRejectedCall(nullptr, 1000, SERVERCALL_RETRYLATER), giveUp);
    }
}

TEST(BusyCallRetries, CountTheDelayBeforeARetryThatSucceeds) {
    const BusyCallRetries retries{30s};
    const auto filter = CurrentFilter();
    // No time passes here, so the promised delays themselves must be charged: 300 of them use up
    // the 30 seconds exactly, and the next refusal ends the call.
    for (DWORD waitedMs = 0; waitedMs < 30'000; waitedMs += retryDelayMs) {
        ASSERT_EQ(filter->RetryRejectedCall(nullptr, 0, SERVERCALL_RETRYLATER), retryDelayMs);
    }
    EXPECT_EQ(filter->RetryRejectedCall(nullptr, 0, SERVERCALL_RETRYLATER), giveUp);
}

} // namespace
} // namespace sumlark
