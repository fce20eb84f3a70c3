#include "platform/automation.h"
#include "platform/win32/win32.h"

#include <algorithm>

namespace sumlark {

// The thread's message filter for as long as it lives. COM holds it no longer than that,
// so its references need no counting.
class BusyCallRetries::Filter final : public IMessageFilter {
public:
    explicit Filter(std::chrono::milliseconds budget)
        : budgetMs_{static_cast<DWORD>(budget.count())} {
        IMessageFilter* previous = nullptr;
        CoRegisterMessageFilter(this, &previous);
        previous_.reset(previous);
    }

    ~Filter() { CoRegisterMessageFilter(previous_.get(), nullptr); }

    STDMETHODIMP QueryInterface(REFIID interfaceId, void** object) noexcept override {
        const bool offered = interfaceId == IID_IUnknown || interfaceId == IID_IMessageFilter;
        *object = offered ? this : nullptr;
        return offered ? S_OK : E_NOINTERFACE;
    }

    STDMETHODIMP_(ULONG) AddRef() noexcept override { return 2; }
    STDMETHODIMP_(ULONG) Release() noexcept override { return 1; }

    STDMETHODIMP_(DWORD) HandleInComingCall(DWORD, HTASK, DWORD, INTERFACEINFO*) noexcept override {
        return SERVERCALL_ISHANDLED;
    }

    STDMETHODIMP_(DWORD) MessagePending(HTASK, DWORD, DWORD) noexcept override {
        return PENDINGMSG_WAITDEFPROCESS;
    }

    STDMETHODIMP_(DWORD) RetryRejectedCall(HTASK, DWORD callAgeMs, DWORD answer) noexcept override {
        if (answer != SERVERCALL_RETRYLATER) {
            return giveUp;
        }
        // The wait began with this call or with its last rejection, whichever came later.
        const DWORD now = GetTickCount();
        waitedMs_ += std::min(callAgeMs, now - lastRejection_);
        lastRejection_ = now;
        return waitedMs_ + retryDelayMs <= budgetMs_ ? retryDelayMs : giveUp;
    }

private:
    static constexpr DWORD giveUp = static_cast<DWORD>(-1);
    static constexpr DWORD retryDelayMs = 100; // COM takes anything less to mean "at once".

    win32::OwnedInterface<IMessageFilter> previous_;
    DWORD budgetMs_;
    DWORD waitedMs_ = 0;
    DWORD lastRejection_ = GetTickCount();
};

BusyCallRetries::BusyCallRetries(std::chrono::milliseconds budget)
    : filter_{std::make_unique<Filter>(budget)} {}

BusyCallRetries::~BusyCallRetries() = default;

} // namespace sumlark
